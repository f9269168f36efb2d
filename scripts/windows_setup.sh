#!/usr/bin/env bash
# Makes the setup program zephalon-<version>-setup.exe from the ready-to-run folder
# (packaging/windows/zephalon.nsi, Debian's makensis) and checks it under Wine:
# install, upgrade and uninstall, per user and for all users.
#   scripts/windows_setup.sh <build> <ready-to-run folder> <version> <icon.ico> <zephalon-cli.exe>
# scripts/windows.sh calls it with Wine's variables set for its private prefix;
# the last argument is the built command line, whose output the installed one must
# reproduce. Prints one line for each check that fails and a summary; the details
# are in <build>/setup-check/log. Non-zero on any failure.
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
build=$1 dist=$2 version=$3 icon=$4 built_cli=$5
setup=$build/zephalon-$version-setup.exe
work=$build/setup-check
log=$work/log
triple=x86_64-w64-mingw32
rm -rf "$work" "$setup"
mkdir -p "$work"
: >"$log"

# --- The setup program -------------------------------------------------------
# Every file of the folder, installed and removed by name.
windows_relative() { local p=${1#./}; echo "${p//\//\\}"; }
payload() { # <folder>
    echo '!macro InstallPayload'
    while IFS= read -r dir; do
        echo "    SetOutPath \"\$INSTDIR$( [ "$dir" = . ] || echo "\\$(windows_relative "$dir")")\""
        find "$1/$dir" -maxdepth 1 -type f | sort | sed 's|/\./|/|; s/.*/    File "&"/'
    done < <(cd "$1" && find . -type d | sort)
    echo '!macroend'
    echo '!macro RemovePayload'
    (cd "$1" && find . -type f | sort) | while IFS= read -r file; do
        echo "    Delete \"\$INSTDIR\\$(windows_relative "$file")\""
    done
    (cd "$1" && find . -mindepth 1 -type d | sort -r) | while IFS= read -r dir; do
        echo "    RMDir \"\$INSTDIR\\$(windows_relative "$dir")\""
    done
    echo '!macroend'
}
make_setup() { # <folder> <version> <setup program>
    local included
    included=$work/$(basename "$3").nsh
    payload "$1" >"$included"
    if ! makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$2" -DPAYLOAD="$included" -DICON="$icon" -DOUTFILE="$3" \
        "$source/packaging/windows/zephalon.nsi" >>"$log" 2>&1; then
        echo "windows_setup.sh: makensis failed:" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
}
make_setup "$dist" "$version" "$setup"
# An earlier version for the checks, with a file this one no longer has.
older=$work/older
mkdir -p "$older/platforms"
echo older >"$older/zephalon.exe"
echo older >"$older/platforms/qminimal.dll"
older_setup=$work/zephalon-6.0.1-setup.exe
make_setup "$older" 6.0.1 "$older_setup"

# Reads back shortcuts, captions, version records and icons through Windows' own calls.
probe=$work/setup_probe.exe
$triple-g++-posix -std=c++20 -O1 -municode -static -o "$probe" "$source/packaging/windows/setup_probe.cpp" \
    -lole32 -luuid -lversion

# --- Checks under Wine ---------------------------------------------------------
# Nothing from the build on the search paths; no menu entries written into the
# Linux desktop for the shortcuts the installer makes.
unset WINEPATH
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
failures=0 checks=0 started=$SECONDS
check() {
    local what=$1
    shift
    checks=$((checks + 1))
    if "$@" >>"$log" 2>&1; then
        echo "ok: $what ($((SECONDS - started)) s)" >>"$log"
    else
        echo "FAILED: $what" | tee -a "$log" >&2
        failures=$((failures + 1))
    fi
}
same() { # <what> <expected> <actual>
    [ "$2" = "$3" ] && return
    printf '%s: expected [%s], got [%s]\n' "$1" "$2" "$3"
    return 1
}
run() { echo "+ wine $*" >>"$log"; wine "$@" </dev/null 2>>"$log"; }
unix_path() { winepath -u "$1" 2>>"$log"; }
probe() { run "$probe" "$@" | tr -d '\r'; }
field() { sed -n "s/^$1=//p" <<<"$2"; }

# A registry key as `reg export` writes it (UTF-16 on disk), and one value of it.
reg_export() { # <key>
    local file='C:\windows\temp\setup-check.reg'
    run reg export "$1" "$file" /y >/dev/null || return 0
    iconv -f UTF-16 -t UTF-8 "$(unix_path "$file")" | tr -d '\r'
    rm -f "$(unix_path "$file")"
}
reg_value() { # <name> <exported key>
    sed -n "s/^\"$1\"=//p" <<<"$2" | sed 's/^"\(.*\)"$/\1/; s/\\\(.\)/\1/g'
}
key_exists() { run reg query "$1" >/dev/null 2>&1; }

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane ZEPHALON'
settings_key='HKCU\Software\Local AppWizard-Generated Applications\Quorvane ZEPHALON'
recent_key="$settings_key\\Recent File List"
recent_file='C:\合体表\素材.korvo'
# The folders as this prefix names them.
folders=$(run cmd /c 'echo %LOCALAPPDATA%&echo %ProgramW6432%&echo %APPDATA%&echo %ProgramData%' | tr -d '\r')
{ read -r local_appdata; read -r program_files; read -r appdata; read -r program_data; } <<<"$folders"
user_menu="$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Quorvane ZEPHALON"
common_menu="$program_data\\Microsoft\\Windows\\Start Menu\\Programs\\Quorvane ZEPHALON"
japanese_folder='C:\ツール\クォーヴェイン ゼファロン'
default_folder="$local_appdata\\Programs\\Quorvane ZEPHALON"
all_users_folder="$program_files\\Quorvane ZEPHALON"
for folder in "$local_appdata" "$program_files" "$user_menu" "$common_menu"; do
    [[ $folder == [A-Z]:\\?* ]] || { echo "windows_setup.sh: Wine gave no folder: [$folder]" >&2; exit 1; }
done

# What an earlier run that stopped half-way left in the prefix.
for root in HKCU HKLM; do run reg delete "$root\\$uninstall_key" /f >/dev/null 2>&1 || true; done
run reg delete "$settings_key" /f >/dev/null 2>&1 || true
for folder in "$japanese_folder" "$default_folder" "$all_users_folder" "$user_menu" "$common_menu"; do
    rm -rf "$(unix_path "$folder")"
done
rm -rf "$(unix_path 'C:\ツール')"

# The files of the ready-to-run folder, and the uninstaller.
expected_files=$( (cd "$dist" && find . -type f && echo ./uninstall.exe) | sort)
installed_as_built() { # <folder>
    local folder
    folder=$(unix_path "$1")
    same "files in $1" "$expected_files" "$(cd "$folder" && find . -type f | sort)" || return 1
    (cd "$dist" && find . -type f) | while IFS= read -r file; do cmp "$dist/$file" "$folder/$file" || exit 1; done
}
nothing_left() { # <folder> <menu folder> <root>
    local left=0
    [ ! -e "$(unix_path "$1")" ] || { echo "left: $1"; find "$(unix_path "$1")"; left=1; }
    [ ! -e "$(unix_path "$2")" ] || { echo "left: $2"; find "$(unix_path "$2")"; left=1; }
    ! key_exists "$3\\$uninstall_key" || { echo "left: the Uninstall key under $3"; left=1; }
    return $left
}
shortcuts_point_into() { # <menu folder> <install folder>
    local window console
    window=$(probe shortcut "$1\\Quorvane ZEPHALON.lnk") || return 1
    console=$(probe shortcut "$1\\Quorvane ZEPHALON コマンド ライン.lnk") || return 1
    same "window target" "$2\\zephalon.exe" "$(field target "$window")" &&
        same "window folder" "$2" "$(field folder "$window")" &&
        same "window icon" "$2\\zephalon.exe,0" "$(field icon "$window")" &&
        same "console target" 'C:\windows\system32\cmd.exe' "$(field target "$console" | tr '[:upper:]' '[:lower:]' | sed 's/^c:/C:/')" &&
        same "console arguments" '/k zephalon-cli.exe --help' "$(field arguments "$console")" &&
        same "console folder" "$2" "$(field folder "$console")"
}
uninstall_values() { # <root> <install folder>
    local key size
    key=$(reg_export "$1\\$uninstall_key")
    same DisplayName 'Quorvane ZEPHALON' "$(reg_value DisplayName "$key")" &&
        same DisplayVersion "$version" "$(reg_value DisplayVersion "$key")" &&
        same Publisher 'Quorvane ZEPHALON developers' "$(reg_value Publisher "$key")" &&
        same DisplayIcon "$2\\zephalon.exe,0" "$(reg_value DisplayIcon "$key")" &&
        same InstallLocation "$2" "$(reg_value InstallLocation "$key")" &&
        same UninstallString "\"$2\\uninstall.exe\"" "$(reg_value UninstallString "$key")" &&
        same QuietUninstallString "\"$2\\uninstall.exe\" /S" "$(reg_value QuietUninstallString "$key")" || return 1
    # The size in KiB, as the folder holds it (within a KiB a file for rounding).
    size=$(reg_value EstimatedSize "$key")
    [[ $size == dword:* ]] || { echo "EstimatedSize: [$size]"; return 1; }
    size=$((16#${size#dword:}))
    local files actual
    files=$(find "$(unix_path "$2")" -type f | wc -l)
    actual=$(find "$(unix_path "$2")" -type f -printf '%s\n' | awk '{ bytes += $1 } END { print int(bytes / 1024) }')
    echo "EstimatedSize $size KiB, files $actual KiB"
    [ "$size" -ge "$actual" ] && [ "$size" -le $((actual + files)) ]
}
# Command lines run as written, the way Windows runs them: /D= takes the rest of
# the line, spaces included, and must not be quoted.
run_setup() { # <setup program> <options>
    local program=$1
    shift
    run "$probe" run "$(winepath -w "$program") $*"
}
# The uninstaller runs on from a temporary copy of itself: wait for the server.
uninstall_quietly() { # <root> [options]
    local command
    command=$(reg_value QuietUninstallString "$(reg_export "$1\\$uninstall_key")")
    [ -n "$command" ] || return 1
    run "$probe" run "$command${2:+ $2}" && wineserver -w
}

versioned=$(probe version "$setup")
check "the setup program's version record" same "version record" \
    "$(printf 'fixed=%s.0\nProductName=Quorvane ZEPHALON\nProductVersion=%s\nFileVersion=%s' "$version" "$version" "$version")" \
    "$(grep -E '^(fixed|ProductName|ProductVersion|FileVersion)=' <<<"$versioned")"
check "the setup program's version record is Japanese" same language 0411 "$(field language "$versioned" | cut -c1-4)"
check "the setup program's icon is the program's" same icon same "$(field icon "$(probe icon "$setup" "$icon")")"

# Per user, into a folder with a Japanese name.
check "silent install into $japanese_folder" run_setup "$setup" /S "/D=$japanese_folder"
check "the installed files are the built ones" installed_as_built "$japanese_folder"
check "the Start menu shortcuts start the window and a console in the folder" \
    shortcuts_point_into "$user_menu" "$japanese_folder"
check "the Uninstall key's values" uninstall_values HKCU "$japanese_folder"
check "no Uninstall key for all users" eval '! key_exists "HKLM\\$uninstall_key"'

# On a virtual display of its own, in a Wine session started there: a server that
# lingers from the installer's run would hand the window to no display.
wineserver -w
shown=$(env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" wine "$probe" caption "$japanese_folder\\zephalon.exe" \
    2>>"$log" </dev/null | tr -d '\r' || true)
wineserver -w
echo "$shown" >>"$log"
check "the installed window's caption" same caption "Quorvane ZEPHALON ver6.02" "$(field caption "$shown")"
check "the installed window closes cleanly" same exit 0 "$(field exit "$shown")"
check "the installed zephalon-cli.exe prints what the built one prints" same "races" \
    "$(cd "$(dirname "$built_cli")" && wine ./zephalon-cli.exe races 2>>"$log" | od -An -tx1)" \
    "$(cd "$(unix_path "$japanese_folder")" && wine ./zephalon-cli.exe races 2>>"$log" | od -An -tx1)"

# Upgrade: found where it was installed, a damaged file replaced, the settings and
# the user's own file beside the program kept.
run reg add "$recent_key" /v File1 /d "$recent_file" /f >/dev/null
printf 'damaged' >"$(unix_path "$japanese_folder")/zephalon-cli.exe"
printf 'メモ' >"$(unix_path "$japanese_folder")/メモ.txt"
rm "$(unix_path "$japanese_folder")/uninstall.exe"
check "silent upgrade over the earlier install" run_setup "$setup" /S
rm "$(unix_path "$japanese_folder")/メモ.txt"
check "the upgrade replaced the files in place" installed_as_built "$japanese_folder"
check "the upgrade did not install into the default folder too" test ! -e "$(unix_path "$default_folder")"
check "the upgrade kept the recent file list" same File1 "$recent_file" "$(reg_value File1 "$(reg_export "$recent_key")")"

# Uninstall: everything it installed goes, the settings and the user's file stay.
printf 'メモ' >"$(unix_path "$japanese_folder")/メモ.txt"
check "silent uninstall" uninstall_quietly HKCU
check "the uninstall left only the user's file in the folder" same "left" "./メモ.txt" \
    "$(cd "$(unix_path "$japanese_folder")" && find . -mindepth 1)"
rm -rf "$(unix_path 'C:\ツール')"
check "the uninstall removed files, shortcuts and the Uninstall key" nothing_left "$japanese_folder" "$user_menu" HKCU
check "the uninstall kept the recent file list" same File1 "$recent_file" "$(reg_value File1 "$(reg_export "$recent_key")")"

# An earlier version in the default folder, upgraded; then an uninstall asked to
# remove the settings too.
check "silent install of an earlier version into the default folder" run_setup "$older_setup" /S
check "silent upgrade from the earlier version" run_setup "$setup" /S
check "the upgrade left none of the earlier version's files" installed_as_built "$default_folder"
check "the upgrade's version in the Uninstall key" same DisplayVersion "$version" \
    "$(reg_value DisplayVersion "$(reg_export "HKCU\\$uninstall_key")")"
# The folder of the settings' lock, which the program makes and leaves.
lock_folder="$appdata\\Local AppWizard-Generated Applications"
mkdir -p "$(unix_path "$lock_folder")"
check "silent uninstall with /REMOVESETTINGS" uninstall_quietly HKCU /REMOVESETTINGS
check "the uninstall removed everything" nothing_left "$default_folder" "$user_menu" HKCU
check "the uninstall removed the settings" eval '! key_exists "$settings_key" && [ ! -e "$(unix_path "$lock_folder")" ]'

# For all users (Wine's user is an administrator).
check "silent install for all users" run_setup "$setup" /S /ALLUSERS
check "the all-users folder is Program Files" installed_as_built "$all_users_folder"
check "the all-users shortcuts are in the common Start menu" shortcuts_point_into "$common_menu" "$all_users_folder"
check "the all-users Uninstall key's values" uninstall_values HKLM "$all_users_folder"
check "no Uninstall key for the user" eval '! key_exists "HKCU\\$uninstall_key"'
check "silent uninstall for all users" uninstall_quietly HKLM
check "the all-users uninstall removed everything" nothing_left "$all_users_folder" "$common_menu" HKLM
wineserver -w

if [ "$failures" -gt 0 ]; then
    echo "windows_setup.sh: $failures of $checks checks of $(basename "$setup") failed; details in $log" >&2
    exit 1
fi
echo "$(basename "$setup"): $checks checks passed under Wine (details in $log)"
