#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# The three builds are the configure presets of CMakePresets.json, warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${BUILD_DIR:-build}
cmake --preset default -B "$build"
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The Debian package of that build: its files and checks, and as root its
# installation on a clean Debian 12 root.
scripts/package.sh "$build"

# The same suite with AddressSanitizer and UndefinedBehaviorSanitizer, halting on
# the first report.
asan=${ASAN_BUILD_DIR:-build-asan}
export UBSAN_OPTIONS=print_stacktrace=1
cmake --preset asan -B "$asan"
cmake --build "$asan"
ctest --test-dir "$asan" --output-on-failure -j "$(nproc)"

# The fuzz targets (clang, libFuzzer and both sanitizers): a short run of each
# and a replay of every kept input.
fuzz=${FUZZ_BUILD_DIR:-build-fuzz}
cmake --preset fuzz -B "$fuzz"
cmake --build "$fuzz" --target fuzzers
ctest --test-dir "$fuzz" -L fuzz --output-on-failure -j "$(nproc)"

# The browser edition: the site built with emscripten, tested in headless Chromium.
scripts/web.sh --test

# The Windows build (MinGW-w64) and the whole suite again under Wine.
scripts/windows.sh
