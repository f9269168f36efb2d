#!/usr/bin/env bash
# The soak: ten million random user actions on the in-memory navigator, each
# followed by every invariant check. Prints actions per second; a failure prints
# the session's seed, its actions and the command that replays it.
#   scripts/soak.sh [--actions N] [--seed S] [--length L] [--jobs J] [--replay SEED]
# ZEPHALON_SANITIZE=ON builds it with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
sanitize=${ZEPHALON_SANITIZE:-OFF}
suffix=""
[ "$sanitize" = ON ] && suffix=-asan
build=${BUILD_DIR:-build-soak$suffix}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPHALON_SANITIZE="$sanitize" \
    -DZEPHALON_BUILD_WINDOW=OFF -DZEPHALON_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target soak
exec "$build/tests/reliability/soak" "$@"
