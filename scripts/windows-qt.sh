#!/usr/bin/env bash
# Builds Qt for Windows once: qtbase from Debian's own source package of the Qt the Linux game
# uses, cross-built with MinGW-w64 as a static release with only what the game needs, Debian's
# host tools (moc, uic, rcc) serving it. The result goes to a cache folder named after the Qt
# version and the options, outside the checkout; when that folder is complete it is reused. Once
# a build succeeds, the work folders and the other Qt for Windows folders in the cache are removed,
# except those another run is using (scripts/qt-cache.sh).
# Prints the folder's path on its last line. Needs the packages scripts/windows.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/qt-cache.sh

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_static_runtime=ON -DFEATURE_icu=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
  -DINPUT_opengl=no -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_tabletevent=OFF
  # the bundled image and text libraries: the offscreen platform of the tests draws with FreeType
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_harfbuzz=ON
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
)
# What the game and its tests link: Core, Gui, Widgets and Test with the libraries Qt carries for
# them, the entry point of a Windows program, Windows' own platform for the game, the offscreen
# one for the tests, and the Windows style the game's widgets are drawn in.
targets=(src/3rdparty/{freetype,harfbuzz-ng,libpng,pcre2,zlib} src/{corelib,gui,widgets,testlib}
  src/entrypoint src/plugins/platforms/{windows,offscreen} src/plugins/styles/windowsvista)
tag=$(printf '%s\n' "${options[@]}" "${targets[@]}" "$(cat cmake/mingw-w64.cmake)" |
  sha256sum | cut -c1-10)
cache=${TRITONIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tritonia}
prefix=$cache/qt-${qt_version%%+*}-win64-mingw-static-$tag
qt_cache_take "Qt for Windows" "$prefix" "$cache/.qt-build.lock"

work=$cache/qt-${qt_version%%+*}-win64-build-$tag
rm -rf "$work" "$prefix"
mkdir -p "$work"
qt_fetch_source "$work" "$qt_version"
toolchain=$PWD/cmake/mingw-w64.cmake
cmake -S "$work/qtbase" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ "${options[@]}" >&2
qt_build_and_install "$work/build" "${targets[@]}"
rm -rf "$work"
touch "$prefix/.complete"
qt_cache_clean "$prefix" "$cache"/qt-*-win64-mingw-static-* "$cache"/qt-*-win64-build-*
echo "$prefix"
