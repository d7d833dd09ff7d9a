#!/usr/bin/env bash
# The installer as a Windows player meets it, under Wine: installed silently (/S) for this user on
# an English Windows, with the game under "Tritonia" in the Start menu and in the list of
# programs, started from that entry; installed again over it on a Russian Windows, where the
# one entry left is "Тритония" and the game is listed as "Тритония (Tritonia)", started again;
# then uninstalled silently on an English Windows, leaving no file, no Start-menu entry and no
# registry key behind.
#   check-installer.sh setup.exe window_check.exe     (WINEPREFIX names the Wine folder)
set -uo pipefail
setup=$1 window_check=$2
here=$(cd "$(dirname "$0")" && pwd)
wine() { "$here/wine.sh" "$@"; }
wineserver() { /usr/lib/wine/wineserver64 "$@"; }
programs='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="$programs\Tritonia"
english=en_US.UTF-8 russian=ru_RU.UTF-8
failed=0
check() { # name, command...
  local name=$1
  shift
  if "$@"; then echo "ok   $name"; else echo "FAIL $name"; failed=1; fi
}
windows_path() { wine cmd /c echo "$1" | tr -d '\r'; }
unix_path() { wine winepath -u "$1" | tr -d '\r'; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

folder_win="$(windows_path '%LOCALAPPDATA%')\\Programs\\Tritonia"
menu_dir_win="$(windows_path '%APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs"
folder=$(unix_path "$folder_win")
menu_dir=$(unix_path "$menu_dir_win")

# The entries of the game's key in the list of programs, as UTF-8 lines ("name"="value").
listed() {
  local file
  file=$(wine winepath -w "$work/key.reg" | tr -d '\r')
  rm -f "$work/key.reg"
  wine reg export "$key" "$file" /y >/dev/null 2>&1 || return 1
  iconv -f UTF-16LE -t UTF-8 "$work/key.reg" | tr -d '\r'
}
listed_as() { # the name the list of programs shows
  local entries
  entries=$(listed) || { echo "the list of programs has no key $key"; return 1; }
  grep -qxF "\"DisplayName\"=\"$1\"" <<<"$entries" || { echo "$entries"; return 1; }
}
# The Start menu holds the game's entry under the one name given, not under the other.
menu_holds() { # name, the other name
  [ -f "$menu_dir/$1.lnk" ] || { echo "no $1.lnk in the Start menu"; return 1; }
  [ ! -e "$menu_dir/$2.lnk" ] || { echo "$2.lnk left in the Start menu"; return 1; }
}
# Started as the Start menu starts it: through the shortcut, on a desktop in that language.
start_from_menu() { # locale, entry, language the window check expects
  LANG=$1 wine start "$menu_dir_win\\$2.lnk"
  LANG=$1 wine "$window_check" "$3" 60 "$folder_win\tritonia.exe"
  local found=$?
  wine taskkill /f /im tritonia.exe >/dev/null 2>&1
  wineserver -w
  return $found
}

LANG=$english check "installer, an English Windows: exit code 0" wine "$setup" /S
check "installed: the game, its uninstaller and licences" \
  test -f "$folder/tritonia.exe" -a -f "$folder/uninstall.exe" -a -f "$folder/COPYING.txt" \
  -a -f "$folder/copyright.txt"
check "installed: the Start-menu entry \"Tritonia\"" menu_holds Tritonia Тритония
check "installed: listed among the programs as \"Tritonia\"" listed_as Tritonia
check "started from the Start menu: main window and name dialog in English" \
  start_from_menu $english Tritonia en

LANG=$russian check "installed again, a Russian Windows: exit code 0" wine "$setup" /S
check "installed again: the one Start-menu entry is \"Тритония\"" menu_holds Тритония Tritonia
check "installed again: listed as \"Тритония (Tritonia)\"" listed_as "Тритония (Tritonia)"
check "started from the Start menu: main window and name dialog in Russian" \
  start_from_menu $russian Тритония ru

LANG=$english check "uninstaller, an English Windows: exit code 0" wine "$folder/uninstall.exe" /S
# The uninstaller goes on from a copy of itself; wait until everything in this Wine has ended.
wineserver -w
check "uninstalled: no folder" test ! -e "$folder"
check "uninstalled: no Start-menu entry" test ! -e "$menu_dir/Tritonia.lnk" -a ! -e "$menu_dir/Тритония.lnk"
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
