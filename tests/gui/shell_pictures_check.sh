# The shell_pictures cases of run_gui_check.sh (sourced by it; uses its display, window, shot,
# await_colour and open_panel). The R6 editor connected, in the case's language (the Chinese cases
# only the buttons with words, on the tuner and Bluetooth panels):
#   - settings panel: the OK button is a green pill with its word in green (no white word); the
#     Dry/Wet knob is a white pointer mark on the panel's grey, with no dark knob body; the Reamp
#     toggle is a plain dark grey (#494A4A) disc;
#   - tuner panel: the Exit button's pill and word are green, light green under the mouse, and
#     filled green with a white word while pressed;
#   - Bluetooth panel: the microphone fader's thumb is a white pill, pale yellow under the mouse;
#     the Bluetooth icon is a white disc through whose rune the panel's grey shows; the Reset
#     button is darker grey under the mouse, and dark with its word in pale beige while pressed.
# Screenshots: <case>-settings, <case>-tuner, <case>-exit-over, <case>-exit-down, <case>-bluetooth,
# <case>-thumb-over, <case>-reset-over, <case>-reset-down.

# Reads a screenshot once and prints, for each <W>x<H>+<X>+<Y>:<colour> given, the share (0..1)
# of that crop's pixels within 8 % of the colour; the colour "dark" counts the pixels darker
# than a quarter of full brightness instead.
shell_shares() { # shell_shares <shot> <crop>:<colour>...
    local shot=$1 args=() probe crop colour
    shift
    for probe in "$@"; do
        crop=${probe%%:*}
        colour=${probe##*:}
        if [ "$colour" = dark ]; then
            args+=(\( +clone -crop "$crop" +repage -colorspace Gray -threshold 25% -negate)
        else
            args+=(\( +clone -crop "$crop" +repage -fuzz 8% -fill black +opaque "#$colour" -fill white -opaque "#$colour"
                   -colorspace Gray)
        fi
        args+=(-format "%[fx:mean]\n" -write info: +delete \))
    done
    convert "$artefacts/$shot.png" "${args[@]}" null:
}

# Checks the shares of one screenshot against their ranges and says how each came out:
# shell_expect <shot> "<what>|<crop>:<colour>|<low>|<high>"...
shell_expect() {
    local shot=$1 probes=() whats=() lows=() highs=() i=0 failed=0 share line
    shift
    for line in "$@"; do
        IFS='|' read -r what probe low high <<<"$line"
        whats+=("$what"); probes+=("$probe"); lows+=("$low"); highs+=("$high")
    done
    while read -r share; do
        echo "${whats[$i]}: $share (expected ${lows[$i]}..${highs[$i]})"
        awk -v s="$share" -v lo="${lows[$i]}" -v hi="${highs[$i]}" 'BEGIN { exit !(s + 0 >= lo && s + 0 <= hi) }' \
            || { echo "  not so"; failed=1; }
        i=$((i + 1))
    done < <(shell_shares "$shot" "${probes[@]}")
    [ "$i" -eq "${#probes[@]}" ] || { echo "$shot: could not read every crop"; return 1; }
    return $failed
}

# A button's look under the mouse or pressed: takes screenshots until the shares hold (the
# repaint may come late on a busy machine), at most eight, and says how the last one came out.
shell_expect_soon() { # shell_expect_soon <shot> "<what>|<crop>:<colour>|<low>|<high>"...
    local n
    for n in 1 2 3 4 5 6 7; do
        shell_expect "$@" >/dev/null 2>&1 && break
        sleep 0.3
        shot "$1"
    done
    shell_expect "$@"
}

gui_check_shell_pictures() {
    local name=$case_name failed=0
    # (the Chinese cases find the editor connected already, as every *_zh_* case does)
    case "$name" in *_zh_*) ;; *) await_editor "$name-editor" || return 1 ;; esac
    move_away() { DISPLAY="$display" xdotool mousemove --window "$window" 10 800; sleep 0.3; }
    point_at() { DISPLAY="$display" xdotool mousemove --window "$window" "$1" "$2"; sleep 0.2; shot "$3"; }
    press_at() { DISPLAY="$display" xdotool mousemove --window "$window" "$1" "$2" mousedown 1; sleep 0.2; shot "$3"; }
    # Lets a pressed button go without clicking it: the release falls outside it.
    let_go() { move_away; DISPLAY="$display" xdotool mouseup 1; sleep 0.2; }

    # The settings panel (its pictures carry no words but the buttons', which the Chinese cases
    # see on the tuner and Bluetooth panels): OK, the Dry/Wet knob, the Reamp toggle.
    if [ "$name" = shell_pictures ]; then
        open_panel "$name-settings" 932 63 155 433 || return 1
        move_away
        shot "$name-settings"
        local ok=110x22+669+724 knob=30x30+372+435
        shell_expect "$name-settings" "OK: green word|$ok:6FDB86|0.01|1" "OK: white word|$ok:FFFFFF|0|0.005" \
            "OK: light grey word|$ok:E8E8E8|0|0.005" "Dry/Wet: dark knob|$knob:dark|0|0.01" \
            "Dry/Wet: white mark|$knob:FFFFFF|0.02|0.3" "Reamp toggle: dark grey disc|12x12+219+525:494A4A|0.95|1" || failed=1
        DISPLAY="$display" xdotool mousemove --window "$window" 588 735 click 1
        await_colour "$name-settings-closed" 155 433 isnt 757575 || { echo "the settings panel stayed"; return 1; }
    fi

    # The tuner panel's Exit button in its three states.
    DISPLAY="$display" xdotool mousemove --window "$window" 790 63 click 1
    await_colour "$name-tuner" 260 300 is 151515 || { echo "no tuner panel"; return 1; }
    move_away
    shot "$name-tuner"
    local exit=110x22+434+698
    shell_expect "$name-tuner" "Exit: green word|$exit:6FDB86|0.01|1" "Exit: white word|$exit:FFFFFF|0|0.005" \
        "Exit: light grey word|$exit:E8E8E8|0|0.005" || failed=1
    point_at 488 709 "$name-exit-over"
    shell_expect_soon "$name-exit-over" "Exit under the mouse: light green word|$exit:AAFFBC|0.01|1" || failed=1
    press_at 488 709 "$name-exit-down"
    shell_expect_soon "$name-exit-down" "Exit pressed: green fill|$exit:6FDB86|0.5|1" \
        "Exit pressed: white word|$exit:FFFFFF|0.01|0.4" || failed=1
    let_go
    DISPLAY="$display" xdotool mousemove --window "$window" 488 709 click 1
    await_colour "$name-tuner-closed" 260 300 isnt 151515 || { echo "Exit did not close the tuner"; return 1; }

    # The Bluetooth panel: microphone thumb and Bluetooth icon (English case), Reset button.
    open_panel "$name-bluetooth" 836 63 80 573 || return 1
    local thumb=10x28+377+266 reset=76x28+688+366 icon=26x26+97+365
    if [ "$name" = shell_pictures ]; then
        move_away
        shot "$name-bluetooth"
        shell_expect "$name-bluetooth" "thumb: white|$thumb:FFFFFF|0.8|1" "icon: white|$icon:FFFFFF|0.3|0.9" \
            "icon: grey through the rune|10x16+105+370:757575|0.1|0.8" "icon: dark|$icon:dark|0|0.01" || failed=1
        point_at 382 280 "$name-thumb-over"
        shell_expect_soon "$name-thumb-over" "thumb under the mouse: pale yellow|$thumb:FFFDCA|0.8|1" || failed=1
    fi
    point_at 726 380 "$name-reset-over"
    shell_expect_soon "$name-reset-over" "Reset under the mouse: grey 88 over the panel|$reset:5E5E5E|0.5|1" \
        "Reset under the mouse: white word|$reset:FFFFFF|0.03|0.5" || failed=1
    press_at 726 380 "$name-reset-down"
    shell_expect_soon "$name-reset-down" "Reset pressed: dark|$reset:242424|0.5|1" \
        "Reset pressed: pale beige word|$reset:E7E5CC|0.03|0.5" "Reset pressed: white word|$reset:FFFFFF|0|0.005" || failed=1
    let_go
    return $failed
}
