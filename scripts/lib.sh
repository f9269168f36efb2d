# What the scripts share: their locale, the Debian packages, the machine's own
# Debian mirror, private temporary folders, steps run at exit and quiet commands.
# Sourced, never run.

# Whatever locale the caller has (none, on a fresh machine or in a container):
# Wine maps non-ASCII paths and Qt reads file names and output only in UTF-8.
export LC_ALL=C.UTF-8
unset LANGUAGE

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "$(basename "$0"): need root or sudo for: $*" >&2
        return 1
    fi
}

# Installs those of the Debian packages named that are not installed yet. Scripts
# that run side by side take turns (apt holds the package lists and dpkg for one).
install_packages() {
    local missing=() p lock
    exec {lock}<"${BASH_SOURCE[0]}"
    flock "$lock"
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root env DEBIAN_FRONTEND=noninteractive apt-get -q update &&
            as_root env DEBIAN_FRONTEND=noninteractive apt-get -q install -y --no-install-recommends "${missing[@]}" ||
            { exec {lock}<&-; return 1; }
    fi
    exec {lock}<&-
}

# The Debian 12 mirror of the machine's own apt sources, where the machine
# reaches Debian (it may reach no other).
debian_mirror() {
    local mirror
    mirror=$(apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE)' 2>/dev/null |
        awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }')
    echo "${mirror:-http://deb.debian.org/debian/}"
}

# Steps run when the script ends, however it ends, the last added first; silent,
# since a stopped script's output may be gone.
exit_steps=()
run_exit_steps() {
    local step
    for step in "${exit_steps[@]}"; do eval "$step" >/dev/null 2>&1 || true; done
}
at_exit() {
    exit_steps=("$*" "${exit_steps[@]}")
    trap run_exit_steps EXIT
}
# A signal ends the script through its exit steps.
trap 'exit 143' TERM
trap 'exit 130' INT

# TMPDIR and XDG_RUNTIME_DIR in a folder of the build tree, removed at exit:
# nothing the run's programs put there (lintian, Xvfb, Wine's server, Qt) stays
# behind in /tmp.
private_temp() {
    local dir
    rm -rf "$1"
    dir=$(mkdir -p "$1" && cd "$1" && pwd)
    mkdir -p "$dir/tmp" "$dir/runtime"
    # As /tmp: tests that drop root's file rights still write there.
    chmod 1777 "$dir/tmp"
    chmod 700 "$dir/runtime"
    export TMPDIR=$dir/tmp XDG_RUNTIME_DIR=$dir/runtime
    at_exit "rm -rf '$dir'"
}

# The processor time, as m:ss, of this shell and of the processes it has waited
# for (where a run's time goes), put in the variable named.
cpu_time() {
    local stat seconds
    read -r stat </proc/$BASHPID/stat
    # The fields after the command's name: user and system time, then its children's, in ticks.
    read -r -a stat <<<"${stat##*) }"
    seconds=$(((stat[11] + stat[12] + stat[13] + stat[14]) / $(getconf CLK_TCK)))
    printf -v "$1" '%d:%02d' $((seconds / 60)) $((seconds % 60))
}

# A step's heading, with the time since the script started and the processor
# time used so far.
step() {
    local cpu
    cpu_time cpu
    printf '\n== %s (at %d:%02d, CPU %s)\n' "$*" $((SECONDS / 60)) $((SECONDS % 60)) "$cpu"
}

# Runs a command with its output added to LOG, shown (its last LINES lines) only
# when it fails.
quietly() {
    local log=$1 lines=$2
    shift 2
    mkdir -p "$(dirname "$log")"
    if ! "$@" >>"$log" 2>&1 </dev/null; then
        echo "$(basename "$0"): failed: $* (last $lines lines of $log follow)" >&2
        tail -n "$lines" "$log" >&2
        return 1
    fi
}

# A virtual display of its own, its name (Xvfb picks a free number) put in the
# variable named; stopped at exit.
virtual_display() {
    local fifo=$TMPDIR/display.$BASHPID number pid
    # The X servers' socket folder, where none was: removed once it is empty again.
    [ -d /tmp/.X11-unix ] || at_exit "rmdir /tmp/.X11-unix 2>/dev/null"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 </dev/null &
    pid=$!
    read -r number <"$fifo"
    rm -f "$fifo"
    at_exit "kill $pid && wait $pid"
    printf -v "$1" ':%s' "$number"
}
