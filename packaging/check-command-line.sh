#!/usr/bin/env bash
# The game's command line, run with no display at all: --help and --version answer and end,
# a language other than ru or en and anything else unknown is an error with exit code 2, and
# the game never starts. Then, given Qt's offscreen screen, the game does start: it shows its main
# window.
set -uo pipefail
game=$1
version=${2:?the version the game should tell}
unset DISPLAY WAYLAND_DISPLAY
# Were a window or the display touched, the X11 platform would fail without a display.
export QT_QPA_PLATFORM=xcb
failed=0
# shellcheck source=packaging/expect.sh
. "$(dirname "$0")/expect.sh"
run_game() { "$game" "$@"; }
expect "--help" 0 '^Usage: tritonia \[options\]$' --help
expect "--help-all" 0 '^Usage: tritonia \[options\]$' --help-all
expect "--help lists --version" 0 '--version' --help
expect "-h" 0 '^Usage:' -h
expect "--version" 0 "^tritonia ${version//./\\.}\$" --version
expect "-v" 0 "^tritonia ${version//./\\.}\$" -v
expect "--help lists --language" 0 '--language <ru\|en>' --help
expect "unknown language" 2 "^tritonia: unknown language 'de' \\(ru or en\\)" --language de
expect "language without a value" 2 "^tritonia: Missing value after '--language'" --language
expect "unknown option" 2 "^tritonia: Unknown option 'bogus'" --bogus
expect "stray argument" 2 "^tritonia: unexpected argument 'game.tri'" game.tri

# With a screen the game shows its main window, then waits for its player's name until it is
# stopped. It says when the window is up; a start that hangs or dies never says so.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
QT_QPA_PLATFORM=offscreen TRITONIA_SAY_STARTED=1 "$game" >"$out" 2>/dev/null &
pid=$!
for _ in $(seq 300); do
  grep -qx 'tritonia: main window shown' "$out" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if grep -qx 'tritonia: main window shown' "$out" && kill -0 "$pid" 2>/dev/null; then
  echo "ok   start"
else
  echo "FAIL start: the main window was never shown, or the game did not stay: $(cat "$out")"
  failed=1
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $failed
