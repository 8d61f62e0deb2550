#!/usr/bin/env bash
# Installs what is missing, builds the program and what it links, and starts it:
# ./run.sh [frame|culvert|Quarnel|Pellisk|Vintrel|Ostrake|Tamsery]
# (./test.sh builds everything else.)
set -euo pipefail
cd "$(dirname "$0")"
prog=${1:-frame}
case $prog in
  frame|culvert|Quarnel|Pellisk|Vintrel|Ostrake|Tamsery) ;;
  *) echo "no such program: $prog" >&2; exit 2 ;;
esac
scripts/deps.sh
scripts/build.sh "$prog"
exe=build/bin/$prog/$prog
[ -x "$exe" ] || { echo "no such program: $prog" >&2; exit 2; }
# Qt keeps its runtime files in XDG_RUNTIME_DIR; a session without one gets a private folder.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 0700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "no display: $prog runs under xvfb-run (see README.md for how to look at it)" >&2
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$exe"
fi
exec "$exe"
