#!/usr/bin/env bash
# Builds the browser build and serves its page with Python's http.server:
#   scripts/web.sh               on http://127.0.0.1:8080/ (this machine only)
#   scripts/web.sh --lan         on this machine's network address, for a phone on the same network
#   scripts/web.sh --port N      another port
#   scripts/web.sh --build-only  builds and stops
# The page is landscape and played by touch; any static server can serve build/web/page.
set -euo pipefail
cd "$(dirname "$0")/.."

lan=0
port=8080
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --lan) lan=1 ;;
    --port) port=$2; shift ;;
    --build-only) serve=0 ;;
    *) echo "usage: scripts/web.sh [--lan] [--port N] [--build-only]" >&2; exit 2 ;;
  esac
  shift
done

jobs=${VG_WEB_JOBS:-$(nproc)}
VG_WEB_DEPS_DIR=$(scripts/setup-web.sh)
export VG_WEB_DEPS_DIR
# The content the desktop tools make (sounds, models, icons) goes into the page's data file.
cmake --preset web-tools >/dev/null
cmake --build --preset web-tools -j "$jobs"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
[ "$serve" -eq 1 ] || exit 0

page=build/web/page
if [ "$lan" -eq 1 ]; then
  bind=0.0.0.0
  addresses=$(hostname -I 2>/dev/null || true)
  [ -n "$addresses" ] || addresses=$(ip -4 -o addr show scope global 2>/dev/null | awk '{sub(/\/.*/, "", $4); print $4}')
  echo "Open on a phone on the same network (turn it sideways):"
  for a in $addresses; do
    case "$a" in *:*) continue ;; esac
    echo "  http://$a:$port/"
  done
else
  bind=127.0.0.1
  echo "Open http://127.0.0.1:$port/"
fi
exec python3 -m http.server "$port" --bind "$bind" --directory "$page"
