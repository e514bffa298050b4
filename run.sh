#!/usr/bin/env bash
# Installs what is missing, builds a Release build of the four programs and starts one:
# ./run.sh [KAVROBase|KAVROUpdate|KAVROCheck|KAVROMerge] [its arguments] (default KAVROBase).
set -euo pipefail
cd "$(dirname "$0")"
PROGRAMS=(KAVROBase KAVROUpdate KAVROCheck KAVROMerge)
PROGRAM=KAVROBase
if [[ $# -gt 0 && " ${PROGRAMS[*]} " == *" $1 "* ]]; then
    PROGRAM=$1
    shift
fi
./tools/install-deps
BUILD=build/release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVRO_BUILD_TESTS=OFF -DKAVRO_BUILD_BENCH=OFF
cmake --build "$BUILD" --parallel --target "${PROGRAMS[@]}"
exec "$BUILD/$PROGRAM/$PROGRAM" "$@"
