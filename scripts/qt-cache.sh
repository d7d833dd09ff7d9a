# Sourced by scripts/windows-qt.sh and scripts/web-qt.sh: what both Qt builds share. Each builds
# qtbase from Debian's own source package once into a cache folder named after the Qt version and
# the options, outside the checkout, and reuses it when it is complete; and each builds only the
# Qt targets the game and its tests link, not the whole of qtbase, and installs just those.

# Takes the cache's lock for one kind of Qt build ($1: what it is called, $2: the prefix folder).
# A second run waits for the first and then takes its result, a failure included (the first
# one's output tells why). Exits printing the prefix when a complete build is already there.
qt_cache_take() {   # WHAT PREFIX LOCK
  local what=$1 prefix=$2 lock=$3
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$lock"
  if ! flock -n 9; then
    echo "Waiting for the $what build already under way..." >&2
    flock 9
    if [ ! -f "$prefix/.complete" ]; then
      echo "The $what build this one waited for did not finish." >&2
      exit 1
    fi
  fi
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
  fi
}

# Fetches Debian's qt6-base source of this version into WORK/qtbase.
qt_fetch_source() {   # WORK VERSION
  (
    cd "$1"
    apt-get source -q --download-only "qt6-base=$2" >&2
    dpkg-source -q -x qt6-base_*.dsc qtbase >&2
  )
}

# Builds the named folders of qtbase's build (each with every target it holds, and what those are
# made of), then installs those folders and what the folders above them install of their own
# (Qt's package files): the rest of qtbase is neither built nor installed.
qt_build_and_install() {   # BUILD FOLDER...
  local build=$1 folder above targets=()
  shift
  for folder in "$@"; do targets+=("$folder/all"); done
  cmake --build "$build" --target "${targets[@]}" >&2
  install_folder() {   # FOLDER [LOCAL_ONLY]
    (cd "$build" && cmake ${2:+-DCMAKE_INSTALL_LOCAL_ONLY=ON} -P "$1/cmake_install.cmake" >/dev/null)
  }
  declare -A done_above=()
  for folder in "$@"; do
    above=$folder
    while [ "$above" != . ]; do
      above=$(dirname "$above")
      [ -n "${done_above[$above]:-}" ] && continue
      done_above[$above]=1
      install_folder "$above" local
    done
    install_folder "$folder"
  done
  echo "Qt: built and installed ${*}" >&2
}
