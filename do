#!/usr/bin/env bash
# Set-up and build commands for a fresh Debian 12 machine.
#   ./do run    install what is missing, build, start Qelmora
#   ./do test   install what is missing, build, run every test, then build
#               again with clang under AddressSanitizer and
#               UndefinedBehaviorSanitizer and run the tests (but the
#               end-to-end ones) and the fuzz targets there
set -euo pipefail

cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD_DIR=${QELMORA_BUILD_DIR:-$ROOT/build}
CHECKED_BUILD_DIR=${QELMORA_CHECKED_BUILD_DIR:-$ROOT/build-asan}

# What building and running the program needs.
PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsdl2-mixer-dev libxcb1-dev libfontconfig-dev
  fonts-noto-cjk fonts-arphic-ukai fonts-arphic-uming
)
# What the tests add: GoogleTest; the end-to-end suite's X server, window
# manager, pointer and screenshots; clang with its sanitizer and fuzzing
# runtimes; Google Benchmark.
TEST_PACKAGES=(
  libgtest-dev
  xvfb xauth x11-utils libx11-dev libxtst-dev libxfixes-dev
  xdotool imagemagick openbox
  clang libclang-rt-14-dev
  libbenchmark-dev
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_missing <package>...
install_missing() {
  local missing=()
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    # Another install may hold the package lock for a while: wait for it.
    as_root apt-get -o DPkg::Lock::Timeout=600 update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
  fi
}

configure() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# The tests' builds take every target and stop at any warning.
test_build() {
  configure -DQELMORA_BUILD_TESTS=ON -DQELMORA_BUILD_BENCH=ON -DQELMORA_WARNINGS_AS_ERRORS=ON
  cmake --build "$BUILD_DIR" --parallel
}

# The checked build: every sanitizer report ends its test with a failure.
checked_build() {
  cmake -S "$ROOT" -B "$CHECKED_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DQELMORA_SANITIZE=ON -DQELMORA_FUZZ=ON \
    -DQELMORA_BUILD_TESTS=ON -DQELMORA_BUILD_BENCH=ON -DQELMORA_WARNINGS_AS_ERRORS=ON "$@"
  cmake --build "$CHECKED_BUILD_DIR" --parallel
}

case "${1:-}" in
  run)
    install_missing "${PACKAGES[@]}"
    # The program alone; the tests and benchmarks are ./do test's.
    configure
    cmake --build "$BUILD_DIR" --parallel --target qelmora
    exec "$BUILD_DIR/qelmora"
    ;;
  test)
    install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    test_build
    # A test that hangs fails after its timeout instead of holding up the run.
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" \
      --timeout 300
    checked_build
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$CHECKED_BUILD_DIR" --output-on-failure --parallel "$(nproc)" \
      --timeout 300 --label-exclude e2e
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
