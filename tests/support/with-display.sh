#!/usr/bin/env bash
# Runs one test program invocation with an X display. CTest starts every test through here.
# Cases of a suite named *WindowTest* open real windows: when DISPLAY is unset (CI), a private
# Xvfb is started for the run and stopped afterwards, so that those cases run instead of
# skipping. Everything else (and a run that already has a display) is started unchanged.
set -uo pipefail

needs_display=""
for argument in "$@"; do
    case "$argument" in
        --gtest_filter=*WindowTest*) needs_display=1 ;;
    esac
done

if [ -z "$needs_display" ] || [ -n "${DISPLAY:-}" ]; then
    exec "$@"
fi

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "with-display: Xvfb is not installed; the window cases cannot run" >&2
    exit 1
fi

# A display number of our own, far from :0 (which a program without DISPLAY falls back to) and
# from the GUI checks' 90..140. Tests start at the same moment, so two servers may race for one
# number: the server whose process id the lock file holds has won, the other one moves on.
workdir=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT

for n in $(seq 150 400); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1600x1300x24 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    ready=""
    for _ in $(seq 1 500); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        if [ "$(tr -dc 0-9 <"/tmp/.X$n-lock" 2>/dev/null)" = "$xvfb_pid" ] && [ -e "/tmp/.X11-unix/X$n" ] \
           && { ! command -v xdpyinfo >/dev/null 2>&1 || xdpyinfo -display ":$n" >/dev/null 2>&1; }; then
            ready=1
            break
        fi
        sleep 0.02
    done
    if [ -n "$ready" ]; then
        export DISPLAY=":$n"
        break
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
done

if [ -z "$xvfb_pid" ]; then
    echo "with-display: no X server could be started" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi

"$@"
