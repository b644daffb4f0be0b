#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: once as
# built for use (and builds the Debian package, which lintian checks), once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then runs every fuzz
# target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh

echo "== Test suite"
(cd build && ctest --output-on-failure -j "$(nproc)")

echo "== Debian package"
scripts/check-package.sh

echo "== Test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/test-sanitizers.sh

echo "== Fuzz targets"
scripts/fuzz.sh
