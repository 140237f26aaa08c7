#!/usr/bin/env bash
# Builds the Debian package from this tree, lists what it installs and checks
# it, and the desktop entry, with Debian's own checkers (an error from either
# fails the script). The package is left in build-pkg/; on a workstation:
#   sudo apt install ./hotel-operations_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
install_packages "${APP_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

# The same build as the test suite's (build/, Debian's hardening flags), so
# the package holds the program the tests ran; the suite's programs are built
# too but not packaged.
install_packages "${TEST_PACKAGES[@]}"
report_disk "before the package's build"
configure_checked_build
cmake --build build -j"$(jobs)"
rm -f build/hotel-operations_*.deb
(cd build && cpack -G DEB >/dev/null)
mkdir -p build-pkg
rm -f build-pkg/hotel-operations_*.deb
mv build/hotel-operations_*.deb build-pkg/
deb=$(ls build-pkg/hotel-operations_*.deb)

dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
desktop-file-validate data/hotel-operations.desktop
lintian --fail-on error "$deb"

# Unpacked, not installed: the program the desktop entry starts answers, and
# finds the templates the package brought.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
exec_line=$(sed -n 's/^Exec=//p' "$unpacked/usr/share/applications/hotel-operations.desktop")
"$unpacked/usr/bin/${exec_line%% *}" --version
"$unpacked/usr/bin/${exec_line%% *}" --help | grep -qF "reports     $unpacked/usr/share/hotel-operations/Reports"
echo "Built $deb"
