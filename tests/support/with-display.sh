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

# Xvfb picks a free display number itself (-displayfd) and reports it once it is ready, so
# tests started at the same moment never share or fight over a server.
workdir=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1300x24 -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
number=""
for _ in $(seq 1 500); do
    number=$(tr -dc 0-9 <"$workdir/display")
    [ -n "$number" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.02
done

if [ -z "$number" ]; then
    echo "with-display: no X server could be started" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"

"$@"
