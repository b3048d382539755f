#!/usr/bin/env bash
# Runs both start-up benchmarks in turn on one virtual screen and prints the medians.
# Use a Release build: cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && \
#   cmake --build build-rel --target zw_bench_opstart zw_bench_minimaal
set -euo pipefail
bouw=${1:?build folder}
keer=${2:-15}
opstart="$bouw/bench/opstart/zw_bench_opstart"
minimaal="$bouw/bench/opstart/zw_bench_minimaal"

meet() {
    local prog=$1
    for ((i = 0; i < keer; i++)); do "$prog" 2>/dev/null; done
}

mediaan() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

samenvatting() {
    local naam=$1 uitvoer=$2
    printf '%-10s tik->eerste beeld %6s ms   processtart->eerste beeld %6s ms   piek %7s kB\n' \
        "$naam" \
        "$(grep -o 'klaar_ms=[0-9.]*' <<<"$uitvoer" | cut -d= -f2 | mediaan)" \
        "$(grep -o 'sinds_start_ms=[0-9.]*' <<<"$uitvoer" | cut -d= -f2 | mediaan)" \
        "$(grep -o 'piek_kb=[0-9]*' <<<"$uitvoer" | cut -d= -f2 | mediaan)"
}

uit_min=$(meet "$minimaal")
uit_zw=$(meet "$opstart")
samenvatting minimaal "$uit_min"
samenvatting zwenteren "$uit_zw"
grep -c 'muziek_speelt=1' <<<"$uit_zw" | xargs printf 'muziek speelde in %s van de metingen\n'
