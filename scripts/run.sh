#!/usr/bin/env bash
# Builds the client and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_TESTS=OFF -DGAME_BENCH=OFF
exec build/release/gameclient --virtual-time --frames 600 "$@"
