#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.

CORVANE_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev fonts-dejavu-core fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev
  libgeographiclib-dev
  libmariadb-dev mariadb-server openssl
  # The sanitized builds and the fuzzing: clang, its sanitizer and libFuzzer
  # runtimes, and llvm-symbolizer for reports with function names and lines.
  clang libclang-rt-14-dev llvm
  xvfb xauth xdotool x11-utils openbox imagemagick
)

missing_packages() {
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      echo "$pkg"
    fi
  done
}

ensure_packages() {
  local missing
  missing=$(missing_packages "${CORVANE_PACKAGES[@]}" "$@")
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "These packages are missing and there is no root access to install them:" $missing >&2
      exit 1
    fi
  fi
  echo "Installing:" $missing
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  # shellcheck disable=SC2086
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

configure_and_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build build
}
