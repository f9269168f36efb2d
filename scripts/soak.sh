#!/usr/bin/env bash
# The soak: ten million random user actions on the in-memory navigator, each
# followed by every invariant check. Prints actions per second; a failure prints
# the session's seed, its actions and the command that replays it.
#   scripts/soak.sh [--actions N] [--seed S] [--length L] [--jobs J] [--replay SEED]
# ZEPHALON_SANITIZE=ON builds it with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
scripts/setup.sh
# The default preset's build, or the asan preset's: those of the test command.
preset=default build=${BUILD_DIR:-build}
[ "${ZEPHALON_SANITIZE:-OFF}" = ON ] && preset=asan build=${BUILD_DIR:-build-asan}
log=$build/soak.log
mkdir -p "$build" && : >"$log"
quietly "$log" 40 cmake --preset "$preset" -B "$build"
quietly "$log" 40 cmake --build "$build" --target soak
exec "$build/tests/reliability/soak" "$@"
