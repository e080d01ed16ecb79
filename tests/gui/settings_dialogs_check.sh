# The settings_dialogs cases of run_gui_check.sh (sourced by it; uses its display, window, shot,
# await_colour, await_other_window and colour_share). With the R9 editor connected, in the
# case's language:
#   - the settings panel's routing diagram is white line art on the panel's grey frame;
#   - the MIDI controller list's headings are at least as tall as the list's own text;
#   - the preset import dialog's file sizes and dates stand out from the list (contrast 4.5:1);
#   - refusing a file that is no preset file shows the warning box with its whole icon inside.
# Screenshots: <case>-settings, <case>-midi-list, <case>-file-dialog, <case>-warning.

# Files for the import dialog to list in the program's (private) home folder: none is a preset.
settings_dialogs_files() { # settings_dialogs_files <folder>
    head -c 12 /dev/zero >"$1/Broken.r9patch"
    head -c 1500 /dev/zero >"$1/Clean.r9patch"
    head -c 40000 /dev/zero >"$1/Lead.r9patch"
}

# Height of the span of pixel rows of a crop holding ink: pixels brighter than 70 % (`bright`)
# or darker than 62 % (`dark`).
ink_height() { # ink_height <picture> <crop> bright|dark
    convert "$1" -crop "$2" +repage -colorspace Gray -depth 8 -compress none pgm:- | awk -v mode="$3" '
        NR == 2 { w = $1 }
        NR > 3 { for (i = 1; i <= NF; ++i) { y = int (n / w); ++n
                     if ((mode == "bright" && $i > 178) || (mode == "dark" && $i < 158)) { if (top == "") top = y; bottom = y } } }
        END { print (top == "" ? 0 : bottom - top + 1) }'
}

# Contrast (WCAG) between a crop's most common colour and its pixel furthest from it in
# lightness: the text drawn on that ground at its most solid.
crop_contrast() { # crop_contrast <picture> <crop>
    convert "$1" -crop "$2" +repage -colorspace Gray -depth 8 -compress none pgm:- | awk '
        function lum(v) { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
        NR > 3 { for (i = 1; i <= NF; ++i) count[$i]++ }
        END {
            for (v in count) if (count[v] > most) { most = count[v]; ground = v }
            best = 1
            for (v in count) {
                a = lum(v) + 0.05; b = lum(ground) + 0.05
                r = a > b ? a / b : b / a
                if (r > best) best = r
            }
            printf "%.2f", best
        }'
}

gui_check_settings_dialogs() { # gui_check_settings_dialogs <import dialog title>
    local name=$case_name failed=0

    # The settings button at the editor's top right; the panel's grey frame at (155, 400).
    DISPLAY="$display" xdotool mousemove --window "$window" 932 63 click 1
    await_colour "$name-settings" 155 433 is 757575 || { echo "no settings panel"; return 1; }
    sleep 0.5
    shot "$name-settings"
    convert "$artefacts/$name-settings.png" -crop 326x177+454+418 +repage "$workdir/diagram.png"
    local grey white
    grey=$(colour_share "$workdir/diagram.png" 757575)
    white=$(colour_share "$workdir/diagram.png" FFFFFF)
    echo "routing diagram: share of frame grey $grey, of white $white"
    awk -v g="$grey" -v w="$white" 'BEGIN { exit !(g > 0.5 && w > 0.03) }' \
        || { echo "the routing diagram is not white line art on the frame"; failed=1; }

    # The List button; the list's white frame.
    DISPLAY="$display" xdotool mousemove --window "$window" 394 254 click 1
    await_colour "$name-midi-list" 237 738 is FFFFFF || { echo "no MIDI controller list"; return 1; }
    sleep 0.3
    shot "$name-midi-list"
    # The header (465 x 25 at 256, 65 of the editor), clear of its rounded corners and of the
    # white around it; the name of the first row (slot 0, NULL) in the list's own text, clear of
    # the header's last pixel row, which lies over the list's first.
    local heading row
    heading=$(ink_height "$artefacts/$name-midi-list.png" 449x23+264+99 bright)
    row=$(ink_height "$artefacts/$name-midi-list.png" 98x20+349+124 dark)
    echo "MIDI list: headings $heading pixels tall, the rows' text $row"
    [ "$row" -gt 0 ] && [ "$heading" -ge "$row" ] || { echo "the headings are smaller than the list's text"; failed=1; }

    # A release on the veil closes the list, a second one the settings panel.
    DISPLAY="$display" xdotool mousemove --window "$window" 10 400 click 1
    sleep 0.5
    DISPLAY="$display" xdotool mousemove --window "$window" 10 400 click 1
    await_colour "$name-closed" 155 433 isnt 757575 || { echo "the settings panel stayed"; return 1; }

    # The import button; the dialog lists the three files with their sizes and dates.
    DISPLAY="$display" xdotool mousemove --window "$window" 755 235 click 1
    await_dialog_titled "$name-file-dialog" "$1" 0.5 || return 1
    local dialog contrast
    dialog=$(DISPLAY="$display" xdotool search --onlyvisible --name "^$1\$" | head -1)
    contrast=$(crop_contrast "$artefacts/$name-file-dialog.png" 160x66+410+84)
    echo "file dialog: sizes and dates at a contrast of $contrast"
    awk -v c="$contrast" 'BEGIN { exit !(c >= 4.5) }' || { echo "the sizes and dates do not stand out"; failed=1; }

    # A double click on the first file (Broken.r9patch) chooses it: the warning box follows.
    read -r dx dy _ _ < <(window_rect "$dialog")
    DISPLAY="$display" xdotool mousemove $((dx + 100)) $((dy + 95)) click --repeat 2 --delay 80 1
    local alert=""
    for _ in $(seq 1 40); do
        sleep 0.25
        alert=$(DISPLAY="$display" xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$dialog" | head -1)
        [ -n "$alert" ] && break
    done
    [ -n "$alert" ] || { echo "no warning box"; return 1; }
    sleep 0.5
    DISPLAY="$display" import -window "$alert" "$artefacts/$name-warning.png"
    # Inside the box's outline, what differs from its ground (0x263238) at its left: the icon.
    local icon
    icon=$(convert "$artefacts/$name-warning.png" -crop 76x116+4+4 +repage -fuzz 6% -fill black -opaque "#263238" \
           -fill white +opaque black -format "%@" info:)
    echo "warning icon: $icon in the box from (4, 4)"
    echo "$icon" | awk -F'[x+]' '{ exit !($3 >= 4 && $4 >= 4 && $1 >= 30 && $2 >= 30) }' \
        || { echo "the warning icon is not whole inside the box"; failed=1; }
    DISPLAY="$display" xdotool key --window "$alert" Return
    return $failed
}
