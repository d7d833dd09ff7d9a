#!/usr/bin/env bash
# Builds Qt for Windows once: qtbase from Debian's own source package of the Qt the Linux game
# uses, cross-built with MinGW-w64 as a static release with only what the game needs, Debian's
# host tools (moc, uic, rcc) serving it. The result goes to a cache folder named after the Qt
# version and the options, outside the checkout; when that folder is complete it is reused.
# Prints the folder's path on its last line. Needs the packages scripts/windows.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."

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
tag=$(printf '%s\n' "${options[@]}" "$(cat cmake/mingw-w64.cmake)" | sha256sum | cut -c1-10)
cache=${TRITONIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tritonia}
prefix=$cache/qt-${qt_version%%+*}-win64-mingw-static-$tag
# One build at a time: a second run waits for the first and then takes its result, a failure
# included (the first one's output tells why).
mkdir -p "$cache"
exec 9>"$cache/.qt-build.lock"
if ! flock -n 9; then
  echo "Waiting for the Qt for Windows build already under way..." >&2
  flock 9
  if [ ! -f "$prefix/.complete" ]; then
    echo "The Qt for Windows build this one waited for did not finish." >&2
    exit 1
  fi
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/qt-${qt_version%%+*}-win64-build-$tag
rm -rf "$work" "$prefix"
mkdir -p "$work"
(
  cd "$work"
  apt-get source -q --download-only "qt6-base=$qt_version" >&2
  dpkg-source -q -x qt6-base_*.dsc qtbase >&2
)
toolchain=$PWD/cmake/mingw-w64.cmake
cmake -S "$work/qtbase" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ "${options[@]}" >&2
cmake --build "$work/build" >&2
cmake --install "$work/build" >&2
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
