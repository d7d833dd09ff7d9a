#!/usr/bin/env bash
# Lets apt fetch Qt's source package (qt6-base) from the archive this machine already uses, for
# the Windows build's Qt. When `apt-get source --print-uris qt6-base` finds nothing, it adds one
# source entry in the very form the machine describes Debian's archive in, with the same options:
#   - a one-line `deb [options] URI bookworm main` gets a `deb-src [options] URI bookworm main`
#     beside it, in sources.list.d/tritonia-src.list;
#   - a deb822 stanza (Debian's container images: debian.sources with Signed-By) gets a copy of
#     itself with `Types: deb-src`, in sources.list.d/tritonia-src.sources, so that apt sees no
#     conflicting Signed-By for the same archive.
# What it adds it checks at once with `apt-get update`; when that fails, or the source is still
# not found, it takes the entry out again, so apt is left as it was, and says what went wrong.
#   bash scripts/apt-source.sh          adds what is missing to /etc/apt (with sudo if not root)
#   bash scripts/apt-source.sh --check  tries both layouts in temporary folders of their own
#                                       (-o Dir::Etc=..., lists and cache there too), leaving
#                                       the machine's apt untouched
set -euo pipefail

sudo=""
apt_options=()   # points apt at a prepared folder in the check

# The first entry of Debian's main archive for this release, as a deb-src entry in its own form:
# prints the file name to write it to on the first line and the entry after it.
source_entry() {
  local etc=$1 codename=$2 f
  for f in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    # deb [options] URI suite components...: the suite is the release itself, not -security
    if awk -v c="$codename" '
        $1 == "deb" {
          i = 2
          if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
          if ($(i + 1) == c && $i !~ /security/) { sub(/^deb[ \t]+/, "deb-src "); print; found = 1; exit }
        }
        END { exit !found }' "$f" >"$tmp_entry"; then
      echo "tritonia-src.list"
      cat "$tmp_entry"
      return 0
    fi
  done
  for f in "$etc"/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # stanzas are separated by blank lines; a continuation line starts with a space
    if awk -v c="$codename" '
        function flush(   i, n, s, t, ok) {
          ok = types ~ /(^|[ \t])deb([ \t]|$)/ && enabled !~ /^[ \t]*no/ && uris !~ /security/
          n = split(suites, s, /[ \t]+/)
          t = 0
          for (i = 1; i <= n; i++) if (s[i] == c) t = 1
          if (ok && t && !found) { printf "%s", text; found = 1 }
          text = ""; types = ""; suites = ""; uris = ""; enabled = ""
        }
        /^[ \t]*$/ { flush(); next }
        /^#/ { next }
        /^Types:/ { types = substr($0, 7); text = text "Types: deb-src\n"; next }
        /^Suites:/ { suites = substr($0, 8) }
        /^URIs:/ { uris = substr($0, 6) }
        /^Enabled:/ { enabled = substr($0, 9) }
        { text = text $0 "\n" }
        END { flush(); exit !found }' "$f" >"$tmp_entry"; then
      echo "tritonia-src.sources"
      cat "$tmp_entry"
      return 0
    fi
  done
  return 1
}

has_source() {
  apt-get "${apt_options[@]}" source -q --print-uris qt6-base >/dev/null 2>&1
}

# Adds the entry to the apt configuration in $1 when the source is missing; 1 when it could not.
add_source() {
  local etc=$1 codename entry name log
  has_source && return 0
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  tmp_entry=$(mktemp)
  if ! entry=$(source_entry "$etc" "$codename"); then
    rm -f "$tmp_entry"
    echo "apt: no entry for Debian's $codename archive in $etc to add Qt's source beside" >&2
    return 1
  fi
  rm -f "$tmp_entry"
  name=$etc/sources.list.d/${entry%%$'\n'*}
  entry=${entry#*$'\n'}
  echo "apt: adding Qt's source to $name:" >&2
  printf '%s\n' "$entry" | sed 's/^/  /' >&2
  printf '%s\n' "$entry" | $sudo tee "$name" >/dev/null
  log=$(mktemp)
  if $sudo apt-get "${apt_options[@]}" update -q >"$log" 2>&1 && ! grep -q '^E:' "$log" &&
    has_source; then
    rm -f "$log"
    return 0
  fi
  echo "apt: with the new entry, apt could not read its sources or find Qt's source; taking it out again:" >&2
  grep -E '^(E|W):' "$log" >&2 || tail -n 5 "$log" >&2
  rm -f "$log"
  $sudo rm -f "$name"
  $sudo apt-get "${apt_options[@]}" update -q >/dev/null 2>&1 || true
  return 1
}

# The mirror this machine's apt takes Debian from, so the check goes where apt may go. One
# address: a layout without files of the other kind makes awk fail on the missing names, which
# must not add the default to what was found.
mirror() {
  local uri
  uri=$({ awk '$1 == "deb" && !/security/ { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' \
      /etc/apt/sources.list /etc/apt/sources.list.d/*.list
    awk '/^URIs:/ && !/security/ && !/nodesource/ { print $2 }' /etc/apt/sources.list.d/*.sources
  } 2>/dev/null | grep -m1 . || true)
  echo "${uri:-http://deb.debian.org/debian}"
}

check() {
  local uri codename layout etc ok=0
  top=$(mktemp -d)
  trap 'rm -rf "$top"' EXIT
  chmod 755 "$top"
  uri=$(mirror)
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  for layout in one-line deb822; do
    etc=$top/$layout/etc
    mkdir -p "$etc/sources.list.d" "$top/$layout/state/lists/partial" "$top/$layout/cache/archives/partial"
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
    apt_options=(-o "Dir::Etc=$etc" -o "Dir::State=$top/$layout/state" -o "Dir::Cache=$top/$layout/cache")
    echo "== $layout" >&2
    if ! apt-get "${apt_options[@]}" update -q >/dev/null 2>&1; then
      echo "FAIL $layout: apt cannot read the prepared layout even before anything is added" >&2
      ok=1
      continue
    fi
    if add_source "$etc" && apt-get "${apt_options[@]}" update -q >/dev/null 2>&1 && has_source; then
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
  "")
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    add_source /etc/apt ;;
  *) echo "usage: bash scripts/apt-source.sh [--check]" >&2; exit 2 ;;
esac
