#!/usr/bin/env bash
# scripts/build hands DRAVON_BUILD_JOBS to cmake --build as its number of parallel jobs, and one
# job per core without it. A stand-in cmake on PATH writes down how it is called; the build
# folder already holds a CMakeCache.txt, so only the build step runs.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/build"
touch "$work/build/CMakeCache.txt"
printf '#!/bin/sh\necho "$*" >>"$CMAKE_CALLS"\n' >"$work/bin/cmake"
chmod +x "$work/bin/cmake"

failed=0
expect() { # expect <jobs value or "unset"> <wanted arguments>
    : >"$work/calls"
    if [ "$1" = unset ]; then
        env -u DRAVON_BUILD_JOBS PATH="$work/bin:$PATH" CMAKE_CALLS="$work/calls" DRAVON_BUILD_DIR="$work/build" \
            "$root/scripts/build" --target DravonEditor
    else
        env PATH="$work/bin:$PATH" CMAKE_CALLS="$work/calls" DRAVON_BUILD_DIR="$work/build" DRAVON_BUILD_JOBS="$1" \
            "$root/scripts/build" --target DravonEditor
    fi
    local got
    got=$(cat "$work/calls")
    if [ "$got" = "$2" ]; then
        echo "DRAVON_BUILD_JOBS $1: cmake $got"
    else
        echo "DRAVON_BUILD_JOBS $1: cmake was called with '$got', not '$2'"
        failed=1
    fi
}

expect 2 "--build $work/build --parallel 2 --target DravonEditor"
expect 1 "--build $work/build --parallel 1 --target DravonEditor"
expect unset "--build $work/build --parallel $(nproc) --target DravonEditor"
exit $failed
