#!/usr/bin/env bash
# Takes every picture of the game's look under Xvfb (llvmpipe) at 1280x720: the eight mission scenes in
# play and scoped, the practice range, the menu screens and popups, the arsenal, the weapon store and
# the loadout, into one folder, so a build can be compared with another picture by picture.
# Usage: bash tools/look-screenshots.sh [OUTDIR] [BINARY]
#   OUTDIR defaults to docs/screenshots, BINARY to build-gl/longshot (both of the source folder).
set -euo pipefail
root=$(dirname "$0")/..
out=$(realpath -m "${1:-$root/docs/screenshots}")
game=$(realpath -m "${2:-$root/build-gl/longshot}")
cd "$root"
[ -x "$game" ] || { echo "no game binary at $game" >&2; exit 2; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

LONGSHOT_GAME=$game bash tools/scene-screenshots.sh "$out"
LONGSHOT_GAME=$game bash tools/range-screenshots.sh "$out"

play() {  # SCRIPT [RUN]: a windowed run on the data folder of this call's screens
  SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24" "$game" --size 1280x720 \
    --data-dir "$work/data" --script "$1" ${2:+--run "$2"} >"$work/log" 2>&1 || { cat "$work/log" >&2; return 1; }
}
# The menu scripts write into docs/screenshots; here they write into OUTDIR.
for f in menu_screenshots weapon_store_screenshots; do
  sed "s#docs/screenshots/#$out/#" "tools/$f.txt" >"$work/$f.txt"
done
for r in 1 2; do play "$work/menu_screenshots.txt" $r; done
rm -rf "$work/data"
play "$work/weapon_store_screenshots.txt"
rm -rf "$work/data"
printf 'wait 3.3\nclick Canvas/PlayButton\nwait 1\nscreenshot %s\nquit\n' "$out/arsenal.png" >"$work/arsenal.txt"
play "$work/arsenal.txt"
echo "pictures in $out"
