#!/usr/bin/env bash
# Installs what is missing, builds Zwenteren (the program and its data, no tests or benchmarks)
# and starts it.
set -euo pipefail
bron="$(cd "$(dirname "$0")/.." && pwd)"
"$bron/scripts/deps.sh"
cmake -S "$bron" -B "$bron/build" -DCMAKE_BUILD_TYPE=Release -DZW_TESTS=OFF -DZW_BENCH=OFF >/dev/null
cmake --build "$bron/build" --target zwenteren -j"$(nproc)"
programma="$bron/build/app/zwenteren"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: Zwenteren runs on a virtual screen (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$programma"
fi
exec "$programma"
