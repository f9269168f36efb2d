#!/usr/bin/env bash
# Installs what is missing, builds the program (the default preset's build) and
# starts the window. Without a display (neither DISPLAY nor WAYLAND_DISPLAY set)
# it runs on a virtual one, and without XDG_RUNTIME_DIR with a private runtime
# folder in the build tree. The build's output is in build/run.log, shown only
# when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
scripts/setup.sh
build=${BUILD_DIR:-build}
log=$build/run.log
mkdir -p "$build" && : >"$log"
quietly "$log" 40 cmake --preset default -B "$build"
quietly "$log" 40 cmake --build "$build" --target zephalon
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$(cd "$build" && pwd)/runtime
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
program="$build/src/ui/qt/zephalon"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
