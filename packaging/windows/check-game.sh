#!/usr/bin/env bash
# tritonia.exe under Wine as a Windows player starts it: the command line answers (--help and
# --version on standard output, an unknown option is an error with exit code 2), and the game,
# with Windows' own platform plugin on the X server Wine draws on, shows its main window and its
# name dialog at their sizes, in the desktop's language and in the one --language asks for.
#   check-game.sh tritonia.exe window_check.exe version     (WINEPREFIX names the Wine folder)
set -uo pipefail
game=$1 window_check=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
wine() { "$here/wine.sh" "$@"; }
failed=0
# shellcheck source=packaging/expect.sh
. "$here/../expect.sh"
# Windows ends its lines with CR LF.
run_game() { wine "$game" "$@" 2>&1 | tr -d '\r'; }
expect "--version" 0 "^tritonia ${version//./\\.}\$" --version
expect "--help" 0 '^Usage: tritonia \[options\]' --help
expect "unknown option" 2 "^tritonia: Unknown option 'bogus'" --bogus

program=$(wine winepath -w "$game" | tr -d '\r')
start() { # name, language the window check expects, environment and arguments...
  local name=$1 language=$2
  shift 2
  unset QT_QPA_PLATFORM
  env "$@" &
  local pid=$!
  if wine "$window_check" "$language" 60 "$program"; then echo "ok   $name"; else echo "FAIL $name"; failed=1; fi
  wine taskkill /f /im "$(basename "$game")" >/dev/null 2>&1
  wait "$pid" 2>/dev/null
  /usr/lib/wine/wineserver64 -w
}
start "start, an English desktop" en LANG=en_US.UTF-8 "$here/wine.sh" "$game"
start "start, a Russian desktop" ru LANG=ru_RU.UTF-8 "$here/wine.sh" "$game"
start "start, --language en on a Russian desktop" en LANG=ru_RU.UTF-8 "$here/wine.sh" "$game" --language en
exit $failed
