# Shared by run.sh and test.sh: installs what is missing from Debian's packages.
# shellcheck shell=bash

APP_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql
              libsodium-dev zlib1g-dev libsqlite3-dev poppler-utils)
TEST_PACKAGES=(libgtest-dev postgresql desktop-file-utils dpkg-dev libfreexl-dev)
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

# The free disk where the trees are built, said before each build, so that a
# build that runs out of room says how much it had when it began.
report_disk() {
  echo "Disk free $1: $(df -h --output=avail . 2>/dev/null | tail -n 1 | tr -d ' ')"
}

# The sanitized suite's programs at once: one a core, but no more than one
# for each 2.5 GiB of the machine's memory. A program under the address
# sanitizer holds some 2 GB at its height (its shadow memory and the
# quarantine of freed blocks): fifteen at once, on a machine of 24 GiB and
# no swap, had the kernel end one of them, and eleven at once took 21 GB.
# The soak's twenty workstations take five of these places
# (HOTEL_SOAK_SLOTS, tests/CMakeLists.txt): the two soaks together, beside
# six other programs, took 23 GB.
sanitized_jobs() {
  local cores memory
  cores=$(jobs)
  memory=$(awk '/^MemTotal:/ { print int($2 / 2621440) }' /proc/meminfo 2>/dev/null || echo "$cores")
  [ "$memory" -ge 1 ] 2>/dev/null || memory=1
  echo $(( cores < memory ? cores : memory ))
}

# The one build of the tests and the package (build/): Debian's hardening
# flags, as its own packages are built, every warning an error, and the
# standard library's own checks on (_GLIBCXX_ASSERTIONS, as other distributions
# build their packages): reading an empty std::optional or past a vector's end
# aborts where it happens instead of going on with undefined behaviour. test.sh
# and package.sh configure it alike, so CI, which runs both, compiles the tree
# once. The debug information is kept compressed (-gz): every test program
# links the whole tree, and uncompressed it would take some 13 GB of the
# build's disk.
configure_checked_build() {
  local cppflags cxxflags ldflags
  cppflags="$(dpkg-buildflags --get CPPFLAGS) -D_GLIBCXX_ASSERTIONS"
  cxxflags="$(dpkg-buildflags --get CXXFLAGS) -gz"
  ldflags="$(dpkg-buildflags --get LDFLAGS) -gz"
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOTEL_WERROR=ON \
    -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "$@" >/dev/null
}

# The tests' second build (build-sanitize/): the same tree under the address,
# leak and undefined-behaviour sanitizers, every report fatal, so that a
# handler run on a window half destroyed (a member read, a cast of an object
# being destroyed, a focus set on a freed box), an object the program makes
# and never frees, or an exception unwinding through Qt's own code (what its
# destructors held is never freed) fails its test where it happens instead
# of going unseen until a workstation crashes or grows. Every test program
# (the logic and window programs, the application's test) and the soak, but
# the benchmarks'. Optimised lightly, as the sanitizers want, with line
# tables only (a window test program would take some 700 MB with the full
# debug information); no hardening flags (they would only slow it), and
# warnings not errors: the checked build holds the tree to them, and the
# sanitizers' instrumentation makes the compiler warn of paths that are not
# there. Its programs are linked at a fixed address (-no-pie): the
# sanitizer's record of every global is a table of pointers, and a program
# that may load anywhere carries a relocation for each of them, a third of a
# window test program's 370 MB and some 11 GB of the tree's disk.
configure_sanitizer_build() {
  local sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -gz"
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DHOTEL_WERROR=OFF -DCMAKE_CXX_FLAGS="-D_GLIBCXX_ASSERTIONS $sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize -no-pie" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" -DHOTEL_TEST_TIMEOUT=2700 \
    -DHOTEL_SOAK_SLOTS=5 "$@" >/dev/null
}

# What the sanitized programs are told: leaks reported (a program's own
# object never freed fails its test), but for the lines of
# scripts/sanitizer-leaks.supp, each named there with its reason; and a
# stack for every report.
export_sanitizer_options() {
  local here
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0"
  export LSAN_OPTIONS="suppressions=$here/sanitizer-leaks.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

# The programs the sanitized step builds: every test program and the soak,
# but the benchmarks' (bench_*), whose figures mean nothing under the
# sanitizers and which the checked build runs.
sanitized_programs() {
  ctest --test-dir build-sanitize -N | sed -n 's/^ *Test *#[0-9]*: \([a-z_]*\)\..*$/\1/p' \
    | grep -v '^bench_' | sort -u | sed -e 's/^soak$/hotel_soak/' -e '/^hotel_soak$/!s/^/test_/'
}
