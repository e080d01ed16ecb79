# The drum and loop panel's picture cases of run_gui_check.sh (sourced by it; uses its display,
# window, shot, artefacts, await_editor and open_panel). With the editor connected, the drum
# button opens the panel; the looper's record-mode switch shows the chosen mode's side dark grey
# with yellow lettering and the other side light grey with pale lettering, first normal
# recording (left), then, after a click on its right side, automatic recording (right):
#   drum_record_switch, drum_record_switch_zh_CN, drum_record_switch_zh_TW
#              DRAVON_SIMULATE=R9, in English, simplified and traditional Chinese; the looper
#              buttons are discs (the grey box shows at a button's corner)
#   k1_record_switch
#              DRAVON_SIMULATE=K1, in English; the looper buttons are rounded squares (the red
#              record button fills its corner)
# Screenshots: <case>-normal, <case>-automatic, and the switch's crops <case>-normal-switch,
# <case>-automatic-switch.

# What a segment of the switch shows: its ground (the most common pixel) and its lettering (the
# brightest pixel), each as a word: "dark grey", "light grey", "yellow", "pale" or "other".
segment_words() { # segment_words <shot> <W>x<H>+<X>+<Y>
    convert "$artefacts/$1.png" -crop "$2" +repage -depth 8 txt:- | awk '
        function word(rgb,   c, r, g, b, hi, lo, v, s, h) {
            split(rgb, c, ","); r = c[1]; g = c[2]; b = c[3]
            hi = r > g ? (r > b ? r : b) : (g > b ? g : b); lo = r < g ? (r < b ? r : b) : (g < b ? g : b)
            v = hi / 255; s = hi > 0 ? (hi - lo) / hi : 0
            if (hi - lo <= 20 && v >= 0.1 && v < 0.35) return "dark grey"
            if (hi - lo <= 20 && v >= 0.5 && v < 0.85) return "light grey"
            if (v >= 0.85 && s < 0.3) return "pale"
            if (s >= 0.5 && v >= 0.5) {
                h = hi == r ? 60 * (g - b) / (hi - lo) : (hi == g ? 120 + 60 * (b - r) / (hi - lo) : 240 + 60 * (r - g) / (hi - lo))
                if (h < 0) h += 360
                if (h >= 40 && h < 70) return "yellow"
            }
            return "other"
        }
        NR > 1 {
            rgb = $2; gsub(/[()]/, "", rgb); count[rgb]++
            split(rgb, p, ","); bright = p[1] + p[2] + p[3]
            if (bright > best) { best = bright; ink = rgb }
        }
        END {
            for (k in count) if (count[k] > most) { most = count[k]; ground = k }
            printf "%s (%s)/%s (%s)\n", word(ground), ground, word(ink), ink
        }'
}

# Whether the switch at <x>, <y> (window coordinates, 230 x 20) shows <mode> chosen.
switch_shows() { # switch_shows <shot> <x> <y> normal|automatic
    local left right expectLeft expectRight
    convert "$artefacts/$1.png" -crop "230x20+$2+$3" +repage "$artefacts/$1-switch.png"
    # Each segment inside the pill's outline, clear of the line between the two.
    left=$(segment_words "$1" "107x14+$(($2 + 6))+$(($3 + 3))")
    right=$(segment_words "$1" "107x14+$(($2 + 117))+$(($3 + 3))")
    echo "$1: left segment ${left}, right segment ${right}"
    if [ "$4" = normal ]; then expectLeft="dark grey/yellow"; expectRight="light grey/pale"
    else expectLeft="light grey/pale"; expectRight="dark grey/yellow"; fi
    [ "$(echo "$left" | sed 's/ ([^)]*)//g')" = "$expectLeft" ] || { echo "$1: left segment is not $expectLeft"; return 1; }
    [ "$(echo "$right" | sed 's/ ([^)]*)//g')" = "$expectRight" ] || { echo "$1: right segment is not $expectRight"; return 1; }
}

gui_check_record_switch() { # gui_check_record_switch <switch y in the window> <corner x> <corner y> disc|square
    case "$case_name" in
        *_zh_CN|*_zh_TW) ;;
        *) await_editor "$case_name-editor" || return 1 ;;
    esac
    # The drum button at the editor's top right; the panel's grey box right of the looper buttons.
    open_panel "$case_name-normal" 884 63 940 273 || return 1
    sleep 0.3
    shot "$case_name-normal"
    local failed=0
    switch_shows "$case_name-normal" 690 "$1" normal || failed=1

    # The record button's top left corner: the grey box beside a disc, red inside a square.
    local corner
    corner=$(convert "$artefacts/$case_name-normal.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6)
    echo "record button corner: $corner"
    if [ "$4" = disc ]; then [ "$corner" = 757575 ] || { echo "the record button is not a disc"; failed=1; }
    else
        case "$corner" in
            [C-F]?[0-4]???) ;;  # the record button's red
            *) echo "the record button is not a square"; failed=1 ;;
        esac
    fi

    # A click on the right side chooses automatic recording.
    DISPLAY="$display" xdotool mousemove --window "$window" 860 $(($1 + 10)) click 1
    local shown=""
    for _ in $(seq 1 8); do
        sleep 0.25
        shot "$case_name-automatic"
        switch_shows "$case_name-automatic" 690 "$1" automatic >/dev/null 2>&1 && { shown=1; break; }
    done
    switch_shows "$case_name-automatic" 690 "$1" automatic || failed=1
    [ -n "$shown" ] || echo "the switch did not change"
    return $failed
}
