#!/usr/bin/env bash
# Builds the Debian package in build/ and has lintian check it: any error
# fails, warnings are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target package -j "$(nproc)" > /dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
package=$(echo build/klv480_"${version}"_*.deb)
echo "$package"
lintian --fail-on error "$package"
