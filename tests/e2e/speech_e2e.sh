#!/usr/bin/env bash
# speech_e2e.sh: spoken play of the real game under an Xvfb of its own, heard through a private
# speech-dispatcher whose log (level 5) records every text it is given, with its priority:
#   - without --speech the game says nothing and does not even connect;
#   - with --speech it says the deal's cards, and the H key says them again;
#   - a whole hand is played by the keys alone, each step decided by the prompt just spoken;
#   - V turns speech off and on, says so, and keeps the choice in the settings file;
#   - the service killed under the game: the game plays on and says so once;
#   - no service at the address: the game plays on and says so once, and V tries again.
# The private service speaks with espeak-ng into ALSA's null device: no sound card is needed
# and nothing is heard. What was spoken is kept in OUT_DIR/speech-said.log.
# Usage: speech_e2e.sh DRAWPOKER OUT_DIR
set -euo pipefail
game=$1
out_dir=$2
title="ZINDLE'S DRAW POKER"
mkdir -p "$out_dir"
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
speechd_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  # The service and its output module stand in a process group of their own.
  [ -n "$speechd_pid" ] && kill -9 -- "-$speechd_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

spoken_log="$work/speechd/speech-dispatcher.log"
fail() {
  echo "FAIL: $*" >&2
  echo "--- said:" >&2
  said >&2 || true
  echo "--- game output:" >&2
  cat "$work/err" >&2 2>/dev/null || true
  exit 1
}

# --- the private speech service --------------------------------------------

start_speechd() {
  mkdir -p "$work/speechd-config/modules" "$work/speechd" "$work/speechd-cache"
  cat >"$work/speechd-config/speechd.conf" <<'EOF'
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
  : >"$work/speechd-config/modules/espeak-ng.conf"
  XDG_CACHE_HOME="$work/speechd-cache" XDG_CONFIG_HOME="$work/speechd-config" setsid speech-dispatcher -s -l 5 \
    -L "$work/speechd" -C "$work/speechd-config" -c unix_socket -S "$work/speechd.sock" -P "$work/speechd.pid" \
    -t 0 >"$work/speechd.out" 2>&1 &
  speechd_pid=$!
  for _ in $(seq 200); do
    grep -q "waiting for clients" "$spoken_log" 2>/dev/null && return 0
    sleep 0.05
  done
  cat "$work/speechd.out" >&2
  fail "the private speech-dispatcher did not start"
}

# Every text the service was given, one a line, with its priority: "Pass or bet 10 @2"
# (2 message, 3 text, 5 progress).
said() {
  grep -ao 'Queueing message |[^|]*| with priority [0-9]' "$spoken_log" | sed -e 's/^Queueing message |//' -e 's/| with priority / @/'
}
clients() { grep -ac "Adding client on fd" "$spoken_log" || true; }
# Waits up to $2 s (10) until a line from line $3 (1) on of what was said matches the extended
# regex $1; prints the first such line as "NUMBER:LINE".
wait_said() {
  local deadline=$(( $(date +%s) + ${2:-10} )) from=${3:-1} found
  while [ "$(date +%s)" -le "$deadline" ]; do
    found=$(said | tail -n "+$from" | grep -n -E -m 1 -- "$1" || true)
    [ -n "$found" ] && { echo "$(( ${found%%:*} + from - 1 )):${found#*:}"; return 0; }
    sleep 0.1
  done
  fail "nothing matching /$1/ was said within ${2:-10} s"
}

# --- the game ----------------------------------------------------------------

# start ARGS...: starts the game (away from the player's settings); sets main to its window.
start() {
  XDG_CONFIG_HOME="$work/config" "$game" "$@" >"$work/out" 2>"$work/err" &
  game_pid=$!
  main=$(timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
  [ -n "$main" ] || fail "drawpoker $* opened no window"
}
key() { xdotool windowfocus --sync "$main" key "$1"; }
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $*"; }
told() { grep -c "^drawpoker: no speech: $1" "$work/err" || true; }
# Waits up to 10 s until the game has told the problem $1 once.
wait_told() {
  for _ in $(seq 100); do [ "$(told "$1")" = 1 ] && return 0; sleep 0.1; done
  fail "the game did not tell '$1' once"
}

. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/game_window.sh"
start_xvfb "$work" 1280 1024 || fail "Xvfb did not start"
start_speechd
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"

# 1. Without --speech: the deal and the H key, and not a word, not even a connection.
start --seed 7
sleep 3
key h
sleep 1
alive "without --speech"
stop_game
[ -z "$(said)" ] || fail "the game spoke without --speech"
[ "$(clients)" = 0 ] || fail "the game connected to the speech service without --speech"
echo "ok: without --speech nothing is said and no connection is made"

# 2. With --speech: the deal's five cards, then H says them again (a text).
card='(two|three|four|five|six|seven|eight|nine|ten|jack|queen|king|ace) of (spades|diamonds|clubs|hearts)'
start --speech --seed 7
deal=$(wait_said "^Your cards: $card(, $card){4} @2\$")
cards=${deal#*:}
cards=${cards% @2}
wait_said '^(Pass or bet [0-9]+|Call, raise [0-9]+, or fold) @2$' >/dev/null
key h
wait_said "^$cards @3\$" 5 >/dev/null
echo "ok: the deal is said ('$cards') and H says it again"

# 3. The rest of the hand by the keys alone, from the prompts. Each prompt is answered once: a
# pass when the player opens, a call of every bet, so the hand always comes to the draw and the
# showdown; at the draw card 1 is held (its hold is said) and the other four drawn. The hand is
# over at "Press D for the next hand".
prompt='^(Pass or bet [0-9]+|Call, raise [0-9]+, or fold|Hold cards with 1 to 5, then draw with Return|Press D for the next hand) @2$'
next=1
for _ in $(seq 12); do
  found=$(wait_said "$prompt" 15 "$next")
  next=$(( ${found%%:*} + 1 ))
  line=${found#*:}
  case "$line" in
    "Press D for the next hand @2") break ;;
    "Pass or bet"*) key p ;;
    "Call,"*) key c ;;
    "Hold cards"*)
      key 1
      wait_said '^card 1, .* held @3$' 5 "$next" >/dev/null
      key Return
      wait_said '^You drew 4: ' 5 "$next" >/dev/null ;;
  esac
done
[ "$line" = "Press D for the next hand @2" ] || fail "the hand did not end by the keys"
said >"$out_dir/speech-said.log"
for heard in '^Computer (passes|bets)' '^You (pass|call)' '^Computer changed ([1-5] cards?|no cards)\. @2$' \
  '^Computer: .*\. You: .*\. (You win|You lose|Equal hands)'; do
  said | grep -Eq -- "$heard" || fail "nothing like /$heard/ was said in the hand"
done
echo "ok: a whole hand played by ear: $(said | wc -l) utterances, ending '$(said | grep -E '^Computer: ' | tail -n 1)'"

# V turns speech off and on, says so, and keeps the choice in the settings file.
settings="$work/config/drawpoker/settings.ini"
wait_setting() {
  for _ in $(seq 50); do grep -qx "$1" "$settings" 2>/dev/null && return 0; sleep 0.1; done
  fail "the settings never read '$1': $(cat "$settings" 2>/dev/null)"
}
key v
wait_said '^Speech off @2$' 5 "$next" >/dev/null
wait_setting 'speech = false'
key v
wait_said '^Speech on @2$' 5 "$next" >/dev/null
wait_setting 'speech = true'
echo "ok: V turns speech off and on, says so and keeps it"

# 4. The service killed under the game: it plays on, and says so once.
kill -9 -- "-$speechd_pid"
wait "$speechd_pid" 2>/dev/null || true
speechd_pid=""
key d
key h
wait_told 'speech-dispatcher stopped answering'
key t
sleep 1
alive "after the speech service was killed"
[ "$(grep -c '^drawpoker: no speech' "$work/err")" = 1 ] || fail "the lost service was told more than once"
stop_game
echo "ok: with the service killed the game plays on and says so once"

# 5. No service at the address: the game plays on, says so once, and V's retry says no more.
SPEECHD_ADDRESS="unix_socket:$work/nobody.sock" start --speech
wait_told 'speech-dispatcher cannot be reached'
key v
key h
sleep 2
alive "without a speech service"
[ "$(grep -c '^drawpoker: no speech' "$work/err")" = 1 ] || fail "a missing service was told more than once"
stop_game
echo "ok: without a service the game plays on and says so once"
