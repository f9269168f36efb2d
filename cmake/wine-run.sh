#!/bin/sh
# Runs a Windows program under Wine for CMake and CTest. On a busy machine Wine
# now and then gives up on a start at once, before the program has run at all:
# no output and well under the third of a second the quickest start takes here.
# Such a start, and only such, is tried again, once; anything the program itself
# did (any output, any run of that length) stands as it came.
out=$(mktemp) && status_file=$(mktemp) || exit 1
trap 'rm -f "$out" "$status_file"' EXIT
for try in 1 2; do
    start=$(date +%s%N)
    { wine "$@"; echo $? >"$status_file"; } 2>&1 | tee "$out"
    status=$(cat "$status_file")
    elapsed_ms=$((($(date +%s%N) - start) / 1000000))
    if [ "$status" -eq 0 ] || [ -s "$out" ] || [ "$elapsed_ms" -ge 150 ] || [ "$try" -eq 2 ]; then
        exit "$status"
    fi
    echo "wine-run.sh: wine ended at once (status $status, $elapsed_ms ms, no output): starting it again" >&2
done
