#!/usr/bin/env bash
# Makes docs/hoofdvenster.png: the main window as the program shows it after start-up, on a
# virtual 1280x1024 screen. Builds the Release build in build/ first when needed.
# With a folder as argument, the other windows are grabbed into that folder as well.
set -euo pipefail
bron="$(cd "$(dirname "$0")/.." && pwd)"
"$bron/scripts/deps.sh"
cmake -S "$bron" -B "$bron/build" -DCMAKE_BUILD_TYPE=Release -DZW_TESTS=OFF -DZW_BENCH=ON >/dev/null
cmake --build "$bron/build" --target schermafdruk zwenteren_data -j"$(nproc)"
mkdir -p "$bron/docs"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$bron/build/bench/schermafdruk/schermafdruk" "$bron/build/app" \
    "$bron/docs/hoofdvenster.png" "$@"
