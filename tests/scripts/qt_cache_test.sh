#!/usr/bin/env bash
# The Qt caches of scripts/windows-qt.sh and scripts/web-qt.sh, in a temporary cache folder
# (TRITONIA_CACHE): each script runs as it is, with stand-ins for the long steps (apt-get source,
# dpkg-source, cmake, emcc, patch) that do nothing but make the folders those steps make, so a
# build takes a moment and can be told to fail.
#   - a failed build removes nothing and leaves its work folder;
#   - a build that succeeds then removes the work folders and the folders of other versions and
#     options of its own kind, keeps the one another run holds (qt_cache_hold), the other kind's
#     folders and everything else in the cache;
#   - a complete folder is reused and the script prints it.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
top=$(mktemp -d)
holder=""
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null || true; rm -rf "$top"' EXIT
failures=0
fail() { echo "FAIL $*" >&2; failures=$((failures + 1)); }

# The stand-ins, first on PATH. cmake configures by remembering the install prefix, builds (or
# fails when FAIL_BUILD is set), and installs by making the prefix.
bin=$top/bin
mkdir -p "$bin"
cat >"$bin/apt-get" <<'EOF'
#!/usr/bin/env bash
[ "${1:-}" = source ] || exec /usr/bin/apt-get "$@"
touch qt6-base_1.dsc
EOF
# The unpacked source holds the browser's own fonts, which web-qt.sh cuts for real.
cat >"$bin/dpkg-source" <<'EOF'
#!/usr/bin/env bash
mkdir -p "${!#}/src/3rdparty/wasm"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "${!#}/src/3rdparty/wasm/"
EOF
cat >"$bin/cmake" <<'EOF'
#!/usr/bin/env bash
echo "$*" >>"$CMAKE_CALLS"
case "$1" in
  -S)
    build=$4
    mkdir -p "$build"
    for a in "$@"; do
      case $a in -DCMAKE_INSTALL_PREFIX=*) echo "${a#*=}" >"$build/prefix" ;; esac
    done ;;
  --build) [ -z "${FAIL_BUILD:-}" ] || { echo "cmake: build failed" >&2; exit 1; } ;;
  *) mkdir -p "$(cat prefix)/lib" ;;
esac
EOF
printf '#!/bin/sh\necho "emcc (Emscripten) 3.1.6"\n' >"$bin/emcc"
printf '#!/bin/sh\nexit 0\n' >"$bin/patch"
chmod +x "$bin"/*
export PATH=$bin:$PATH
export TRITONIA_CACHE=$top/cache CMAKE_CALLS=$top/cmake.calls
cache=$TRITONIA_CACHE
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
version=${version%%+*}

# Folders of an earlier life of the cache: NAME [complete].
folder() {
  mkdir -p "$cache/$1/lib"
  [ -z "${2:-}" ] || touch "$cache/$1/.complete"
}

# Kind: script, the complete folders' name, the work folders' name; the other kind's names.
while read -r script static work other_static other_work; do
  rm -rf "$cache"
  folder "qt-6.4.1-$static-0123456789" complete     # an older Qt version
  folder "qt-$version-$static-aaaaaaaaaa" complete  # other options
  folder "qt-$version-$static-bbbbbbbbbb"           # a build that never completed
  folder "qt-$version-$work-cccccccccc"             # a failed build's work folder
  folder "qt-$version-$static-dddddddddd" complete  # in use by another run
  folder "qt-$version-$other_static-eeeeeeeeee" complete
  folder "qt-$version-$other_work-ffffffffff"
  folder emsdk-debian
  folder something-else
  ready=$top/held
  rm -f "$ready"
  (
    source "$repo/scripts/qt-cache.sh"
    qt_cache_hold "$cache/qt-$version-$static-dddddddddd" && touch "$ready"
    exec sleep 60 # the fd 8 lock stays with sleep
  ) &
  holder=$!
  for ((i = 0; i < 100; i++)); do [ -e "$ready" ] && break; sleep 0.05; done
  [ -e "$ready" ] || fail "$script: the other run could not hold its folder"
  before=$(cd "$cache" && find . -maxdepth 1 -mindepth 1 | sort)

  # A failed build: nothing of the earlier folders goes, and its own work folder stays.
  if FAIL_BUILD=1 bash "$repo/scripts/$script" >"$top/failed.log" 2>&1; then
    fail "$script: the failed build exited with 0"
  fi
  after=$(cd "$cache" && find . -maxdepth 1 -mindepth 1 | sort)
  gone=$(comm -23 <(echo "$before") <(echo "$after"))
  new=$(comm -13 <(echo "$before") <(echo "$after") | grep -v '^\./\.qt-.*build\.lock$' || true)
  [ -z "$gone" ] || fail "$script: a failed build removed"$'\n'"$gone"
  [[ $new == "./qt-$version-$work-"?????????? ]] ||
    fail "$script: a failed build left"$'\n'"$new"$'\n'"instead of its own work folder"

  # A build that succeeds.
  out=$(bash "$repo/scripts/$script" 2>"$top/built.log" | tail -n 1) ||
    { fail "$script: the build failed"; cat "$top/built.log" >&2; }
  [ -f "$out/.complete" ] || fail "$script: printed '$out', which is not a complete folder"
  left=$(cd "$cache" && find . -maxdepth 1 -mindepth 1 | sort)
  want=$(printf '%s\n' "./qt-$version-$static-dddddddddd" "./${out##*/}" \
    "./qt-$version-$other_static-eeeeeeeeee" "./qt-$version-$other_work-ffffffffff" \
    ./emsdk-debian ./something-else ./.qt-build.lock ./.qt-web-build.lock |
    grep -v "^\./$" | sort -u)
  left=$(grep -v '^\./\.qt-.*build\.lock$' <<<"$left" || true)
  want=$(grep -v '^\./\.qt-.*build\.lock$' <<<"$want" || true)
  if [ "$left" != "$want" ]; then
    fail "$script: after a successful build the cache holds"$'\n'"$left"$'\n'"instead of"$'\n'"$want"
    cat "$top/built.log" >&2
  fi
  grep -q "kept .*dddddddddd, which another run is using" "$top/built.log" ||
    fail "$script: the build did not say it kept the folder in use"
  kill "$holder"
  wait "$holder" 2>/dev/null || true
  holder=""

  # Reused when complete, and printed.
  rm -f "$CMAKE_CALLS"
  again=$(bash "$repo/scripts/$script" 2>"$top/reused.log" | tail -n 1)
  [ "$again" = "$out" ] || fail "$script: a second run printed '$again', not '$out'"
  [ ! -e "$CMAKE_CALLS" ] || fail "$script: a second run built again"
  [ "$failures" -ne 0 ] || echo "ok   $script" >&2
done <<'EOF'
windows-qt.sh win64-mingw-static win64-build wasm-static wasm-build
web-qt.sh wasm-static wasm-build win64-mingw-static win64-build
EOF

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "Qt caches: all cases passed" >&2
