#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer into build-fuzz/ and runs
# each for a bounded time on its seed corpus, as many at once as there are
# cores. Any crash, sanitizer report, broken property or hang fails the run.
# KLV480_FUZZ_SECONDS sets the time a target (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${KLV480_FUZZ_SECONDS:-60}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLV480_FUZZ=ON > /dev/null
cmake --build build-fuzz --target fuzzers -j "$(nproc)"

# Qt's libraries are built without frame pointers: the fast unwinder reads
# stray values past them, and AddressSanitizer keeps every allocation stack it
# records, so deep allocation stacks make memory grow with every input. Two
# frames keep it flat; run a kept input again with
# ASAN_OPTIONS=fast_unwind_on_malloc=0 for whole allocation stacks.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:malloc_context_size=2"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="qt.qpa.*=false"

results=$(mktemp -d)
scratch="$results"
# The data file and transfer targets write files on every input (the saved
# image, the stored band); in memory that costs nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch=$(mktemp -d /dev/shm/klv480-fuzz.XXXXXX)
fi
trap 'rm -rf "$results" "$scratch"' EXIT
export TMPDIR="$scratch"

run_target() {
    local target=$1 seeds=$2
    local work log status=0
    work=$(mktemp -d)
    log="build-fuzz/${target}.log"
    build-fuzz/fuzz/fuzz_"${target}" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/${target}-" "$work" "$seeds" > "$log" 2>&1 || status=$?
    rm -rf "$work"
    echo "$status" > "$results/$target"
}

targets=()
for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    targets+=("$target")
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        wait -n || true
    done
    echo "== fuzz_${target}: ${seconds} s"
    run_target "$target" "$seeds" &
done
wait

failed=0
for target in "${targets[@]}"; do
    log="build-fuzz/${target}.log"
    if [ "$(cat "$results/$target")" -ne 0 ]; then
        tail -n 60 "$log"
        echo "fuzz_${target} failed; the input is kept as build-fuzz/${target}-*"
        failed=1
        continue
    fi
    echo "fuzz_${target}: $(grep -E 'DONE[[:space:]]+cov' "$log" | tail -n 1)"
done
exit "$failed"
