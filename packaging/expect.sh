# The command-line checks' one helper, sourced by them. expect NAME CODE TEXT ARGUMENTS... runs
# the game with ARGUMENTS through run_game (each check says how it runs the game) and wants exit
# code CODE and a line matching TEXT (grep -E) in what it printed, standard output or error. It
# says "ok" or "FAIL"; a failure shows what the game answered and sets failed=1.
expect() {
  local name=$1 code=$2 text=$3
  shift 3
  local out rc
  out=$(run_game "$@" 2>&1)
  rc=$?
  if [ "$rc" -ne "$code" ] || ! grep -qE -- "$text" <<<"$out"; then
    echo "FAIL $name: exit $rc (wanted $code), output:"
    printf '%s\n' "$out"
    failed=1
  else
    echo "ok   $name"
  fi
}
