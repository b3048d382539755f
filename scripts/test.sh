#!/usr/bin/env bash
# Installs what is missing, checks the house format, builds Zwenteren with AddressSanitizer and
# UndefinedBehaviorSanitizer with warnings as errors, and runs every test (offscreen, silent
# audio).
set -euo pipefail
bron="$(cd "$(dirname "$0")/.." && pwd)"
"$bron/scripts/deps.sh"

# Every C++ file of the project, build folders left out, against the repository's .clang-format.
mapfile -t bronbestanden < <(find "$bron" \( -name '.git' -o -name 'build*' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
clang-format --dry-run --Werror "${bronbestanden[@]}"

cmake -S "$bron" -B "$bron/build-test" -DCMAKE_BUILD_TYPE=Debug -DZW_SANITIZE=ON -DZW_WERROR=ON >/dev/null
cmake --build "$bron/build-test" -j"$(nproc)"
cd "$bron/build-test"
ctest --output-on-failure -j"$(nproc)"
