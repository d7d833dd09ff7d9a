#!/usr/bin/env bash
# Makes the game for Windows on Linux: installs what is missing (the MinGW-w64 cross compiler,
# NSIS, Wine), builds Qt for Windows once into a cache folder (scripts/windows-qt.sh), cross-builds
# the game in build-windows/ and makes build-windows/tritonia-<version>-windows.zip and
# build-windows/tritonia-<version>-setup.exe.
#   --test     also builds the tests and runs them under Wine on a virtual X server: every test
#              program, the play test, the game itself and the installer.
#   --install  only installs what is missing (the packages and the deb-src line), and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
test=OFF
case "${1:-}" in
  --test) test=ON ;;
  --install | "") ;;
  *) echo "usage: bash scripts/windows.sh [--test | --install]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix nsis wine64 xvfb xauth dpkg-dev locales

# Qt's source comes from the very archive the Linux Qt came from: a deb-src entry for it, in the
# form the machine already uses, checked at once and taken out again if apt cannot use it.
bash scripts/apt-source.sh
[ "${1:-}" = "--install" ] && exit 0

# Qt for Windows, held (a shared lock on its folder) until this script ends, so that another
# run's cleaning of the cache keeps it.
source scripts/qt-cache.sh
qt_cache_use scripts/windows-qt.sh

dir=build-windows
# A build made with another Qt (an older cache folder), or whose Qt was never found, starts
# again: its toolchain is that Qt's.
if [ -f "$dir/CMakeCache.txt" ] &&
  ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$dir/CMakeCache.txt"; then
  rm -rf "$dir"
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
  -DQT_HOST_PATH=/usr -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/packaging/windows/wine.sh" -DTRITONIA_TESTS=$test
cmake --build "$dir"
cmake --build "$dir" --target windows_packages
ls -l "$dir"/tritonia-*-windows.zip "$dir"/tritonia-*-setup.exe

if [ "$test" = ON ]; then
  # A Wine of the build's own, made once (wineboot), so no player's Wine is touched.
  export WINEPREFIX=$PWD/$dir/wine
  # Two at a time: under Wine each test waits on the Wine server more than it computes.
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$dir" --output-on-failure --no-tests=error -j 2
fi
