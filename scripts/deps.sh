#!/usr/bin/env bash
# Installs what building, running and testing need, when it is missing.
# Debian 12, as root (or with sudo).
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libxlsxwriter-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev fonts-dejavu-core "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [[ $(id -u) -ne 0 ]] && SUDO=sudo
    # Waits for another install in progress (a build started in the background) instead of failing.
    $SUDO apt-get -o DPkg::Lock::Timeout=1800 update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=1800 install -y -qq \
        --no-install-recommends "${missing[@]}"
fi
