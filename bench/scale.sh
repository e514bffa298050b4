#!/bin/sh
# Runs the benchmarks at the size of the largest collections (or, with --default, at their
# default sizes) from a Release build folder and prints their pair, ratio and memory lines.
#   bench/scale.sh build/rel [--default] [more benchmark flags]
set -e
build=${1:?"usage: bench/scale.sh BUILD_DIR [--default] [benchmark flags]"}
shift
scale=1
if [ "$1" = "--default" ]; then
    scale=0
    shift
fi
run() {
    name=$1
    shift
    load=$(cut -d' ' -f1-3 /proc/loadavg)
    if [ $scale = 1 ]; then
        echo "== $name $* (load $load)"
    else
        echo "== $name at its default size (load $load)"
        set --
    fi
    env "$@" "$build/bench/bench_$name" $flags 2>&1 | grep -E '^(pair|ratio|memory|filled|created|check)' || true
}
flags="$*"
run listview KAVRO_BENCH_PLOTS=2000000 KAVRO_BENCH_SPECIES=2000000
run services_filter KAVRO_BENCH_SPECIES=5000000
run cross_table KAVRO_BENCH_SPECIES=2000000
# The whole-file cross table's pairs at 20,000,000 records, the file filled once and kept in
# KAVRO_BENCH_FILLED (/tmp/filled unless set; about 15 GB of disk with the kept file).
if [ $scale = 1 ]; then
    filled=${KAVRO_BENCH_FILLED:-/tmp/filled}
    mkdir -p "$filled"
    all="$flags"
    flags="--benchmark_filter=CrossTableFile $all"
    run cross_table KAVRO_BENCH_SPECIES=20000000 KAVRO_BENCH_FILLED="$filled"
    flags="$all"
fi
run list_selected_fields KAVRO_BENCH_SPECIES=2000000
run species_analyses KAVRO_BENCH_RECORDS_PER_RELEVE=200
run merge KAVRO_BENCH_MERGE_PLOTS=2000000 KAVRO_BENCH_MERGE_SOURCE_PLOTS=100000 KAVRO_BENCH_MERGE_RECORDS_PER_PLOT=10
