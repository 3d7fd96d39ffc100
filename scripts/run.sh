#!/usr/bin/env bash
# Builds the release preset and runs the game: in a window when a display is available, otherwise
# headless, where the built-in player plays a new run and tells how it goes (flags given are passed
# on).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]:-} " in *" --headless "*) ;; *) args+=(--headless) ;; esac
  case " ${args[*]:-} " in *" --new-run "*|*" --scene "*) ;; *) args+=(--new-run --autoplay) ;; esac
  case " ${args[*]:-} " in *" --seconds "*|*" --frames "*) ;; *) args+=(--seconds 600) ;; esac
  case " ${args[*]:-} " in *" --log-level "*) ;; *) args+=(--log-level info) ;; esac
fi
exec build/release/app/game --content content "${args[@]}"
