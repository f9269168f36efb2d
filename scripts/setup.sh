#!/usr/bin/env bash
# Installs every Debian package the project needs; does nothing when all are present.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-translations-l10n
    nlohmann-json3-dev libcli11-dev
    dpkg-dev lintian desktop-file-utils appstream man-db debootstrap
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-ipafont-gothic
    xvfb xauth procps
    clang libclang-rt-14-dev clang-format
)
install_packages "${packages[@]}"
