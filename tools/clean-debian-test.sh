#!/usr/bin/env bash
# The Debian package on a clean Debian 12: a fresh bookworm root made by mmdebstrap (as root, from
# Debian's archive), `apt-get install ./longshot_*.deb` inside it, then `longshot --version` and a
# headless script from another folder; with DISPLAY set, also a window on that display, saved as
# build/clean-debian-window.png. Not part of CI: it downloads a few hundred MB. Needs the package that
# tools/install-test.sh left in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
deb=$(ls "$build"/longshot_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "no package in $build: run tools/install-test.sh first" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "run as root: it makes and enters a chroot" >&2; exit 1; }
command -v mmdebstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap

root=$(mktemp -d /tmp/longshot-clean-debian.XXXXXX)
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done
  # Only once nothing of the host is mounted inside any more.
  if ! grep -q " $root/" /proc/mounts; then rm -rf "$root"; fi
}
trap cleanup EXIT

echo "== a clean Debian 12 in $root"
mmdebstrap --variant=apt --mode=root bookworm "$root" \
  "deb http://deb.debian.org/debian bookworm main" \
  "deb http://deb.debian.org/debian bookworm-updates main" \
  "deb http://deb.debian.org/debian-security bookworm-security main" >/dev/null
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/proc" && mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount --bind /dev "$root/dev" && mounted+=("$root/dev")
cp "$deb" "$root/tmp/"
cp tests/scripts/install_smoke.txt "$root/tmp/smoke.txt"

echo "== apt-get install ./$(basename "$deb")"
chroot "$root" sh -c "export DEBIAN_FRONTEND=noninteractive; apt-get update -qq && cd /tmp && apt-get install -y -qq ./$(basename "$deb")" >/dev/null

echo "== run it from another folder"
chroot "$root" sh -c 'mkdir -p /root/elsewhere && cd /root/elsewhere && command -v longshot && longshot --version &&
  longshot --headless --data-dir /root/data --script /tmp/smoke.txt >/root/run.log 2>&1 ||
  { cat /root/run.log; exit 1; }'
echo "headless run: exit 0"

if [ -n "${DISPLAY:-}" ] && [ -d /tmp/.X11-unix ]; then
  echo "== open a window on $DISPLAY"
  mkdir -p "$root/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounted+=("$root/tmp/.X11-unix")
  chroot "$root" sh -c "cd /root/elsewhere && DISPLAY=$DISPLAY LONGSHOT_NO_SOUND=1 HOME=/root \
    longshot --data-dir /root/window --screenshot-after 4 /root/window.png >/root/window.log 2>&1 ||
    { cat /root/window.log; exit 1; }"
  cp "$root/root/window.png" "$build/clean-debian-window.png"
  echo "window: $build/clean-debian-window.png"
fi
echo "clean Debian test: passed"
