#!/usr/bin/env bash
# Sets up and builds VORK, then starts it. The game runs in build/, which holds
# picData.dat and where it reads and writes its settings, vorkConfig.txt.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
cd "$root/build"
exec ./vork
