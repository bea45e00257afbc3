#!/usr/bin/env bash
# Takes screenshots of mission play under Xvfb (llvmpipe) in two scenes, Dockside and the desert
# market: the briefing during its fly-over, play with the controls, the scoped view, the bullet camera
# in flight, the success popup, and (Dockside) the failure popup.
# Usage: bash tools/mission-screenshots.sh [OUTDIR] (needs build-gl).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/mission-shots}
mkdir -p "$out"
if [ ! -x build-gl/longshot ]; then
  cmake -S . -B build-gl -G Ninja -DLONGSHOT_FRONTEND=ON -DLONGSHOT_BENCH=OFF >/dev/null
  cmake --build build-gl --target longshot -j"$(nproc)"
fi
data=$(mktemp -d)
script=$(mktemp)
shots() {
  local name=$1
  cat <<SCRIPT
wait 1.5
screenshot $out/mission_${name}_briefing_flyover.png
wait 8
click Canvas/Briefing/Card/StartButton
wait 0.5
screenshot $out/mission_${name}_play.png
aim enemy
press Zoom
wait 0.5
screenshot $out/mission_${name}_scoped.png
press Zoom
wait 0.3
shoot targets 20
wait 1.5
screenshot $out/mission_${name}_bullet_camera.png
wait 12
screenshot $out/mission_${name}_success.png
SCRIPT
}
{
  echo "set int GameRated 1"
  echo "wait 3.3"
  echo "mission PortsideDocks 0"
  echo "wait 2.2"
  shots docks
  echo "click PopupLevelComplete/Panel/NextButton"
  echo "wait 2.7"
  echo "hurt player 1000"
  echo "wait 6.5"
  echo "screenshot $out/mission_docks_failure.png"
  echo "mission DustvaleMarket 0"
  echo "wait 2.2"
  shots market
  echo "quit"
} >"$script"
env XDG_CONFIG_HOME="$data/config" XDG_STATE_HOME="$data/state" LONGSHOT_NO_SOUND=1 SDL_AUDIODRIVER=dummy \
  LP_NUM_THREADS=2 xvfb-run -a -s '-screen 0 1280x720x24' build-gl/longshot --size 1280x720 \
  --data-dir "$data/data" --script "$script"
rm -rf "$data" "$script"
echo "screenshots in $out"
