#!/usr/bin/env bash
# Runs one test program invocation with an X display. CTest starts every test through here.
# Cases of a suite named *WindowTest* open real windows, and some of them put clicks and keys
# into the X server: a private Xvfb is started for the run and stopped afterwards, also when
# DISPLAY names the user's own screen, so that those cases run in CI instead of skipping and
# never move the user's pointer or type into the user's windows. DRAVON_PRIVATE_DISPLAY names
# it. Everything else is started unchanged.
set -uo pipefail

needs_display=""
for argument in "$@"; do
    case "$argument" in
        --gtest_filter=*WindowTest*) needs_display=1 ;;
    esac
done

if [ -z "$needs_display" ]; then
    exec "$@"
fi

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "with-display: Xvfb is not installed; the window cases cannot run" >&2
    exit 1
fi

# A display number of our own, far from :0 (which a program without DISPLAY falls back to) and
# from the GUI checks' 90..140.
source "$(dirname "$0")/private-xvfb.sh"
workdir=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT

if ! start_private_xvfb 150 400 "$workdir/xvfb.log"; then
    echo "with-display: no X server could be started" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=$private_display
export DRAVON_PRIVATE_DISPLAY=$private_display

"$@"
