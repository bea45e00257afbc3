#!/usr/bin/env bash
# Takes a picture of every mission scene at its busiest set-up under Xvfb (llvmpipe): in play just
# after the briefing, and through the scope on the nearest enemy.
# Usage: bash tools/scene-screenshots.sh [OUTDIR] (needs build-gl); OUTDIR defaults to docs/screenshots.
# LONGSHOT_GAME=BINARY takes them with another build of the game.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
mkdir -p "$out"
game=${LONGSHOT_GAME:-build-gl/longshot}
if [ -z "${LONGSHOT_GAME:-}" ] && [ ! -x build-gl/longshot ]; then
  cmake -S . -B build-gl -G Ninja -DLONGSHOT_FRONTEND=ON -DLONGSHOT_BENCH=OFF >/dev/null
  cmake --build build-gl --target longshot -j"$(nproc)"
fi
data=$(mktemp -d)
script=$(mktemp)
trap 'rm -rf "$data" "$script"' EXIT
{
  echo "set int GameRated 1"
  echo "wait 3.3"
  for m in "PortsideDocks 5" "PortsideNight 4" "PortsideConvoy 6" "DustvaleMarket 6" "DustvaleCanyon 5" \
    "FrostholmPass 4" "FrostholmDam 5" "FrostholmSummit 7"; do
    name=$(echo "${m%% *}" | sed 's/\([a-z]\)\([A-Z]\)/\1_\2/g' | tr 'A-Z' 'a-z')
    printf 'mission %s\nwait 2.5\npress Submit\nwait 0.5\n' "$m"
    echo "screenshot $out/scene_${name}_play.png"
    printf 'aim enemy\npress Zoom\nwait 0.5\n'
    echo "screenshot $out/scene_${name}_scoped.png"
    echo "press Zoom"
  done
  echo quit
} >"$script"
LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$game" --size 1280x720 \
  --data-dir "$data" --script "$script"
