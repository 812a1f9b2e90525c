#!/usr/bin/env bash
# setup.sh: installs every Debian package the build, the tests and the game need.
# Safe to run again: apt-get skips what is already there, and we skip apt-get
# entirely when every package is present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev llvm clang-format clang-tidy
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libx11-dev libfreetype-dev libfontconfig1-dev libcairo2-dev libsqlite3-dev sqlite3
  fonts-liberation2 fonts-dejavu-core
  xvfb xdotool x11-utils imagemagick openbox weston
  valgrind desktop-file-utils appstream
  libspeechd-dev speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  dpkg-dev lintian man-db
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
