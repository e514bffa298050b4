#!/usr/bin/env bash
# Installs what is missing, builds a Debug build with sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps
BUILD=${KAVRO_TEST_BUILD:-build/test}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
# Paths below the checkout hash relative to it, so a clone in another folder hits the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DKAVRO_SANITIZE=ON -DKAVRO_WERROR=ON -DKAVRO_BUILD_TESTS=ON -DKAVRO_BUILD_BENCH=ON
cmake --build "$BUILD" --parallel
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$BUILD" --output-on-failure --parallel "$(nproc)" --timeout 600
