#!/usr/bin/env bash
# Builds the Debian package build-package/package/quorvane_<version>_amd64.deb: a release build for the
# /usr prefix with Debian's own compiler and linker flags, packed by CPack, its dependencies found by
# dpkg-shlibdeps. Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Every hardening feature Debian knows, bind-now and PIE included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
bash scripts/build.sh build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=OFF \
    -DCMAKE_C_FLAGS="$(flags CFLAGS) $(flags CPPFLAGS)" -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" "$@"
rm -rf build-package/package
(cd build-package && cpack -G DEB > cpack.log 2>&1) || { cat build-package/cpack.log >&2; exit 1; }
deb=$(ls build-package/package/quorvane_*_amd64.deb)
echo "Built $deb"
