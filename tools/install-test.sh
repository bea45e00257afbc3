#!/usr/bin/env bash
# The game as a player gets it: installed to a temporary prefix and moved from there, run headless from
# another folder with the source folder's content out of reach, its desktop entry, AppStream file and
# man page checked, and the Debian package built and listed. Needs a built build folder (BUILD_DIR,
# default build).
#   --apt   also installs that package with apt-get (as root, or with sudo), runs the game from PATH
#           and removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
build=${BUILD_DIR:-build}
apt=0
[ "${1:-}" = "--apt" ] && apt=1

work=$(mktemp -d)
away="$src/resources.install-test-away"
cleanup() {
  # Whatever happened, the source folder gets its content back.
  if [ -d "$away" ] && [ ! -e "$src/resources" ]; then mv "$away" "$src/resources"; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "install test: $*" >&2
  exit 1
}

echo "== install to a temporary prefix"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
# Moved after installing: the game must find its content relative to where its binary now is.
mv "$work/prefix" "$work/moved"
p="$work/moved"
for f in bin/longshot share/longshot/resources/levels-en.json share/longshot/resources/services.json \
  share/man/man6/longshot.6.gz share/doc/longshot/copyright share/doc/longshot/changelog.gz \
  share/icons/hicolor/scalable/apps; do
  [ -e "$p/$f" ] || fail "the install lacks $f"
done
app_id=$(basename "$p"/share/applications/*.desktop .desktop)
for size in 16 32 48 64 128 256; do
  [ -f "$p/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "no ${size}x${size} icon named $app_id"
done
[ -f "$p/share/metainfo/$app_id.metainfo.xml" ] || fail "no metainfo file named $app_id"

echo "== run the installed game from another folder, the source folder's content moved away"
mkdir -p "$work/elsewhere"
cp tests/scripts/install_smoke.txt "$work/elsewhere/smoke.txt"
mv "$src/resources" "$away"
(
  cd "$work/elsewhere"
  unset LONGSHOT_RESOURCES
  "$p/bin/longshot" --version | grep -q "^longshot [0-9]" || fail "--version printed no version"
  "$p/bin/longshot" --check-content >/dev/null || fail "the installed content does not pass its check"
  "$p/bin/longshot" --headless --data-dir "$work/data" --script smoke.txt >"$work/run.log" 2>&1 ||
    { cat "$work/run.log" >&2; fail "the installed game's headless run failed"; }
  # The script must have played from the installed content, not from anything left in the source tree.
  grep -q "Open link: https://longshot.example/" "$work/run.log" || fail "the run did not read the installed services.json"
)
if [ -f "$build/longshot-frontend.so" ]; then
  echo "== open the installed game's window (its front-end module from lib/longshot)"
  [ -f "$p/lib/longshot/longshot-frontend.so" ] || fail "the install lacks lib/longshot/longshot-frontend.so"
  (
    cd "$work/elsewhere"
    LONGSHOT_NO_SOUND=1 SDL_AUDIODRIVER=dummy XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" \
      xvfb-run -a -s "-screen 0 1280x720x24" "$p/bin/longshot" --data-dir "$work/window-data" \
      --screenshot-after 1 "$work/window.png" >"$work/window.log" 2>&1 ||
      { cat "$work/window.log" >&2; fail "the installed game's window did not open"; }
    [ -s "$work/window.png" ] || fail "the installed game's window drew nothing"
  )
fi
mv "$away" "$src/resources"

echo "== desktop entry, AppStream metadata, man page"
desktop-file-validate "$p/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$p/share/metainfo/$app_id.metainfo.xml"
grep -q "^Icon=$app_id$" "$p/share/applications/$app_id.desktop" || fail "the desktop entry names another icon"
# groff says nothing about a well-formed page.
man_warnings=$(gzip -dc "$p/share/man/man6/longshot.6.gz" | groff -man -ww -z -Tutf8 2>&1)
[ -z "$man_warnings" ] || fail "the man page has faults: $man_warnings"

echo "== Debian package"
cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
deb=$(ls "$work"/deb/longshot_*.deb)
dpkg-deb -c "$deb" >"$work/contents.txt"
cat "$work/contents.txt"
for f in ./usr/bin/longshot ./usr/share/longshot/resources/levels-en.json \
  "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
  "./usr/share/icons/hicolor/256x256/apps/$app_id.png" ./usr/share/man/man6/longshot.6.gz \
  ./usr/share/doc/longshot/copyright ./usr/share/doc/longshot/changelog.gz; do
  grep -q " $f$" "$work/contents.txt" || fail "the package lacks $f"
done
# The copyright file in Debian's machine-readable form, naming the game's licence as the metainfo does.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/longshot/copyright >"$work/copyright"
head -1 "$work/copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$" ||
  fail "the copyright file is not in the machine-readable format"
licence=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$p/share/metainfo/$app_id.metainfo.xml")
grep -q "^License: $licence$" <(sed -n '/^Files: \*$/,/^$/p' "$work/copyright") ||
  fail "the copyright file's Files: * paragraph has another licence than $licence"
first=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/longshot/changelog.gz | gzip -dc | sed -n 1p)
[[ "$first" == "longshot ($(dpkg-deb -f "$deb" Version)) "* ]] || fail "the changelog opens with '$first'"
# No font files: the fonts come from fonts-dejavu-core.
! grep -qi "\.ttf$" "$work/contents.txt" || fail "the package ships font files"
description=$(dpkg-deb -f "$deb" Description)
[[ "$description" == *"coins; coins"* ]] || fail "the package description lost its text"

if [ -f "$build/longshot-frontend.so" ]; then
  grep -q " ./usr/lib/longshot/longshot-frontend.so$" "$work/contents.txt" || fail "the package lacks the front end"
fi
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for d in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libbullet fonts-dejavu-core libgl1; do
  [[ "$depends" == *"$d"* ]] || fail "the package does not depend on $d"
done
cp "$deb" "$build/"
echo "package: $build/$(basename "$deb")"

if [ "$apt" = 1 ]; then
  echo "== apt-get install the package, run it from PATH, remove it"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  # Without the recommended extras, so the try leaves nothing behind once the package is removed.
  $sudo apt-get install -y -qq --no-install-recommends "$deb"
  (
    cd "$work"
    command -v longshot
    longshot --version
    longshot --headless --data-dir "$work/apt-data" --script "$work/elsewhere/smoke.txt" >"$work/apt-run.log" 2>&1 ||
      { cat "$work/apt-run.log" >&2; fail "the packaged game's headless run failed"; }
    echo "headless run of the packaged game: exit 0"
  )
  $sudo apt-get remove -y -qq longshot
fi
echo "install test: passed"
