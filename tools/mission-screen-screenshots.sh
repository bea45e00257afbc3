#!/usr/bin/env bash
# Takes screenshots of the mission screen under Xvfb (llvmpipe), with two Dockside missions and one
# Night Watch mission won: Portside, Dockside's mode panel, a locked mission picked, a map sliding in,
# and Frostholm. Usage: bash tools/mission-screen-screenshots.sh [OUTDIR] (needs build-gl and sqlite3).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/mission-screen-shots}
mkdir -p "$out"
if [ ! -x build-gl/longshot ]; then
  cmake -S . -B build-gl -G Ninja -DLONGSHOT_FRONTEND=ON -DLONGSHOT_BENCH=OFF >/dev/null
  cmake --build build-gl --target longshot -j"$(nproc)"
fi
data=$(mktemp -d)
script=$(mktemp)
# A first run makes the save file; the progress is written while the game is not running, since the
# game saves its own progress when it ends.
echo quit >"$script"
build-gl/longshot --headless --data-dir "$data" --script "$script" >/dev/null 2>&1
sqlite3 "$data/save.db" "update kv set value='{\"Cities\":[ {\"MissionGroups\":[ {\"Missions\":[ \"true\", \"true\", \"false\" ]}, {\"Missions\":[ \"true\" ]} ]} ]}' where key='LevelSaveData'"
cat >"$script" <<SCRIPT
wait 2
screenshot $out/mission_screen_portside.png
click Canvas/MapLayer/Map_Portside/Mode0
wait 0.3
screenshot $out/mission_screen_mode_panel.png
click Canvas/Modes/Mode0/Level3
wait 0.2
screenshot $out/mission_screen_locked_pick.png
click Canvas/Modes/Mode0/CloseButton
click Canvas/CityNext
wait 0.3
screenshot $out/mission_screen_slide.png
click Canvas/CityNext
wait 2.5
screenshot $out/mission_screen_frostholm.png
quit
SCRIPT
LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24" build-gl/longshot --windowed --scene MissionScreen \
  --data-dir "$data" --script "$script"
rm -rf "$script" "$data"
echo "screenshots in $out"
