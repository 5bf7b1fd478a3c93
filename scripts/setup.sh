#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test the
# suite.  Run as root (or with sudo available).
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl1.2-dev libsdl-mixer1.2-dev
          libgtest-dev libpng-dev zlib1g-dev xvfb xdotool xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
