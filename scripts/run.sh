#!/usr/bin/env bash
# Set-up, build, and start the suite in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/C/QUELTARO/QUELTARO.exe
