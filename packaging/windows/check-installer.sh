#!/usr/bin/env bash
# The installer as a Windows player meets it, under Wine: installed silently (/S) for this user,
# the game started from its Start-menu entry and its windows seen, then uninstalled silently,
# leaving no file, no Start-menu entry and no registry key behind.
#   check-installer.sh setup.exe window_check.exe     (WINEPREFIX names the Wine folder)
set -uo pipefail
setup=$1 window_check=$2
here=$(cd "$(dirname "$0")" && pwd)
wine() { "$here/wine.sh" "$@"; }
wineserver() { /usr/lib/wine/wineserver64 "$@"; }
programs='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="$programs\Tritonia"
failed=0
check() { # name, command...
  local name=$1
  shift
  if "$@"; then echo "ok   $name"; else echo "FAIL $name"; failed=1; fi
}
windows_path() { wine cmd /c echo "$1" | tr -d '\r'; }
unix_path() { wine winepath -u "$1" | tr -d '\r'; }

folder_win="$(windows_path '%LOCALAPPDATA%')\\Programs\\Tritonia"
menu_win="$(windows_path '%APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs\\Тритония.lnk"
folder=$(unix_path "$folder_win")
menu=$(unix_path "$menu_win")

check "installer: exit code 0" wine "$setup" /S
check "installed: the game, its uninstaller and licences" \
  test -f "$folder/tritonia.exe" -a -f "$folder/uninstall.exe" -a -f "$folder/COPYING.txt" \
  -a -f "$folder/copyright.txt"
check "installed: the Start-menu entry \"Тритония\"" test -f "$menu"
check "installed: listed among the programs" wine reg query "$key" /v DisplayName

# Started as the Start menu starts it: through the shortcut.
LANG=ru_RU.UTF-8 wine start "$menu_win"
check "started from the Start menu: main window and name dialog" \
  wine "$window_check" ru 60 "$folder_win\tritonia.exe"
wine taskkill /f /im tritonia.exe >/dev/null 2>&1
wineserver -w

check "uninstaller: exit code 0" wine "$folder/uninstall.exe" /S
# The uninstaller goes on from a copy of itself; wait until everything in this Wine has ended.
wineserver -w
check "uninstalled: no folder" test ! -e "$folder"
check "uninstalled: no Start-menu entry" test ! -e "$menu"
# The list of programs itself must answer: a failing `reg` is no proof that the key is gone.
no_key() {
  local answer
  if ! answer=$(wine reg query "$programs" 2>&1); then
    echo "reg query $programs failed: $answer"
    return 1
  fi
  ! grep -qi 'Tritonia' <<<"$answer"
}
check "uninstalled: no registry key" no_key
exit $failed
