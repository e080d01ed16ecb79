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

# A free display number: no lock file and no socket. Several tests may start at once, so a
# server that fails to come up is retried on the next number.
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

for n in $(seq 150 250); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1600x1300x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 200); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.02
    done
    if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
        export DISPLAY=":$n"
        break
    fi
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
done

if [ -z "$xvfb_pid" ]; then
    echo "with-display: no X server could be started" >&2
    exit 1
fi

"$@"
