#!/usr/bin/env bash
# GUI check of the real program under a private X server:
#   run_gui_check.sh <editor> <artefact dir> <case>
# Cases:
#   overlay    no amplifier: the window is 976 x 827 and shows the not-connected overlay
#   simulate   DRAVON_SIMULATE=R9: the overlay goes away once the first preset has arrived
#   zh_CN      LANGUAGE=zh_CN: screenshot of the overlay in simplified Chinese
#   zh_TW      LANGUAGE=zh_TW: screenshot of the overlay in traditional Chinese
#   quit       DRAVON_SIMULATE=R9: once connected, the close button ends the program cleanly (exit 0)
#   editor     DRAVON_SIMULATE=R9: screenshot of the R9 editor once the first preset is shown
#   drumloop   DRAVON_SIMULATE=R9: the drum button opens the drum and loop panel (grey box, veil)
#   gtest      <editor> is a GoogleTest program: run its window cases (WindowTest.*) on the display
# Screenshots go to the artefact dir. Exit 0 on success, 77 when the tools are missing (skipped).
set -uo pipefail

editor=$1
artefacts=$2
case_name=$3
mkdir -p "$artefacts"

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool not installed"; exit 77; }
done

# A free display number: no lock file and no socket.
display=""
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }

workdir=$(mktemp -d)
Xvfb "$display" -screen 0 1600x1300x24 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
editor_pid=""
cleanup() {
    [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null && wait "$editor_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT

for _ in $(seq 1 100); do
    xdpyinfo -display "$display" >/dev/null 2>&1 && break
    sleep 0.05
done

# Own home, so the program's local files never touch the user's.
export HOME="$workdir/home"
mkdir -p "$HOME"

if [ "$case_name" = gtest ]; then
    DISPLAY="$display" "$editor" --gtest_filter='WindowTest.*'
    exit $?
fi
env_vars=(DISPLAY="$display" LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8 DRAVON_SIMULATE=)
case "$case_name" in
    simulate|quit|editor|drumloop) env_vars+=(DRAVON_SIMULATE=R9) ;;
    zh_CN) env_vars+=(LANGUAGE=zh_CN) ;;
    zh_TW) env_vars+=(LANGUAGE=zh_TW) ;;
esac
env "${env_vars[@]}" "$editor" >"$workdir/editor.log" 2>&1 &
editor_pid=$!

window=""
for _ in $(seq 1 200); do
    window=$(DISPLAY="$display" xdotool search --onlyvisible --name "DRAVONEDITOR" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.05
done
if [ -z "$window" ]; then
    echo "the editor's window did not appear"; cat "$workdir/editor.log"; exit 1
fi

geometry() { DISPLAY="$display" xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
shot() { DISPLAY="$display" import -window "$window" "$artefacts/$1.png"; }

# Whether the overlay shows: the title row is black while not connected and 0x41484D once
# connected, and the band between logo and text is pure black only under the overlay.
title_pixel() { convert "$artefacts/$1.png" -format "%[hex:p{500,15}]" info: | cut -c1-6; }
band_mean() {
    convert "$artefacts/$1.png" -crop 976x200+0+450 +repage -colorspace Gray -format "%[fx:mean]" info:
}

sleep 0.5
size=$(geometry)
echo "window $window geometry $size"

case "$case_name" in
    overlay|zh_CN|zh_TW)
        shot "$case_name"
        [ "$size" = "976x827" ] || { echo "expected 976x827, got $size"; exit 1; }
        mean=$(band_mean "$case_name")
        pixel=$(title_pixel "$case_name")
        echo "overlay band mean $mean, title row $pixel"
        [ "$pixel" = "000000" ] || { echo "title row not black"; exit 1; }
        awk -v m="$mean" 'BEGIN { exit !(m < 0.01) }' || { echo "overlay not shown"; exit 1; }
        ;;
    simulate)
        shot simulate-start
        for _ in $(seq 1 150); do
            sleep 0.2
            kill -0 "$editor_pid" 2>/dev/null || { echo "the editor ended early"; cat "$workdir/editor.log"; exit 1; }
            shot simulate-connected
            if [ "$(title_pixel simulate-connected)" = "41484D" ]; then
                mean=$(band_mean simulate-connected)
                awk -v m="$mean" 'BEGIN { exit !(m >= 0.01) }' && { echo "overlay gone (band mean $mean)"; exit 0; }
            fi
        done
        echo "the overlay did not go away within 30 s"; cat "$workdir/editor.log"; exit 1
        ;;
    editor)
        # Connected, then the editor's own pictures: the screen below the title row is far from
        # uniform once the background, strip, icons and knobs are drawn.
        for _ in $(seq 1 150); do
            sleep 0.2
            kill -0 "$editor_pid" 2>/dev/null || { echo "the editor ended early"; cat "$workdir/editor.log"; exit 1; }
            shot r9-editor
            if [ "$(title_pixel r9-editor)" = "41484D" ]; then
                sleep 1
                shot r9-editor
                spread=$(convert "$artefacts/r9-editor.png" -crop 976x794+0+33 +repage -colorspace Gray \
                         -format "%[fx:standard_deviation]" info:)
                echo "editor screenshot: grey spread $spread"
                awk -v s="$spread" 'BEGIN { exit !(s >= 0.05) }' && exit 0
                echo "the editor looks empty"; exit 1
            fi
        done
        echo "no editor within 30 s"; cat "$workdir/editor.log"; exit 1
        ;;
    quit)
        for _ in $(seq 1 150); do
            sleep 0.2
            shot quit-before
            [ "$(title_pixel quit-before)" = "41484D" ] && break
        done
        DISPLAY="$display" xdotool mousemove --window "$window" 21 17 click 1
        for _ in $(seq 1 100); do
            kill -0 "$editor_pid" 2>/dev/null || break
            sleep 0.05
        done
        if kill -0 "$editor_pid" 2>/dev/null; then echo "still running 5 s after the close button"; exit 1; fi
        wait "$editor_pid"; status=$?
        editor_pid=""
        echo "exit status $status"
        [ "$status" -eq 0 ] || { cat "$workdir/editor.log"; exit 1; }
        ;;
    drumloop)
        for _ in $(seq 1 150); do
            sleep 0.2
            shot drumloop-before
            [ "$(title_pixel drumloop-before)" = "41484D" ] && break
        done
        sleep 1
        shot drumloop-before
        # The drum button sits at the editor's top right, below the 33-pixel title row.
        DISPLAY="$display" xdotool mousemove --window "$window" 884 63 click 1
        pixel_at() { convert "$artefacts/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
        for _ in $(seq 1 50); do
            sleep 0.1
            shot r9-drumloop
            # The panel's grey box, right of the looper buttons (editor 940, 240).
            [ "$(pixel_at r9-drumloop 940 273)" = "757575" ] && break
        done
        box=$(pixel_at r9-drumloop 940 273)
        before=$(pixel_at drumloop-before 300 433)
        veiled=$(pixel_at r9-drumloop 300 433)
        echo "box $box, editor at (300, 400) $before before and $veiled under the panel"
        [ "$box" = "757575" ] || { echo "no drum and loop panel"; cat "$workdir/editor.log"; exit 1; }
        [ "$before" != "$veiled" ] || { echo "the editor is not veiled"; exit 1; }
        ;;
    *) echo "unknown case $case_name"; exit 2 ;;
esac
exit 0
