#!/usr/bin/env bash
# Runs a Windows program of the build under Wine (64-bit), in the Wine folder WINEPREFIX names,
# made the first time. Wine's own chatter is off; the program's output and exit code are its own.
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer questions: the game needs neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
: "${WINEPREFIX:?WINEPREFIX names the Wine folder}"
export WINEPREFIX
# Wine takes Windows' language from the Linux locale (LANG), which must exist: the two the game
# speaks are made beside the Wine folder.
export LOCPATH=$WINEPREFIX-locale
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    mkdir -p "$LOCPATH"
    for locale in en_US ru_RU; do
      [ -d "$LOCPATH/$locale.UTF-8" ] || localedef -i $locale -f UTF-8 "$LOCPATH/$locale.UTF-8"
    done
    [ -f "$WINEPREFIX/system.reg" ] || /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
  ) 9>"$WINEPREFIX.lock"
fi
exec /usr/lib/wine/wine64 "$@"
