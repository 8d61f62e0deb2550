#!/usr/bin/env bash
# Installs what building, running and testing need on a Debian 12 machine (as root).
set -euo pipefail
pkgs=(build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
      libgtest-dev libbenchmark-dev libgl-dev
      fonts-arphic-gbsn00lp fonts-arphic-uming fonts-arphic-ukai fonts-noto-cjk fontconfig
      python3-fonttools
      xvfb xauth clang-14 libclang-rt-14-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
