#!/usr/bin/env bash
# measure.sh: runs the real game in its SDL window under an Xvfb of its own and
# prints what a player's machine pays for it: the time from start to the first
# presented frame (and to the mapped window), resident memory after 10 s and
# its peak, processor time over 20 s of an idle table with the ticker running,
# and the processor time of one hand played with the keyboard; then the same
# side by side with the floor program, and with the sound on and off. When weston is
# installed, the game on SDL's native Wayland driver, in weston nested in the
# same Xvfb, is measured too (memory and the idle table). When PokerTH is
# installed it is measured the same way in the same run (start to mapped
# window, memory, idle processor time) and the ratios are printed.
# Beside it, in the same run, the floor program (bench/floor: a bare SDL2
# window presenting the ticker's strip every 20 ms) is started and idled the
# same way, and the ratios are printed, with the first frame on a cold
# fontconfig cache (MEASURE_PAIRS, default 3, idle pairs).
# Usage: scripts/measure.sh [BUILD_DIR]   (default build/test, the test command's build;
# a new directory is configured RelWithDebInfo, as the tests build the game)
# MEASURE_STARTS (default 7) starts are timed; the first one only warms the caches.
# MEASURE_SIDE_STARTS (default 5) starts of each are interleaved with the floor program's.
# MEASURE_SCALE (default 1) is the zoom step the game runs at (its saved setting) and the floor
# program draws at; the displays are made large enough to hold it.
# MEASURE_FRAME_STEPS (default "1 2 3") are the zoom steps whose first frames are compared in
# the same minutes: MEASURE_STEP_STARTS (default 7) rounds, each starting the game once at
# every step in turn (--scale), and each step's median beside the first step's.
# MEASURE_ZOOM_FROM (default 3) is the step a zoom is timed from: Ctrl+Plus to the next step,
# until the window has its new size and has presented a frame at it (5 times, with Ctrl+Minus
# back between).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
starts=${MEASURE_STARTS:-7}
settle_seconds=10
idle_seconds=20

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target drawpoker x11_close_window table_probe first_present floor_program map_watch >/dev/null
game=$build/app/drawpoker
floor=$build/bench/floor/floor_program
map_watch=$build/bench/floor/map_watch
close_window=$build/tests/e2e/x11_close_window
probe=$build/tests/e2e/table_probe
preload=$(realpath "$build/tests/e2e/libfirst_present.so")
for f in "$game" "$floor" "$map_watch" "$close_window" "$probe" "$preload"; do [ -x "$f" ] || { echo "not built: $f" >&2; exit 1; }; done
# The first-frame probe is loaded into every timed start: a library it brought along (libstdc++
# for its lookups' guards, once) would slow each program's start, a bare SDL program's the most.
probe_needs=$(readelf -d "$preload" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
[ "$probe_needs" = "libc.so.6 " ] || { echo "the first-frame probe needs more than libc: $probe_needs" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
pid=""
weston_pid=""
floor_pid=""
floor_xvfb_pid=""
watch_pid=""
cleanup() {
  [ -n "$watch_pid" ] && kill "$watch_pid" 2>/dev/null || true
  [ -n "$floor_pid" ] && kill "$floor_pid" 2>/dev/null || true
  [ -n "$floor_xvfb_pid" ] && kill "$floor_xvfb_pid" 2>/dev/null || true
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  for p in ${on_pid:-} ${off_pid:-}; do kill "$p" 2>/dev/null || true; done
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The game as a new player starts it, whatever the measuring user saved (a zoom changes the cost).
export XDG_CONFIG_HOME=$work/config
export XDG_DATA_HOME=$work/data
scale=${MEASURE_SCALE:-1}
mkdir -p "$work/config/drawpoker"
echo "scale = $scale" >"$work/config/drawpoker/settings.ini"
floor=("${floor[@]}" "$scale")
read -r -a frame_steps <<<"${MEASURE_FRAME_STEPS:-1 2 3}"
step_rounds=${MEASURE_STEP_STARTS:-7}
zoom_from=${MEASURE_ZOOM_FROM:-3}
# The step after it, as Ctrl+Plus takes it: a quarter up to 2, a half to 4, then whole steps.
zoom_to=$(awk -v s="$zoom_from" 'BEGIN { print (s < 2 ? s + 0.25 : s < 4 ? s + 0.5 : s + 1) }')
# A screen that holds the table at the scale, with room for a frame, twice side by side (the
# sound's two tables run at once), and once at the largest step compared: at least 1280 x 1024.
screen_w=$(awk -v s="$scale" -v steps="${frame_steps[*]} $zoom_to" 'BEGIN {
  w = 2 * int(524 * s) + 100; n = split(steps, a, " ")
  for (i = 1; i <= n; i++) if (int(524 * a[i]) + 100 > w) w = int(524 * a[i]) + 100
  print (w > 1280 ? w : 1280) }')
screen_h=$(awk -v s="$scale" -v steps="${frame_steps[*]} $zoom_to" 'BEGIN {
  h = int(548 * s) + 100; n = split(steps, a, " ")
  for (i = 1; i <= n; i++) if (int(548 * a[i]) + 100 > h) h = int(548 * a[i]) + 100
  print (h > 1024 ? h : 1024) }')
die() { echo "measure: $*" >&2; exit 1; }

. tests/e2e/xvfb.sh
start_xvfb "$work" "$screen_w" "$screen_h" || die "Xvfb did not start"
# Each window mapped on this display, as the server tells it: waiting for a window then costs the
# server nothing (xdotool asked it every 5 ms, and the start it timed waited on those answers).
"$map_watch" >"$work/maps" &
watch_pid=$!
for _ in $(seq 100); do [ -s "$work/maps" ] && break; sleep 0.01; done
[ "$(head -n 1 "$work/maps")" = ready ] || die "map_watch did not start"

hz=$(getconf CLK_TCK)
now_ns() { date +%s%N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Processor time in nanoseconds, all threads, from the scheduler's own count: an idle table
# takes only some 16 of the 10 ms clock ticks in 20 s, too few to tell 10 % apart.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{t += $1} END {printf "%d\n", t}'; }
status_kb() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
ms() { awk -v n="$1" 'BEGIN {printf "%.1f", n / 1000000}'; }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "n/a"}'; }
verdict() { if awk -v v="$1" -v g="$2" 'BEGIN {exit !(v <= g)}'; then echo met; else echo MISSED; fi; }

# Starts a program with its start time taken in the process itself just before
# it becomes the program (exec keeps the process). Sets pid and start_ns.
launch() {
  rm -f "$work/start" "$work/first-frame"
  maps_before=$(wc -l <"$work/maps")
  (now_ns >"$work/start"; exec "$@" >"$work/out" 2>"$work/err") &
  pid=$!
  for _ in $(seq 100); do [ -s "$work/start" ] && break; sleep 0.01; done
  start_ns=$(cat "$work/start")
}
# Waits until the program just launched has a window on the screen (the first window mapped since,
# on the game's display, where one program starts at a time). Sets window and mapped_ns.
wait_window() {
  local deadline=$(( $(now_ns) + 30000000000 )) line
  while [ "$(now_ns)" -lt "$deadline" ]; do
    line=$(sed -n "$((maps_before + 1))p" "$work/maps")
    [ -n "$line" ] && { read -r mapped_ns window <<<"$line"; return; }
    kill -0 "$pid" 2>/dev/null || die "$1 ended before it showed a window: $(cat "$work/err")"
    sleep 0.005
  done
  die "$1 showed no window within 30 s"
}
stop() {
  "$close_window" "$window"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}
# Memory after the settle time, then processor time over the idle time.
# Sets rss_kb, hwm_kb, idle_percent.
measure_steady() {
  local until=$(( start_ns + settle_seconds * 1000000000 )) before after
  while [ "$(now_ns)" -lt "$until" ]; do sleep 0.1; done
  rss_kb=$(status_kb "$pid" VmRSS)
  before=$(cpu_ticks "$pid")
  sleep "$idle_seconds"
  after=$(cpu_ticks "$pid")
  hwm_kb=$(status_kb "$pid" VmHWM)
  idle_percent=$(awk -v t=$((after - before)) -v hz="$hz" -v s="$idle_seconds" 'BEGIN {printf "%.2f", 100 * t / hz / s}')
}

# One timed start of "$@" (a window, then its first frame); appends to the named arrays. A
# command that starts with env has its settings joined to the probe's, so that every start
# execs env once (each exec of env took 2 ms of a start).
timed_start() {
  local frames_of=$1 maps_of=$2
  shift 2
  [ "$1" = env ] && shift
  launch env LD_PRELOAD="$preload" DRAWPOKER_FIRST_FRAME_FILE="$work/first-frame" "$@"
  wait_window "$1"
  for _ in $(seq 200); do [ -s "$work/first-frame" ] && break; sleep 0.01; done
  [ -s "$work/first-frame" ] || die "$1 presented no frame"
  eval "$frames_of+=($(($(awk '{print $2}' "$work/first-frame") - start_ns)))"
  eval "$maps_of+=($((mapped_ns - start_ns)))"
  stop
}

# --- the game: starts ------------------------------------------------------

frames=()
maps=()
for i in $(seq "$starts"); do
  launch env LD_PRELOAD="$preload" DRAWPOKER_FIRST_FRAME_FILE="$work/first-frame" "$game"
  wait_window drawpoker
  for _ in $(seq 200); do [ -s "$work/first-frame" ] && break; sleep 0.01; done
  [ -s "$work/first-frame" ] || die "the game presented no frame"
  if [ "$i" -gt 1 ]; then
    frames+=($(( $(awk '{print $2}' "$work/first-frame") - start_ns )))
    maps+=($((mapped_ns - start_ns)))
  fi
  stop
done
frame_median=$(printf '%s\n' "${frames[@]}" | median)
frame_worst=$(printf '%s\n' "${frames[@]}" | sort -n | tail -n 1)
map_median=$(printf '%s\n' "${maps[@]}" | median)

# --- the first frame at other zoom steps, in the same minutes ----------------
# The machine's speed drifts from minute to minute, so the steps take turns, round after round.

for i in "${!frame_steps[@]}"; do
  eval "step_frames_$i=()"
  timed_start warm warm "$game" --scale "${frame_steps[$i]}"  # each step once to warm its caches
done
for _ in $(seq "$step_rounds"); do
  for i in "${!frame_steps[@]}"; do timed_start "step_frames_$i" warm "$game" --scale "${frame_steps[$i]}"; done
done

# --- a zoom step: Ctrl+Plus to the first frame at the next step -----------------

# The window's client size as the window system has it now.
window_size() { xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
# The presents so far, as the probe last wrote them (it rewrites the file at each: an empty read
# is one caught in the middle, and is read again).
presents() {
  local count=""
  while [ -z "$count" ]; do count=$(awk '{print $2}' "$work/presents" 2>/dev/null); done
  echo "$count"
}
# The window at a step: the table's 524 x 528 and the menu bar's 20 rows above it.
size_at() { awk -v s="$1" 'BEGIN { printf "%dx%d\n", int(524 * s), int(548 * s) }'; }
# A settings folder of its own: the zoom keys save the step they choose, and the starts after
# this one run at the measured scale.
mkdir -p "$work/zoom-config"
launch env LD_PRELOAD="$preload" DRAWPOKER_PRESENT_COUNT_FILE="$work/presents" XDG_CONFIG_HOME="$work/zoom-config" \
  "$game" --scale "$zoom_from"
wait_window drawpoker
sleep 3  # the first deal under way, as a player zooms
zoom_steps=()
for _ in $(seq 5); do
  xdotool windowfocus --sync "$window"
  from=$(now_ns)
  xdotool key ctrl+plus keyup ctrl
  until [ "$(window_size "$window")" = "$(size_at "$zoom_to")" ]; do
    [ $(($(now_ns) - from)) -lt 5000000000 ] || die "Ctrl+Plus did not take the window to $zoom_to"
    sleep 0.002
  done
  shown=$(presents)
  until [ "$(presents)" -gt "$shown" ]; do sleep 0.002; done
  zoom_steps+=($(($(now_ns) - from)))
  xdotool windowfocus --sync "$window" key ctrl+minus keyup ctrl
  until [ "$(window_size "$window")" = "$(size_at "$zoom_from")" ]; do sleep 0.01; done
  sleep 0.5
done
stop

# --- the game: memory and the idle table ------------------------------------

launch "$game"
wait_window drawpoker
measure_steady
game_rss=$rss_kb game_hwm=$hwm_kb game_idle=$idle_percent

# --- the game: one hand played with the keyboard -----------------------------

# The window's picture as the probe reads it at scale 1: 524 x 528 under the 20 rows of the menu bar.
look() {
  if [ "$scale" = 1 ]; then
    import -window "$window" -depth 8 ppm:- 2>/dev/null | "$probe"
  else
    import -window "$window" -depth 8 ppm:- 2>/dev/null | convert ppm:- -sample '524x548!' ppm:- | "$probe"
  fi
}
buttons() { sed -n 's/.*buttons=\([^ ]*\).*/\1/p' <<<"$1"; }
press() { xdotool windowfocus --sync "$window" key "$1"; }
play_to_deal() { e2e_play_to_deal press || die "the hand did not end"; }
play_to_deal  # the first hand, dealt at start, waits for the player
hand_start=$(now_ns)
ticks_before=$(cpu_ticks "$pid")
press d
for _ in $(seq 50); do [[ ",$(buttons "$(look)")," == *,Deal,* ]] || break; sleep 0.05; done
play_to_deal
ticks_after=$(cpu_ticks "$pid")
hand_end=$(now_ns)
hand_cpu_ms=$(( (ticks_after - ticks_before) * 1000 / hz ))
hand_wall_ms=$(( (hand_end - hand_start) / 1000000 ))
game_hwm=$(status_kb "$pid" VmHWM)
hand_caption=$(xdotool getwindowname "$window")
stop

# --- the report ----------------------------------------------------------

echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores of $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), Xvfb ${screen_w}x${screen_h}x24, the game at scale $scale"
echo "drawpoker ($build):"
printf '  first frame after start: median %s ms, worst %s ms of %s starts   (goal <= 100 ms: %s)\n' \
  "$(ms "$frame_median")" "$(ms "$frame_worst")" "$((starts - 1))" "$(verdict "$(ms "$frame_worst")" 100)"
printf '  window mapped after start: median %s ms\n' "$(ms "$map_median")"
printf '  a zoom step, Ctrl+Plus at %s to its first frame at %s: median %s ms, worst %s ms of 5   (goal < 100 ms: %s)\n' \
  "$zoom_from" "$zoom_to" "$(ms "$(printf '%s\n' "${zoom_steps[@]}" | median)")" \
  "$(ms "$(printf '%s\n' "${zoom_steps[@]}" | sort -n | tail -n 1)")" \
  "$(verdict "$(ms "$(printf '%s\n' "${zoom_steps[@]}" | sort -n | tail -n 1)")" 100)"
step_median() { eval "printf '%s\n' \"\${step_frames_$1[@]}\"" | median; }
first_step_median=$(step_median 0)
for i in "${!frame_steps[@]}"; do
  printf '  first frame at --scale %s, median of %s rounds taken in turn: %s ms   (ratio to --scale %s: %s%s)\n' \
    "${frame_steps[$i]}" "$step_rounds" "$(ms "$(step_median "$i")")" "${frame_steps[0]}" \
    "$(ratio "$(step_median "$i")" "$first_step_median")" \
    "$([ "$i" -gt 0 ] && echo ", goal <= 1.3: $(verdict "$(ratio "$(step_median "$i")" "$first_step_median")" 1.3)")"
done
printf '  resident memory after %s s: %s MB, peak %s MB   (goal <= 25 MB: %s)\n' \
  "$settle_seconds" "$(mb "$game_rss")" "$(mb "$game_hwm")" "$(verdict "$(mb "$game_hwm")" 25)"
printf '  processor time, idle table with the ticker, over %s s: %s %% of one core   (goal <= 0.5 %%: %s)\n' \
  "$idle_seconds" "$game_idle" "$(verdict "$game_idle" 0.5)"
printf '  one hand played with the keyboard: %s ms of processor time over %s ms (%s)\n' \
  "$hand_cpu_ms" "$hand_wall_ms" "$(sed 's/^ *//' <<<"$hand_caption")"

# --- side by side with the floor program ----------------------------------
# The floor program (bench/floor) does only what the idle table must do: a
# window of the table's size that shows a 75 x 30 strip every 20 ms. The
# machine's load changes from minute to minute, so the two run in the same
# minutes and the ratios are what counts: starts interleaved on one display,
# the idle pairs at the same time, each on an Xvfb of its own so that each
# server's processor time is its one client's.

pairs=${MEASURE_PAIRS:-3}
side_starts=${MEASURE_SIDE_STARTS:-5}
pair_settle=5
percent_ns() { awk -v t="$1" -v s="$2" 'BEGIN {printf "%.3f", 100 * t / 1e9 / s}'; }
side_frames=() side_maps=() floor_frames=() floor_maps=() warm=()
timed_start warm warm "$game"
timed_start warm warm "${floor[@]}"
for _ in $(seq "$side_starts"); do
  timed_start side_frames side_maps "$game"
  timed_start floor_frames floor_maps "${floor[@]}"
done
# A cold fontconfig cache: the player's cache folder empty, each start its own.
cold_frames=() cold_maps=()
for i in $(seq 3); do
  mkdir -p "$work/cache-$i"
  timed_start cold_frames cold_maps env XDG_CACHE_HOME="$work/cache-$i" "$game"
done

game_display=$DISPLAY game_xvfb_pid=$xvfb_pid
mkdir -p "$work/floor-x"
start_xvfb "$work/floor-x" "$screen_w" "$screen_h" || die "the floor program's Xvfb did not start"
floor_display=$DISPLAY floor_xvfb_pid=$xvfb_pid
export DISPLAY=$game_display
xvfb_pid=$game_xvfb_pid
pair_game=() pair_floor=() pair_game_x=() pair_floor_x=() pair_rss=()
for _ in $(seq "$pairs"); do
  DISPLAY=$game_display "$game" >/dev/null 2>&1 &
  pid=$!
  DISPLAY=$floor_display "${floor[@]}" >/dev/null 2>&1 &
  floor_pid=$!
  sleep "$pair_settle"
  g0=$(cpu_ns "$pid") f0=$(cpu_ns "$floor_pid") gx0=$(cpu_ns "$game_xvfb_pid") fx0=$(cpu_ns "$floor_xvfb_pid")
  sleep "$idle_seconds"
  pair_game+=("$(percent_ns $(($(cpu_ns "$pid") - g0)) "$idle_seconds")")
  pair_floor+=("$(percent_ns $(($(cpu_ns "$floor_pid") - f0)) "$idle_seconds")")
  pair_game_x+=("$(percent_ns $(($(cpu_ns "$game_xvfb_pid") - gx0)) "$idle_seconds")")
  pair_floor_x+=("$(percent_ns $(($(cpu_ns "$floor_xvfb_pid") - fx0)) "$idle_seconds")")
  pair_rss+=("$(status_kb "$pid" VmRSS)")
  kill "$pid" "$floor_pid"
  wait "$pid" "$floor_pid" 2>/dev/null || true
  pid="" floor_pid=""
done

med() { printf '%s\n' "$@" | median; }
echo "beside the floor program ($floor), the same minutes:"
printf '  window mapped after start, median of %s interleaved: %s ms, floor %s ms   (ratio %s, goal <= 1.0: %s)\n' \
  "$side_starts" "$(ms "$(med "${side_maps[@]}")")" "$(ms "$(med "${floor_maps[@]}")")" \
  "$(ratio "$(med "${side_maps[@]}")" "$(med "${floor_maps[@]}")")" \
  "$(verdict "$(ratio "$(med "${side_maps[@]}")" "$(med "${floor_maps[@]}")")" 1.0)"
printf '  first frame after start, median of %s interleaved: %s ms, floor %s ms   (ratio %s; goal <= 50 ms: %s)\n' \
  "$side_starts" "$(ms "$(med "${side_frames[@]}")")" "$(ms "$(med "${floor_frames[@]}")")" \
  "$(ratio "$(med "${side_frames[@]}")" "$(med "${floor_frames[@]}")")" "$(verdict "$(ms "$(med "${side_frames[@]}")")" 50)"
printf '  first frame with a cold fontconfig cache: median %s ms, worst %s ms of 3   (goal <= 100 ms: %s)\n' \
  "$(ms "$(med "${cold_frames[@]}")")" "$(ms "$(printf '%s\n' "${cold_frames[@]}" | sort -n | tail -n 1)")" \
  "$(verdict "$(ms "$(printf '%s\n' "${cold_frames[@]}" | sort -n | tail -n 1)")" 100)"
printf '  idle processor time, all threads, %s s, median of %s pairs: %s %% of a core, floor %s %%   (ratio %s, goal <= 1.0: %s)\n' \
  "$idle_seconds" "$pairs" "$(med "${pair_game[@]}")" "$(med "${pair_floor[@]}")" \
  "$(ratio "$(med "${pair_game[@]}")" "$(med "${pair_floor[@]}")")" \
  "$(verdict "$(ratio "$(med "${pair_game[@]}")" "$(med "${pair_floor[@]}")")" 1.0)"
printf '  its X server meanwhile: %s %% of a core, floor'"'"'s %s %%   (ratio %s, goal <= 1.0: %s)\n' \
  "$(med "${pair_game_x[@]}")" "$(med "${pair_floor_x[@]}")" \
  "$(ratio "$(med "${pair_game_x[@]}")" "$(med "${pair_floor_x[@]}")")" \
  "$(verdict "$(ratio "$(med "${pair_game_x[@]}")" "$(med "${pair_floor_x[@]}")")" 1.0)"
printf '  pairs (game/floor, their servers): %s\n' "$(for i in "${!pair_game[@]}"; do printf '%s/%s (%s/%s) ' \
  "${pair_game[$i]}" "${pair_floor[$i]}" "${pair_game_x[$i]}" "${pair_floor_x[$i]}"; done)"
printf '  resident memory at idle: %s MB   (goal < 20 MB: %s)\n' "$(mb "$(med "${pair_rss[@]}")")" \
  "$(verdict "$(mb "$(med "${pair_rss[@]}")")" 19.99)"

# --- with and without sound, side by side ----------------------------------
# With the sound on, SDL's disk driver stands in for a sound card (there may be none where this
# runs), so the audio device really opens, plays the table's sounds and closes again after its
# quiet spell; the threads left when the table has settled tell whether it closed. Without:
# --no-sound. The starts interleaved, the two idle tables at the same time, then a hand each.

sound_on=(env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" "$game")
sound_off=("$game" --no-sound)
threads() { find "/proc/$1/task" -mindepth 1 -maxdepth 1 | wc -l; }
on_frames=() on_maps=() off_frames=() off_maps=()
timed_start warm warm "${sound_on[@]}"
timed_start warm warm "${sound_off[@]}"
for _ in $(seq 5); do
  timed_start on_frames on_maps "${sound_on[@]}"
  timed_start off_frames off_maps "${sound_off[@]}"
done

launch "${sound_on[@]}"
wait_window drawpoker
on_pid=$pid on_window=$window
launch "${sound_off[@]}"
wait_window drawpoker
off_pid=$pid off_window=$window
# Side by side, not one over the other: a wholly covered table stands still.
xdotool windowmove "$on_window" 0 0 windowmove "$off_window" 600 0
until=$((start_ns + settle_seconds * 1000000000))
while [ "$(now_ns)" -lt "$until" ]; do sleep 0.1; done
on_rss=$(status_kb "$on_pid" VmRSS) off_rss=$(status_kb "$off_pid" VmRSS)
on_threads=$(threads "$on_pid") off_threads=$(threads "$off_pid")
on0=$(cpu_ns "$on_pid") off0=$(cpu_ns "$off_pid")
sleep "$idle_seconds"
on_idle=$(percent_ns $(($(cpu_ns "$on_pid") - on0)) "$idle_seconds")
off_idle=$(percent_ns $(($(cpu_ns "$off_pid") - off0)) "$idle_seconds")
sound_bytes=$(stat -c %s "$work/audio.raw" 2>/dev/null || echo 0)
# One hand each, as above; sets <mode>_hand_cpu and <mode>_hand_wall, and ends the game.
sound_hand() {
  pid=$2 window=$3
  play_to_deal
  local from ticks
  from=$(now_ns) ticks=$(cpu_ticks "$pid")
  press d
  for _ in $(seq 50); do [[ ",$(buttons "$(look)")," == *,Deal,* ]] || break; sleep 0.05; done
  play_to_deal
  eval "$1_hand_cpu=$((($(cpu_ticks "$pid") - ticks) * 1000 / hz)) $1_hand_wall=$((($(now_ns) - from) / 1000000))"
  stop
}
sound_hand off "$off_pid" "$off_window"
sound_hand on "$on_pid" "$on_window"

# The slack allowed: one clock tick over the idle time, the finest the kernel's tick accounting shows.
tick_percent=$(awk -v hz="$hz" -v s="$idle_seconds" 'BEGIN {printf "%.3f", 100 / hz / s}')
echo "with sound (SDL's disk driver) | without (--no-sound), the same minutes:"
printf '  first frame after start, median of 5 interleaved: %s | %s ms, worst %s | %s ms\n' \
  "$(ms "$(med "${on_frames[@]}")")" "$(ms "$(med "${off_frames[@]}")")" \
  "$(ms "$(printf '%s\n' "${on_frames[@]}" | sort -n | tail -n 1)")" \
  "$(ms "$(printf '%s\n' "${off_frames[@]}" | sort -n | tail -n 1)")"
printf '  window mapped after start, median of 5 interleaved: %s | %s ms\n' \
  "$(ms "$(med "${on_maps[@]}")")" "$(ms "$(med "${off_maps[@]}")")"
printf '  idle processor time, both at once, %s s: %s | %s %% of a core   (no more with sound, to a clock tick of %s %%: %s)\n' \
  "$idle_seconds" "$on_idle" "$off_idle" "$tick_percent" \
  "$(verdict "$on_idle" "$(awk -v a="$off_idle" -v t="$tick_percent" 'BEGIN {print a + t}')")"
printf '  threads when idle: %s | %s (the sound device closed: %s), after it wrote %s s of sound\n' \
  "$on_threads" "$off_threads" "$([ "$on_threads" = "$off_threads" ] && echo yes || echo NO)" \
  "$(awk -v b="$sound_bytes" 'BEGIN {printf "%.1f", b / 2 / 44100}')"
printf '  resident memory after %s s: %s | %s MB\n' "$settle_seconds" "$(mb "$on_rss")" "$(mb "$off_rss")"
printf '  one hand played with the keyboard: %s | %s ms of processor time over %s | %s ms\n' \
  "$on_hand_cpu" "$off_hand_cpu" "$on_hand_wall" "$off_hand_wall"

# --- the game on Wayland, in weston nested in the Xvfb ------------------------

if command -v weston >/dev/null; then
  (
    . tests/e2e/weston.sh
    start_weston "$work" 800 700 || die "weston did not start"
    trap 'kill "$pid" "$weston_pid" 2>/dev/null || true' EXIT
    launch env SDL_VIDEODRIVER=wayland "$game"
    for _ in $(seq 100); do
      import -window "$compositor" -depth 8 ppm:- 2>/dev/null | "$probe" --find >/dev/null 2>&1 && break
      kill -0 "$pid" 2>/dev/null || die "the game ended on Wayland: $(cat "$work/err")"
      sleep 0.1
    done
    weston_before=$(cpu_ticks "$weston_pid") weston_from=$(now_ns)
    measure_steady
    weston_percent=$(awk -v t=$(($(cpu_ticks "$weston_pid") - weston_before)) -v hz="$hz" \
      -v ns=$(($(now_ns) - weston_from)) 'BEGIN {printf "%.2f", 100 * t / hz / (ns / 1e9)}')
    game_wayland_rss=$rss_kb game_wayland_hwm=$hwm_kb game_wayland_idle=$idle_percent
    kill "$pid"; wait "$pid" 2>/dev/null || true
    # The floor program the same way, alone in the same weston.
    launch env SDL_VIDEODRIVER=wayland "${floor[@]}"
    weston_before=$(cpu_ticks "$weston_pid") weston_from=$(now_ns)
    measure_steady
    floor_weston_percent=$(awk -v t=$(($(cpu_ticks "$weston_pid") - weston_before)) -v hz="$hz" \
      -v ns=$(($(now_ns) - weston_from)) 'BEGIN {printf "%.2f", 100 * t / hz / (ns / 1e9)}')
    kill "$pid"; wait "$pid" 2>/dev/null || true
    # Starts, interleaved: a Wayland window cannot be watched from the X display, so only the
    # first frame is timed (by the preloaded library, as on X11).
    wayland_start() {
      local frames_of=$1
      shift
      launch env SDL_VIDEODRIVER=wayland LD_PRELOAD="$preload" DRAWPOKER_FIRST_FRAME_FILE="$work/first-frame" "$@"
      for _ in $(seq 500); do [ -s "$work/first-frame" ] && break; sleep 0.01; done
      [ -s "$work/first-frame" ] || die "$1 presented no frame on Wayland"
      eval "$frames_of+=($(($(awk '{print $2}' "$work/first-frame") - start_ns)))"
      kill "$pid"; wait "$pid" 2>/dev/null || true
    }
    wayland_frames=() wayland_floor_frames=() warm=()
    wayland_start warm "$game"
    wayland_start warm "${floor[@]}"
    for _ in $(seq 5); do
      wayland_start wayland_frames "$game"
      wayland_start wayland_floor_frames "${floor[@]}"
    done
    echo "drawpoker on Wayland (SDL_VIDEODRIVER=wayland, weston $(weston --version | awk '{print $2}') nested in the Xvfb), beside the floor program:"
    printf '  first frame after start, median of 5 interleaved: %s ms, floor %s ms   (ratio %s)\n' \
      "$(ms "$(printf '%s\n' "${wayland_frames[@]}" | median)")" \
      "$(ms "$(printf '%s\n' "${wayland_floor_frames[@]}" | median)")" \
      "$(awk -v a="$(printf '%s\n' "${wayland_frames[@]}" | median)" \
        -v b="$(printf '%s\n' "${wayland_floor_frames[@]}" | median)" 'BEGIN {printf "%.2f", a / b}')"
    printf '  resident memory after %s s: %s MB, peak %s MB; floor %s MB\n' \
      "$settle_seconds" "$(mb "$game_wayland_rss")" "$(mb "$game_wayland_hwm")" "$(mb "$rss_kb")"
    printf '  processor time, idle table with the ticker, over %s s: %s %% of one core, floor %s %%\n' \
      "$idle_seconds" "$game_wayland_idle" "$idle_percent"
    printf '  (weston, compositing it meanwhile: %s %% of one core; for the floor %s %%)\n' \
      "$weston_percent" "$floor_weston_percent"
  )
else
  echo "drawpoker on Wayland: weston not installed, not measured"
fi

if ! command -v pokerth >/dev/null; then
  echo "PokerTH: not installed, no comparison"
  exit 0
fi

# --- PokerTH, the same way ------------------------------------------------

poker_maps=()
for i in $(seq "$starts"); do
  launch pokerth
  wait_window pokerth
  [ "$i" -gt 1 ] && poker_maps+=($((mapped_ns - start_ns)))
  stop
done
poker_map=$(printf '%s\n' "${poker_maps[@]}" | median)
launch pokerth
wait_window pokerth
measure_steady
stop
echo "PokerTH ($(command -v pokerth)):"
printf '  window mapped after start: median %s ms   (drawpoker/PokerTH: %s)\n' "$(ms "$poker_map")" "$(ratio "$map_median" "$poker_map")"
printf '  resident memory after %s s: %s MB, peak %s MB   (drawpoker/PokerTH: %s, peak %s)\n' "$settle_seconds" \
  "$(mb "$rss_kb")" "$(mb "$hwm_kb")" "$(ratio "$game_rss" "$rss_kb")" "$(ratio "$game_hwm" "$hwm_kb")"
printf '  processor time, idle, over %s s: %s %% of one core   (drawpoker/PokerTH: %s)\n' \
  "$idle_seconds" "$idle_percent" "$(ratio "$game_idle" "$idle_percent")"
echo "  (PokerTH's table cannot be driven the same way, so no played hand is measured for it)"
