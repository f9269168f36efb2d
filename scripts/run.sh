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
    # xvfb-run stops its server and removes its folder once the program ends, but
    # not when a signal stops xvfb-run itself, as Ctrl+C or `timeout` stop the
    # whole process group: `setsid` puts it in a group of its own, and the signals that
    # stop this script are passed on to the program and the server only.
    setsid xvfb-run -a "$program" "$@" &
    runner=$!
    trap 'pkill -TERM -P "$runner"' INT TERM HUP
    status=0
    wait "$runner" || status=$?
    # A trapped signal ends the first wait early; the second waits for the clean-up.
    if kill -0 "$runner" 2>/dev/null; then
        wait "$runner" || status=$?
    fi
    exit "$status"
fi
exec "$program" "$@"
