#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test headless; then
# makes the Windows game and runs its tests under Wine (scripts/windows.sh --test), and the game
# for the browser with its checks in headless Chromium (scripts/web.sh --test).
#   --linux     the Linux tests only
#   --sanitize  the Linux tests only, built in build-sanitize/ with AddressSanitizer and
#               UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
case "$mode" in
  "" | --linux | --sanitize) ;;
  *) echo "usage: bash scripts/test.sh [--linux | --sanitize]" >&2; exit 2 ;;
esac
# The test of the Qt caches runs the browser's Qt script, which cuts Qt's fonts with fontTools.
bash scripts/install-deps.sh python3-fonttools

dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRITONIA_TESTS=ON)
if [ "$mode" = "--sanitize" ]; then
  dir=build-sanitize
  options+=(-DTRITONIA_SANITIZE=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$dir" -G Ninja "${options[@]}"
cmake --build "$dir"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure --no-tests=error

if [ -z "$mode" ]; then
  bash scripts/windows.sh --test
  bash scripts/web.sh --test
fi
