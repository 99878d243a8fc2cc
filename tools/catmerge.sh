#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   tools/catmerge.sh play [game flags]   install what is missing, build, start the game
#   tools/catmerge.sh test                install what is missing, build, run every test
set -euo pipefail

cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build pkg-config git python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libfontconfig-dev fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
)
# The tests also load the game into a JVM, as an Android host would, check
# the seeded draws against libc++ (the NDK's library), the shipped font's
# characters, and the desktop entry and AppStream metadata; rsvg-convert
# turns the simulator's SVG plots into PNGs for a look; the crowd examples
# run with GNU parallel and read their Kubernetes Jobs with python3-yaml.
TEST_PACKAGES=(openjdk-17-jdk-headless clang libc++-dev libc++abi-dev python3-fonttools
  desktop-file-utils appstream librsvg2-bin parallel python3-yaml)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

build() {
  cmake --preset "$1" >/dev/null
  cmake --build "build/$1"
}

case "${1:-}" in
  play)
    shift
    install_missing "${PACKAGES[@]}"
    build release
    exec build/release/app/catmerge "$@"
    ;;
  test)
    install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build debug
    ctest --preset debug
    ;;
  *)
    echo "usage: tools/catmerge.sh play [game flags] | test" >&2
    exit 2
    ;;
esac
