#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test headless; then the
# same for the Windows build, under Wine (scripts/windows.sh --test).
#   --sanitize  builds in build-sanitize/ with AddressSanitizer and UndefinedBehaviorSanitizer
#               (Linux alone)
# TRITONIA_WINDOWS=0 leaves the Windows build out (a quicker run while working on Linux).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRITONIA_TESTS=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  options+=(-DTRITONIA_SANITIZE=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$dir" -G Ninja "${options[@]}"
cmake --build "$dir"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure
if [ "${1:-}" != "--sanitize" ] && [ "${TRITONIA_WINDOWS:-1}" != 0 ]; then
  bash scripts/windows.sh --test
fi
