#!/usr/bin/env bash
# Installs what is missing, builds the game without its tests and makes the Debian package
# build-package/tritonia_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRITONIA_TESTS=OFF
# Everything an install takes: the game, its compressed manual page and changelog.
cmake --build build-package
(cd build-package && cpack -G DEB)
