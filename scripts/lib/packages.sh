#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.

CORVANE_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev fonts-dejavu-core fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev
  libgeographiclib-dev
  libmariadb-dev mariadb-server openssl
  # The sanitized builds and the fuzzing: clang, and llvm-symbolizer for
  # reports with function names and lines. The sanitizer and libFuzzer
  # runtimes of that clang follow below (clang_runtime_package).
  clang llvm
  # The run of the real program on a virtual X display.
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

# The sanitizer and libFuzzer runtimes are packaged once per clang version
# (libclang-rt-14-dev on Debian 12): the package of the clang installed.
clang_runtime_package() {
  local major
  major=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)
  if [ -z "$major" ]; then
    echo "clang is not installed, so its sanitizer runtimes cannot be chosen" >&2
    return 1
  fi
  echo "libclang-rt-$major-dev"
}

_cvn_apt_updated=""

install_missing_packages() {
  local missing
  missing=$(missing_packages "$@")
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
  if [ -z "$_cvn_apt_updated" ]; then
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    _cvn_apt_updated=yes
  fi
  # shellcheck disable=SC2086
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

ensure_packages() {
  install_missing_packages "${CORVANE_PACKAGES[@]}" "$@"
  # Only now is the clang that the sanitized builds use known.
  local runtime
  runtime=$(clang_runtime_package) || exit 1
  install_missing_packages "$runtime"
}

configure_and_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build build
}
