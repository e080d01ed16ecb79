# The quit_sigterm and quit_sighup cases of run_gui_check.sh (sourced by it; uses its display,
# window, editor_pid, workdir and await_clean_exit). With the R9 editor connected, its traffic
# logged, and the tuner panel open (so the amp's tuner is on), the signal quits the program as the
# close button does: exit status 0, the amp's tuner switched off by exactly one frame
# F0 43 58 70 6F 01 00 b1 b2 b3 00 00 00 00 F7 carrying the mode, reference and mute bytes of the
# frame that switched it on, and the parameter memory ParaFollow.bin saved (956 bytes on the R9).

# Waits (up to 10 s) until the traffic log holds a line matching the extended pattern.
signals_await_traffic() { # signals_await_traffic <pattern>
    for _ in $(seq 1 40); do
        grep -Eq "$1" "$workdir/traffic.log" && return 0
        sleep 0.25
    done
    echo "never seen on the cable: $1"; return 1
}

gui_check_quit_on_signal() { # gui_check_quit_on_signal TERM|HUP
    local log="$workdir/traffic.log"
    local memory="$HOME/.config/ZAV/DRAVONR9/ParaFollow.bin"
    local tuner="^-> F0 43 58 70 6F 01"
    local block="([0-9A-F]{2} [0-9A-F]{2} [0-9A-F]{2}) 00 00 00 00 F7$"

    # The tuner button (editor 740, 30 below the 33-pixel title row): the read finds the tuner
    # off and switches it on.
    DISPLAY="$display" xdotool mousemove --window "$window" 740 63 click 1
    signals_await_traffic "$tuner 01 $block" || return 1
    sleep 0.5
    local on
    on=$(grep -E "$tuner 01 $block" "$log" | tail -1 | cut -d' ' -f9-11)
    [ "$(grep -Ec "$tuner 00 " "$log")" -eq 0 ] || { echo "the tuner went off before the signal"; return 1; }

    # Whatever the run saved so far goes: the file must be written by the quit.
    rm -f "$memory"
    kill "-$1" "$editor_pid"
    await_clean_exit "SIG$1" || return 1

    local off
    off=$(grep -Ec "$tuner 00 $block" "$log")
    echo "tuner switched on with $on; tuner-off frames after SIG$1: $off"
    grep -E "$tuner 00 " "$log"
    [ "$off" -eq 1 ] || { echo "expected exactly one tuner-off frame"; return 1; }
    [ "$(grep -E "$tuner 00 $block" "$log" | cut -d' ' -f9-11)" = "$on" ] \
        || { echo "the tuner-off frame does not carry the tuner's settings ($on)"; return 1; }

    local size
    size=$(stat -c %s "$memory" 2>/dev/null)
    echo "ParaFollow.bin: ${size:-missing} bytes"
    [ "$size" = 956 ] || { echo "the parameter memory was not saved whole"; return 1; }
    cp "$log" "$artefacts/quit-sig$(echo "$1" | tr A-Z a-z)-traffic.log"
}
