#!/usr/bin/env bash
# Two copies of bench_antwoord answer at the same time into one score file, on a virtual
# screen each; each prints the longest hold of its window's thread and its answer times.
#   bench/antwoord/meet.sh <build dir> [answers, default 200]
set -euo pipefail
bouw="$(cd "$1" && pwd)"
aantal="${2:-200}"
bron="$(cd "$(dirname "$0")/../.." && pwd)"
map="$(mktemp -d)"
trap 'rm -rf "$map"' EXIT
cp -r "$bron/data/." "$map/"
for kopie in 1 2; do
    SDL_AUDIODRIVER=dummy xvfb-run -a -n "$((90 + kopie * 5))" -s "-screen 0 1280x1024x24" \
        "$bouw/bench/antwoord/bench_antwoord" "$map" "$aantal" > "$map/uit$kopie.txt" 2>/dev/null &
done
wait
cat "$map"/uit1.txt "$map"/uit2.txt
echo "records in the shared file: $(grep -c '' "$map/Data/scores1.dat")"
