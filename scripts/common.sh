# Shared by run.sh and test.sh: installs what is missing from Debian's packages.
# shellcheck shell=bash

APP_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql
              libsodium-dev zlib1g-dev libsqlite3-dev poppler-utils)
TEST_PACKAGES=(libgtest-dev postgresql desktop-file-utils dpkg-dev)
# Building the Debian package and checking it: dpkg-shlibdeps, Debian's checkers.
PACKAGE_PACKAGES=(dpkg-dev file desktop-file-utils lintian)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

jobs() { nproc 2>/dev/null || echo 4; }

# The one build of the tests and the package (build/): Debian's hardening
# flags, as its own packages are built, every warning an error, and the
# standard library's own checks on (_GLIBCXX_ASSERTIONS, as other distributions
# build their packages): reading an empty std::optional or past a vector's end
# aborts where it happens instead of going on with undefined behaviour. test.sh
# and package.sh configure it alike, so CI, which runs both, compiles the tree
# once.
configure_checked_build() {
  local cppflags cxxflags ldflags
  cppflags="$(dpkg-buildflags --get CPPFLAGS) -D_GLIBCXX_ASSERTIONS"
  cxxflags=$(dpkg-buildflags --get CXXFLAGS)
  ldflags=$(dpkg-buildflags --get LDFLAGS)
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOTEL_WERROR=ON \
    -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "$@" >/dev/null
}
