#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer into build-fuzz/ and runs
# each for a bounded time on its seed corpus. Any crash, sanitizer report or
# broken property fails the run. KLV480_FUZZ_SECONDS sets the time a target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${KLV480_FUZZ_SECONDS:-30}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLV480_FUZZ=ON > /dev/null
cmake --build build-fuzz --target fuzzers -j "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    work=$(mktemp -d)
    echo "== fuzz_${target}: ${seconds} s"
    log="build-fuzz/${target}.log"
    status=0
    build-fuzz/fuzz/fuzz_"${target}" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/${target}-" "$work" "$seeds" > "$log" 2>&1 || status=$?
    rm -rf "$work"
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log"
        echo "fuzz_${target} failed"
        exit 1
    fi
    grep -E "DONE|stat::number_of_executed_units|stat::peak_rss_mb" "$log" || true
done
