# Sourced by the scripts that need an X server of their own (with-display.sh, run_gui_check.sh).
#
# start_private_xvfb <first> <last> <log file>
# Starts Xvfb on the first free display number in first..last and sets xvfb_pid and
# private_display (":n"); returns 1 when none could be started. Test programs start at the same
# moment, here and in other build trees, so two servers may race for one number: the server whose
# process id the lock file holds has won, the other one moves on to the next number.
start_private_xvfb() {
    local first=$1 last=$2 log=$3 n pid ready
    xvfb_pid=""
    private_display=""
    for n in $(seq "$first" "$last"); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1600x1300x24 -nolisten tcp >"$log" 2>&1 &
        pid=$!
        ready=""
        for _ in $(seq 1 500); do
            kill -0 "$pid" 2>/dev/null || break
            if [ "$( { tr -dc 0-9 <"/tmp/.X$n-lock"; } 2>/dev/null)" = "$pid" ] && [ -e "/tmp/.X11-unix/X$n" ] \
               && { ! command -v xdpyinfo >/dev/null 2>&1 || xdpyinfo -display ":$n" >/dev/null 2>&1; }; then
                ready=1
                break
            fi
            sleep 0.02
        done
        if [ -n "$ready" ]; then
            xvfb_pid=$pid
            private_display=":$n"
            return 0
        fi
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    return 1
}
