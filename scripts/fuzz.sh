#!/usr/bin/env bash
# A long fuzzing run: builds the fuzz targets with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, then fuzzes each target in
# turn for SECONDS (default 600), starting from its corpus in fuzz/corpus.
# An input that makes a target fail is written to fuzz/regressions/<target>/;
# commit it, and the suite replays it in every build from then on.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     targets: session drive (default: both)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
scripts/setup.sh
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(session drive)
build=${BUILD_DIR:-build-fuzz}
cmake --preset fuzz -B "$build" >/dev/null
status=0
for t in "${targets[@]}"; do
    cmake --build "$build" --target "fuzz_$t"
    work="$build/fuzz/${t}_corpus"
    mkdir -p "$work" "fuzz/regressions/$t"
    log="$build/fuzz/$t.log"
    echo "fuzzing $t for $seconds s (log: $log)"
    dict=()
    [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
    # The drive target reaches past the longest line a script may have.
    max_len=2048
    [ "$t" = drive ] && max_len=8192
    if "$build/fuzz/fuzz_$t" "${dict[@]}" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
        -artifact_prefix="fuzz/regressions/$t/" "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
        result="no fault"
    else
        result="FAULT, input kept in fuzz/regressions/$t/ (see $log)"
        status=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "$t: ${runs:-?} executions, ${rate:-?} per second, $result"
done
exit $status
