#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize/ and runs the test suite there; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKLV480_SANITIZE=ON > /dev/null
cmake --build build-sanitize -j "$(nproc)"
# A request larger than memory gets a null pointer, as from the system's
# malloc, instead of ending the run: a settings value that claims a list of
# 2^31 entries has Qt's reading of it ask for 64 GB, and Qt copes with the
# refusal. Our own code allocates with new, which still fails loudly.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-sanitize
ctest --output-on-failure -j "$(nproc)"
