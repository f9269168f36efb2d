#!/usr/bin/env bash
# Builds the program for 64-bit Windows on Debian (MinGW-w64), runs the whole test
# suite under Wine and leaves a ready-to-run folder, a .zip of it and a setup
# program made from it (scripts/windows_setup.sh).
#   scripts/windows.sh            # everything; non-zero on any failure
# Qt and GoogleTest for Windows are built once into the build tree and kept; the
# logs of their builds are in build-windows/logs, shown only on failure.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
source=$PWD
build=$(mkdir -p "${WINDOWS_BUILD_DIR:-build-windows}" && cd "${WINDOWS_BUILD_DIR:-build-windows}" && pwd)
logs=$build/logs
mkdir -p "$logs"
jobs=$(nproc)
toolchain=$source/cmake/mingw-w64-x86_64.cmake
triple=x86_64-w64-mingw32

# --- Debian packages --------------------------------------------------------
packages=(mingw-w64 g++-mingw-w64-x86-64-posix wine64 wine googletest zip unzip xvfb xauth qt6-base-dev qt6-translations-l10n nsis)
install_packages "${packages[@]}"
private_temp "$build/temp"

# --- Qt for MinGW, from Debian's own source package --------------------------
# Debian ships no Qt for Windows; its qt6-base source builds as a cross build that
# takes moc, rcc and uic from the host's Qt of the same version.
qt=$build/qt
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
if [ "$(cat "$qt/.debian-version" 2>/dev/null)" != "$qt_version" ]; then
    step "Qt $qt_version for Windows (once; kept in $qt; its build log in $logs)"
    # The source package from the machine's own Debian mirror, through an apt
    # configuration of the build tree's own: the machine's sources stay as they are.
    apt=$build/apt
    rm -rf "$apt" "$build/qt-source" "$build/qt-build" "$qt" "$logs"/qt-*.log
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d" "$build/qt-source"
    echo "deb-src $(debian_mirror) bookworm main" >"$apt/sources.list"
    private_apt=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d"
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
    quietly "$logs/qt-source.log" 20 apt-get "${private_apt[@]}" update
    (cd "$build/qt-source" && quietly "$logs/qt-source.log" 20 apt-get "${private_apt[@]}" source --download-only "qt6-base=$qt_version" &&
        tar -xf qt6-base_*.orig.tar.* --strip-components=1 && rm -f qt6-base_*)
    rm -rf "$apt"
    # Of HarfBuzz, only what Qt links: its subsetter and the files nothing in Qt
    # calls are left out (Qt6Gui.dll links none of them), and its files share one
    # precompiled copy of the header they all begin with.
    harfbuzz=$build/qt-source/src/3rdparty/harfbuzz-ng/CMakeLists.txt
    sed -i '/^ *src\/\(hb-subset[a-z0-9-]*\|hb-draw\|hb-map\|hb-style\|hb-ot-color\|hb-ot-math\|hb-ot-meta\|hb-ot-name\)\.cc/d' "$harfbuzz"
    echo 'target_precompile_headers(BundledHarfbuzz PRIVATE src/hb.hh)' >>"$harfbuzz"
    # The windows platform plug-in, like Qt's libraries, on a precompiled copy of
    # the headers of the modules it links, which gives the same code: of its fifty
    # files each read them again, and it cost more than any library but Core, Gui
    # and Widgets. (The other plug-ins, of a few files each, gain nothing by it.)
    echo 'qt_update_precompiled_header(QWindowsIntegrationPlugin "QtGui/QtGui")' \
        >>"$build/qt-source/src/plugins/platforms/windows/CMakeLists.txt"
    # Neither the platform plug-in for no display at all (the suite runs on the
    # offscreen and windows ones) nor the support libraries of Linux's
    # framebuffer and input devices.
    sed -i '/add_subdirectory(minimal)/d' "$build/qt-source/src/plugins/platforms/CMakeLists.txt"
    sed -i '/add_subdirectory(\(devicediscovery\|fbconvenience\))/d' "$build/qt-source/src/platformsupport/CMakeLists.txt"
    # What the zip does not carry is left out: the widgets, dialogs, formats and
    # services that neither the program nor Qt's own file and message dialogs use
    # (style sheets, gestures, item widgets, undo stacks, shared memory...), and
    # the Direct2D platform plugin (Direct2D itself stays: without it Qt 6.4's
    # windows platform plugin does not link). The +dfsg tarball has no wintab
    # headers, hence no tablet events.
    quietly "$logs/qt-configure.log" 40 cmake -S "$build/qt-source" -B "$build/qt-build" -G Ninja \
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
        -DFEATURE_splashscreen=OFF -DFEATURE_direct2d1_1=OFF \
        -DFEATURE_style_stylesheet=OFF -DFEATURE_gestures=OFF -DFEATURE_treewidget=OFF -DFEATURE_tablewidget=OFF \
        -DFEATURE_textbrowser=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_columnview=OFF \
        -DFEATURE_datawidgetmapper=OFF -DFEATURE_errormessage=OFF -DFEATURE_progressdialog=OFF -DFEATURE_toolbox=OFF \
        -DFEATURE_syntaxhighlighter=OFF -DFEATURE_commandlineparser=OFF -DFEATURE_movie=OFF -DFEATURE_undogroup=OFF \
        -DFEATURE_undostack=OFF -DFEATURE_undocommand=OFF -DFEATURE_transposeproxymodel=OFF \
        -DFEATURE_concatenatetablesproxymodel=OFF -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF
    quietly "$logs/qt-build.log" 40 cmake --build "$build/qt-build" -j "$jobs"
    quietly "$logs/qt-install.log" 20 cmake --install "$build/qt-build"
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
    rm -rf "$build/googletest-build" "$gtest" "$logs/googletest.log"
    quietly "$logs/googletest.log" 40 cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest"
    quietly "$logs/googletest.log" 40 cmake --build "$build/googletest-build" -j "$jobs"
    quietly "$logs/googletest.log" 40 cmake --install "$build/googletest-build"
    echo "$gtest_version" >"$gtest/.debian-version"
    rm -rf "$build/googletest-build"
fi

# --- Header-only libraries: the host's copies, in a prefix of their own -------
# (the whole of /usr/include would bring the host's C library into the build),
# copied again only when they differ, so that nothing rebuilds for them.
headers=$build/headers
for package in CLI:CLI11 nlohmann:nlohmann_json; do
    include=${package%%:*} config=${package#*:}
    for pair in "/usr/include/$include:$headers/include/$include" "/usr/share/cmake/$config:$headers/share/cmake/$config"; do
        from=${pair%%:*} to=${pair#*:}
        [ -d "$from" ] || continue
        diff -qr "$from" "$to" >/dev/null 2>&1 && continue
        rm -rf "$to" && mkdir -p "$(dirname "$to")" && cp -a "$from" "$to"
    done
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
    rm -f "$logs/wine-prefix.log"
    quietly "$logs/wine-prefix.log" 20 wineboot -i
    # MS PGothic, the dialog font of every Windows, is not free: here IPAPGothic
    # answers to its name.
    quietly "$logs/wine-prefix.log" 20 wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS PGothic' /d IPAPGothic /f
    wineserver -w
fi

# The window tests on the windows platform each need the active window of a
# display: they run in parallel on several displays, each with a Wine prefix
# and so a Wine session of its own. The other prefixes are copies, removed at
# exit: hard links but for the users' folders (Wine replaces its registry files
# whole, never writing into them).
displays=$((jobs + 1))
[ "$displays" -le 4 ] || displays=4
seats=$build/seats
rm -rf "$seats"
at_exit "rm -rf '$seats'"
for ((seat = 1; seat < displays; seat++)); do
    mkdir -p "$seats/$seat"
    cp -al "$WINEPREFIX" "$seats/$seat/wine"
    rm -rf "$seats/$seat/wine/drive_c/users"
    cp -a "$WINEPREFIX/drive_c/users" "$seats/$seat/wine/drive_c/"
done

# A Wine session on a display of its own. Its server, Wine's services and the
# desktop start before anything else runs in it, with none of the caller's
# output, and one idle process keeps the desktop open until the session ends
# (end_wine_session, or at exit). Otherwise the first test to start the server,
# a service or the desktop hands it its standard output and error, and CTest
# waits for that pipe until the whole session ends.
#   wine_session PREFIX VARIABLE     the display's name goes into VARIABLE
declare -A desktop_holders
wine_session() {
    local prefix=$1 display fifo holder
    virtual_display display
    printf -v "$2" '%s' "$display"
    DISPLAY=$display WINEPREFIX=$prefix wineserver -p >/dev/null 2>&1 </dev/null
    DISPLAY=$display WINEPREFIX=$prefix wineboot >/dev/null 2>&1 </dev/null
    fifo=$TMPDIR/desktop.${display#:}
    mkfifo "$fifo"
    DISPLAY=$display WINEPREFIX=$prefix wine cmd.exe /k <"$fifo" >/dev/null 2>&1 &
    exec {holder}>"$fifo"
    desktop_holders[$prefix]=$holder
    at_exit "end_wine_session '$prefix'"
}
end_wine_session() {
    local prefix=$1 holder=${desktop_holders[$1]:-}
    [ -n "$holder" ] || return 0
    unset "desktop_holders[$prefix]"
    exec {holder}>&-
    WINEPREFIX=$prefix wineserver -k || true
    WINEPREFIX=$prefix wineserver -w
}
wine_session "$WINEPREFIX" DISPLAY
export DISPLAY

# --- The program and its tests ----------------------------------------------
project=$build/project
step "The program for Windows"
: >"$logs/project-configure.log"
quietly "$logs/project-configure.log" 40 cmake -S "$source" -B "$project" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DZEPHALON_WINDOWS_PREFIXES="$gtest;$headers" -DCMAKE_PREFIX_PATH="$gtest;$headers" \
    -DZEPHALON_BUILD_BENCHMARKS=OFF -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
cmake --build "$project" -j "$jobs"

# The tests on Qt's offscreen platform in this session, the window tests on the
# windows platform shared out among the sessions, each one at a time; a test
# found (by number) in no share runs in the first.
step "The Windows suite under Wine (the window tests on $displays displays)"
rm -f "$logs/discovery.log"
quietly "$logs/discovery.log" 20 ctest --test-dir "$project" -N
suite=$logs/suite
rm -rf "$suite" && mkdir -p "$suite"
ctest_wine() { ctest --test-dir "$project" --output-on-failure --timeout 300 "$@"; }
pids=()
ctest_wine -E '\.windows$' -j "$jobs" >"$suite/offscreen.log" 2>&1 & pids+=($!)
ctest_wine -R '\.windows$' -I "1,,$displays" >"$suite/windows-1.log" 2>&1 & pids+=($!)
for ((seat = 1; seat < displays; seat++)); do
    wine_session "$seats/$seat/wine" seat_display
    DISPLAY=$seat_display WINEPREFIX=$seats/$seat/wine ctest_wine -R '\.windows$' -I "$((seat + 1)),,$displays" \
        >"$suite/windows-$((seat + 1)).log" 2>&1 & pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
for ((seat = 1; seat < displays; seat++)); do end_wine_session "$seats/$seat/wine"; done
for log in "$suite"/*.log; do
    printf -- '-- %s\n' "$(basename "$log" .log)"
    cat "$log"
done
if [ "$failed" -ne 0 ]; then
    echo "windows.sh: the Windows suite failed (above)" >&2
    exit 1
fi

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
actual=$(cd "$check/$name" && env -u WINEPATH wine ./zephalon-cli.exe pairs 魔王 | od -An -tx1)
if [ "$actual" != "$expected" ]; then
    echo "windows.sh: zephalon-cli.exe from the zip printed other bytes than the Linux build" >&2
    exit 1
fi
# The two windows stay up side by side for their 20 seconds: the window that
# shows, and one given a file on the command line, which reaches it in UTF-16:
# its name comes back intact in the reason (the message box that also says it
# stays open).
unopened='Z:\tmp\合体表 ĳ.korvo'
(cd "$check/$name" && env -u WINEPATH timeout 20 wine ./zephalon.exe) &
shown=$!
(cd "$check/$name" && env -u WINEPATH timeout 20 wine ./zephalon.exe "$unopened" \
    2>"$build/zip-check/stderr" >/dev/null) &
named=$!
status=0
wait "$shown" || status=$?
wait "$named" || true
if [ "$status" -ne 124 ]; then
    echo "windows.sh: zephalon.exe from the zip ended with status $status instead of showing its window" >&2
    exit 1
fi
if ! grep -qF "zephalon: cannot open $unopened: no such file" "$build/zip-check/stderr"; then
    echo "windows.sh: zephalon.exe did not name the file it was given:" >&2
    cat "$build/zip-check/stderr" >&2
    exit 1
fi

# --- The setup program -------------------------------------------------------
# Made from the same folder and checked in this prefix: install, upgrade, uninstall,
# in a Wine session of its own that ends whenever its last program ends.
end_wine_session "$WINEPREFIX"
step "The setup program zephalon-$version-setup.exe"
scripts/windows_setup.sh "$build" "$dist" "$version" "$project/src/ui/qt/icons/zephalon.ico" \
    "$project/src/cli/zephalon-cli.exe"
echo "Ready: $dist, $build/$name.zip and $build/zephalon-$version-setup.exe"
