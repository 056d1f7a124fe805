#!/usr/bin/env bash
# Builds Recording Planner and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRP_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)" --target recording-planner
exec ./build/app/recording-planner
