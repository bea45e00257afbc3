#!/usr/bin/env bash
# Takes screenshots of the practice range under Xvfb (llvmpipe): through the weapon, zoomed, and an
# enemy falling. Usage: bash tools/range-screenshots.sh [OUTDIR] (needs the windowed build in build-gl).
# LONGSHOT_GAME=BINARY takes them with another build of the game.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/range-shots}
mkdir -p "$out"
game=${LONGSHOT_GAME:-build-gl/longshot}
if [ -z "${LONGSHOT_GAME:-}" ] && [ ! -x build-gl/longshot ]; then
  cmake -S . -B build-gl -G Ninja -DLONGSHOT_FRONTEND=ON -DLONGSHOT_BENCH=OFF >/dev/null
  cmake --build build-gl --target longshot -j"$(nproc)"
fi
script=$(mktemp)
cat >"$script" <<SCRIPT
wait 1.5
screenshot $out/range_weapon.png
aim Enemies/Patrol
press Zoom
wait 1
screenshot $out/range_zoomed.png
aim head
press Fire
wait 0.5
screenshot $out/range_enemy_falling.png
quit
SCRIPT
LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scene Range \
  --data-dir "$(mktemp -d)" --script "$script"
rm -f "$script"
echo "screenshots in $out"
