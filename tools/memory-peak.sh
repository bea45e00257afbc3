#!/usr/bin/env bash
# Peak memory of the windowed game under Xvfb (llvmpipe): booting to the main menu, the menu and
# PortsideConvoy's last mission for 5 s, and a run through all eight mission scenes.
# Usage: bash tools/memory-peak.sh [RUNS] [BINARY]; LP_NUM_THREADS as set in the environment
# (unset: llvmpipe's default of one thread a core). Prints one line a run: script, peak in MB.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
bin=${2:-build/longshot}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'wait 3.3\nquit\n' >"$work/menu.txt"
printf 'wait 3.3\nmission PortsideConvoy 6\nwait 2.5\npress Submit\nwait 5\nquit\n' >"$work/convoy.txt"
{
  echo "wait 3.3"
  for m in "PortsideDocks 5" "PortsideNight 4" "PortsideConvoy 6" "DustvaleMarket 6" "DustvaleCanyon 5" \
    "FrostholmPass 4" "FrostholmDam 5" "FrostholmSummit 7"; do
    printf 'mission %s\nwait 2.5\npress Submit\nwait 3\n' "$m"
  done
  echo quit
} >"$work/all.txt"

echo "LP_NUM_THREADS=${LP_NUM_THREADS:-default}; $(uptime)"
for script in menu convoy all; do
  for i in $(seq "$runs"); do
    data="$work/data-$script-$i"
    # /usr/bin/time inside xvfb-run, so the figure is the game's and not the X server's.
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
      /usr/bin/time -f %M -o "$work/peak" "$bin" --size 1280x720 --data-dir "$data" \
      --script "$work/$script.txt" >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
    awk -v s="$script" '{printf "%-7s %.1f MB\n", s, $1 / 1024}' "$work/peak"
  done
done
