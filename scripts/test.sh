#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The same suite with AddressSanitizer and UndefinedBehaviorSanitizer, halting on
# the first report.
asan=${ASAN_BUILD_DIR:-build-asan}
export UBSAN_OPTIONS=print_stacktrace=1
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHALON_SANITIZE=ON -DZEPHALON_BUILD_BENCHMARKS=OFF
cmake --build "$asan"
ctest --test-dir "$asan" --output-on-failure -j "$(nproc)"

# The fuzz targets (clang, libFuzzer and both sanitizers): a short run of each
# and a replay of every kept input.
fuzz=${FUZZ_BUILD_DIR:-build-fuzz}
CXX=clang++ cmake -S . -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHALON_SANITIZE=ON \
    -DZEPHALON_FUZZ=ON -DZEPHALON_BUILD_WINDOW=OFF -DZEPHALON_BUILD_BENCHMARKS=OFF
cmake --build "$fuzz" --target fuzzers
ctest --test-dir "$fuzz" -L fuzz --output-on-failure -j "$(nproc)"
