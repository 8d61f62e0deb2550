#!/usr/bin/env bash
# Installs what is missing, builds, and starts one program: ./run.sh [frame|culvert|Quarnel|Pellisk|Vintrel|Ostrake|Tamsery]
set -euo pipefail
cd "$(dirname "$0")"
prog=${1:-frame}
scripts/deps.sh
scripts/build.sh
exe=build/bin/$prog/$prog
[ -x "$exe" ] || { echo "no such program: $prog" >&2; exit 2; }
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$exe"
fi
exec "$exe"
