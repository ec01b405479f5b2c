#!/usr/bin/env bash
# Sets everything up, builds and starts the program. Until the desktop windows exist this starts
# the headless runner: with no arguments it computes the first-start study and prints the
# inspection years; any arguments go to ferrolyt-batch (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default
if [[ $# -eq 0 ]]; then
  set -- run
fi
exec build/default/tools/ferrolyt-batch "$@"
