#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a distribution would:
# lintian with no error and no warning, and apt resolving every package it depends on.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(echo "$out"/*.deb)
echo "== lintian $(basename "$deb")"
lintian --fail-on error,warning --no-tag-display-limit "$deb"
echo "== apt-get install --simulate"
apt-get install --simulate "$deb"
