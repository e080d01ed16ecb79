# The j7_pictures and j4_pictures cases of run_gui_check.sh (sourced by it; uses its display,
# window, shot, await_editor, await_colour and j_icon_line_share). The J7 or J4 editor connected,
# the amp having switched Mod off, in the case's language:
#   - each chain icon shows its module's colour: gate green, EFX orange, AMP red, IR light blue,
#     delay teal, reverb purple; the Mod icon is grey, crossed by the strip's cyan line;
#   - the type banner shows the selected module's colour at its left: AMP red, then (after a
#     click on the delay icon) teal;
#   - the background's words stand whole in their places: PRESET left of the preset buttons, the
#     patch level's +12 dB and -12 dB beside the ends of the fader's travel, the Level, Low Cut and
#     High Cut captions above the IR values, the plot's axis titles;
#   - J4: the row knobs' backdrops show two light dots at the ends of the travel, nothing between.
# Screenshots: <case>, <case>-delay.

# Colour of the strongly coloured pixels (saturation and value 0.4 or more) of crops of one row:
# one line "<share> <median hue> <mean saturation> <mean value>" per crop of <width> pixels at
# each of the lefts given, all <height> high at <top> (hue in degrees; share of the crop's pixels
# that are coloured).
j_pictures_hues() { # j_pictures_hues <picture> <width> <height> <top> <left>...
    local picture=$1 w=$2 h=$3 top=$4
    shift 4
    local lefts="$*" first=$1 last=${!#}
    convert "$picture" -crop "$((last + w - first))x$h+$first+$top" +repage -depth 8 txt:- | awk -v lefts="$lefts" -v w="$w" -v first="$first" '
        BEGIN { m = split(lefts, at, " ") }
        NR > 1 {
            if (!match($0, /^[0-9]+,[0-9]+: \(([0-9.]+),([0-9.]+),([0-9.]+)/)) next
            split($0, xy, /[,:]/); x = xy[1] + first
            split(substr($0, index($0, "(") + 1), c, /[,)]/)
            for (i = 1; i <= m; ++i) if (x >= at[i] && x < at[i] + w) break
            if (i > m) next
            r = c[1] / 255; g = c[2] / 255; b = c[3] / 255; ++n[i]
            hi = r; if (g > hi) hi = g; if (b > hi) hi = b
            lo = r; if (g < lo) lo = g; if (b < lo) lo = b
            if (hi < 0.4 || (hi - lo) / hi < 0.4) next
            d = hi - lo
            if (hi == r) hue = 60 * ((g - b) / d); else if (hi == g) hue = 60 * ((b - r) / d + 2); else hue = 60 * ((r - g) / d + 4)
            if (hue < 0) hue += 360
            ++count[i, int(hue)]; ++k[i]; s[i] += d / hi; v[i] += hi
        }
        END {
            for (i = 1; i <= m; ++i) {
                if (k[i] == 0) { print 0, -1, 0, 0; continue }
                for (hue = 0; hue < 360 && seen < (k[i] + 1) / 2; ++hue) seen += count[i, hue]
                printf "%.3f %d %.2f %.2f\n", k[i] / n[i], hue - 1, s[i] / k[i], v[i] / k[i]; seen = 0
            }
        }'
}

# Bounds of the light ink (brighter than 60 %) of a crop as "<left> <top> <right> <bottom> <width>
# <height>", the last two the crop's size; "none" when there is none.
j_pictures_ink() { # j_pictures_ink <picture> <crop>
    convert "$1" -crop "$2" +repage -colorspace Gray -depth 8 -compress none pgm:- | awk '
        NR == 2 { w = $1; h = $2 }
        NR > 3 { for (i = 1; i <= NF; ++i) { x = n % w; y = int(n / w); ++n
                     if ($i > 153) { if (l == "" || x < l) l = x; if (r == "" || x > r) r = x
                                     if (t == "") t = y; b = y } } }
        END { if (l == "") print "none"; else print l, t, r, b, w, h }'
}

# Whether a crop holds words clear of its edges (a word cut by its place would touch them).
j_pictures_whole() { # j_pictures_whole <picture> <crop> <what>
    local ink
    ink=$(j_pictures_ink "$1" "$2")
    echo "$3: ink $ink"
    [ "$ink" != none ] || { echo "$3: no words"; return 1; }
    read -r l t r b w h <<<"$ink"
    [ "$l" -gt 0 ] && [ "$t" -gt 0 ] && [ "$r" -lt $((w - 1)) ] && [ "$b" -lt $((h - 1)) ] \
        || { echo "$3: cut by the edge of its place"; return 1; }
}

# Whether a colour measured by j_pictures_hues is the one a colour word names.
j_pictures_colour_is() { # j_pictures_colour_is "<share> <hue> <saturation> <value>" <colour word> <what>
    local share hue sat val
    read -r share hue sat val <<<"$1"
    echo "$3: coloured share $share, hue $hue, saturation $sat, value $val"
    awk -v s="$share" -v h="$hue" -v sat="$sat" -v v="$val" -v word="$2" 'BEGIN {
        if (s < 0.03) exit 1
        if (word == "red") exit !(h >= 345 || h < 15)
        if (word == "orange") exit !(h >= 15 && h < 42)
        if (word == "yellow") exit !(h >= 42 && h < 66)
        if (word == "green") exit !(h >= 95 && h < 160)
        if (word == "teal") exit !(h >= 160 && h < 190 && v < 0.8)
        if (word == "blue") exit !(h >= 200 && h < 250 && sat >= 0.65)
        if (word == "light blue") exit !(h >= 195 && h < 235 && sat < 0.65)
        if (word == "purple") exit !(h >= 250 && h < 300)
        exit 1 }' || { echo "$3: not $2"; return 1; }
}

gui_check_j_pictures() {
    local name=$case_name failed=0
    case "$name" in *_zh_CN|*_zh_TW) ;; *) await_editor "$name" || return 1 ;; esac
    # The Mod icon grey and crossed once the amp's change has arrived.
    for _ in $(seq 1 20); do
        shot "$name"
        awk -v s="$(j_icon_line_share "$name" mod)" 'BEGIN { exit !(s > 0.9) }' && break
        sleep 0.25
    done
    # Read from the pixel cache, which each measurement opens far quicker than the PNG.
    local picture="$workdir/$name.mpc"
    convert "$artefacts/$name.png" "$picture"

    # The chain icons, 52 x 70 at y 162 in the strip's fixed order (Mod at 430 is off), and above
    # the line through the Mod icon no colour.
    local hues=() icon
    mapfile -t hues < <(j_pictures_hues "$picture" 52 70 162 98 181 264 347 513 599)
    for icon in 0:gate:green 1:efx:orange 2:amp:red 3:ir:light\ blue 4:dly:teal 5:rvb:purple; do
        IFS=: read -r i module colour <<<"$icon"
        j_pictures_colour_is "${hues[$i]}" "$colour" "$module icon" || failed=1
    done
    local line coloured
    line=$(j_icon_line_share "$name" mod)
    coloured=$(j_pictures_hues "$picture" 52 20 162 430 | cut -d' ' -f1)
    echo "mod icon: line share $line, coloured share above the line $coloured"
    awk -v l="$line" -v c="$coloured" 'BEGIN { exit !(l > 0.9 && c < 0.01) }' \
        || { echo "the bypassed Mod icon is not grey and crossed by the line"; failed=1; }

    # The type banner's own part, left of the type name: AMP, then the delay's after a click.
    j_pictures_colour_is "$(j_pictures_hues "$picture" 88 28 252 33)" red "AMP banner" || failed=1
    DISPLAY="$display" xdotool mousemove --window "$window" 539 197 click 1
    sleep 0.4
    shot "$name-delay"
    j_pictures_colour_is "$(j_pictures_hues "$artefacts/$name-delay.png" 88 28 252 33)" teal "delay banner" || failed=1

    # The background's words, each whole in its place (window coordinates).
    local place
    for place in "PRESET:90x30+12+100" "+12 dB:72x22+798+159" "-12 dB:72x22+798+365" \
                 "Level:92x28+861+472" "Low Cut:92x28+861+585" "High Cut:92x28+861+700" \
                 "Frequency:687x22+58+763" "Magnitude:38x294+14+467"; do
        j_pictures_whole "$picture" "${place#*:}" "${place%%:*}" || failed=1
    done

    # The J4's row knobs stand on two dots: the backdrop behind the first knob (96 x 94 centred at
    # 59, 327: the AMP's Gain keeps the first place) shows light ink beside the knob's lower edge,
    # at 30 and 330 degrees from straight down, and none along its upper rim.
    if [ "${name%%_*}" = j4 ]; then
        local left right upper
        left=$(j_pictures_ink "$picture" 14x12+30+359)
        right=$(j_pictures_ink "$picture" 14x12+74+359)
        upper=$(j_pictures_ink "$picture" 96x10+11+280)
        echo "J4 backdrop: ink at the lower left $left, lower right $right, upper rim $upper"
        [ "$left" != none ] && [ "$right" != none ] && [ "$upper" = none ] \
            || { echo "the J4 backdrop is not two dots at the ends of travel"; failed=1; }
    fi
    return $failed
}
