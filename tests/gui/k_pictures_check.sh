# The k_switches cases of run_gui_check.sh (sourced by it; uses its display, window, shot and
# artefacts). DRAVON_SIMULATE=K1 in the case's language; once connected the amp sets AMP
# "Jazz Clean" with Bright off and EFX "Katana" (on) with Boost off. In the knob row:
#   - Bright is a black rocker: off, its upper half dark and its lower half grey; a click turns it
#     on, the halves the other way round;
#   - Boost (the EFX icon pressed) is a chrome lever pointing down; a click puts it up;
#   - the lit channel tab carries its number in black;
#   - the save button's pictogram is light grey (172) at rest and white under the mouse.
# Screenshots: <case>-bright-off, -bright-on, -boost-off, -boost-on, -save-over.

# The amp's settings at connection: AMP type 1 (on), controller 28 (Bright) 0, EFX type 12 (on),
# controller 17 (Boost) 0.
k_switches_script() { # k_switches_script <file>
    printf 'at 200 send B0 03 01\nat 250 send B0 1C 00\nat 300 send B0 02 0C\nat 350 send B0 11 00\n' >"$1"
}

# Mean brightness (0..1) of a crop of a screenshot.
k_crop_brightness() { # k_crop_brightness <shot> <W>x<H>+<X>+<Y>
    convert "$artefacts/$1.png" -crop "$2" +repage -colorspace Gray -format "%[fx:mean]" info:
}

# Waits (up to 3 s) until the crop differs from the same crop of <other>, then keeps <shot>.
k_changed_shot() { # k_changed_shot <shot> <other> <geometry>
    for _ in $(seq 1 15); do
        sleep 0.2
        shot "$1"
        convert "$artefacts/$1.png" -crop "$3" +repage "$artefacts/$1-crop.png"
        convert "$artefacts/$2.png" -crop "$3" +repage "$artefacts/$2-crop.png"
        cmp -s "$artefacts/$1-crop.png" "$artefacts/$2-crop.png" || { rm -f "$artefacts/$1-crop.png" "$artefacts/$2-crop.png"; return 0; }
    done
    echo "$1: the picture did not change"
    return 1
}

gui_check_k_switches() { # gui_check_k_switches <case>
    local p=$1 failed=""
    local tap_away="mousemove --window $window 650 18"
    # Window places (the editor lies below the 33-pixel title row): the switches are 96 x 94,
    # centred at y 361; Bright at x 695 (the sixth control of "Jazz Clean"), Boost at x 293 (the
    # first of "Katana"). The EFX icon at 195, 225.
    is_dark() { awk -v v="$1" 'BEGIN { exit !(v < 0.2) }'; }
    is_grey() { awk -v v="$1" 'BEGIN { exit !(v >= 0.35 && v < 0.8) }'; }
    is_lit() { awk -v v="$1" 'BEGIN { exit !(v >= 0.45) }'; }
    rocker() { # rocker <shot> off|on
        local upper lower
        upper=$(k_crop_brightness "$1" 24x12+683+340)
        lower=$(k_crop_brightness "$1" 24x12+683+370)
        echo "$1: rocker's upper half $upper, lower half $lower"
        if [ "$2" = off ]; then is_dark "$upper" && is_grey "$lower"; else is_grey "$upper" && is_dark "$lower"; fi \
            || failed="$failed $1"
    }
    lever() { # lever <shot> down|up
        local above below
        above=$(k_crop_brightness "$1" 12x16+287+320)
        below=$(k_crop_brightness "$1" 12x16+287+386)
        echo "$1: chrome above the lever's bezel $above, below it $below"
        if [ "$2" = down ]; then is_lit "$below" && ! is_lit "$above"; else is_lit "$above" && ! is_lit "$below"; fi \
            || failed="$failed $1"
    }

    shot "$p-bright-off"
    rocker "$p-bright-off" off
    # The lit channel tab (channel 1): its number, at the tab's left, is black.
    local darkest
    darkest=$(convert "$artefacts/$p-bright-off.png" -crop 26x16+122+107 +repage -colorspace Gray -format "%[fx:minima]" info:)
    echo "$p: darkest pixel of channel 1's number $darkest"
    awk -v v="$darkest" 'BEGIN { exit !(v < 0.08) }' || failed="$failed channel-number"

    DISPLAY="$display" xdotool mousemove --window "$window" 695 361 click 1 $tap_away
    k_changed_shot "$p-bright-on" "$p-bright-off" 96x94+647+314 || failed="$failed $p-bright-on"
    rocker "$p-bright-on" on

    DISPLAY="$display" xdotool mousemove --window "$window" 195 225 click 1 $tap_away
    k_changed_shot "$p-boost-off" "$p-bright-on" 96x94+245+314 || failed="$failed $p-boost-off"
    sleep 0.3 # the lever's centring on its label, 1 ms after the row is filled
    shot "$p-boost-off"
    lever "$p-boost-off" down

    DISPLAY="$display" xdotool mousemove --window "$window" 293 361 click 1 $tap_away
    k_changed_shot "$p-boost-on" "$p-boost-off" 96x94+245+314 || failed="$failed $p-boost-on"
    lever "$p-boost-on" up

    # The save button (739, 137, 32 x 33): the brightest ink of the floppy's band between its
    # shutter and its label.
    save_ink() { convert "$artefacts/$1.png" -crop 8x3+748+148 +repage -colorspace Gray -format "%[fx:round(maxima*255)]" info:; }
    local rest over
    rest=$(save_ink "$p-boost-on")
    DISPLAY="$display" xdotool mousemove --window "$window" 755 160
    k_changed_shot "$p-save-over" "$p-boost-on" 32x33+739+137 || failed="$failed $p-save-over"
    over=$(save_ink "$p-save-over")
    echo "$p: save button's ink $rest at rest, $over under the mouse"
    [ "$rest" -ge 166 ] && [ "$rest" -le 178 ] && [ "$over" -ge 245 ] || failed="$failed save-button"

    [ -z "$failed" ] || { echo "not shown as it should be:$failed"; return 1; }
    return 0
}
