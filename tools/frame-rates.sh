#!/usr/bin/env bash
# Frame rates of the windowed game under Xvfb (llvmpipe) at 1280x720: every mission scene at its busiest
# set-up (its last mission, the most enemies) in play and through the scope on the nearest enemy, the
# practice range the same way, and every menu screen. With --counters it prints instead the triangles
# submitted and the pixels shaded per frame (Mesa's GALLIUM_HUD queries). A developer's tool, not for CI:
# its figures follow the machine's load, which it prints beside them.
#
# Usage: bash tools/frame-rates.sh [options] [BINARY...]     (BINARY defaults to build/longshot)
#   --cores LIST      run the game under `taskset -c LIST` (the same cores for every build)
#   --cores-all LIST  the same for the runs at all threads (default: as --cores; "none": not pinned);
#                     llvmpipe's default is a thread for every core the process may run on
#   --threads WHICH   2, all or both (default): LP_NUM_THREADS=2, or unset (llvmpipe's default)
#   --frames N        frames timed per screen and view (default 600)
#   --rounds N        runs of the whole set (default 1)
#   --screens LIST    comma-separated screens (default all): PortsideDocks PortsideNight PortsideConvoy
#                     DustvaleMarket DustvaleCanyon FrostholmPass FrostholmDam FrostholmSummit Range
#                     MainMenu WeaponScreen WeaponScreen_New Loadout MissionScreen
#   --display :N      draw on that X server (1280x720 or larger); default a fresh one from xvfb-run
#   --counters        triangles and pixels per frame instead of timing, at LP_NUM_THREADS=2
#   --jobs N          counter runs side by side (default 1; they count, so the load does not move them)
# Several binaries take turns screen by screen, so a change in the machine's load falls on all of them.
# Each screen runs in a process of its own on a fresh data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

cores="" cores_all="-" threads=both frames=600 rounds=1 screens="" display="" counters=0 jobs=1
bins=()
while [ $# -gt 0 ]; do
  case $1 in
    --cores) cores=$2; shift ;;
    --cores-all) cores_all=$2; shift ;;
    --threads) threads=$2; shift ;;
    --frames) frames=$2; shift ;;
    --rounds) rounds=$2; shift ;;
    --screens) screens=$2; shift ;;
    --display) display=$2; shift ;;
    --counters) counters=1 ;;
    --jobs) jobs=$2; shift ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
    *) bins+=("$1") ;;
  esac
  shift
done
[ ${#bins[@]} -gt 0 ] || bins=(build/longshot)
for b in "${bins[@]}"; do [ -x "$b" ] || { echo "no game binary at $b" >&2; exit 2; }; done
case $threads in 2) thread_runs=(2) ;; all) thread_runs=(all) ;; both) thread_runs=(2 all) ;;
  *) echo "--threads wants 2, all or both" >&2; exit 2 ;; esac
if [ $counters = 1 ]; then thread_runs=(2); fi

# The busiest set-up of every mission scene is its last mission: the most targets and the most spares.
declare -A mission=([PortsideDocks]=5 [PortsideNight]=4 [PortsideConvoy]=6 [DustvaleMarket]=6
  [DustvaleCanyon]=5 [FrostholmPass]=4 [FrostholmDam]=5 [FrostholmSummit]=7)
all_screens="PortsideDocks PortsideNight PortsideConvoy DustvaleMarket DustvaleCanyon FrostholmPass FrostholmDam"
all_screens+=" FrostholmSummit Range MainMenu WeaponScreen WeaponScreen_New Loadout MissionScreen"
if [ -n "$screens" ]; then
  list=${screens//,/ }
  for s in $list; do
    [[ " $all_screens " == *" $s "* ]] || { echo "unknown screen $s; screens: $all_screens" >&2; exit 2; }
  done
else
  list=$all_screens
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes the script of SCREEN; every MEASURE line becomes what the mode measures there. Prints the names
# of the views it measures, in order.
screen_script() {
  local screen=$1 out=$2
  {
    echo "set int GameRated 1"
    echo "wait 3.3"
    if [ -n "${mission[$screen]:-}" ]; then
      printf 'mission %s %s\nwait 2.5\npress Submit\nwait 0.5\nMEASURE\n' "$screen" "${mission[$screen]}"
      printf 'aim enemy\npress Zoom\nwait 0.5\nMEASURE\n'
    elif [ "$screen" = Range ]; then
      printf 'load scene Range\nwait 1.5\nMEASURE\naim Enemies/Patrol\npress Zoom\nwait 1\nMEASURE\n'
    else
      [ "$screen" = MainMenu ] || printf 'load scene %s\nwait 1\n' "$screen"
      echo MEASURE
    fi
  } >"$out"
  if grep -q '^aim' "$out"; then echo "play scoped"; else echo "-"; fi
}

commit() {  # the commit a binary was built from, when its build folder sits in a checkout
  git -C "$(dirname "$(readlink -f "$1")")" rev-parse --short HEAD 2>/dev/null || echo "$1"
}
# A build's label: its commit, and its build folder too when another binary comes from the same commit.
declare -A labels=()
for b in "${bins[@]}"; do
  same=0
  for o in "${bins[@]}"; do if [ "$(commit "$o")" = "$(commit "$b")" ]; then same=$((same + 1)); fi; done
  labels[$b]=$(commit "$b")
  if [ $same -gt 1 ]; then labels[$b]+=" $(basename "$(dirname "$b")")"; fi
done
label() { echo "${labels[$1]}"; }

# Runs BINARY on SCRIPT with the environment of THREADS; stdout to OUT. Extra environment in the rest.
run_game() {
  local bin=$1 th=$2 script=$3 out=$4
  shift 4
  local data
  data=$(mktemp -d "$work/data.XXXX")
  local -a cmd=(env -u LP_NUM_THREADS SDL_AUDIODRIVER=dummy "$@")
  local pin=$cores
  if [ "$th" = 2 ]; then cmd+=(LP_NUM_THREADS=2); fi
  if [ "$th" = all ] && [ "$cores_all" != "-" ]; then pin=$cores_all; fi
  if [ -n "$pin" ] && [ "$pin" != none ]; then cmd+=(taskset -c "$pin"); fi
  cmd+=("$bin" --size 1280x720 --data-dir "$data" --script "$script")
  local rc=0
  if [ -n "$display" ]; then
    DISPLAY=$display "${cmd[@]}" >"$out" 2>"$out.err" || rc=$?
  else
    xvfb-run -a -s "-screen 0 1280x720x24" "${cmd[@]}" >"$out" 2>"$out.err" || rc=$?
  fi
  rm -rf "$data"
  return $rc
}

load1() { cut -d' ' -f1 /proc/loadavg; }

echo "# $(date -u +%FT%TZ), $(nproc) cores, taskset ${cores:-none} (all threads: ${cores_all/#-/${cores:-none}}), 1280x720; $(uptime | sed 's/.*load/load/')"
for b in "${bins[@]}"; do echo "# build $(label "$b"): $b"; done

if [ $counters = 0 ]; then
  echo "| Screen | Build | LP_NUM_THREADS | median ms | fps at the median | p99 ms | frames/s over the run | load (1 min) |"
  echo "|---|---|---|---|---|---|---|---|"
  for round in $(seq "$rounds"); do
    for screen in $list; do
      views=$(screen_script "$screen" "$work/$screen.txt")
      sed "s/^MEASURE\$/time frames $frames/" "$work/$screen.txt" >"$work/$screen.time.txt"
      echo "expect alive Player" >>"$work/$screen.time.txt"
      if [ "$views" = "-" ]; then sed -i '$d' "$work/$screen.time.txt"; fi
      echo quit >>"$work/$screen.time.txt"
      for th in "${thread_runs[@]}"; do
        for b in "${bins[@]}"; do
          load=$(load1)
          rc=0
          run_game "$b" "$th" "$work/$screen.time.txt" "$work/out" || rc=$?
          note=""
          if [ $rc = 1 ]; then note=" (the player died during the run)"
          elif [ $rc != 0 ]; then echo "$screen: $b exited $rc:" >&2; cat "$work/out.err" >&2; exit 1; fi
          i=0
          read -r -a names <<<"$views"
          grep '^frames ' "$work/out" | while read -r line; do
            # frames N in SCENE: median M ms, p99 P ms, F frames/s, X real time
            med=$(sed 's/.*median \([0-9.]*\) ms.*/\1/' <<<"$line")
            p99=$(sed 's/.*p99 \([0-9.]*\) ms.*/\1/' <<<"$line")
            fps=$(sed 's/.*, \([0-9.]*\) frames\/s.*/\1/' <<<"$line")
            scene=$(sed 's/^frames [0-9]* in \([^:]*\):.*/\1/' <<<"$line")
            view=${names[$i]}
            name=$screen
            if [ "$view" != "-" ]; then name="$screen $view"; fi
            if [ "$scene" != "$screen" ]; then name="$name (in $scene!)"; fi
            printf '| %s | %s | %s | %.1f | %.0f | %.1f | %s | %s |\n' "$name" "$(label "$b")" "$th" "$med" \
              "$(awk -v m="$med" 'BEGIN{print 1000 / m}')" "$p99" "$fps" "$load$note"
            i=$((i + 1))
          done
        done
      done
    done
  done
  echo "# done $(date -u +%FT%TZ); $(uptime | sed 's/.*load/load/')"
  exit 0
fi

# Counters: a process per view, which holds the view for 2.5 s and quits; the figure is the middle of the
# last three half-second samples (each sample is Mesa's average per frame over its half second).
echo "| Screen | Build | triangles a frame | pixels shaded a frame (M) |"
echo "|---|---|---|---|"
count_view() {  # BINARY SCRIPT OUT: writes "TRIANGLES PIXELS" to OUT
  local dir
  dir=$(mktemp -d "$work/hud.XXXX")
  run_game "$1" 2 "$2" "$dir/out" GALLIUM_HUD="primitives-generated,ps-invocations" \
    GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_PERIOD=0.5 GALLIUM_HUD_DUMP_DIR="$dir" ||
    { echo "$2: $1 failed:" >&2; cat "$dir/out.err" >&2; return 1; }
  echo "$(tail -n 3 "$dir/primitives_generated" | sort -g | sed -n 2p)" \
    "$(tail -n 3 "$dir/ps_invocations" | sort -g | sed -n 2p)" >"$3"
}
n=0
for screen in $list; do
  read -r -a names <<<"$(screen_script "$screen" "$work/$screen.txt")"
  for k in "${!names[@]}"; do
    # the k-th view: the views before it are passed by, the hold and the quit follow it
    awk -v k="$k" '/^MEASURE$/ { if (n++ == k) { print "wait 2.5"; print "quit"; exit } next } { print }' \
      "$work/$screen.txt" >"$work/$screen.$k.txt"
    name=$screen
    if [ "${names[$k]}" != "-" ]; then name="$screen ${names[$k]}"; fi
    for b in "${bins[@]}"; do
      echo "$name|$b" >"$work/job.$n"
      count_view "$b" "$work/$screen.$k.txt" "$work/row.$n" &
      n=$((n + 1))
      if [ $((n % jobs)) = 0 ]; then wait; fi
    done
  done
done
wait
for i in $(seq 0 $((n - 1))); do
  IFS='|' read -r name b <"$work/job.$i"
  tri="?" px="?"
  if [ -s "$work/row.$i" ]; then read -r tri px <"$work/row.$i"; fi
  printf '| %s | %s | %s | %s |\n' "$name" "$(label "$b")" "$(awk -v t="$tri" 'BEGIN{printf "%.0f", t}')" \
    "$(awk -v p="$px" 'BEGIN{printf "%.2f", p / 1e6}')"
done
echo "# done $(date -u +%FT%TZ); $(uptime | sed 's/.*load/load/')"
