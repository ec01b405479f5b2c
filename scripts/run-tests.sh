#!/usr/bin/env bash
# Sets everything up and runs the whole test suite: the normal build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in default sanitize; do
  echo "==> building and testing the ${preset} build" >&2
  bash scripts/build.sh "$preset"
  ctest --preset "$preset" -j"$(nproc)"
done
