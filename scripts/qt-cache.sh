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

# After a build of one kind succeeded, removes what earlier runs left of that kind in the cache:
# the work folders of builds that failed, and the complete folders of other Qt versions and
# options (each hundreds of MB). It runs while the kind's lock is held, so no build of the kind is
# under way; a folder another run is building with (qt_cache_hold) is kept, and said so.
qt_cache_clean() {   # PREFIX FOLDER...: the folder just built, then the kind's folders
  local keep=$1 dir status
  shift
  for dir in "$@"; do
    if [ ! -d "$dir" ] || [ "$dir" = "$keep" ]; then continue; fi
    status=0
    flock -n -E 75 -x "$dir" rm -rf "$dir" || status=$?
    case $status in
      0) echo "Qt cache: removed $dir" >&2 ;;
      75) echo "Qt cache: kept $dir, which another run is using" >&2 ;;
      *) echo "Qt cache: could not remove $dir" >&2 ;;
    esac
  done
}

# Holds a complete Qt folder for as long as the calling shell runs (a shared lock on it, file
# descriptor 8), so that no other run's cleaning removes it meanwhile; 1 if it is not complete
# (removed, say, before the lock was taken).
qt_cache_hold() {   # PREFIX
  [ -d "$1" ] && exec 8<"$1" && flock -s 8 && [ -f "$1/.complete" ] && return 0
  exec 8<&-
  return 1
}

# Runs a Qt build script (which prints the complete folder on its last line) and holds its
# result: sets qt to the folder. A folder removed between the build and the hold is built again.
qt_cache_use() {   # SCRIPT
  local _
  for _ in 1 2 3; do
    qt=$(bash "$1" | tail -n 1)
    qt_cache_hold "$qt" && return 0
  done
  echo "Qt: $qt was removed each time before this run could use it" >&2
  exit 1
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
