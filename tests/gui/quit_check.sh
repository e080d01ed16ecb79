# The quit cases while the editor reads the amp (sourced by run_gui_check.sh; uses its display,
# window, editor_pid, workdir, artefacts, await_editor, await_colour and await_clean_exit). The
# amp logs its traffic.
#
# The read the quit lands in: once the model's own connection read is over, the amp asks to be
# read again whole (controller 127 at 127), so the editor is long on screen. The amp answers the
# first requests of that read at once, then turns slow: it answers each request 3 s after it came
# (a "delay ... after <n> answers" line of its script), and the link resends an unanswered request
# after one second. So right after a request of the slow part has gone out (or been resent),
# nothing more of the read can go out for a second: a request logged after the quit is one the
# quit let out.
#
#   quit_read_click_<model>     the pointer rests on the close button; the click lands in the read
#                               and no other X event follows: exit 0, nothing more of the read
#   quit_read_sigterm, quit_read_sigint
#                               the signal in the read (R9): exit 0, nothing more of the read
#   quit_read_tuner             the tuner panel is opened in the slow part of the read, then
#                               SIGTERM. The panel's tuner-on frame waits behind the read's
#                               requests, so it never goes out and the amp's tuner stays off; what
#                               is tested is that the teardown's tuner-off frame is the one frame
#                               to go out after the signal: exit 0, nothing more of the read
#   quit_read_busy              the amp answers at once and asks to be read again every 50 ms, so
#                               the link reads at full speed without a pause (the message loop at
#                               its busiest); the click lands while requests are going out: exit 0
#                               within 10 s
#   quit_sigterm_burst          SIGTERM, then more of them as fast as the shell sends them until
#                               the program has ended: exit 0
#
# Each case prints where its quit landed, counting the log up to the quit, and keeps the traffic
# in artefacts/<case>-traffic.log whatever its outcome (a program that would not end included).

quit_read_delay_ms=3000
# Answers of the read the amp gives at once before it turns slow.
quit_read_fast_answers=8
# The amp asks for the read this long after it has answered the current-preset read of the
# connection: the R9's and J7's first download of the user IRs, which follows that read at full
# speed, is over by then.
quit_read_call_ms=3000

# Requests of a whole read asked for by controller 127 at 127. R6/R9 and J7: system settings,
# device state, 54 IR names, 7 stored presets, current preset. K line: system settings, device
# state, loop, drum, sticky, 21 stored presets, current preset.
whole_read_requests() { case "$1" in K*) echo 27 ;; *) echo 64 ;; esac; }
# Every such read starts with the system settings (K5: in its second framing).
first_read_request='^-> F0 (43 58|00 21 7A) 70 14 00 F7$'

quit_case_model() { case "$1" in quit_read_click_*) echo "${1#quit_read_click_}" ;; *) echo R9 ;; esac; }

# Sets up the amp of a quit case: appends its variables to env_vars.
quit_case_environment() { # quit_case_environment <case>
    local script="$workdir/script.txt"
    env_vars+=(DRAVON_SIMULATE_LOG="$workdir/traffic.log" DRAVON_SIMULATE="$(quit_case_model "$1")")
    case "$1" in
        quit_read_busy)
            # A call every 50 ms for 30 s: far longer than the check waits for the end.
            for ms in $(seq $quit_read_call_ms 50 $((quit_read_call_ms + 30000))); do
                echo "at $ms send B0 7F 7F"
            done >"$script"
            env_vars+=(DRAVON_SIMULATE_SCRIPT="$script") ;;
        quit_read_*)
            printf 'at %s delay %s after %s answers\nat %s send B0 7F 7F\n' "$quit_read_call_ms" \
                   "$quit_read_delay_ms" "$quit_read_fast_answers" "$quit_read_call_ms" >"$script"
            env_vars+=(DRAVON_SIMULATE_SCRIPT="$script") ;;
    esac
}

requests_sent() { grep -c '^-> ' "$workdir/traffic.log" 2>/dev/null; }
# Of the log lines on its input, those after the amp's first call for a whole read (none before it).
after_the_call() { awk 'called { print } /^<- B0 7F 7F$/ { called = 1 }'; }
read_requests_sent() { after_the_call <"$workdir/traffic.log" 2>/dev/null | grep -c '^-> '; }

# Waits (up to 30 s) until the <count>th request of the read asked for has gone out.
await_read_request() { # await_read_request <count>
    for _ in $(seq 1 600); do
        [ "$(read_requests_sent)" -ge "$1" ] && return 0
        kill -0 "$editor_pid" 2>/dev/null || { echo "the editor ended early" >&2; return 1; }
        sleep 0.05
    done
    echo "the read asked for never sent its request $1 ($(read_requests_sent) went out)" >&2; return 1
}

# The log up to the quit (its first <lines> lines), and the requests logged after it (the quit's
# own frames among them), one a line.
log_before_quit() { head -n "$1" "$workdir/traffic.log"; }
requests_after_quit() { tail -n +$(($1 + 1)) "$workdir/traffic.log" | grep '^-> '; }

keep_traffic() { cp "$workdir/traffic.log" "$artefacts/$1-traffic.log" 2>/dev/null; }

# Where the quit landed, from the log up to it, and whether the read went on after it. The quit's
# own frame, when it sends one, goes out once after it.
report_quit_in_read() { # report_quit_in_read <case> <log lines at the quit> [<own frame>]
    local model whole before replies sent_in_read first after read_after
    model=$(quit_case_model "$1")
    whole=$(whole_read_requests "$model")
    before=$(log_before_quit "$2" | after_the_call)
    replies=$(echo "$before" | grep -c '^<- ')
    # Resent requests count once.
    sent_in_read=$(echo "$before" | grep '^-> ' | sort -u | grep -c .)
    first=$(echo "$before" | grep -m1 '^-> ')
    after=$(requests_after_quit "$2")
    echo "$model: the quit came after $replies of the amp's answers to the read asked for" \
         "($(log_before_quit "$2" | grep -c '^<- ') answers in all);" \
         "the read had sent $sent_in_read of its $whole requests, $((whole - sent_in_read)) were still to send"
    echo "after the quit: ${after:-nothing}"
    read_after=$after
    if [ -n "${3:-}" ]; then
        [ "$(echo "$after" | grep -Ec "$3")" -eq 1 ] || { echo "expected one frame $3 after the quit"; return 1; }
        read_after=$(echo "$after" | grep -Ev "$3")
    fi
    echo "$first" | grep -Eq "$first_read_request" \
        || { echo "the quit did not land in the read asked for: its first request was \"$first\""; return 1; }
    [ "$replies" -ge 5 ] || { echo "the amp had answered fewer than 5 requests of the read"; return 1; }
    [ "$sent_in_read" -lt "$whole" ] || { echo "the read was over before the quit"; return 1; }
    [ -z "$read_after" ] || { echo "the read went on after the quit"; return 1; }
}

gui_check_quit_in_read() { # gui_check_quit_in_read <case>
    local status=0
    case "$1" in
        quit_read_busy) gui_check_quit_in_busy_read || status=$? ;;
        quit_read_tuner) gui_check_quit_with_tuner_in_read || status=$? ;;
        *) gui_check_quit_in_slow_read "$1" || status=$? ;;
    esac
    # Whatever the outcome: the log of a quit that failed is the one that tells most.
    keep_traffic "$1" && echo "the amp's traffic: $artefacts/$1-traffic.log"
    return $status
}

gui_check_quit_in_slow_read() { # gui_check_quit_in_slow_read <case>
    local lines
    await_editor quit-read-editor || return 1
    case "$1" in quit_read_click_*) DISPLAY="$display" xdotool mousemove --window "$window" 21 17 ;; esac
    # The first request the amp keeps waiting, and then its first resend: by then the editor has
    # taken in the answers before it (on a loaded machine that may take most of the second), and
    # the next resend is a second away.
    await_read_request $((quit_read_fast_answers + 2)) || return 1
    lines=$(wc -l <"$workdir/traffic.log")
    case "$1" in
        quit_read_click_*)
            DISPLAY="$display" xdotool click 1
            await_clean_exit "the close button" 10 || return 1 ;;
        quit_read_sigterm|quit_read_sigint)
            kill "-$(echo "${1#quit_read_sig}" | tr a-z A-Z)" "$editor_pid"
            await_clean_exit "the signal" 10 || return 1 ;;
    esac
    report_quit_in_read "$1" "$lines"
}

gui_check_quit_with_tuner_in_read() {
    local lines
    await_editor quit-read-editor || return 1
    await_read_request $((quit_read_fast_answers + 1)) || return 1
    # The tuner button (editor 740, 30 below the 33-pixel title row) opens the panel.
    DISPLAY="$display" xdotool mousemove --window "$window" 740 63 click 1
    await_colour quit-read-tuner 250 140 is 151515 || { echo "no tuner panel"; return 1; }
    # Right after a request of the read (or its resend) has gone out.
    await_read_request $(($(read_requests_sent) + 1)) || return 1
    lines=$(wc -l <"$workdir/traffic.log")
    kill -TERM "$editor_pid"
    await_clean_exit "the signal" 10 || return 1
    # The amp's tuner switched off is the quit's own frame.
    report_quit_in_read quit_read_tuner "$lines" '^-> F0 43 58 70 6F 01 00 '
}

gui_check_quit_in_busy_read() {
    local earlier lines sent calls after
    await_editor quit-read-editor || return 1
    DISPLAY="$display" xdotool mousemove --window "$window" 21 17
    await_read_request 20 || return 1
    earlier=$(requests_sent)
    sleep 0.2
    lines=$(wc -l <"$workdir/traffic.log")
    DISPLAY="$display" xdotool click 1
    await_clean_exit "the close button" 10 || return 1
    sent=$(log_before_quit "$lines" | grep -c '^-> ')
    calls=$(log_before_quit "$lines" | grep -c '^<- B0 7F 7F$')
    after=$(requests_after_quit "$lines" | grep -c .)
    echo "the click came after $sent requests, $((sent - earlier)) of them in the 0.2 s before it," \
         "and $calls calls of the amp for a read; $after more requests went out until the program ended"
    [ "$sent" -gt "$earlier" ] || { echo "the click did not land in a read: no request went out just before it"; return 1; }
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
