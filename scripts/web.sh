#!/usr/bin/env bash
# The browser edition: installs what it needs, builds the site into build-web/site/
# and serves it on http://127.0.0.1:8000/ until stopped.
#   scripts/web.sh           build, then serve
#   scripts/web.sh --build   build only
#   scripts/web.sh --test    build, then run the browser tests (headless Chromium)
#   scripts/web.sh --bench   build, then run the page's benchmark
# The build is quiet: its output goes to build-web/build.log, whose tail is shown on failure.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
root=$PWD
mode=${1:-serve}
case $mode in serve | --build | --test | --bench) ;; *) echo "usage: scripts/web.sh [--build | --test | --bench]" >&2; exit 2 ;; esac

# Debian's emscripten, the acorn its optimiser loads, Chromium for the tests, and
# node with npm when the machine has none; the desktop build's packages for the
# program that paints the icons.
scripts/setup.sh
packages=(emscripten node-acorn chromium)
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
install_packages "${packages[@]}"

mkdir -p build-web
log=$root/build-web/build.log
: >"$log"
quietly() {
    if ! "$@" >>"$log" 2>&1; then
        echo "web: failed: $*" >&2
        tail -n 40 "$log" >&2
        exit 1
    fi
}
export NODE_PATH=/usr/share/nodejs
# The icon program and the command line the tests compare with: those of the
# desktop build tree ZEPHALON_NATIVE_BUILD names, where they are built already
# (the test command's plain build), or else of a small native build of those two alone.
native=${ZEPHALON_NATIVE_BUILD:-}
if [ -z "$native" ]; then
    native=build-web/native
    quietly cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPHALON_BUILD_TESTS=OFF -DZEPHALON_BUILD_BENCHMARKS=OFF
    quietly cmake --build "$native" --target zephalon_icons zephalon-cli
fi
native=$(cd "$native" && pwd)
export ZEPHALON_CLI=$native/src/cli/zephalon-cli
quietly "$native/src/ui/qt/zephalon_icons" "$root/build-web/web-icons" 192 512
quietly cmake --preset web -DZEPHALON_WEB_ICONS="$root/build-web/web-icons"
quietly cmake --build --preset web
site=$root/build-web/site
echo "web: the site is in $site"

if [ "$mode" = --test ] || [ "$mode" = --bench ]; then
    # npm trusts the machine's certificate authorities too, as curl and apt do,
    # so that a registry reached through a proxy with its own authority works
    # from an empty environment.
    ca_bundle=/etc/ssl/certs/ca-certificates.crt
    [ -n "${NODE_EXTRA_CA_CERTS:-}" ] || [ ! -r "$ca_bundle" ] || export NODE_EXTRA_CA_CERTS=$ca_bundle
    quietly npm ci --prefix tests/web --no-audit --no-fund
    [ "$mode" = --test ] && exec node --test tests/web/
    exec node tests/web/bench.mjs
fi
[ "$mode" = serve ] || exit 0
echo "Serving http://127.0.0.1:8000/ until stopped (Ctrl+C); as a file: file://$site/index.html"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$site"
