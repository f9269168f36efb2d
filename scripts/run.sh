#!/usr/bin/env bash
# Installs what is missing, builds the program and starts the window. Without a
# display (neither DISPLAY nor WAYLAND_DISPLAY set) it runs on a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target zephalon
program="$build/src/ui/qt/zephalon"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
