#!/usr/bin/env bash
# Installs what is missing, builds the game in build-game/ and starts it. The tests build in
# build/, so switching between playing and testing rebuilds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-game -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRITONIA_TESTS=OFF
cmake --build build-game --target tritonia
exec ./build-game/tritonia
