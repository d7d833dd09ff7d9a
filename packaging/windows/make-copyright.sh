#!/usr/bin/env bash
# The Windows package's copyright file: its own head, then each part's copyright file as Debian
# ships it, one after the other: make-copyright.sh out head part...
set -euo pipefail
out=$1 head=$2
shift 2
{
  sed 's/\r*$/\r/' "$head"
  for part in "$@"; do
    printf '\r\n\r\n==> %s <==\r\n\r\n' "$part"
    sed 's/\r*$/\r/' "$part"
  done
} >"$out.tmp"
mv "$out.tmp" "$out"
