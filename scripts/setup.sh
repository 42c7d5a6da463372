#!/usr/bin/env bash
# Installs the Debian packages PawLodge needs to build, test and run,
# only those that are missing.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config make
  qt6-base-dev qt6-svg-dev libcups2
  libicu-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth poppler-utils
  dpkg-dev desktop-file-utils appstream
  fonts-liberation fonts-liberation2 fonts-dseg fonts-urw-base35
  fonts-blankenburg fonts-dejavu-core
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
