#!/usr/bin/env bash
# Builds the program for 64-bit Windows on Debian (MinGW-w64), runs the whole test
# suite under Wine and leaves a ready-to-run folder, a .zip of it and a setup
# program made from it (scripts/windows_setup.sh).
#   scripts/windows.sh            # everything; non-zero on any failure
# Qt and GoogleTest for Windows are built once into the build tree and kept.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
build=$(mkdir -p "${WINDOWS_BUILD_DIR:-build-windows}" && cd "${WINDOWS_BUILD_DIR:-build-windows}" && pwd)
jobs=$(nproc)
toolchain=$source/cmake/mingw-w64-x86_64.cmake
triple=x86_64-w64-mingw32

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"
    elif command -v sudo >/dev/null 2>&1; then sudo "$@"
    else echo "windows.sh: need root or sudo for: $*" >&2; exit 1
    fi
}

step() { printf '\n== %s\n' "$*"; }

# --- Debian packages --------------------------------------------------------
packages=(mingw-w64 g++-mingw-w64-x86-64-posix wine64 wine googletest zip unzip xvfb xauth qt6-base-dev qt6-translations-l10n nsis)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    step "Installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# --- Qt for MinGW, from Debian's own source package --------------------------
# Debian ships no Qt for Windows; its qt6-base source builds as a cross build that
# takes moc, rcc and uic from the host's Qt of the same version.
qt=$build/qt
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
if [ "$(cat "$qt/.debian-version" 2>/dev/null)" != "$qt_version" ]; then
    step "Qt $qt_version for Windows (once; kept in $qt)"
    if ! apt-get source --download-only --print-uris qt6-base 2>/dev/null | grep -q orig; then
        as_root tee /etc/apt/sources.list.d/zephalon-qt6-source.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
        as_root env DEBIAN_FRONTEND=noninteractive apt-get update
    fi
    rm -rf "$build/qt-source" "$build/qt-build" "$qt"
    mkdir -p "$build/qt-source"
    (cd "$build/qt-source" && apt-get source --download-only "qt6-base=$qt_version" &&
        tar -xf qt6-base_*.orig.tar.* --strip-components=1 && rm -f qt6-base_*)
    # What the program does not use is left out. The +dfsg tarball has no wintab
    # headers, hence no tablet events.
    cmake -S "$build/qt-source" -B "$build/qt-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt" -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
        -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_ico=OFF -DFEATURE_pdf=OFF \
        -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF \
        -DFEATURE_fontcombobox=OFF -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF \
        -DFEATURE_wizard=OFF -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_textodfwriter=OFF \
        -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_systemtrayicon=OFF \
        -DFEATURE_sessionmanager=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_undoview=OFF \
        -DFEATURE_splashscreen=OFF
    cmake --build "$build/qt-build" -j "$jobs"
    cmake --install "$build/qt-build"
    # Qt's Japanese texts, which the program loads from Qt's own folder or from
    # the one beside it: platform-independent, from Debian's package.
    mkdir -p "$qt/translations"
    cp /usr/share/qt6/translations/qtbase_ja.qm "$qt/translations/"
    echo "$qt_version" >"$qt/.debian-version"
    rm -rf "$build/qt-source" "$build/qt-build"
fi

# --- GoogleTest, from the sources Debian's googletest package installs -------
gtest=$build/googletest
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
if [ "$(cat "$gtest/.debian-version" 2>/dev/null)" != "$gtest_version" ]; then
    step "GoogleTest $gtest_version for Windows"
    rm -rf "$build/googletest-build" "$gtest"
    cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest"
    cmake --build "$build/googletest-build" -j "$jobs"
    cmake --install "$build/googletest-build"
    echo "$gtest_version" >"$gtest/.debian-version"
    rm -rf "$build/googletest-build"
fi

# --- Header-only libraries: the host's copies, in a prefix of their own -------
# (the whole of /usr/include would bring the host's C library into the build)
headers=$build/headers
rm -rf "$headers"
mkdir -p "$headers/include" "$headers/share/cmake"
for package in CLI:CLI11 nlohmann:nlohmann_json; do
    include=${package%%:*} config=${package#*:}
    [ -d "/usr/include/$include" ] && cp -r "/usr/include/$include" "$headers/include/"
    [ -d "/usr/share/cmake/$config" ] && cp -r "/usr/share/cmake/$config" "$headers/share/cmake/"
done

# --- Wine: a private prefix in the build tree -------------------------------
export WINEPREFIX=$build/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
windows_path() { local p=${1//\//\\}; echo "Z:$p"; }
runtime_dirs=("$(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")" "/usr/$triple/lib")
WINEPATH="$(windows_path "$qt/bin")"
for dir in "${runtime_dirs[@]}"; do WINEPATH+=";$(windows_path "$dir")"; done
export WINEPATH
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    step "Wine prefix $WINEPREFIX"
    wineboot -i
    # MS PGothic, the dialog font of every Windows, is not free: here IPAPGothic
    # answers to its name.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS PGothic' /d IPAPGothic /f >/dev/null
    wineserver -w
fi
trap 'wineserver -w || true' EXIT

# --- The program and its tests ----------------------------------------------
project=$build/project
step "The program for Windows"
cmake -S "$source" -B "$project" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DZEPHALON_WINDOWS_PREFIXES="$gtest;$headers" -DCMAKE_PREFIX_PATH="$gtest;$headers" \
    -DZEPHALON_BUILD_BENCHMARKS=OFF -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
cmake --build "$project" -j "$jobs"

# A test that fails runs once more: under load, Wine now and then fails to start
# a program at all; a real fault fails twice.
step "The Windows suite under Wine"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$project" --output-on-failure --timeout 300 --repeat until-pass:2 -j "$jobs"

# --- The ready-to-run folder and its zip ------------------------------------
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$project/CMakeCache.txt")
name=zephalon-$version-windows-x86_64
dist=$build/$name
step "Ready-to-run folder $dist and $name.zip"
rm -rf "$dist" "$build/$name.zip"
mkdir -p "$dist/platforms" "$dist/styles" "$dist/translations"
cp "$project/src/ui/qt/zephalon.exe" "$project/src/cli/zephalon-cli.exe" "$dist/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$dist/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$($triple-g++-posix -print-file-name=$dll)" "$dist/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$dist/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dist/styles/"
cp /usr/share/qt6/translations/qtbase_ja.qm "$dist/translations/"
(cd "$build" && zip -qr "$name.zip" "$name")

# Unzipped into a folder with a Japanese name, with nothing from the build on the
# search paths, both programs run: the command line prints the very bytes of the
# Linux build, and the window stays up until it is closed.
step "The zip, unzipped into a folder with a Japanese name"
check=$build/zip-check/ダウンロード
rm -rf "$build/zip-check"
mkdir -p "$check"
(cd "$check" && unzip -q "$build/$name.zip")
expected=$(printf '%s\n' '魔神    x 凶鳥   ' '女神    x 凶鳥   ' '破壊神 x 邪神   ' '破壊神 x 凶鳥   ' '鬼神    x 凶鳥   ' | od -An -tx1)
actual=$(cd "$check/$name" && env -u WINEPATH LC_ALL=C.UTF-8 wine ./zephalon-cli.exe pairs 魔王 | od -An -tx1)
if [ "$actual" != "$expected" ]; then
    echo "windows.sh: zephalon-cli.exe from the zip printed other bytes than the Linux build" >&2
    exit 1
fi
status=0
(cd "$check/$name" && env -u WINEPATH timeout 20 xvfb-run -a wine ./zephalon.exe) || status=$?
if [ "$status" -ne 124 ]; then
    echo "windows.sh: zephalon.exe from the zip ended with status $status instead of showing its window" >&2
    exit 1
fi
# A file named on the command line reaches the window in UTF-16: its name comes
# back intact in the reason (the message box that also says it stays open).
unopened='Z:\tmp\合体表 ĳ.korvo'
(cd "$check/$name" && env -u WINEPATH LC_ALL=C.UTF-8 timeout 20 xvfb-run -a wine ./zephalon.exe "$unopened" \
    2>"$build/zip-check/stderr" >/dev/null) || true
if ! grep -qF "zephalon: cannot open $unopened: no such file" "$build/zip-check/stderr"; then
    echo "windows.sh: zephalon.exe did not name the file it was given:" >&2
    cat "$build/zip-check/stderr" >&2
    exit 1
fi

# --- The setup program -------------------------------------------------------
# Made from the same folder and checked in this prefix: install, upgrade, uninstall.
step "The setup program zephalon-$version-setup.exe"
scripts/windows_setup.sh "$build" "$dist" "$version" "$project/src/ui/qt/icons/zephalon.ico" \
    "$project/src/cli/zephalon-cli.exe"
echo "Ready: $dist, $build/$name.zip and $build/zephalon-$version-setup.exe"
