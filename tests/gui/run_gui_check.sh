#!/usr/bin/env bash
# GUI check of the real program under a private X server:
#   run_gui_check.sh <editor> <artefact dir> <case>
# Cases:
#   overlay    no amplifier: the window is 976 x 827 and shows the not-connected overlay
#   simulate   DRAVON_SIMULATE=R9: the overlay goes away once the first preset has arrived
#   zh_CN      LANGUAGE=zh_CN: screenshot of the overlay in simplified Chinese
#   zh_TW      LANGUAGE=zh_TW: screenshot of the overlay in traditional Chinese
#   quit       DRAVON_SIMULATE=R9: once connected, the close button ends the program cleanly (exit 0)
#   quit_dialog  DRAVON_SIMULATE=R9: with the preset import dialog open, the system's quit request
#              (SIGINT) ends the program cleanly (exit 0)
#   quit_sigterm, quit_sighup
#              DRAVON_SIMULATE=R9, its traffic logged: with the tuner open, SIGTERM / SIGHUP quits as
#              the close button does: exit 0, one tuner-off frame, the parameter memory saved
#              (tests/gui/signals_check.sh)
#   quit_read_click_R9, quit_read_click_J7, quit_read_click_K1, quit_read_click_K5, quit_read_busy,
#   quit_read_sigterm, quit_read_sigint, quit_read_tuner, quit_sigterm_burst
#              the close button and the signals in a read of the amp that it asks for once its
#              editor is on screen, and signals during the teardown: exit 0, where the quit landed
#              and nothing more of the read (tests/gui/quit_check.sh)
#   editor     DRAVON_SIMULATE=R9: screenshot of the R9 editor once the first preset is shown
#   eq         DRAVON_SIMULATE=R9: a double click on the EQ icon and a choice in its menu open the
#              EQ panel (grey frame over the darkened editor); the first band's scale has plain
#              tick marks
#   editor_J7  DRAVON_SIMULATE=J7: the same for the J7 editor
#   editor_J4  DRAVON_SIMULATE=J4: the same for the J4 editor
#   tuner      DRAVON_SIMULATE=R9: the tuner button opens the tuner panel, which shows the amp's string
#   shell_pictures, shell_pictures_zh_CN, shell_pictures_zh_TW
#              DRAVON_SIMULATE=R6 in English and Chinese: the settings panel's OK button, Dry/Wet
#              knob and round toggle, the tuner's Exit button in its three states, the Bluetooth
#              panel's microphone thumb, icon and Reset button in their colours and shapes
#              (tests/gui/shell_pictures_check.sh)
#   k1_editor, k3_editor, k5_editor, k5_v1_editor
#              DRAVON_SIMULATE=K1 / K3 / K5 / K5_V1: screenshot of the K editor once the first
#              preset is shown; the window is 976 x 440 with its title row (the editor's bottom 33 rows, which hold no control, lie below it).
#              K1 and K5 (the amp sets Mod "S.C.F.", on) then show their pictures: every module's
#              type banner (K5: Send Return's), the three-way lever (K1: in its three positions),
#              channel 7 lit and the list-edit button on
#   presets    DRAVON_SIMULATE=R9: the reset-all button opens its panel (grey box over the darkened
#              editor), Cancel closes it, the export button opens the export panel
#   bluetooth  DRAVON_SIMULATE=R9: the Bluetooth button opens the R9 Bluetooth panel (screenshot); a
#              click inside its grey box keeps it, a click on the dimmed area closes it
#   drumloop   DRAVON_SIMULATE=R9: the drum button opens the drum and loop panel (grey box, veil)
#   gtest      <editor> is a GoogleTest program: run its window cases (WindowTest.*) on the display
#   menu_repaint  DRAVON_SIMULATE=R9: choose a cabinet from its menu without moving the mouse after;
#              the area the menu covered matches a fresh screenshot, the name box is not left in
#              its focus colour
#   scale_title   DRAVON_SIMULATE=R9: choose 150 % from the scale menu; the title row reaches the
#              window's new right end and shows the USB icon there
#   j7_chain_and_row  DRAVON_SIMULATE=J7, the amp setting EFX "Touch Wah" (on) and Mod "Phase 90"
#              (bit 6 set: off): the Mod icon is grey and crossed by the signal line, the EFX and
#              AMP icons coloured; with EFX selected three knobs (Type, Wow, Sense) stand on their
#              backdrops at 215, 371, 527 and the Type knob's tip is a word; with Mod selected the
#              lone Speed knob stands on its backdrop at 390
#   j7_pictures, j7_pictures_zh_CN, j7_pictures_zh_TW, j4_pictures, j4_pictures_zh_CN, j4_pictures_zh_TW
#              DRAVON_SIMULATE=J7 / J4, the amp switching Mod off, in English and Chinese: the chain
#              icons and type banners in their modules' colours, the bypassed icon grey and crossed,
#              the background's captions, dB scale and IR box captions whole; the J4's knob
#              backdrop two dots (tests/gui/j_pictures_check.sh)
#   k5_tuner_copy_drag  DRAVON_SIMULATE=K5 (the newer K5, second framing), its traffic logged: the
#              tuner button opens the tuner, which shows the amp's string and is switched on and,
#              when closed, off; the copy-scene menu copies scene 1 to scene 3, which lights; AMP
#              dragged to the front of the chain sends the new order; each request goes out once,
#              in the second framing, and every answered one is answered
#   k1_editor_zh_CN, k1_editor_zh_TW
#              DRAVON_SIMULATE=K1 in Chinese: the caption Preset shows glyphs, not the boxes of a
#              face that lacks them, and Pro Scene and Patch Level, which read as written in every
#              language, show those words whole; then the K1's pictures as above (Reverb's banner,
#              the lever's first position)
#   r9_panels_zh_CN, r9_panels_zh_TW
#              DRAVON_SIMULATE=R9 in Chinese: the Bluetooth and speaker panels' caption Vol reads
#              as written, whole, in Latin letters
#   export_chooser_zh_CN
#              DRAVON_SIMULATE=R9 in simplified Chinese: the export panel's folder dialog keeps its
#              title "Export the Preset data."
#   drum_style_menu
#              DRAVON_SIMULATE=R9: the drum style menu and its REGGAE and ELEC submenus draw every
#              text whole, clear of the menu's edge and of the submenu arrow
#   settings_dialogs, settings_dialogs_zh_CN, settings_dialogs_zh_TW
#              DRAVON_SIMULATE=R9 in English and Chinese: the settings panel's routing diagram, the
#              MIDI controller list's headings, the import dialog's sizes and dates, the warning
#              box of a refused file (tests/gui/settings_dialogs_check.sh)
#   k_switches, k_switches_zh_CN, k_switches_zh_TW
#              DRAVON_SIMULATE=K1 in English and Chinese, the amp setting "Jazz Clean" and
#              "Katana": Bright's black rocker and Boost's chrome lever in both states, the lit
#              channel tab's black number, the save button light grey at rest and white under
#              the mouse (tests/gui/k_pictures_check.sh)
#   drum_record_switch, drum_record_switch_zh_CN, drum_record_switch_zh_TW, k1_record_switch
#              DRAVON_SIMULATE=R9 (English, Chinese) and K1: the drum and loop panel's record-mode
#              switch in both modes and its looper buttons' shape (tests/gui/drum_pictures_check.sh)
# Screenshots go to the artefact dir. Exit 0 on success, 77 when the tools are missing (skipped).
set -uo pipefail

editor=$1
artefacts=$2
case_name=$3
mkdir -p "$artefacts"

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool not installed"; exit 77; }
done

source "$(dirname "$0")/../support/private-xvfb.sh"
source "$(dirname "$0")/shell_pictures_check.sh"
source "$(dirname "$0")/j_pictures_check.sh"
source "$(dirname "$0")/settings_dialogs_check.sh"
source "$(dirname "$0")/k_pictures_check.sh"
source "$(dirname "$0")/drum_pictures_check.sh"
source "$(dirname "$0")/signals_check.sh"
source "$(dirname "$0")/quit_check.sh"
workdir=$(mktemp -d)
xvfb_pid=""
editor_pid=""
# Ends a process that is still running: SIGTERM, then SIGKILL if it has not ended 5 s later (a
# program whose quit failed must not hold the check until CTest's timeout).
end_process() { # end_process <pid>
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 1 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
cleanup() {
    [ -n "$editor_pid" ] && end_process "$editor_pid"
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT

start_private_xvfb 90 140 "$workdir/xvfb.log" || { echo "no X server could be started"; cat "$workdir/xvfb.log"; exit 1; }
display=$private_display

# Own home, so the program's local files never touch the user's.
export HOME="$workdir/home"
mkdir -p "$HOME"
case "$case_name" in
    settings_dialogs*) settings_dialogs_files "$HOME" ;;
esac

if [ "$case_name" = gtest ]; then
    DISPLAY="$display" "$editor" --gtest_filter='WindowTest.*'
    exit $?
fi
env_vars=(DISPLAY="$display" LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8 DRAVON_SIMULATE=)
case "$case_name" in
    simulate|quit|quit_dialog|editor|eq|menu_repaint|scale_title|tuner|presets|bluetooth|drumloop) env_vars+=(DRAVON_SIMULATE=R9) ;;
    editor_J7) env_vars+=(DRAVON_SIMULATE=J7) ;;
    editor_J4) env_vars+=(DRAVON_SIMULATE=J4) ;;
    shell_pictures*) env_vars+=(DRAVON_SIMULATE=R6) ;;
    j7_chain_and_row)
        # Once connected the amp sets EFX type 16 (on) with its Type at 2, and Mod type 6 switched off.
        printf 'at 200 send B0 02 10\nat 250 send B0 11 02\nat 300 send B0 06 46\n' >"$workdir/script.txt"
        env_vars+=(DRAVON_SIMULATE=J7 DRAVON_SIMULATE_SCRIPT="$workdir/script.txt") ;;
    j7_pictures*|j4_pictures*)
        # Once connected the amp switches Mod (type 6) off.
        printf 'at 300 send B0 06 46\n' >"$workdir/script.txt"
        model=J7; [ "${case_name%%_*}" = j4 ] && model=J4
        env_vars+=(DRAVON_SIMULATE=$model DRAVON_SIMULATE_SCRIPT="$workdir/script.txt") ;;
    k1_editor|k1_editor_zh_*|k5_editor)
        # Once connected the amp sets Mod type 8 ("S.C.F.", whose "Mode" is a three-way lever), on.
        printf 'at 200 send B0 06 08\n' >"$workdir/script.txt"
        model=K1; [ "$case_name" = k5_editor ] && model=K5
        env_vars+=(DRAVON_SIMULATE=$model DRAVON_SIMULATE_SCRIPT="$workdir/script.txt") ;;
    k3_editor) env_vars+=(DRAVON_SIMULATE=K3) ;;
    k_switches*)
        k_switches_script "$workdir/script.txt"
        env_vars+=(DRAVON_SIMULATE=K1 DRAVON_SIMULATE_SCRIPT="$workdir/script.txt") ;;
    k5_v1_editor) env_vars+=(DRAVON_SIMULATE=K5_V1) ;;
    k5_tuner_copy_drag) env_vars+=(DRAVON_SIMULATE=K5 DRAVON_SIMULATE_LOG="$workdir/traffic.log") ;;
    quit_sigterm|quit_sighup)
        env_vars+=(DRAVON_SIMULATE=R9 DRAVON_SIMULATE_LOG="$workdir/traffic.log" XDG_CONFIG_HOME="$HOME/.config") ;;
    quit_read_*|quit_sigterm_burst) quit_case_environment "$case_name" ;;
    zh_CN) env_vars+=(LANGUAGE=zh_CN) ;;
    zh_TW) env_vars+=(LANGUAGE=zh_TW) ;;
    r9_panels_zh_*|export_chooser_zh_*|drum_style_menu|settings_dialogs*) env_vars+=(DRAVON_SIMULATE=R9) ;;
    drum_record_switch*) env_vars+=(DRAVON_SIMULATE=R9) ;;
    k1_record_switch) env_vars+=(DRAVON_SIMULATE=K1) ;;
esac
case "$case_name" in
    *_zh_CN) env_vars+=(LANGUAGE=zh_CN) ;;
    *_zh_TW) env_vars+=(LANGUAGE=zh_TW) ;;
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

# The window's size as the X server has it (xdotool would report it in the size hints' steps).
geometry() {
    DISPLAY="$display" xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'
}
shot() { DISPLAY="$display" import -window "$window" "$artefacts/$1.png"; }

# Whether the overlay shows: the title row is black while not connected and 0x41484D once
# connected, and the band between logo and text is pure black only under the overlay.
title_pixel() { convert "$artefacts/$1.png" -format "%[hex:p{500,15}]" info: | cut -c1-6; }
band_mean() {
    convert "$artefacts/$1.png" -crop 976x200+0+450 +repage -colorspace Gray -format "%[fx:mean]" info:
}

# Geometry of a window as "x y w h" on the screen.
window_rect() {
    DISPLAY="$display" xdotool getwindowgeometry "$1" | awk '
        /Position:/ { split($2, p, ","); x = p[1]; y = p[2] }
        /Geometry:/ { split($2, g, "x"); print x, y, g[1], g[2] }'
}

# Waits for one of the program's pop-up menus and prints its window id.
wait_for_menu() {
    local menu=""
    for _ in $(seq 1 100); do
        menu=$(DISPLAY="$display" xdotool search --onlyvisible --name "^menu$" 2>/dev/null | head -1)
        [ -n "$menu" ] && { echo "$menu"; return 0; }
        sleep 0.05
    done
    return 1
}

# Chooses the item of an open pop-up menu at a point of the screen. The menu takes an item on the
# button's release only once it has seen the pointer over it, which a loaded machine may not
# have done by the time a click that comes with the move is released: the pointer rests first.
choose_menu_item() { # choose_menu_item <x> <y>
    DISPLAY="$display" xdotool mousemove "$1" "$2"
    sleep 0.3
    DISPLAY="$display" xdotool click 1
}

# Share (0..1) of the pixels of a picture within 8 % of a colour.
colour_share() {
    convert "$1" -fuzz 8% -fill black +opaque "#$2" -fill white -opaque "#$2" -colorspace Gray \
            -format "%[fx:mean]" info:
}

# Fresh pixels of the whole window: move it off the screen and back, so that the server asks
# the program to draw every pixel again.
fresh_shot() {
    read -r wx wy _ _ < <(window_rect "$window")
    DISPLAY="$display" xdotool windowmove "$window" 1700 1400
    sleep 0.5
    DISPLAY="$display" xdotool windowmove "$window" "$wx" "$wy"
    sleep 1
    shot "$1"
}

gui_check_menu_repaint() {
    # The cabinet name box of the R9 editor; the click opens its menu.
    DISPLAY="$display" xdotool mousemove --window "$window" 556 450 click 1
    local menu
    menu=$(wait_for_menu) || { echo "the cabinet menu did not open"; return 1; }
    sleep 0.3
    read -r mx my mw mh < <(window_rect "$menu")
    read -r wx wy ww wh < <(window_rect "$window")
    echo "menu at $mx,$my ${mw}x$mh; window at $wx,$wy ${ww}x$wh"

    # The third item; the mouse then stays where it is, as a user's hand often does.
    choose_menu_item $((mx + mw / 2)) $((my + 55))
    for _ in $(seq 1 100); do
        DISPLAY="$display" xdotool search --onlyvisible --name "^menu$" >/dev/null 2>&1 || break
        sleep 0.05
    done
    sleep 0.8
    shot menu-after

    # The part of the window the menu covered, in window coordinates.
    local left=$(( mx > wx ? mx - wx : 0 )) top=$(( my > wy ? my - wy : 0 ))
    local right=$(( mx + mw < wx + ww ? mx + mw - wx : ww )) bottom=$(( my + mh < wy + wh ? my + mh - wy : wh ))
    local cw=$((right - left)) ch=$((bottom - top))
    [ "$cw" -gt 0 ] && [ "$ch" -gt 0 ] || { echo "the menu covered none of the window"; return 1; }

    fresh_shot menu-fresh
    convert "$artefacts/menu-after.png" -crop "${cw}x${ch}+${left}+${top}" +repage "$artefacts/menu-after-area.png"
    convert "$artefacts/menu-fresh.png" -crop "${cw}x${ch}+${left}+${top}" +repage "$artefacts/menu-fresh-area.png"
    local differing
    differing=$(compare -fuzz 10% -metric AE "$artefacts/menu-after-area.png" "$artefacts/menu-fresh-area.png" \
                "$artefacts/menu-difference.png" 2>&1 >/dev/null)
    echo "covered area ${cw}x$ch at $left,$top: $differing pixels differ from a fresh screenshot"
    awk -v d="$differing" -v n=$((cw * ch)) 'BEGIN { exit !(d + 0 <= n * 0.005) }' \
        || { echo "stale pixels where the menu was"; return 1; }

    # The name box (0x26C5FF while it has the keyboard focus) looks normal again.
    convert "$artefacts/menu-fresh.png" -crop 170x30+471+435 +repage "$artefacts/menu-name-box.png"
    local focusShare
    focusShare=$(colour_share "$artefacts/menu-name-box.png" 26C5FF)
    echo "name box: share of focus colour $focusShare"
    awk -v s="$focusShare" 'BEGIN { exit !(s < 0.05) }' || { echo "the name box kept its focus colour"; return 1; }
    return 0
}

gui_check_scale_title() {
    # The screen's top left corner, so that the window at 150 % lies wholly on the screen.
    DISPLAY="$display" xdotool windowmove "$window" 0 0
    sleep 0.5
    DISPLAY="$display" xdotool mousemove --window "$window" 180 17 click 1
    local menu
    menu=$(wait_for_menu) || { echo "the scale menu did not open"; return 1; }
    sleep 0.3
    read -r mx my mw mh < <(window_rect "$menu")
    # Eight items of equal height: the last is 150 %.
    choose_menu_item $((mx + mw / 2)) $((my + mh - mh / 16 - 2))

    local size=""
    for _ in $(seq 1 100); do
        size=$(geometry)
        [ "$size" = "1464x1223" ] && break
        sleep 0.05
    done
    [ "$size" = "1464x1223" ] || { echo "expected 1464x1223 at 150 %, got $size"; return 1; }
    sleep 1
    shot scale-150

    # The title row's colour right up to the end, and the USB icon in its last 40 pixels.
    local end
    end=$(convert "$artefacts/scale-150.png" -format "%[hex:p{1420,4}]" info: | cut -c1-6)
    convert "$artefacts/scale-150.png" -crop 40x33+1424+0 +repage "$artefacts/scale-150-icon.png"
    local plain
    plain=$(colour_share "$artefacts/scale-150-icon.png" 41484D)
    echo "title row at x 1420: $end; share of plain title colour around the icon: $plain"
    [ "$end" = "41484D" ] || { echo "the title row does not reach the right end"; return 1; }
    awk -v s="$plain" 'BEGIN { exit !(s < 0.95) }' || { echo "no USB icon at the right end"; return 1; }
    return 0
}

# The J7 editor's places in window coordinates (the editor lies under the 33-pixel title row):
# chain icons 52 x 70 at y 162, row knobs 72 x 73 centred at y 327 on backdrops 96 x 94.
j_icon_left() { case "$1" in gate) echo 98 ;; efx) echo 181 ;; amp) echo 264 ;; mod) echo 430 ;; esac; }
j_icon_crop() { convert "$artefacts/$1.png" -crop "52x70+$(j_icon_left "$2")+162" +repage "$workdir/icon.png"; }
# Largest share of one pixel row of the icon in the colour of the line that crosses a bypassed icon.
j_icon_line_share() {
    j_icon_crop "$1" "$2"
    convert "$workdir/icon.png" -fuzz 12% -fill "#FF0000" -opaque "#8CE4F0" -fuzz 0 -fill black +opaque "#FF0000" \
            -fill white -opaque "#FF0000" -colorspace Gray -scale '1x70!' -format "%[fx:maxima]" info:
}
# Share of strongly coloured pixels of the icon.
j_icon_colour_share() {
    j_icon_crop "$1" "$2"
    convert "$workdir/icon.png" -colorspace HSL -channel G -separate -threshold 50% -format "%[fx:mean]" info:
}
# Share of the pixels that differ by more than 6 % between two crops of the same size, each given
# as <shot> <left> <top>; an optional rectangle "x0 y0 x1 y1" is left out of both.
j_crop_difference() { # <w> <h> <shot1> <x1> <y1> <shot2> <x2> <y2> [mask]
    local w=$1 h=$2 draw=() counted=$(($1 * $2))
    if [ -n "${9:-}" ]; then
        read -r mx0 my0 mx1 my1 <<<"$9"
        draw=(-fill black -draw "rectangle $mx0,$my0 $mx1,$my1")
        counted=$((counted - (mx1 - mx0 + 1) * (my1 - my0 + 1)))
    fi
    convert "$artefacts/$3.png" -crop "${w}x${h}+$4+$5" +repage "${draw[@]}" "$workdir/crop1.png"
    convert "$artefacts/$6.png" -crop "${w}x${h}+$7+$8" +repage "${draw[@]}" "$workdir/crop2.png"
    local differing
    differing=$(compare -fuzz 6% -metric AE "$workdir/crop1.png" "$workdir/crop2.png" null: 2>&1)
    awk -v d="$differing" -v n="$counted" 'BEGIN { printf "%.3f", d / n }'
}
# A knob centred at x in <shot>, like the reference knob of <reference> at <reference x>: the knob
# itself (its pointer and lit arc may differ), and its backdrop around it.
j_knob_difference() { j_crop_difference 72 73 "$1" $(($2 - 36)) 291 "$3" $(($4 - 36)) 291; }
# The ring of the backdrop around the knob (the knob's own square left out).
j_backdrop_difference() { j_crop_difference 96 94 "$1" $(($2 - 48)) 280 "$3" $(($4 - 48)) 280 "12 11 83 83"; }
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a + 0 < b + 0) }'; }

gui_check_j7_chain_and_row() {
    move_away() { DISPLAY="$display" xdotool mousemove --window "$window" 970 822; sleep 1.3; }
    click_at() { DISPLAY="$display" xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.8; }
    move_away
    shot j7-chain-icons

    # Bit 6 set: off, grey and crossed; clear: on, coloured.
    local failed="" name line colour
    for name in mod efx amp; do
        line=$(j_icon_line_share j7-chain-icons "$name")
        colour=$(j_icon_colour_share j7-chain-icons "$name")
        echo "$name icon: line colour in a row $line, coloured share $colour"
        if [ "$name" = mod ]; then
            below 0.8 "$line" && below "$colour" 0.15 || failed="$failed $name"
        else
            below "$line" 0.3 && below 0.25 "$colour" || failed="$failed $name"
        fi
    done
    [ -z "$failed" ] || { echo "icons showing the wrong on/off look:$failed"; return 1; }

    # The amplifier's row is the reference: Gain at 59 with its backdrop.
    click_at 207 197
    move_away
    shot j7-touch-wah
    local x knob back
    for x in 215 371 527; do
        knob=$(j_knob_difference j7-touch-wah "$x" j7-chain-icons 59)
        back=$(j_backdrop_difference j7-touch-wah "$x" j7-chain-icons 59)
        echo "Touch Wah slot $x: knob differs in $knob, backdrop in $back of the pixels"
        below "$knob" 0.2 && below "$back" 0.1 || failed="$failed $x"
    done
    [ -z "$failed" ] || { echo "no knob on its backdrop at:$failed"; return 1; }

    # The Type knob's tip is a word (FULL), wider than the Wow knob's two digits.
    tip_width() {
        DISPLAY="$display" xdotool mousemove --window "$window" "$1" 327; sleep 0.5
        shot "$2"
        convert "$artefacts/j7-touch-wah.png" "$artefacts/$2.png" -crop 300x100+$(($1 - 150))+195 +repage \
                -compose difference -composite -colorspace Gray -threshold 8% -trim -format "%w" info:
        move_away
    }
    local typeTip wowTip
    typeTip=$(tip_width 215 j7-touch-wah-type-tip)
    wowTip=$(tip_width 371 j7-touch-wah-wow-tip)
    echo "tip widths: Type $typeTip, Wow $wowTip"
    [ "$typeTip" -gt $((wowTip + 8)) ] || { echo "the Type knob's tip is no wider than a number's"; return 1; }

    click_at 456 197
    move_away
    shot j7-lone-knob
    knob=$(j_knob_difference j7-lone-knob 390 j7-chain-icons 59)
    back=$(j_backdrop_difference j7-lone-knob 390 j7-chain-icons 59)
    echo "Phase 90 at 390: knob differs in $knob, backdrop in $back of the pixels"
    below "$knob" 0.2 && below "$back" 0.1 || { echo "the lone knob does not stand on its backdrop"; return 1; }
    return 0
}

# The newer K5's window places (the editor lies under the 33-pixel title row).
gui_check_k5_tuner_copy_drag() {
    local log="$workdir/traffic.log"
    # Waits (up to 10 s) until the log holds a line starting with <line>.
    await_traffic() {
        for _ in $(seq 1 40); do
            grep -q "^$1" "$log" && return 0
            sleep 0.25
        done
        echo "never seen on the cable: $1"; return 1
    }
    # A request the editor sent exactly once (an unanswered one would be sent again each second).
    sent_once() {
        sleep 1.2
        local n
        n=$(grep -c "^-> $1" "$log")
        echo "sent $n time(s): $1"
        [ "$n" -eq 1 ]
    }

    # The tuner: read, found off, switched on; the display shows the amp's string.
    DISPLAY="$display" xdotool mousemove --window "$window" 790 63 click 1
    await_traffic "-> F0 00 21 7A 70 6F 00" && await_traffic "<- F0 00 21 7A 70 6F 02" \
        && await_traffic "-> F0 00 21 7A 70 6F 01 01" && await_traffic "<- F0 00 21 7A 70 6F 03" || return 1
    sleep 1.5
    shot k5-tuner
    local box note
    box=$(convert "$artefacts/k5-tuner.png" -format "%[hex:p{300,60}]" info: | cut -c1-6)
    note=$(convert "$artefacts/k5-tuner.png" -crop 120x100+228+318 +repage -colorspace Gray -format "%[fx:maxima]" info:)
    echo "tuner box pixel $box, brightest note pixel $note"
    [ "$box" = "212121" ] || { echo "no tuner box"; return 1; }
    awk -v m="$note" 'BEGIN { exit !(m > 0.8) }' || { echo "no string shown"; return 1; }
    sent_once "F0 00 21 7A 70 6F 00" && sent_once "F0 00 21 7A 70 6F 01 01" || return 1

    # A click beside the box closes the panel: the amp's tuner goes off.
    DISPLAY="$display" xdotool mousemove --window "$window" 25 300 click 1
    await_traffic "-> F0 00 21 7A 70 6F 01 00" || return 1
    sent_once "F0 00 21 7A 70 6F 01 00" || return 1

    # The copy-scene button; its menu lists Scene:2 and Scene:3 below its title.
    DISPLAY="$display" xdotool mousemove --window "$window" 264 155 click 1
    local menu
    menu=$(wait_for_menu) || { echo "the copy-scene menu did not open"; return 1; }
    sleep 0.3
    read -r mx my mw mh < <(window_rect "$menu")
    choose_menu_item $((mx + mw / 2)) $((my + mh - 14))
    await_traffic "-> F0 00 21 7A 70 0C 01 02" && await_traffic "<- F0 00 21 7A 70 0C 03 02" || return 1
    sleep 0.8
    shot k5-scene-copy
    local lit
    lit=$(convert "$artefacts/k5-scene-copy.png" -format "%[hex:p{213,157}]" info: | cut -c1-6)
    echo "scene 3 button: $lit after the copy"
    [ "$lit" = "D0D1D3" ] || { echo "scene 3 is not the scene shown"; return 1; }
    sent_once "F0 00 21 7A 70 0C 01 02" || return 1

    # AMP (third icon) dragged to the front of the chain: COMP EFX AMP ... becomes AMP COMP EFX ...
    DISPLAY="$display" xdotool mousemove --window "$window" 248 230 mousedown 1
    local dx
    for dx in 2 10 30 60 90 120 150; do
        DISPLAY="$display" xdotool mousemove --window "$window" $((248 - dx)) 230
        sleep 0.05
    done
    DISPLAY="$display" xdotool mouseup 1
    await_traffic "-> F0 00 21 7A 70 0D 01 00 03 01 02 04 05 06 07 08 0A 00 F7" || return 1
    sleep 0.8
    shot k5-chain-drag
    sent_once "F0 00 21 7A 70 0D 01" || return 1

    local firstFraming
    firstFraming=$(grep -c "^-> F0 43 58" "$log")
    echo "first-framing frames sent: $firstFraming"
    [ "$firstFraming" -eq 0 ] || { echo "a request in the other framing"; return 1; }
    cp "$log" "$artefacts/k5-tuner-copy-drag-traffic.log"
    return 0
}

# The middle of the commonest 15-degree hue band among a picture's strongly coloured pixels
# (saturation 0.45 and more, lightness 0.25 to 0.9), in degrees; "none" below 20 such pixels.
dominant_hue() { # dominant_hue <picture>
    convert "$1" -depth 8 -compress none ppm:- | awk '
        NR > 3 { for (i = 1; i <= NF; ++i) v[n++] = $i / 255 }
        END {
            for (p = 0; p + 2 < n; p += 3) {
                r = v[p]; g = v[p + 1]; b = v[p + 2]
                mx = r; if (g > mx) mx = g; if (b > mx) mx = b
                mn = r; if (g < mn) mn = g; if (b < mn) mn = b
                l = (mx + mn) / 2; d = mx - mn
                if (d == 0) continue
                s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn)
                if (s < 0.45 || l < 0.25 || l > 0.9) continue
                if (mx == r) hue = 60 * ((g - b) / d); else if (mx == g) hue = 60 * ((b - r) / d + 2); else hue = 60 * ((r - g) / d + 4)
                if (hue < 0) hue += 360
                band[int (hue / 15)]++; ++coloured
            }
            if (coloured < 20) { print "none"; exit }
            best = -1
            for (k in band) if (best < 0 || band[k] > band[best]) best = k
            print best * 15 + 7
        }'
}
# Whether a hue (degrees) lies in the band of a colour word (red, orange, yellow, ...).
hue_named() { # hue_named <hue> <colour>
    awk -v h="$1" -v c="$2" 'BEGIN {
        if (h == "none") exit 1
        lo["red"] = -15; hi["red"] = 15; lo["orange"] = 15; hi["orange"] = 45; lo["yellow"] = 45; hi["yellow"] = 60
        lo["yellow-green"] = 60; hi["yellow-green"] = 100; lo["green"] = 100; hi["green"] = 160
        lo["cyan"] = 160; hi["cyan"] = 200; lo["blue"] = 200; hi["blue"] = 250; lo["purple"] = 250; hi["purple"] = 300
        lo["pink"] = 300; hi["pink"] = 345
        if (!(c in lo)) exit 1
        if (h >= 345) h -= 360
        exit !(h >= lo[c] && h < hi[c])
    }'
}
# Share of a picture's pixels at least <grey> bright (0..1), and the mean row of those pixels
# from 0 (top) to 1 (bottom); -1 for the row when there are none.
bright_place() { # bright_place <picture> <grey>
    convert "$1" -colorspace Gray -depth 8 -compress none pgm:- | awk -v t="$2" '
        NR == 2 { w = $1; h = $2 }
        NR > 3 { for (i = 1; i <= NF; ++i) { if ($i / 255 >= t) { ++c; rows += int (n / w) } ++n } }
        END { printf "%.3f %.3f\n", c / n, c ? rows / c / (h - 1) : -1 }'
}

# The rows of a picture that hold pixels at least <grey> bright between columns x0 and x1, as runs
# of neighbouring rows: one line "<first row> <height>" per run.
lit_runs() { # lit_runs <picture> <x0> <x1> <grey>
    convert "$1" -colorspace Gray -depth 8 -compress none pgm:- | awk -v x0="$2" -v x1="$3" -v t="$4" '
        NR == 2 { w = $1; h = $2 }
        NR > 3 { for (i = 1; i <= NF; ++i) { x = n % w; if (x >= x0 && x <= x1 && $i / 255 >= t) lit[int (n / w)] = 1; ++n } }
        END {
            for (y = 0; y <= h; ++y) {
                if (lit[y] && start == "") start = y
                if (!lit[y] && start != "") { printf "%d %d\n", start, y - start; start = "" }
            }
        }'
}

# The K editor's pictures, each in a screenshot or a crop of one (window coordinates: the editor
# lies under the 33-pixel title row): the patch level's scale with its three words; every module's type
# banner, a click on each chain icon in turn (strip order COMP EFX AMP EQ GATE MOD DLY RVB, S/R
# last on the K5), in the module's colour (EQ has none: the AMP banner stays); the three-way lever
# of Mod "S.C.F." (the amp's script set it) up, centred and down; channel 7 lit in its pink; the
# list-edit button's box white once on (the tour leaves it on). Each step must change what it
# shows, and show what the step gives. The short tour shows the last module's banner and the
# lever's first position only.
k_picture_tour() { # k_picture_tour <prefix> <icon count> [short]
    local p=$1 failed="" xs names colours i
    tap() { DISPLAY="$display" xdotool mousemove --window "$window" "$1" "$2" click 1 mousemove --window "$window" 650 18; }
    crop() { DISPLAY="$display" import -window "$window" -crop "$2" +repage "$artefacts/$p-$1.png"; }
    # A crop <name> (of <geometry>) that differs from crop <other>: taken again for up to 3 s, as a
    # loaded machine may draw late.
    changed() { # changed <name> <geometry> <other>
        for _ in $(seq 1 15); do
            crop "$1" "$2"
            cmp -s "$artefacts/$p-$1.png" "$artefacts/$p-$3.png" || return 0
            sleep 0.2
        done
        failed="$failed $1"
        return 1
    }
    # The crop's strongest colour is <colour>.
    coloured() { # coloured <name> <colour>
        local hue
        hue=$(dominant_hue "$artefacts/$p-$1.png")
        echo "$1: dominant hue $hue, expected $2"
        hue_named "$hue" "$2" || failed="$failed $1:not-$2"
    }
    # The lever's bright parts (its tip, the lit caption) lie in the crop's band <from>..<to>
    # (rows from 0 at the top to 1 at the bottom).
    lever_at() { # lever_at <name> <from> <to> <word>
        local place
        read -r _ place < <(bright_place "$artefacts/$p-$1.png" 0.9)
        echo "$1: bright parts at row $place of the crop, expected $4"
        awk -v r="$place" -v a="$2" -v b="$3" 'BEGIN { exit !(r >= a && r <= b) }' || failed="$failed $1:not-$4"
    }
    # The patch level's scale, marked 12dB at the top, 0 in the middle and -12dB at the bottom: three
    # words left of the fader, below the caption (crop rows 40 on), each in its fifth of the scale.
    shot "$p"
    convert "$artefacts/$p.png" -crop 176x380+800+89 +repage "$artefacts/$p-patch-level-scale.png"
    local words
    words=$(lit_runs "$artefacts/$p-patch-level-scale.png" 30 90 0.55 | awk '$1 >= 40 && $2 >= 6 { printf "%d ", $1 + $2 / 2 }')
    echo "patch level scale: words centred on rows $words(of 40..340)"
    awk -v w="$words" 'BEGIN { n = split (w, y, " "); exit !(n == 3 && y[1] < 100 && y[2] >= 160 && y[2] < 220 && y[3] >= 280) }' \
        || failed="$failed patch-level-scale:words"

    # Icon centres: the strip's slots from x 98 to the last icon centred on 625.
    if [ "$2" = 9 ]; then
        xs=(124 186 248 310 372 434 496 558 625); names=(comp efx amp eq gate mod dly rvb sr)
    else
        xs=(124 195 266 337 408 479 550 625); names=(comp efx amp eq gate mod dly rvb)
    fi
    colours=(yellow orange red - yellow-green blue cyan purple green)
    crop banner-before 207x30+32+283
    local before=banner-before shown=("${!xs[@]}")
    [ "${3:-}" = short ] && shown=($((${#xs[@]} - 1)))
    for i in "${shown[@]}"; do
        tap "${xs[$i]}" 233
        if [ "${names[$i]}" = eq ]; then # EQ has no banner: the one shown before, AMP's, stays
            sleep 0.5
            crop banner-eq 207x30+32+283
            local differing
            differing=$(compare -fuzz 6% -metric AE "$artefacts/$p-banner-eq.png" "$artefacts/$p-$before.png" null: 2>&1)
            echo "banner-eq: $differing pixels differ from $before"
            [ "$differing" -le 30 ] 2>/dev/null || failed="$failed banner-eq:not-$before"
            coloured banner-eq red
        elif changed "banner-${names[$i]}" 207x30+32+283 "$before"; then
            coloured "banner-${names[$i]}" "${colours[$i]}"
            before=banner-${names[$i]}
        fi
    done

    # Mod: the lever stands in the knob row (centred at 455, 359); each click moves it on, from up
    # (CHORUS lit) to centred (P. and M. lit) to down (FLANGER lit).
    crop lever-before 96x94+407+312
    tap "${xs[5]}" 233
    changed lever-0 96x94+407+312 lever-before && lever_at lever-0 0 0.35 up
    shot "$p-lever"
    [ "${3:-}" = short ] || for i in 1 2; do
        tap 455 359
        if changed "lever-$i" 96x94+407+312 "lever-$((i - 1))"; then
            if [ "$i" = 1 ]; then lever_at lever-1 0.35 0.65 centred; else lever_at lever-2 0.65 1 down; fi
        fi
    done

    # Channel 7 lit in its own colour, pink; the list-edit box turns from light grey to white.
    crop channel-7-before 62x24+568+103
    tap 599 115
    changed channel-7-lit 62x24+568+103 channel-7-before && coloured channel-7-lit pink
    crop list-edit-off 32x33+740+99
    tap 756 115
    if changed list-edit-on 32x33+740+99 list-edit-off; then
        local offWhite onWhite
        read -r offWhite _ < <(bright_place "$artefacts/$p-list-edit-off.png" 0.95)
        read -r onWhite _ < <(bright_place "$artefacts/$p-list-edit-on.png" 0.95)
        echo "list-edit box: share of white $offWhite off, $onWhite on"
        awk -v a="$offWhite" -v b="$onWhite" 'BEGIN { exit !(a < 0.01 && b > 0.05) }' || failed="$failed list-edit-on:not-white"
    fi
    shot "$p-list-edit"
    rm -f "$artefacts/$p-banner-before.png" "$artefacts/$p-lever-before.png"

    [ -z "$failed" ] || { echo "not shown as it should be:$failed"; return 1; }
    return 0
}

# Waits (up to 30 s) until the editor is connected (title row 0x41484D) and, when a test is
# named, that test passes on the same screenshot; then gives the screen a second to settle.
# False if that does not happen.
await_editor() { # await_editor <shot> [<test, given the shot>]
    for _ in $(seq 1 150); do
        sleep 0.2
        kill -0 "$editor_pid" 2>/dev/null || { echo "the editor ended early"; cat "$workdir/editor.log"; return 1; }
        shot "$1"
        if [ "$(title_pixel "$1")" = "41484D" ] && { [ -z "${2:-}" ] || "$2" "$1"; }; then
            sleep 1
            return 0
        fi
    done
    echo "no editor within 30 s${2:+ passing $2}"; cat "$workdir/editor.log"; return 1
}

# Waits (up to 10 s) until a fresh screenshot <shot> has (is) or has not (isnt) the colour at x, y.
await_colour() { # await_colour <shot> <x> <y> is|isnt <colour>
    local p
    for _ in $(seq 1 40); do
        sleep 0.25
        shot "$1"
        p=$(convert "$artefacts/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6)
        if [ "$4" = is ]; then [ "$p" = "$5" ] && return 0; else [ "$p" != "$5" ] && return 0; fi
    done
    return 1
}

# Clicks the editor's button at x, y and waits for its panel's grey box at box x, box y.
open_panel() { # open_panel <shot> <x> <y> <box x> <box y>
    DISPLAY="$display" xdotool mousemove --window "$window" "$2" "$3" click 1
    await_colour "$1" "$4" "$5" is 757575 || { echo "no panel after a click at $2, $3"; return 1; }
}

# Waits (up to 10 s) for a shown window named after <pattern> other than <known>; prints its id.
await_dialog_titled() { # await_dialog_titled <picture> <title> <seconds to settle>: a dialog opens with that title
    local dialog title
    dialog=$(await_other_window "." "$window") || { echo "no dialog opened"; return 1; }
    sleep "$3"
    DISPLAY="$display" import -window "$dialog" "$artefacts/$1.png"
    title=$(DISPLAY="$display" xdotool getwindowname "$dialog")
    echo "dialog titled \"$title\""
    [ "$title" = "$2" ] || { echo "not the dialog \"$2\""; return 1; }
}
await_clean_exit() { # await_clean_exit <what ended it> [seconds]: the editor ends in time (5 s), with status 0
    local seconds=${2:-5}
    for _ in $(seq 1 $((seconds * 20))); do
        kill -0 "$editor_pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$editor_pid" 2>/dev/null; then echo "still running $seconds s after $1"; return 1; fi
    local status=0
    wait "$editor_pid" || status=$?
    editor_pid=""
    echo "exit status $status"
    [ "$status" -eq 0 ] || { cat "$workdir/editor.log"; return 1; }
}
await_other_window() { # await_other_window <pattern> <known window>
    local found
    for _ in $(seq 1 40); do
        sleep 0.25
        found=$(DISPLAY="$display" xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "$2" | head -1)
        [ -n "$found" ] && { echo "$found"; return 0; }
    done
    return 1
}

# Whether a caption shows glyphs rather than boxes. A face draws one and the same box for every
# character it lacks, so a caption of boxes repeats itself: shifted sideways by one box (up to
# 1.2 times the text's height), its brightness above the ground correlates with itself almost
# perfectly (over 0.85), where different glyphs do not. A caption without text shows nothing.
# The crop is kept as <name>.png.
caption_shows_glyphs() { # caption_shows_glyphs <shot> <W>x<H>+<X>+<Y> <name>
    convert "$artefacts/$1.png" -crop "$2" +repage "$artefacts/$3.png"
    convert "$artefacts/$3.png" -colorspace Gray -depth 8 -compress none pgm:- | awk -v name="$3" '
        NR == 2 { w = $1; h = $2 }
        NR > 3 { for (i = 1; i <= NF; ++i) { grey[n % w, int (n / w)] = $i; count[$i]++; ++n } }
        END {
            for (v = 0; v <= 255; ++v) { seen += count[v]; if (ground == "" && seen * 2 >= n) ground = v; if (count[v]) top = v }
            left = w; right = -1; rows = 0
            for (y = 0; y < h; ++y) {
                any = 0
                for (x = 0; x < w; ++x) {
                    bright[x, y] = grey[x, y] > ground ? grey[x, y] - ground : 0
                    if (grey[x, y] > (ground + top) / 2) { any = 1; if (x < left) left = x; if (x > right) right = x }
                }
                rows += any
            }
            if (right < 0 || top - ground < 60) { print name ": no text"; exit 1 }
            best = 0; at = 0
            for (shift = int (rows / 3) + 1; shift <= 1.2 * rows && right - shift - left >= rows / 2; ++shift) {
                m = 0; sa = 0; sb = 0; saa = 0; sbb = 0; sab = 0
                for (y = 0; y < h; ++y)
                    for (x = left; x + shift <= right; ++x) {
                        a = bright[x, y]; b = bright[x + shift, y]
                        ++m; sa += a; sb += b; saa += a * a; sbb += b * b; sab += a * b
                    }
                va = saa - sa * sa / m; vb = sbb - sb * sb / m
                if (va > 0 && vb > 0 && (r = (sab - sa * sb / m) / sqrt (va * vb)) > best) { best = r; at = shift }
            }
            printf "%s: shifted by %d pixels the text correlates with itself to %.2f\n", name, at, best
            if (best > 0.85) { print name ": the same glyph over and over: boxes"; exit 1 }
        }'
}

# The text of a caption crop <png>: the pixels brighter than halfway from the ground (the
# commonest grey) to the brightest. Prints its bounds "left top right bottom" in the crop and the
# crop's "width height" (left -1 when there is no text), and writes the text cut to its bounds,
# as brightness above the ground, to <pgm>.
caption_text() { # caption_text <png> <pgm>
    convert "$1" -colorspace Gray -depth 8 -compress none pgm:- | awk -v pgm="$2" '
        NR == 2 { w = $1; h = $2 }
        NR > 3 { for (i = 1; i <= NF; ++i) { grey[n % w, int (n / w)] = $i; count[$i]++; ++n } }
        END {
            for (v = 0; v <= 255; ++v) { seen += count[v]; if (ground == "" && seen * 2 >= n) ground = v; if (count[v]) top = v }
            left = w; right = -1; upper = h; lower = -1
            for (y = 0; y < h; ++y)
                for (x = 0; x < w; ++x)
                    if (grey[x, y] > (ground + top) / 2) {
                        if (x < left) left = x; if (x > right) right = x
                        if (y < upper) upper = y; if (y > lower) lower = y
                    }
            if (right < 0) { print -1, -1, -1, -1, w, h; printf "P2\n1 1\n255\n0\n" >pgm; exit }
            print left, upper, right, lower, w, h
            printf "P2\n%d %d\n255\n", right - left + 1, lower - upper + 1 >pgm
            for (y = upper; y <= lower; ++y) {
                row = ""
                for (x = left; x <= right; ++x)
                    row = row " " (grey[x, y] > ground ? int ((grey[x, y] - ground) * 255 / (top - ground)) : 0)
                print row >pgm
            }
        }'
}

# Whether a caption's text lies whole inside its label: it keeps clear of every edge of the
# label's bounds, so no letter is cut off. Reads the crop caption_shows_glyphs kept as <name>.png.
caption_reads_whole() { # caption_reads_whole <name>
    local left upper right lower w h
    read -r left upper right lower w h < <(caption_text "$artefacts/$1.png" "$workdir/$1-text.pgm")
    [ "$left" -ge 0 ] || { echo "$1: no text"; return 1; }
    echo "$1: text from ($left, $upper) to ($right, $lower) in $w x $h"
    if [ "$left" -eq 0 ] || [ "$upper" -eq 0 ] || [ "$right" -eq $((w - 1)) ] || [ "$lower" -eq $((h - 1)) ]; then
        echo "$1: the text is cut at the label edge"; return 1
    fi
}

# Whether a caption reads as <text> in Latin letters, as written: its text correlates (over 0.75)
# with <text> drawn in one of the program's own faces and stretched over the same bounds. The
# captions as written reach about 0.95 in their best face; the same captions in Chinese glyphs
# stay near 0.1, and another English caption below 0.35. Reads the crop caption_shows_glyphs
# kept as <name>.png.
caption_reads_as() { # caption_reads_as <name> <text>
    local left upper right lower face best
    read -r left upper right lower _ < <(caption_text "$artefacts/$1.png" "$workdir/$1-text.pgm")
    best=$(for face in "$(dirname "$0")"/../../resources/fonts/*.[ot]tf; do
        convert -background black -fill white -font "$face" -pointsize 96 label:"$2" -trim +repage \
            -colorspace Gray -resize "$((right - left + 1))x$((lower - upper + 1))!" -depth 8 -compress none "$workdir/$1-drawn.pgm"
        awk 'FNR == 1 { ++file; k = 0 }
             FNR > 3 { for (i = 1; i <= NF; ++i) value[file, k++] = $i }
             END {
                 for (i = 0; i < k; ++i) {
                     a = value[1, i]; b = value[2, i]
                     sa += a; sb += b; saa += a * a; sbb += b * b; sab += a * b
                 }
                 va = saa - sa * sa / k; vb = sbb - sb * sb / k
                 printf "%.2f\n", (va > 0 && vb > 0 ? (sab - sa * sb / k) / sqrt (va * vb) : 0)
             }' "$workdir/$1-text.pgm" "$workdir/$1-drawn.pgm"
    done | sort -n | tail -1)
    echo "$1: drawn as \"$2\" in the program's faces, the text correlates to $best at best"
    awk -v r="$best" 'BEGIN { exit !(r > 0.75) }' || { echo "$1: does not read \"$2\""; return 1; }
}

# Whether every item of a menu picture draws its text whole: the item is as wide as its text
# needs in the font it is drawn in, with the usual room to spare, so the text keeps at least 5
# pixels from its submenu arrow (`arrow`: the rightmost ink of a row) or 10 from the menu's right
# edge (`edge`). Text squeezed into too narrow an item ends right at the arrow or the edge. Rows
# of <row height> below a 2-pixel border, read 3 pixels clear of their ends (the window's corners).
menu_text_clear() { # menu_text_clear <picture> <row height> arrow|edge
    convert "$artefacts/$1.png" -colorspace Gray -threshold 30% -compress none pbm:- | awk -v name="$1" -v row="$2" -v mode="$3" '
        NR == 2 { w = $1; h = $2 }
        NR > 2 { for (i = 1; i <= NF; ++i) { if ($i == "0") lit[int ((n % (w * h)) / w), n % w] = 1; ++n } }
        END {
            bad = 0
            for (top = 2; top + row <= h; top += row) {
                last = -1
                for (x = 0; x < w; ++x) {
                    any = 0
                    for (y = top + 3; y < top + row - 3; ++y) if (lit[y, x]) any = 1
                    if (any) { if (last >= 0 && x > last + 1) { textEnd = last; arrowStart = x } last = x }
                }
                if (last < 0) continue
                room = mode == "arrow" ? arrowStart - textEnd - 1 : w - 1 - last
                need = mode == "arrow" ? 5 : 10
                printf "%s: item at %d: %d pixels of room (%s)\n", name, top, room, mode
                if (room < need) bad = 1
            }
            if (bad) print name ": text squeezed against the " mode
            exit bad
        }'
}

# Whether the labelled scale beside the R6/R9 EQ panel's first band has plain tick marks. In the
# window the scale's right edge is at x 145 and its ticks' dashes run from x 135 to 144: on each
# row where x 136 to 143 is lit (a tick, not a numeral), nothing is lit from x 110 to 133.
first_scale_ticks_plain() { # first_scale_ticks_plain <shot>
    convert "$artefacts/$1.png" -crop 40x220+110+340 +repage "$artefacts/$1-scale.png"
    convert "$artefacts/$1-scale.png" -colorspace Gray -threshold 50% -compress none pbm:- | awk '
        NR == 2 { w = $1 }
        NR > 2 { for (i = 1; i <= NF; ++i) { lit[int (n / w), n % w] = ($i == "0"); ++n } }
        END {
            ticks = 0; stray = 0
            for (y = 0; y * w < n; ++y) {
                dash = 1
                for (x = 26; x <= 33 && dash; ++x) dash = lit[y, x]
                if (! dash) continue
                ++ticks
                for (x = 0; x <= 23; ++x) if (lit[y, x]) { ++stray; break }
            }
            printf "first EQ scale: %d tick rows, %d of them with something left of the tick\n", ticks, stray
            exit ticks == 0 || stray > 0
        }'
}

sleep 0.5
size=$(geometry)
echo "window $window geometry $size"

# These checks start from the connected editor.
case "$case_name" in
    *_zh_CN|*_zh_TW|drum_style_menu|settings_dialogs|k_switches) await_editor "$case_name-editor" || exit 1 ;;
esac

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
        overlay_gone() {
            local mean
            mean=$(band_mean "$1")
            awk -v m="$mean" 'BEGIN { exit !(m >= 0.01) }' && echo "overlay gone (band mean $mean)"
        }
        await_editor simulate-connected overlay_gone || exit 1
        ;;
    editor|editor_J7|editor_J4)
        picture=r9-editor
        [ "$case_name" = editor_J7 ] && picture=j7-editor
        [ "$case_name" = editor_J4 ] && picture=j4-editor
        # Connected, then the editor's own pictures: the screen below the title row is far from
        # uniform once the background, strip, icons and knobs are drawn.
        await_editor "$picture" || exit 1
        shot "$picture"
        spread=$(convert "$artefacts/$picture.png" -crop 976x794+0+33 +repage -colorspace Gray \
                 -format "%[fx:standard_deviation]" info:)
        echo "editor screenshot: grey spread $spread"
        awk -v s="$spread" 'BEGIN { exit !(s >= 0.05) }' && exit 0
        echo "the editor looks empty"; exit 1
        ;;
    eq)
        await_editor eq-before || exit 1
        # The EQ icon of the simulated amp's first preset (fifth place in the chain), then the
        # menu's first type by keyboard.
        DISPLAY="$display" xdotool mousemove --window "$window" 372 190 click --repeat 2 --delay 80 1
        sleep 0.5
        DISPLAY="$display" xdotool key Down Return
        for _ in $(seq 1 50); do
            sleep 0.2
            shot eq-panel
            # Inside the panel's frame, clear of its controls: the frame's own grey.
            frame=$(convert "$artefacts/eq-panel.png" -format "%[hex:p{90,262}]" info: | cut -c1-6)
            [ "$frame" = "757575" ] && { echo "EQ panel open"; sleep 0.5; shot eq-panel; first_scale_ticks_plain eq-panel; exit $?; }
        done
        echo "no EQ panel (pixel $frame)"; cat "$workdir/editor.log"; exit 1
        ;;
    tuner)
        # Once connected, the tuner button (editor 740, 30; the title row is 33 high) opens the
        # panel: the editor around the box is dimmed, the box is near-black, and after the amp's
        # first silence the note place shows a lit letter.
        await_editor tuner-before || exit 1
        DISPLAY="$display" xdotool mousemove --window "$window" 740 63 click 1
        sleep 2.5
        shot tuner
        box=$(convert "$artefacts/tuner.png" -format "%[hex:p{250,140}]" info: | cut -c1-6)
        note=$(convert "$artefacts/tuner.png" -crop 96x105+458+427 +repage -colorspace Gray -format "%[fx:maxima]" info:)
        echo "box pixel $box, brightest note pixel $note"
        [ "$box" = "151515" ] || { echo "no tuner box"; cat "$workdir/editor.log"; exit 1; }
        awk -v m="$note" 'BEGIN { exit !(m > 0.8) }' || { echo "no note shown"; exit 1; }
        ;;
    k1_editor|k3_editor|k5_editor|k5_v1_editor)
        # The K editor's pictures make the screen below the title row far from uniform, and the
        # channel row (its lit channel) is there.
        await_editor "$case_name" || exit 1
        shot "$case_name"
        size=$(geometry)
        [ "$size" = "976x440" ] || { echo "expected 976x440, got $size"; exit 1; }
        spread=$(convert "$artefacts/$case_name.png" -crop 976x407+0+33 +repage -colorspace Gray \
                 -format "%[fx:standard_deviation]" info:)
        row=$(convert "$artefacts/$case_name.png" -crop 520x24+118+103 +repage -colorspace Gray \
              -format "%[fx:standard_deviation]" info:)
        echo "K editor screenshot: grey spread $spread, channel row spread $row"
        awk -v s="$spread" -v r="$row" 'BEGIN { exit !(s >= 0.05 && r >= 0.03) }' \
            || { echo "the K editor looks empty"; exit 1; }
        case "$case_name" in
            k1_editor) k_picture_tour k1 8 || exit 1 ;;
            k5_editor) k_picture_tour k5 9 short || exit 1 ;;
        esac
        ;;
    bluetooth)
        # Window coordinates: the editor lies under the 33-pixel title row.
        box_pixel() { convert "$artefacts/$1.png" -format "%[hex:p{80,573}]" info: | cut -c1-6; }
        await_editor bluetooth-before || exit 1
        click_at() { DISPLAY="$display" xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.6; }
        click_at 836 63
        shot r9-bluetooth-panel
        [ "$(box_pixel r9-bluetooth-panel)" = "757575" ] || { echo "no grey box after the Bluetooth button"; exit 1; }
        click_at 80 573
        shot bluetooth-box-click
        [ "$(box_pixel bluetooth-box-click)" = "757575" ] || { echo "a click inside the box closed the panel"; exit 1; }
        click_at 10 40
        shot bluetooth-closed
        [ "$(box_pixel bluetooth-closed)" != "757575" ] || { echo "a click on the dimmed area left the panel open"; exit 1; }
        echo "panel opened, kept by a click in its box, closed by a click outside"
        ;;
    quit)
        await_editor quit-before || exit 1
        DISPLAY="$display" xdotool mousemove --window "$window" 21 17 click 1
        await_clean_exit "the close button" || exit 1
        ;;
    quit_dialog)
        await_editor quit-dialog-editor || exit 1
        # The import button, below the export button at the editor's right.
        DISPLAY="$display" xdotool mousemove --window "$window" 755 235 click 1
        await_dialog_titled quit-dialog "Import the Preset data." 0.5 || exit 1
        kill -INT "$editor_pid"
        await_clean_exit "the quit request" || exit 1
        ;;
    menu_repaint|scale_title|j7_chain_and_row|k5_tuner_copy_drag)
        await_editor "$case_name-start" || exit 1
        "gui_check_$case_name"
        exit $?
        ;;
    presets)
        await_editor presets-editor || exit 1
        # Window coordinates: the editor starts below the 33-pixel title row. Each step waits
        # (up to 10 s) until the screen shows what it should: a loaded machine draws late.
        pixel() { convert "$artefacts/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
        await() { # await <shot> <x> <y> <is|isnt> <colour>
            for _ in $(seq 1 40); do
                sleep 0.25
                shot "$1"
                p=$(pixel "$1" "$2" "$3")
                if [ "$4" = is ]; then [ "$p" = "$5" ] && return 0; else [ "$p" != "$5" ] && return 0; fi
            done
            return 1
        }
        DISPLAY="$display" xdotool mousemove --window "$window" 711 116 click 1
        await presets-reset 300 323 is 757575 || { echo "no reset-all box"; exit 1; }
        DISPLAY="$display" xdotool mousemove --window "$window" 390 502 click 1
        await presets-closed 300 323 isnt 757575 || { echo "Cancel left the box"; exit 1; }
        DISPLAY="$display" xdotool mousemove --window "$window" 755 194 click 1
        await presets-export 350 593 is 757575 || { echo "no export box"; exit 1; }
        echo "reset-all and export panels shown and closed"
        ;;
    drumloop)
        await_editor drumloop-before || exit 1
        shot drumloop-before
        # The drum button sits at the editor's top right, below the 33-pixel title row. On a
        # heavily loaded machine a first click has once gone untaken; a second one is given.
        pixel_at() { convert "$artefacts/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
        for _ in 1 2; do
            DISPLAY="$display" xdotool mousemove --window "$window" 884 63 click 1
            for _ in $(seq 1 50); do
                sleep 0.1
                shot r9-drumloop
                # The panel's grey box, right of the looper buttons (editor 940, 240).
                [ "$(pixel_at r9-drumloop 940 273)" = "757575" ] && break 2
            done
        done
        box=$(pixel_at r9-drumloop 940 273)
        before=$(pixel_at drumloop-before 300 433)
        veiled=$(pixel_at r9-drumloop 300 433)
        echo "box $box, editor at (300, 400) $before before and $veiled under the panel"
        [ "$box" = "757575" ] || { echo "no drum and loop panel"; cat "$workdir/editor.log"; exit 1; }
        [ "$before" != "$veiled" ] || { echo "the editor is not veiled"; exit 1; }
        ;;
    k1_editor_zh_CN|k1_editor_zh_TW)
        shot "$case_name"
        # The captions' bounds in the editor, which lies below the 33-pixel title row.
        failed=0
        caption_shows_glyphs "$case_name" 110x30+4+99 "$case_name-preset" || failed=1
        # "Pro Scene" and "Patch Level" read as written in every language, each word whole.
        caption_shows_glyphs "$case_name" 110x30+4+139 "$case_name-pro-scene" || failed=1
        caption_reads_whole "$case_name-pro-scene" || failed=1
        caption_reads_as "$case_name-pro-scene" "Pro Scene" || failed=1
        caption_shows_glyphs "$case_name" 150x30+812+97 "$case_name-patch-level" || failed=1
        caption_reads_whole "$case_name-patch-level" || failed=1
        caption_reads_as "$case_name-patch-level" "Patch Level" || failed=1
        k_picture_tour "$case_name" 8 short || failed=1
        exit $failed
        ;;
    r9_panels_zh_CN|r9_panels_zh_TW)
        failed=0
        # The panels' buttons in the editor's top row; the panel's grey box; the first band's
        # caption under its fader.
        for panel in bluetooth:836 speaker:788; do
            name=$case_name-${panel%%:*}
            open_panel "$name" "${panel##*:}" 63 80 573 || exit 1
            sleep 0.5
            shot "$name"
            caption_shows_glyphs "$name" 59x18+124+540 "$name-vol" || failed=1
            caption_reads_whole "$name-vol" || failed=1
            caption_reads_as "$name-vol" Vol || failed=1
            DISPLAY="$display" xdotool mousemove --window "$window" 10 40 click 1
            await_colour "$name-closed" 80 573 isnt 757575 || { echo "the ${panel%%:*} panel stayed"; exit 1; }
        done
        exit $failed
        ;;
    drum_style_menu)
        # The drum button; once the panel's grey box shows, the style name at the top of the panel.
        open_panel drum-style-panel 884 63 940 273 || exit 1
        DISPLAY="$display" xdotool mousemove --window "$window" 760 55 click 1
        menu=$(wait_for_menu) || { echo "the style menu did not open"; exit 1; }
        sleep 0.3
        read -r mx my mw mh < <(window_rect "$menu")
        # Ten genres of equal height below a 2-pixel border; REGGAE is the ninth, ELEC the tenth.
        row=$(( (mh - 4) / 10 ))
        failed=0
        for genre in 9:reggae 10:elec; do
            DISPLAY="$display" xdotool mousemove $((mx + mw / 2)) $((my + 2 + row * ${genre%%:*} - row / 2))
            sub=$(await_other_window "^menu$" "$menu") || { echo "no submenu for ${genre##*:}"; exit 1; }
            sleep 0.3
            DISPLAY="$display" import -window "$menu" "$artefacts/drum-genres-${genre##*:}.png"
            DISPLAY="$display" import -window "$sub" "$artefacts/drum-${genre##*:}.png"
            menu_text_clear "drum-genres-${genre##*:}" "$row" arrow || failed=1
            menu_text_clear "drum-${genre##*:}" "$row" edge || failed=1
        done
        exit $failed
        ;;
    shell_pictures|shell_pictures_zh_CN|shell_pictures_zh_TW)
        gui_check_shell_pictures
        exit $?
        ;;
    export_chooser_zh_CN)
        # The export button, then the first row and the panel's own export button.
        open_panel export-chooser-panel 755 194 350 593 || exit 1
        DISPLAY="$display" xdotool mousemove --window "$window" 450 325 click 1
        sleep 0.3
        DISPLAY="$display" xdotool mousemove --window "$window" 598 279 click 1
        await_dialog_titled export-chooser-zh_CN "Export the Preset data." 1 || exit 1
        ;;
    quit_sigterm|quit_sighup)
        await_editor "$case_name-editor" || exit 1
        gui_check_quit_on_signal "$(echo "${case_name#quit_sig}" | tr a-z A-Z)"
        exit $?
        ;;
    j7_pictures|j7_pictures_zh_CN|j7_pictures_zh_TW|j4_pictures|j4_pictures_zh_CN|j4_pictures_zh_TW)
        gui_check_j_pictures
        exit $?
        ;;
    settings_dialogs|settings_dialogs_zh_CN|settings_dialogs_zh_TW)
        # The import dialog's title reads the same in every language.
        gui_check_settings_dialogs "Import the Preset data."
        exit $?
        ;;
    k_switches|k_switches_zh_CN|k_switches_zh_TW)
        gui_check_k_switches "$case_name"
        exit $?
        ;;
    drum_record_switch|drum_record_switch_zh_CN|drum_record_switch_zh_TW)
        gui_check_record_switch 208 639 303 disc
        exit $?
        ;;
    k1_record_switch)
        gui_check_record_switch 206 639 293 square
        exit $?
        ;;
    quit_read_*)
        gui_check_quit_in_read "$case_name"
        exit $?
        ;;
    quit_sigterm_burst)
        gui_check_quit_sigterm_burst
        exit $?
        ;;
    *) echo "unknown case $case_name"; exit 2 ;;
esac
exit 0
