#!/usr/bin/env bash
# Installs the Debian packages the programs need.
#   install-deps.sh run    what building and running them needs (make run, make horvelt)
#   install-deps.sh test   that, and the test tools as well (make test)
# Idempotent: packages already present are left alone, and nothing is fetched when all are there.
set -euo pipefail

purpose="${1:-test}"
case "$purpose" in
  run | test) ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-comic-neue fonts-liberation2 fonts-dancingscript fonts-dejavu-core
)
if [ "$purpose" = test ]; then
  packages+=(
    libgtest-dev libgmock-dev
    xvfb xauth imagemagick openbox
  )
fi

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
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
