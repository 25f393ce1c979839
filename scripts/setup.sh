#!/usr/bin/env bash
# Installs whatever VORK needs that this Debian machine lacks, then builds the
# game, the picture datafile picData.dat and the tests into build/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Allegro's library brings ALSA (libasound2 with its configuration), which the
# game's sound and the sound tests' recording device use.
packages=(cmake g++ make pkg-config liballegro4-dev libgtest-dev libbenchmark-dev
          xvfb xdotool imagemagick x11-utils x11-apps libx11-dev libxtst-dev clang libclang-rt-14-dev
          dpkg-dev file desktop-file-utils appstream lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  as_root=""
  [ "$(id -u)" -eq 0 ] || as_root=sudo
  echo "Installing: ${missing[*]}"
  $as_root apt-get update
  DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j"$jobs"
