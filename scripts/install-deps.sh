#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Idempotent: when everything is already there it returns in a second or two.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang-format
  # windows, charts, vector export of charts
  qt6-base-dev qt6-charts-dev qt6-svg-dev libgl-dev
  # Qt Charts finds its OpenGL module through this package's CMake files
  libqt6opengl6-dev
  # file formats
  libxlsxwriter-dev libsimpleini-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fonts for dialogs rendered offscreen in the GUI tests
  fonts-dejavu-core locales
  # independent readers and reference values used by the tests
  python3 python3-mpmath python3-scipy python3-openpyxl
  # the check of the installed desktop entry
  desktop-file-utils
  # the test that spreads a study over processes as the README shows it
  parallel
)

# Locales the tests switch to: a decimal-comma locale (Czech) beside the C locale.
LOCALES=(cs_CZ.UTF-8)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  SUDO="sudo"
fi

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

for loc in "${LOCALES[@]}"; do
  name=${loc%%.*}
  if ! locale -a 2>/dev/null | grep -qix "${name}.utf8"; then
    echo "Generating locale ${loc}" >&2
    $SUDO localedef -i "$name" -f UTF-8 "$loc"
  fi
done
