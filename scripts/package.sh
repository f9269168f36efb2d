#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it: its files, lintian,
# the desktop entry and the AppStream metadata; then, as root, installs it on a
# clean Debian 12 root made with debootstrap and runs both programs from there.
#   scripts/package.sh [BUILD_DIR]     (default build; the build must be done)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
build=$(realpath "${1:-build}")
work=$build/package
mkdir -p "$work"
private_temp "$work/temp"

fail() { echo "package: $*" >&2; exit 1; }
seconds() { echo "$(( $(date +%s) - start ))s"; }

start=$(date +%s)
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log") || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$work/zephalon_${version}_amd64.deb
[ -f "$deb" ] || fail "no $deb"
echo "package: built $(basename "$deb") in $(seconds)"

# Every file in place, owned by root, programs executable and nothing else.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $1, $2, $6}' | LC_ALL=C sort -k3 >"$work/files.txt"
diff -u packaging/package_files.txt "$work/files.txt" || fail "the package's files differ from packaging/package_files.txt"
dpkg-deb -f "$deb" Depends >"$work/depends.txt"
grep -q 'libqt6widgets6' "$work/depends.txt" || fail "no dependency on Qt found from the binaries: $(cat "$work/depends.txt")"
echo "package: its $(wc -l <"$work/files.txt") files as listed; depends on $(cat "$work/depends.txt")"

start=$(date +%s)
# (lintian, run as root, warns that it should not be)
lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1 |
    { grep -vx 'running with root privileges is not recommended!' || true; } | tee "$work/lintian.txt"
echo "package: lintian without errors in $(seconds)"

rm -rf "$work/root" && mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/org.quorvane.zephalon.desktop"
appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/org.quorvane.zephalon.metainfo.xml"
man --warnings -E UTF-8 -l "$work/root/usr/share/man/man1/zephalon.1.gz" "$work/root/usr/share/man/man1/zephalon-cli.1.gz" 2>&1 >/dev/null |
    { ! grep .; } || fail "the manual pages have warnings"
echo "package: launcher entry, AppStream metadata and manual pages valid"

if [ "$(id -u)" -ne 0 ]; then
    echo "package: not root, so not installed on a clean Debian 12 root (needs chroot)"
    exit 0
fi

# A minimal Debian 12 from the machine's own mirror, made once and kept in the
# build folder as an archive, with the packages apt fetched for it: that saves
# the downloads. The root made from them is removed after the check.
start=$(date +%s)
image=$work/bookworm-minbase.tar
archives=$work/apt-archives
if [ ! -f "$image" ]; then
    rm -rf --one-file-system "$work/bootstrap"
    debootstrap --variant=minbase bookworm "$work/bootstrap" "$(debian_mirror)" >"$work/debootstrap.log" 2>&1 ||
        { tail -20 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
    tar -C "$work/bootstrap" -cf "$image.part" . && mv "$image.part" "$image"
    rm -rf --one-file-system "$work/bootstrap"
    echo "package: made a Debian 12 root in $(seconds)"
fi
root=$work/clean-root
# debootstrap made the root's device files; only its own /proc and the package
# cache are mounted, and nothing is removed across a mount.
unmount() {
    for m in var/cache/apt/archives proc; do
        if mountpoint -q "$root/$m"; then umount "$root/$m" || return 1; fi
    done
}
unmount
rm -rf --one-file-system "$root" && mkdir -p "$root" "$archives/partial"
at_exit "unmount && rm -rf --one-file-system '$root'"
tar -C "$root" -xf "$image"
mount -t proc proc "$root/proc"
mount --bind "$archives" "$root/var/cache/apt/archives"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }
start=$(date +%s)
in_root apt-get -q update >"$work/apt.log" 2>&1 || { tail -30 "$work/apt.log" >&2; fail "apt-get update failed"; }
in_root apt-get -q install -y "/tmp/$(basename "$deb")" >>"$work/apt.log" 2>&1 || { tail -30 "$work/apt.log" >&2; fail "apt install failed"; }
echo "package: installed on a clean Debian 12 root in $(seconds)"

races=$(in_root /usr/bin/zephalon-cli races)
[ "$(echo "$races" | wc -l)" -eq 31 ] && [ "$(echo "$races" | head -1)" = "$(printf '1\t魔神   \t6\tyes')" ] ||
    fail "zephalon-cli races from the installed package printed: $races"
echo "package: zephalon-cli races prints the 31 races from /usr/bin"
# The window, on the offscreen platform, runs until it is stopped.
status=0
in_root env QT_QPA_PLATFORM=offscreen HOME=/tmp timeout 5 /usr/bin/zephalon 2>"$work/window.log" || status=$?
[ "$status" -eq 124 ] || { cat "$work/window.log" >&2; fail "the installed window ended with status $status"; }
echo "package: the installed window starts"
