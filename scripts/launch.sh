#!/usr/bin/env bash
# Starts the built program: the desktop program when there is a display to show it on, otherwise
# (or when arguments are given) the headless runner ferrolyt-batch. FERROLYT_BUILD names the build
# folder (default build/default).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FERROLYT_BUILD:-build/default}
if [[ $# -gt 0 ]]; then
  exec "$build/tools/ferrolyt-batch" "$@"
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): computing the first-start study in the terminal instead of opening the window." >&2
  exec "$build/tools/ferrolyt-batch" run
fi
exec "$build/program/ferrolyt"
