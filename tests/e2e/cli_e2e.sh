#!/usr/bin/env bash
# cli_e2e.sh: the program's command line answered with no display at all: --help and
# --version print and exit 0, a bad command line exits 2 with one line on standard error,
# and none of them opens a window, reads the settings or starts a game.
# Usage: cli_e2e.sh DRAWPOKER
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- stdout:" >&2; cat "$work/out" >&2
  echo "--- stderr:" >&2; cat "$work/err" >&2
  exit 1
}

# run ARGS...: the game with no display and a config folder of its own; sets rc.
run() {
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_CONFIG_HOME="$work/config" \
    timeout 5 "$game" "$@" >"$work/out" 2>"$work/err" || rc=$?
  [ "$rc" -ne 124 ] || fail "drawpoker $* did not exit within 5 s"
  [ ! -e "$work/config" ] || fail "drawpoker $* touched the settings"
}

run --help
[ "$rc" -eq 0 ] || fail "--help exited with $rc"
[ ! -s "$work/err" ] || fail "--help wrote to standard error"
head -n 1 "$work/out" | grep -qx 'Usage: drawpoker \[OPTION\]\.\.\.' || fail "--help does not begin with the usage line"
for option in --help --version '--scale N' '--seed N' --no-names; do
  grep -q -- "^  $option " "$work/out" || fail "--help does not list $option"
done
grep -q '^Keys:$' "$work/out" || fail "--help does not list the keys"
echo "ok: --help"

run --version
[ "$rc" -eq 0 ] || fail "--version exited with $rc"
grep -Eqx 'drawpoker [0-9]+\.[0-9]+\.[0-9]+' "$work/out" || fail "--version printed '$(cat "$work/out")'"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "--version printed more than one line"
echo "ok: --version prints '$(cat "$work/out")'"

bad_lines=("--bogus" "--scale" "--scale 0" "--scale -3" "--scale 2x" "--scale 99999999999" "--seed x" "--no-names=1"
  "play" "--help --bogus")
for line in "${bad_lines[@]}"; do
  # shellcheck disable=SC2086  # each line is split into its words on purpose
  run $line
  [ "$rc" -eq 2 ] || fail "'$line' exited with $rc, not 2"
  [ ! -s "$work/out" ] || fail "'$line' wrote to standard output"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "'$line' did not write exactly one line to standard error"
  grep -q '^drawpoker: ' "$work/err" || fail "'$line' wrote '$(cat "$work/err")'"
  echo "ok: '$line' -> $(cat "$work/err")"
done
