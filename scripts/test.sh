#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   scripts/test.sh           the plain suite and the Debian package, the suite again
#                             with AddressSanitizer and UndefinedBehaviorSanitizer,
#                             the fuzz targets, the browser edition, and the Windows
#                             build with its suite under Wine; non-zero if any fails
#   scripts/test.sh --quick   the plain build and its suite alone
# The builds are the configure presets of CMakePresets.json, warnings as errors.
# Phases that share no build tree run side by side, each line of their output
# marked with the phase's name ([windows], [linux], [fuzz], [web]); the first that
# fails stops the others, and the run names it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
quick=false
case ${1:-} in
    --quick) quick=true ;;
    "") ;;
    *) echo "usage: scripts/test.sh [--quick]" >&2; exit 2 ;;
esac
scripts/setup.sh
build=${BUILD_DIR:-build}
asan=${ASAN_BUILD_DIR:-build-asan}
fuzz=${FUZZ_BUILD_DIR:-build-fuzz}
mkdir -p "$build"
private_temp "$build/temp"

# A preset's configuration, its output in the build tree's configure.log, shown
# only when it fails.
configure() {
    mkdir -p "$2" && : >"$2/configure.log"
    quietly "$2/configure.log" 40 cmake --preset "$1" -B "$2"
}
# The Linux builds yield to the Windows phase's, whose suite is the longest one
# and needs little of the processors: started early, it runs beside the Linux
# builds instead of after them.
linux_build() { "${yield[@]}" cmake --build "$@"; }
yield=()
plain_build() {
    configure default "$build"
    linux_build "$build"
}
plain_tests() { QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$(nproc)"; }
if $quick; then
    plain_build
    plain_tests
    exit 0
fi
yield=(nice -n 10)
# The browser phase takes the icon painter and the command line of the plain
# build: it waits on this pipe until they are built.
plain_built=$TMPDIR/plain-built
mkfifo "$plain_built"

# The plain suite, the Debian package of that build (its files and checks, and as
# root its installation on a clean Debian 12 root), then the same suite with both
# sanitizers, halting on the first report.
linux() {
    step "The plain build and its suite"
    plain_build
    echo built >"$plain_built"
    plain_tests
    step "The Debian package"
    scripts/package.sh "$build"
    step "The sanitizers' build and its suite"
    configure asan "$asan"
    linux_build "$asan"
    UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen ctest --test-dir "$asan" --output-on-failure -j "$(nproc)"
}
# The fuzz targets (clang, libFuzzer and both sanitizers): a short run of each and
# a replay of every kept input. The short runs yield too: each holds one
# processor for minutes, and started early they fill the others' gaps.
fuzz() {
    step "The fuzz targets"
    configure fuzz "$fuzz"
    linux_build "$fuzz" --target fuzzers
    UBSAN_OPTIONS=print_stacktrace=1 "${yield[@]}" ctest --test-dir "$fuzz" -L fuzz --output-on-failure -j "$(nproc)"
}
# The browser edition: the site built with emscripten, tested in headless
# Chromium, its icons painted and its command line run by the plain build's.
web() {
    read -r _ <"$plain_built"
    ZEPHALON_NATIVE_BUILD=$build scripts/web.sh --test
}
# The Windows build (MinGW-w64) and the whole suite again under Wine.
windows() { scripts/windows.sh; }

# Each phase in a process group of its own, so that a failure stops it whole;
# its last line is the processor time it used.
phase_cpu() {
    local cpu
    cpu_time cpu
    echo "CPU of the phase: $cpu"
}
set -m
declare -A phases
for phase in windows linux fuzz web; do
    { { trap phase_cpu EXIT; "$phase"; } 2>&1 </dev/null | sed -u "s/^/[$phase] /"; } &
    phases[$!]=$phase
done
set +m
stop_phases() {
    local pid
    for pid in "${!phases[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
    for pid in "${!phases[@]}"; do wait "$pid" 2>/dev/null || true; done
}
at_exit stop_phases
while [ ${#phases[@]} -gt 0 ]; do
    status=0
    wait -n -p done "${!phases[@]}" || status=$?
    phase=${phases[$done]}
    unset "phases[$done]"
    if [ "$status" -ne 0 ]; then
        stop_phases
        printf '\ntest.sh: the %s phase FAILED (status %d) after %d:%02d; the others were stopped\n' \
            "$phase" "$status" $((SECONDS / 60)) $((SECONDS % 60)) >&2
        exit 1
    fi
    printf '\ntest.sh: the %s phase passed after %d:%02d\n' "$phase" $((SECONDS / 60)) $((SECONDS % 60))
done
cpu_time cpu
printf '\ntest.sh: every phase passed in %d:%02d (CPU %s)\n' $((SECONDS / 60)) $((SECONDS % 60)) "$cpu"
