#!/usr/bin/env bash
# The English translation is complete and up to date: lupdate run over today's sources changes
# nothing in it, no entry is unfinished, vanished or obsolete, no English text holds a Russian
# letter, and the help uses no spaced hyphen as a dash.
#   check-translation.sh <lupdate> <cmake> <GenerateLUpdateProject.cmake> <project.cmake> <ts>
set -euo pipefail
lupdate=$1 cmake=$2 generator=$3 project=$4 ts=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/current.ts"
"$cmake" "-DIN_FILE=$project" "-DOUT_FILE=$work/project.json" -P "$generator"
"$lupdate" -silent -project "$work/project.json" -no-obsolete -locations none -ts "$work/current.ts"
failed=0
if ! diff -u "$ts" "$work/current.ts"; then
  echo "FAIL: the translation is behind the sources: run"
  echo "  cmake --build build --target update_translations"
  echo "and translate what is new."
  failed=1
fi
if grep -nE 'type="(unfinished|vanished|obsolete)"' "$ts"; then
  echo "FAIL: entries above are not finished"
  failed=1
fi
# A translation may run over several lines and hold numerus forms: each is read whole.
if perl -CSD -0777 -ne 'while (/<translation[^>]*>(.*?)<\/translation>/sg) { my $t = $1; print "$t\n" if $t =~ /\p{Cyrillic}/ }' "$ts" | grep .; then
  echo "FAIL: English texts above hold Russian letters"
  failed=1
fi
# The help writes a dash as a dash: a hyphen with a space on each side is Russian typing.
if perl -CSD -0777 -ne 'while (/<context>\s*<name>TForm21<\/name>(.*?)<\/context>/sg) { my $c = $1; while ($c =~ /<translation[^>]*>(.*?)<\/translation>/sg) { my $t = $1; print "$t\n" if $t =~ / - / } }' "$ts" | grep .; then
  echo "FAIL: the help above has a spaced hyphen where a dash belongs (an en dash, –)"
  failed=1
fi
[ $failed -eq 0 ] && echo "ok   the translation is complete: $(grep -c '<message' "$ts") texts"
exit $failed
