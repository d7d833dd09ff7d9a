#!/usr/bin/env bash
# Lets apt fetch Qt's source package (qt6-base) from the archive this machine already installs
# Qt from, for the Windows and browser builds' Qt. When `apt-get source --print-uris qt6-base`
# finds nothing, it asks apt which entry of its sources qt6-base-dev comes from (the installed
# version, else the one apt would install) and adds a copy of that one entry as a deb-src entry,
# in the very form the machine describes it in, with the same options:
#   - a one-line `deb [options] URI bookworm main` gets a `deb-src [options] URI bookworm main`,
#     in sources.list.d/tritonia-src.list;
#   - a deb822 stanza (Debian's container images: debian.sources with Signed-By) gets a copy of
#     itself with `Types: deb-src`, in sources.list.d/tritonia-src.sources, so that apt sees no
#     conflicting Signed-By for the same archive.
# Other repositories (Docker's, Google's, NodeSource's) are never copied: apt installs no Qt
# from them. What it adds it checks at once with `apt-get update`; when that fails, or the source
# is still not found, or the run is interrupted before the check is done, it takes the entry out
# again, so apt is left as it was, and says what went wrong. A checked entry stays, for the next
# build; `--remove` takes it out.
#   bash scripts/apt-source.sh           adds what is missing (with sudo if the sources are not
#                                        writable)
#   bash scripts/apt-source.sh --remove  removes the file it added, and nothing else
#   bash scripts/apt-source.sh --check   tries both layouts in temporary folders of their own,
#                                        leaving the machine's apt untouched
# apt's own configuration says where the sources are: APT_CONFIG (a file setting Dir::Etc, say)
# points this script at another apt folder, as the check and the tests do.
set -euo pipefail

sudo=()
names=(tritonia-src.list tritonia-src.sources)   # the only files this script writes
pending=""       # an entry written but not yet checked: taken out again if the run stops
top=""           # the check's temporary folder
header="# Added by Tritonia (scripts/apt-source.sh) for Qt's source; 'bash scripts/apt-source.sh --remove' removes it."

parts_dir() { apt-config shell d Dir::Etc::sourceparts/d | sed -n "s/^d='\(.*\)\/'$/\1/p"; }

# The installed qt6-base-dev and where apt takes it from, as `apt-cache policy` names it:
# "VERSION SITE RELEASE/COMPONENT"; the one apt would install when no archive has the installed
# one (or none is installed).
qt_origin() {
  local version
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
  apt-cache policy qt6-base-dev 2>/dev/null | awk -v v="$version" '
    /^  Candidate:/ { c = $2 }
    /^  Version table:/ { table = 1; next }
    !table { next }
    /^        / {
      if ($2 !~ /^\//) {
        if (cur == v && installed == "") installed = cur " " $2 " " $3
        if (cur == c && candidate == "") candidate = cur " " $2 " " $3
      }
      next
    }
    { cur = ($1 == "***") ? $2 : $1 }
    END {
      if (installed == "") installed = candidate
      if (installed != "") print installed
      exit installed == ""
    }'
}

# The entry apt installs qt6-base-dev from, as a deb-src entry in its own form: prints the file
# name to write it to on the first line and the entry after it.
source_entry() {
  local version site where release component entry file number
  read -r version site where < <(qt_origin) || {
    echo "apt: apt knows no qt6-base-dev in its sources, so no entry to add Qt's source beside" >&2
    return 1
  }
  release=${where%%/*} component=${where#*/}
  entry=$(apt-get indextargets --format '$(SOURCESENTRY)' "Target-Of: deb" "Site: $site" \
    "Release: $release" "Component: $component" | head -n 1)
  file=${entry%:*} number=${entry##*:}
  if [ -z "$entry" ] || [ ! -f "$file" ]; then
    echo "apt: apt names no sources entry for $site $where, where qt6-base-dev $version comes from" >&2
    return 1
  fi
  case $file in
    *.sources)
      # stanza NUMBER, counted as apt counts them: paragraphs with more than comments
      awk -v n="$number" -v site="$site" -v header="$header" '
        function flush() {
          if (text != "" && ++count == n) {
            if (index(uris, site) == 0) exit 1
            printf "%s\n%s", header, text; found = 1; exit
          }
          text = ""; uris = ""
        }
        /^[ \t]*$/ { flush(); next }
        /^#/ { next }
        /^Types:/ { text = text "Types: deb-src\n"; next }
        /^URIs:/ { uris = $0 }
        { text = text $0 "\n" }
        END { if (!found) flush(); exit !found }' "$file" >"$tmp_entry" || {
        echo "apt: stanza $number of $file is not the one apt names for $site $where" >&2
        return 1
      }
      echo "tritonia-src.sources" ;;
    *)
      # line NUMBER: deb [options] URI suite components...
      awk -v n="$number" -v site="$site" -v header="$header" '
        NR == n && $1 == "deb" && index($0, site) {
          sub(/^[ \t]*deb[ \t]+/, "deb-src "); print header; print; found = 1 }
        END { exit !found }' "$file" >"$tmp_entry" || {
        echo "apt: line $number of $file is not the deb entry apt names for $site $where" >&2
        return 1
      }
      echo "tritonia-src.list" ;;
  esac
  echo "apt: Qt comes from $site $where ($file, entry $number)" >&2
  cat "$tmp_entry"
}

has_source() {
  local version
  version=$(qt_origin | cut -d' ' -f1) || true
  apt-get source -q --print-uris "qt6-base${version:+=$version}" >/dev/null 2>&1
}

# Takes an entry not yet checked out again (on an error, Ctrl+C or a kill), and the check's
# temporary folder.
finish() {
  local status=$?
  trap - EXIT INT TERM HUP
  if [ -n "$pending" ]; then
    echo "apt: stopped before the new entry was checked; taking $pending out again" >&2
    "${sudo[@]}" rm -f "$pending"
    pending=""
    # the lists its update may have fetched go with the next update; a short one now
    timeout 60 "${sudo[@]}" apt-get update -q >/dev/null 2>&1 || true
  fi
  [ -z "$top" ] || rm -rf "$top"
  exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Adds the entry to the apt configuration when the source is missing; 1 when it could not.
add_source() {
  local parts entry name log
  has_source && return 0
  parts=$(parts_dir)
  [ -w "$parts" ] || sudo=(sudo env "APT_CONFIG=${APT_CONFIG:-}")
  tmp_entry=$(mktemp)
  if ! entry=$(source_entry); then
    rm -f "$tmp_entry"
    return 1
  fi
  rm -f "$tmp_entry"
  name=$parts/${entry%%$'\n'*}
  entry=${entry#*$'\n'}
  echo "apt: adding Qt's source to $name:" >&2
  printf '%s\n' "$entry" | sed 's/^/  /' >&2
  pending=$name
  printf '%s\n' "$entry" | "${sudo[@]}" tee "$name" >/dev/null
  log=$(mktemp)
  if "${sudo[@]}" apt-get update -q >"$log" 2>&1 && ! grep -q '^E:' "$log" && has_source; then
    pending=""
    rm -f "$log"
    echo "apt: $name stays for the next build; 'bash scripts/apt-source.sh --remove' removes it" >&2
    return 0
  fi
  echo "apt: with the new entry, apt could not read its sources or find Qt's source; taking it out again:" >&2
  grep -E '^(E|W):' "$log" >&2 || tail -n 5 "$log" >&2
  rm -f "$log"
  "${sudo[@]}" rm -f "$name"
  pending=""
  "${sudo[@]}" apt-get update -q >/dev/null 2>&1 || true
  return 1
}

# Removes what add_source writes (those two file names only) and lets apt forget their lists.
remove_source() {
  local parts name found=0
  parts=$(parts_dir)
  [ -w "$parts" ] || sudo=(sudo env "APT_CONFIG=${APT_CONFIG:-}")
  for name in "${names[@]}"; do
    [ -e "$parts/$name" ] || continue
    echo "apt: removing $parts/$name" >&2
    "${sudo[@]}" rm -f "$parts/$name"
    found=1
  done
  if [ "$found" = 0 ]; then
    echo "apt: nothing to remove: neither ${names[*]} is in $parts" >&2
    return 0
  fi
  "${sudo[@]}" apt-get update -q >/dev/null
}

check() {
  local uri codename layout etc ok=0
  top=$(mktemp -d)
  chmod 755 "$top"
  # the mirror this machine takes Qt from, so the check goes where apt may go
  uri=$(qt_origin | cut -d' ' -f2) || true
  uri=${uri:-http://deb.debian.org/debian}
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  for layout in one-line deb822; do
    etc=$top/$layout/etc
    mkdir -p "$etc/sources.list.d" "$etc/preferences.d" "$top/$layout/state/lists/partial" \
      "$top/$layout/cache/archives/partial"
    # the machine's keys and settings (a proxy, say), read-only through links
    for d in trusted.gpg.d apt.conf.d; do [ -d "/etc/apt/$d" ] && ln -s "/etc/apt/$d" "$etc/$d"; done
    case $layout in
      one-line)
        printf 'deb %s %s main\ndeb %s %s-updates main\n' "$uri" "$codename" "$uri" "$codename" \
          >"$etc/sources.list" ;;
      deb822)
        printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
          "$uri" "$codename" "$codename" >"$etc/sources.list.d/debian.sources" ;;
    esac
    printf 'Dir::Etc "%s";\nDir::State "%s";\nDir::Cache "%s";\n' "$etc" "$top/$layout/state" \
      "$top/$layout/cache" >"$top/$layout/apt.conf"
    export APT_CONFIG=$top/$layout/apt.conf
    echo "== $layout" >&2
    if ! apt-get update -q >/dev/null 2>&1; then
      echo "FAIL $layout: apt cannot read the prepared layout even before anything is added" >&2
      ok=1
      continue
    fi
    if add_source && apt-get update -q >/dev/null 2>&1 && has_source; then
      echo "ok   $layout: apt-get update succeeds and finds qt6-base's source" >&2
    else
      echo "FAIL $layout" >&2
      ok=1
    fi
  done
  return $ok
}

case "${1:-}" in
  --check) check ;;
  --remove) remove_source ;;
  "") add_source ;;
  *) echo "usage: bash scripts/apt-source.sh [--check | --remove]" >&2; exit 2 ;;
esac
