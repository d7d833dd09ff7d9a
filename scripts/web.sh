#!/usr/bin/env bash
# Makes the game for the browser: installs what is missing (Debian's Emscripten, and Chromium for
# the tests), builds Qt for WebAssembly once into a cache folder (scripts/web-qt.sh) and builds the
# game into build-web/site/: a page, its JavaScript and its WebAssembly, with the fonts and
# pictures inside. Any static web server serves that folder.
#   --serve    also serves it on http://localhost:8080/ (TRITONIA_PORT for another port)
#   --test     also runs the browser checks in headless Chromium (tests/web/browser_test.py),
#              the project's own test classes among them, built for the browser
#   --install  only installs what is missing (the packages and the deb-src line), and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
case "$mode" in
  --serve | --test | --install | "") ;;
  *) echo "usage: bash scripts/web.sh [--serve | --test | --install]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh emscripten chromium chromium-driver python3-selenium python3-pil \
  python3-numpy dpkg-dev librsvg2-bin python3-fonttools python3-brotli
# Qt's source comes from the very archive the Linux Qt came from (scripts/apt-source.sh).
bash scripts/apt-source.sh
[ "$mode" = "--install" ] && exit 0

# Qt for the browser, held (a shared lock on its folder) until this script ends, so that another
# run's cleaning of the cache keeps it.
source scripts/qt-cache.sh
qt_cache_use scripts/web-qt.sh

source scripts/web-env.sh
dir=build-web
# A build made with another Qt (an older cache folder), or whose Qt was never found, starts
# again: its toolchain is that Qt's.
if [ -f "$dir/CMakeCache.txt" ] &&
  ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$dir/CMakeCache.txt"; then
  rm -rf "$dir"
fi
"$qt/bin/qt-cmake" -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRITONIA_TESTS=ON \
  -DQT_HOST_PATH=/usr -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo
cmake --build "$dir"
ls -l "$dir"/site

if [ "$mode" = "--test" ]; then
  # The Linux game's own save code, which reads and writes again the games saved in the
  # browser (tools/resave), from the Linux build the test command makes.
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRITONIA_TESTS=ON >/dev/null
  cmake --build build --target resave
  # The project's test classes built for the browser (tests/), which the checks run there.
  cmake --build "$dir" --target test_web
  # Debian's Python, which has Debian's Selenium.
  TRITONIA_LINUX_BUILD=$PWD/build /usr/bin/python3 tests/web/browser_test.py "$dir" \
    "$dir/screenshots"
fi

if [ "$mode" = "--serve" ]; then
  port=${TRITONIA_PORT:-8080}
  echo "Tritonia: http://localhost:$port/ (Ctrl+C stops the server)"
  # Python's own server, which sends .wasm as application/wasm.
  exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dir/site"
fi
