#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Idempotent: asks apt only when something is missing. Works as root and,
# for a normal user, through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev
  libbox2d-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcairo2-dev fonts-dejavu-core
  nlohmann-json3-dev
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev
  xvfb libgl1-mesa-dri
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive

# A fresh machine often runs a package manager of its own at boot: wait for
# apt's locks instead of failing. apt waits for dpkg's lock itself given a
# time-out; the package lists' lock, which `update` takes, it does not wait
# for, so `update` is tried again while another program holds that one.
lock_wait=600
apt_get=("${as_root[@]}" apt-get -o "DPkg::Lock::Timeout=$lock_wait")
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
waited=0
until "${apt_get[@]}" update 2>"$errors"; do
  if ! grep -q "Could not get lock" "$errors" || [ "$waited" -ge "$lock_wait" ]; then
    cat "$errors" >&2
    exit 1
  fi
  if [ "$waited" -eq 0 ]; then
    echo "Another package manager holds apt's lock; waiting for it (up to $((lock_wait / 60)) minutes)"
  fi
  sleep 5
  waited=$((waited + 5))
done
cat "$errors" >&2
echo "Installing (waiting up to $((lock_wait / 60)) minutes for dpkg's lock if another package manager holds it)"
"${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
