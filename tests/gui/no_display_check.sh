#!/usr/bin/env bash
# The editor started where it cannot open an X display (over ssh without X forwarding, in a
# container, from a service):
#   no_display_check.sh <editor>
# With DISPLAY unset and with DISPLAY naming a display no server listens on, it writes one line
# to standard error naming the display (or saying that DISPLAY is not set), ends with status 1,
# and writes nothing into the user's home, its settings or the simulated amp's traffic log.
set -uo pipefail

editor=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

# A display number without a server: neither its lock file nor its socket exists (above the
# numbers the other checks give their own servers).
display_without_server() {
    for n in $(seq 500 600); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { echo ":$n"; return 0; }
    done
    return 1
}

failed=0
run_case() { # run_case <name> <extended pattern of the line> <env arguments...>
    local name=$1 pattern=$2 home="$workdir/$1" status lines written
    shift 2
    mkdir -p "$home"
    env "$@" HOME="$home" XDG_CONFIG_HOME="$home/.config" DRAVON_SIMULATE=R9 \
        DRAVON_SIMULATE_LOG="$home/traffic.log" timeout 30 "$editor" >"$workdir/$name.out" 2>"$workdir/$name.err"
    status=$?
    lines=$(grep -c . "$workdir/$name.err")
    written=$(find "$home" -mindepth 1 | sed "s|^$home/||")
    echo "$name: exit status $status; standard error:"
    sed 's/^/    /' "$workdir/$name.err"
    echo "    files written: ${written:-none}"
    [ "$status" -eq 1 ] || { echo "$name: expected exit status 1"; failed=1; }
    [ "$lines" -eq 1 ] && grep -Eq "$pattern" "$workdir/$name.err" \
        || { echo "$name: expected one line matching: $pattern"; failed=1; }
    [ -z "$written" ] || { echo "$name: the editor wrote into the user's files"; failed=1; }
}

display=$(display_without_server) || { echo "no free display number"; exit 1; }
run_case no_server "cannot open the X display \"$display\"" DISPLAY="$display"

# Without DISPLAY the editor tries display :0; never start it on a real screen there.
if [ -e /tmp/.X0-lock ] || [ -e /tmp/.X11-unix/X0 ]; then
    echo "unset: not run, display :0 has a server here"
else
    run_case unset "DISPLAY is not set" -u DISPLAY
fi
exit $failed
