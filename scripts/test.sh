#!/usr/bin/env bash
# Installs what is missing, builds Zwenteren with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test (offscreen, silent audio).
set -euo pipefail
bron="$(cd "$(dirname "$0")/.." && pwd)"
"$bron/scripts/deps.sh"
cmake -S "$bron" -B "$bron/build-test" -DCMAKE_BUILD_TYPE=Debug -DZW_SANITIZE=ON >/dev/null
cmake --build "$bron/build-test" -j"$(nproc)"
cd "$bron/build-test"
ctest --output-on-failure -j"$(nproc)"
