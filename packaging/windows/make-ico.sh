#!/usr/bin/env bash
# Wraps the game's 256-pixel PNG icon in a Windows icon file (one PNG entry, as Windows Vista
# and later read it): make-ico.sh icon.png icon.ico
set -euo pipefail
png=$1 ico=$2
le32() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $(($1 >> 8 & 255)))\\$(printf %03o $(($1 >> 16 & 255)))\\$(printf %03o $(($1 >> 24 & 255)))"; }
size=$(stat -c %s "$png")
{
  printf '\000\000\001\000\001\000'           # reserved, type 1 (icon), one image
  printf '\000\000\000\000\001\000\040\000'   # 256 x 256 (written 0), no palette, 1 plane, 32 bits
  le32 "$size"                                # the PNG's length
  le32 22                                     # where it starts: after this header
  cat "$png"
} >"$ico.tmp"
mv "$ico.tmp" "$ico"
