#!/usr/bin/env bash
# Sets everything up, builds and starts the desktop program. Without a display (no DISPLAY and no
# WAYLAND_DISPLAY, e.g. over ssh) it says so and computes the first-start study in the terminal
# instead, so the command always does something useful. Any arguments go to the headless runner
# ferrolyt-batch (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default
exec bash scripts/launch.sh "$@"
