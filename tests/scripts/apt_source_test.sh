#!/usr/bin/env bash
# scripts/apt-source.sh on machines that have other software, each an apt folder of its own in a
# temporary folder (APT_CONFIG), the machine's own apt untouched:
#   - Debian's deb822 debian.sources beside Docker's and Google Chrome's .list files, a one-line
#     sources.list beside the same, and a Debian mirror that is not the machine's (a local copy
#     of its archive's signed release, its packages and its sources): the entry Qt is installed
#     from is the one copied, and apt-get source finds Qt's source through it;
#   - --remove takes out exactly that file, and apt finds no source again;
#   - a run stopped by Ctrl+C or a kill while its entry is being checked leaves no entry.
# Docker's and Chrome's repositories are local folders with their release files, so the only
# network used is Debian's archive the machine's apt already uses; every layout shares one list
# folder, started from the machine's, so apt fetches only what changed.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
script=$repo/scripts/apt-source.sh
top=$(mktemp -d)
[ -n "${KEEP_TEST_FOLDER:-}" ] || trap 'rm -rf "$top"' EXIT
chmod 755 "$top"   # apt reads the local repositories as its own user
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
arch=$(dpkg --print-architecture)
failures=0
fail() { echo "FAIL $*" >&2; failures=$((failures + 1)); }

# The machine's Debian mirror, as the release files apt has fetched name their origin.
mirror=$(apt-get indextargets --format '$(SITE)' "Identifier: Packages" "Origin: Debian" \
  "Release: $codename" | head -n 1)
[ -n "$mirror" ] || { echo "FAIL: this machine's apt has no Debian $codename archive" >&2; exit 1; }
security=$(apt-get indextargets --format '$(SITE)' "Identifier: Packages" "Origin: Debian" \
  "Release: $codename-security" | head -n 1)
mkdir -p "$top/lists/partial"
find /var/lib/apt/lists -maxdepth 1 -type f -name '*_*' -exec cp -t "$top/lists" {} +

# A third-party repository in a local folder: NAME SUITE COMPONENT ORIGIN PACKAGE, with that one
# package in its index.
repository() {
  local dir=$top/repos/$1 index
  index=$dir/dists/$2/$3/binary-$arch/Packages
  mkdir -p "${index%/*}"
  printf 'Package: %s\nVersion: 1.0-1\nArchitecture: %s\nMaintainer: %s\nFilename: pool/%s_1.0-1_%s.deb\nSize: 1\nSHA256: %s\nDescription: %s\n' \
    "$5" "$arch" "$4" "$5" "$arch" "$(printf x | sha256sum | cut -d' ' -f1)" "$5" >"$index"
  printf 'Origin: %s\nLabel: %s\nSuite: %s\nCodename: %s\nDate: %s\nArchitectures: %s\nComponents: %s\nSHA256:\n %s %s %s/binary-%s/Packages\n' \
    "$4" "$4" "$2" "$2" "$(LC_ALL=C date -u -R)" "$arch" "$3" "$(sha256sum <"$index" | cut -d' ' -f1)" \
    "$(stat -c %s "$index")" "$3" "$arch" >"$dir/dists/$2/Release"
}
repository docker "$codename" stable Docker docker-ce
repository chrome stable main "Google LLC" google-chrome-stable
third_party() {   # the two .list files of a machine with Docker and Chrome, in folder $1
  printf 'deb [arch=%s trusted=yes] file:%s %s stable\n' "$arch" "$top/repos/docker" "$codename" \
    >"$1/docker.list"
  printf '### THIS FILE IS AUTOMATICALLY CONFIGURED ###\ndeb [arch=%s trusted=yes] file:%s/ stable main\n' \
    "$arch" "$top/repos/chrome" >"$1/google-chrome.list"
}

# An apt folder of its own for layout $1, with the machine's keys and settings, and the settings
# $2 read after those; APT_CONFIG points apt (and the script) at it.
layout() {
  local dir=$top/$1
  mkdir -p "$dir/etc/sources.list.d" "$dir/etc/preferences.d" "$dir/etc/apt.conf.d" \
    "$dir/cache/archives/partial"
  ln -s /etc/apt/trusted.gpg.d "$dir/etc/trusted.gpg.d"
  find /etc/apt/apt.conf.d -maxdepth 1 -type f -exec ln -s -t "$dir/etc/apt.conf.d" {} +
  [ -z "${2:-}" ] || printf '%s\n' "$2" >"$dir/etc/apt.conf.d/zz-tritonia-test"
  printf 'Dir::Etc "%s";\nDir::State::Lists "%s";\nDir::Cache "%s";\nAPT::Get::List-Cleanup "false";\n' \
    "$dir/etc" "$top/lists" "$dir/cache" >"$dir/apt.conf"
  export APT_CONFIG=$dir/apt.conf
  third_party "$dir/etc/sources.list.d"
}
snapshot() { (cd "$top/$1/etc" && find . -name '*.list' -o -name '*.sources' | sort | xargs cat); }
finds_source() { apt-get source -q --print-uris qt6-base 2>/dev/null | grep -F "'$1/pool/main/q/qt6-base/" | grep -q '\.dsc'"'"; }

# Layout $1, whose Debian archive is at $2: the script adds $3 (file name, then the entry without
# its comment), apt finds Qt's source there, and --remove leaves the layout as it was.
check_layout() {
  local name=$1 site=$2 expected=$3 file before written failed=$failures
  local parts=$top/$name/etc/sources.list.d
  file=$parts/${expected%%$'\n'*}
  before=$(snapshot "$name")
  if ! apt-get update -q >"$top/$name/update.log" 2>&1 || grep -q '^E:' "$top/$name/update.log"; then
    fail "$name: apt cannot read the prepared layout"; cat "$top/$name/update.log" >&2; return
  fi
  finds_source "$site" && { fail "$name: Qt's source was found before anything was added"; return; }
  if ! bash "$script" >"$top/$name/add.log" 2>&1; then
    fail "$name: scripts/apt-source.sh failed"; cat "$top/$name/add.log" >&2
  fi
  written=$(grep -hv '^#' "$parts"/tritonia-src.* 2>/dev/null || true)
  if [ ! -f "$file" ] || [ "$written" != "${expected#*$'\n'}" ]; then
    fail "$name: expected ${file##*/} with"$'\n'"${expected#*$'\n'}"$'\n'"found:"
    grep -H . "$parts"/tritonia-src.* >&2 || echo "(no entry)" >&2
  fi
  finds_source "$site" || fail "$name: apt-get source --print-uris qt6-base finds no source under $site"
  bash "$script" --remove >"$top/$name/remove.log" 2>&1 || { fail "$name: --remove failed"; cat "$top/$name/remove.log" >&2; }
  [ "$(snapshot "$name")" = "$before" ] || fail "$name: --remove did not leave the sources as they were"
  ! finds_source "$site" || fail "$name: Qt's source is still found after --remove"
  [ "$failures" -ne "$failed" ] || echo "ok   $name" >&2
}

# Debian's container image: security first (when the machine has it), then the release with its
# updates, Signed-By.
layout deb822
{
  [ -z "$security" ] ||
    printf 'Types: deb\nURIs: %s\nSuites: %s-security\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n' \
      "$security" "$codename"
  printf '# the release and its updates\nTypes: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirror" "$codename" "$codename"
} >"$top/deb822/etc/sources.list.d/debian.sources"
check_layout deb822 "$mirror" "tritonia-src.sources
Types: deb-src
URIs: $mirror
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"

layout one-line
printf 'deb %s %s main\ndeb %s %s-updates main\n' "$mirror" "$codename" "$mirror" "$codename" \
  >"$top/one-line/etc/sources.list"
check_layout one-line "$mirror" "tritonia-src.list
deb-src $mirror $codename main"

# Another mirror: the release file exactly as Debian signed it, and its indexes unpacked (apt
# is told to take them uncompressed, after the machine's own settings), from the lists the
# layouts above fetched.
local_mirror=file:$top/mirror/debian
dists=$top/mirror/debian/dists/$codename
mkdir -p "$dists/main/binary-$arch" "$dists/main/source"
unpack() {   # apt's list file (maybe compressed) of index $1 into $2
  local f
  f=$(apt-get indextargets --format '$(FILENAME)' "Identifier: $1" "Site: $mirror" \
    "Release: $codename" "Component: main" | head -n 1)
  for f in "$f" "$f".*; do [ -f "$f" ] && break; done
  /usr/lib/apt/apt-helper cat-file "$f" >"$2"
  echo "$f"
}
export APT_CONFIG=$top/deb822/apt.conf
bash "$script" >/dev/null 2>&1   # the deb822 layout's deb-src entry, for the Sources list
packages=$(unpack Packages "$dists/main/binary-$arch/Packages")
unpack Sources "$dists/main/source/Sources" >/dev/null
cp "${packages%_main_binary-*}_InRelease" "$dists/InRelease"
bash "$script" --remove >/dev/null 2>&1
# The mirror holds Packages and Sources only: apt is told not to fetch the other indexes it knows
# (translations, AppStream data), which a fresh machine asks for.
others=$(apt-config dump | sed -n 's/^Acquire::IndexTargets::\(deb[^:]*::[^:]*\)::MetaKey .*/\1/p' |
  sort -u | grep -vx 'deb::Packages\|deb-src::Sources' |
  sed 's/.*/Acquire::IndexTargets::&::DefaultEnabled "false";/' || true)
layout other-mirror "Acquire::GzipIndexes \"false\";
Acquire::Languages \"none\";
Acquire::IndexTargets::deb::Packages::CompressionTypes \"uncompressed\";
Acquire::IndexTargets::deb-src::Sources::CompressionTypes \"uncompressed\";
$others"
printf '# a mirror of our own\ndeb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] %s %s main\n' \
  "$local_mirror" "$codename" >"$top/other-mirror/etc/sources.list"
check_layout other-mirror "$local_mirror" "tritonia-src.list
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $local_mirror $codename main"

# Stopped while the new entry is checked: apt-get update hangs (a stand-in for a slow mirror)
# until the run is stopped the way Ctrl+C or CI's kill stop it, a signal to its process group.
mkdir -p "$top/bin"
cat >"$top/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
if [ "${1:-}" = update ] && [ -n "${HANG:-}" ] && [ ! -e "$HANG" ]; then touch "$HANG"; exec sleep 120; fi
exec /usr/bin/apt-get "$@"
EOF
chmod +x "$top/bin/apt-get"
export APT_CONFIG=$top/deb822/apt.conf
parts=$top/deb822/etc/sources.list.d
before=$(snapshot deb822)
for signal in INT TERM; do
  hang=$top/hang-$signal
  set -m
  HANG=$hang PATH=$top/bin:$PATH bash "$script" >"$top/kill-$signal.log" 2>&1 &
  pid=$!
  set +m
  for ((i = 0; i < 300; i++)); do [ -e "$hang" ] && break; sleep 0.1; done
  if [ ! -e "$hang" ]; then
    fail "$signal: the run never reached its check"; cat "$top/kill-$signal.log" >&2
    kill -KILL -- -"$pid" 2>/dev/null || true
    wait "$pid" || true
    continue
  elif [ ! -f "$parts/tritonia-src.sources" ]; then
    fail "$signal: no entry was written before the check"
  fi
  kill -"$signal" -- -"$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -ne 0 ] || fail "$signal: the stopped run exited with 0"
  if [ "$(snapshot deb822)" != "$before" ]; then
    fail "$signal: the stopped run left its entry:"; grep -H . "$parts"/tritonia-src.* >&2 || true
    cat "$top/kill-$signal.log" >&2
    rm -f "$parts"/tritonia-src.*
  else
    echo "ok   stopped by SIG$signal: no entry left" >&2
  fi
done

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "apt-source.sh: all layouts passed" >&2
