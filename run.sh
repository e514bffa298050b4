#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts KAVROBase.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps
BUILD=build/release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVRO_BUILD_TESTS=OFF -DKAVRO_BUILD_BENCH=OFF
cmake --build "$BUILD" --parallel --target KAVROBase
exec "$BUILD/KAVROBase/KAVROBase" "$@"
