# The quit cases while the editor reads the amp (sourced by run_gui_check.sh; uses its display,
# window, editor_pid, workdir, artefacts, await_editor, await_colour and await_clean_exit). The
# amp logs its traffic and answers every request a few seconds after it came
# (DRAVON_SIMULATE_REPLY_DELAY, or a "delay" line of its script): right after a request of the
# read has gone out, the next one can only follow that answer, so a request logged after the
# quit was asked for is one the quit let out.
#
#   quit_read_click_<model>     the pointer rests on the close button; the click lands in the read
#                               and no other X event follows: exit 0, nothing more of the read
#   quit_read_busy              the same with the amp answering at once, the read at full speed
#                               (the message loop at its busiest): exit 0
#   quit_read_sigterm, quit_read_sigint
#                               the signal in the read: exit 0, nothing more of the read
#   quit_read_tuner             the amp turns slow and asks to be read again whole (controller
#                               127 at 127); the tuner is opened in that read, then SIGTERM: exit
#                               0, and only the tuner-off frame goes out after the signal
#   quit_sigterm_burst          SIGTERM, then more of them as fast as the shell sends them until
#                               the program has ended: exit 0

quit_read_delay_ms=3000

# Sets up the amp of a quit case: appends its variables to env_vars.
quit_case_environment() { # quit_case_environment <case>
    env_vars+=(DRAVON_SIMULATE_LOG="$workdir/traffic.log")
    case "$1" in
        quit_read_click_*) env_vars+=(DRAVON_SIMULATE="${1#quit_read_click_}" DRAVON_SIMULATE_REPLY_DELAY=$quit_read_delay_ms) ;;
        quit_read_busy|quit_sigterm_burst) env_vars+=(DRAVON_SIMULATE=R9) ;;
        quit_read_sigterm|quit_read_sigint) env_vars+=(DRAVON_SIMULATE=R9 DRAVON_SIMULATE_REPLY_DELAY=$quit_read_delay_ms) ;;
        quit_read_tuner)
            # Once connected, the amp turns slow, then asks for its whole state to be read again.
            printf 'at 0 delay %s\nat 100 send B0 7F 7F\n' "$quit_read_delay_ms" >"$workdir/script.txt"
            env_vars+=(DRAVON_SIMULATE=R9 DRAVON_SIMULATE_SCRIPT="$workdir/script.txt") ;;
    esac
}

requests_sent() { grep -c '^-> ' "$workdir/traffic.log" 2>/dev/null; }

# Waits (up to 30 s) until a request goes out and at least <count> have gone out; prints how many.
await_fresh_request() { # await_fresh_request <count>
    local before now
    before=$(requests_sent)
    for _ in $(seq 1 600); do
        now=$(requests_sent)
        if [ "${now:-0}" -gt "${before:-0}" ] && [ "$now" -ge "$1" ]; then echo "$now"; return 0; fi
        kill -0 "$editor_pid" 2>/dev/null || { echo "the editor ended early" >&2; return 1; }
        sleep 0.05
    done
    echo "no request of the read went out" >&2; return 1
}

# The requests logged after the first <count> (the quit's own frames among them), one a line.
requests_after() { grep '^-> ' "$workdir/traffic.log" | tail -n +$(($1 + 1)); }

keep_traffic() { cp "$workdir/traffic.log" "$artefacts/$1-traffic.log"; }

gui_check_quit_in_read() { # gui_check_quit_in_read <case>
    local sent after
    case "$1" in
        quit_read_click_*)
            DISPLAY="$display" xdotool mousemove --window "$window" 21 17
            # The read proper, past the version inquiry (after which a K5 goes on).
            sent=$(await_fresh_request 2) || return 1
            DISPLAY="$display" xdotool click 1
            await_clean_exit "the close button" 10 || return 1
            ;;
        quit_read_sigterm|quit_read_sigint)
            sent=$(await_fresh_request 2) || return 1
            kill "-$(echo "${1#quit_read_sig}" | tr a-z A-Z)" "$editor_pid"
            await_clean_exit "the signal" 10 || return 1
            ;;
        quit_read_busy)
            DISPLAY="$display" xdotool mousemove --window "$window" 21 17
            sent=$(await_fresh_request 20) || return 1
            DISPLAY="$display" xdotool click 1
            await_clean_exit "the close button" 10 || return 1
            echo "$sent requests before the click, $(requests_sent) in all"
            keep_traffic "$1"
            return 0
            ;;
        quit_read_tuner)
            await_editor quit-read-editor || return 1
            # The amp's own call for a full read, then the read's first requests.
            await_fresh_request $(( $(requests_sent) + 2 )) >/dev/null || return 1
            # The tuner button (editor 740, 30 below the 33-pixel title row) opens the panel.
            DISPLAY="$display" xdotool mousemove --window "$window" 740 63 click 1
            await_colour quit-read-tuner 250 140 is 151515 || { echo "no tuner panel"; return 1; }
            sent=$(await_fresh_request 0) || return 1
            kill -TERM "$editor_pid"
            await_clean_exit "the signal" 10 || return 1
            after=$(requests_after "$sent")
            echo "after the signal: ${after:-nothing}"
            keep_traffic "$1"
            [ "$(echo "$after" | grep -c .)" -eq 1 ] && echo "$after" | grep -Eq '^-> F0 43 58 70 6F 01 00 ' \
                || { echo "expected the tuner-off frame alone after the signal"; return 1; }
            return 0
            ;;
    esac
    after=$(requests_after "$sent")
    echo "$sent requests before the quit; after it: ${after:-nothing}"
    keep_traffic "$1"
    [ -z "$after" ] || { echo "the read went on after the quit"; return 1; }
}

gui_check_quit_sigterm_burst() {
    await_editor quit-burst-editor || return 1
    # As fast as the shell can send them, for at most 10 s.
    local signals=0 until=$((SECONDS + 10))
    while [ "$SECONDS" -lt "$until" ] && kill -TERM "$editor_pid" 2>/dev/null; do
        signals=$((signals + 1))
    done
    echo "$signals SIGTERMs"
    await_clean_exit "the signals" 10
}

