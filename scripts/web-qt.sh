#!/usr/bin/env bash
# Builds Qt for the browser once: qtbase from Debian's own source package of the Qt the Linux
# game uses, built with Debian's Emscripten as a static, single-threaded WebAssembly release with
# only what the game needs, Debian's host tools (moc, uic, rcc) serving it, and with one change of
# ours (packaging/web/qt-nested-modal-loops.patch: a modal window opened inside another keeps
# its own loop). The result goes to a cache folder named after the Qt version and the options,
# outside the checkout; when that folder is complete it is reused. Prints the folder's path on its
# last line. Needs the packages scripts/web.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web-env.sh

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_thread=OFF -DFEATURE_icu=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  # the browser's platform draws through WebGL: OpenGL stays on
  -DFEATURE_opengl=ON
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_harfbuzz=ON
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
)
tag=$(printf '%s\n' "${options[@]}" "$(emcc --version | head -n 1)" \
  "$(cat packaging/web/qt-nested-modal-loops.patch)" | sha256sum | cut -c1-10)
cache=${TRITONIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tritonia}
prefix=$cache/qt-${qt_version%%+*}-wasm-static-$tag
# One build at a time: a second run waits for the first and then takes its result, a failure
# included (the first one's output tells why).
mkdir -p "$cache"
exec 9>"$cache/.qt-web-build.lock"
if ! flock -n 9; then
  echo "Waiting for the Qt for WebAssembly build already under way..." >&2
  flock 9
  if [ ! -f "$prefix/.complete" ]; then
    echo "The Qt for WebAssembly build this one waited for did not finish." >&2
    exit 1
  fi
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/qt-${qt_version%%+*}-wasm-build-$tag
rm -rf "$work" "$prefix"
mkdir -p "$work"
patch=$PWD/packaging/web/qt-nested-modal-loops.patch
(
  cd "$work"
  apt-get source -q --download-only "qt6-base=$qt_version" >&2
  dpkg-source -q -x qt6-base_*.dsc qtbase >&2
  patch -d qtbase -p1 --forward <"$patch" >&2
)
cmake -S "$work/qtbase" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
  -DEMSCRIPTEN_ROOT_PATH=/usr/share/emscripten \
  -DQT_HOST_PATH=/usr -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
  "${options[@]}" >&2
cmake --build "$work/build" >&2
cmake --install "$work/build" >&2
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
