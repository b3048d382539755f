#!/usr/bin/env bash
# Peak memory (VmHWM) 20 s after the start and the processor time from 20 s to 50 s, the start
# tune playing and the name prompt waiting, of the program as a family starts it: with each
# SoundFont a machine may have (TimGM6mb; FluidR3 alone, the small one hidden from the program in
# a mount namespace of its own, which needs root). Several programs (another version's build)
# are measured round after round, side by side.
# Run under a display:  xvfb-run -a -s "-screen 0 1280x1024x24" bench/media/meet_geluid.sh \
#     build-bench/app/zwenteren [other/zwenteren ...]      (ROUNDS=3 for more rounds)
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 <program> [<program> ...]" >&2; exit 2; }
rondes=${ROUNDS:-1}
klein=/usr/share/sounds/sf2/TimGM6mb.sf2
groot=/usr/share/sounds/sf2/FluidR3_GM.sf2
tik=$(getconf CLK_TCK)

cpu_van() { awk '{print $14 + $15}' "/proc/$1/stat"; }
draden_van() {
    # "<thread id>:<name> <ticks>" per thread; the name may hold spaces, the fields after it not.
    for t in /proc/"$1"/task/*; do
        [ -r "$t/stat" ] || continue
        awk '{ i = index($0, "("); j = match($0, /\) [A-Z] /); naam = substr($0, i + 1, j - i - 1)
               gsub(/ /, "_", naam); split(substr($0, j + 2), v, " ")
               print $1 ":" naam, v[12] + v[13] }' "$t/stat"
    done 2>/dev/null || true
}

meet() {
    local programma=$1 soundfont=$2 thuis pid
    thuis=$(mktemp -d)
    if [ "$soundfont" = FluidR3 ]; then
        HOME=$thuis unshare -m sh -c "mount --bind /dev/null $klein && exec \"\$0\"" "$programma" \
            >/dev/null 2>&1 &
    else
        HOME=$thuis "$programma" >/dev/null 2>&1 &
    fi
    pid=$!
    sleep 20
    local piek cpu1 cpu2 draden1 draden2
    piek=$(awk '/VmHWM/{print $2}' "/proc/$pid/status")
    cpu1=$(cpu_van "$pid")
    draden1=$(draden_van "$pid")
    sleep 30
    cpu2=$(cpu_van "$pid")
    draden2=$(draden_van "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$thuis"
    local drukst
    drukst=$(join <(sort <<<"$draden1") <(sort <<<"$draden2") |
        awk -v t="$tik" '{d=($3-$2)/t/30*100; sub(/^[0-9]+:/, "", $1);
                          if (d>=0.05) printf "%s %.1f%%, ", $1, d}')
    printf '%-45s %-9s peak %6.1f MB  idle CPU %4.1f %%  (%s)\n' "$programma" "$soundfont" \
        "$(echo "$piek / 1024" | bc -l)" "$(echo "($cpu2 - $cpu1) / $tik / 30 * 100" | bc -l)" \
        "${drukst%, }"
}

soundfonts=()
[ -f "$klein" ] && soundfonts+=(TimGM6mb)
if [ -f "$groot" ]; then
    if [ "$(id -u)" -eq 0 ] && [ -f "$klein" ]; then
        soundfonts+=(FluidR3)
    elif [ ! -f "$klein" ]; then
        soundfonts+=(FluidR3-enige)
    else
        echo "FluidR3 alone needs root (a mount namespace hides TimGM6mb); left out" >&2
    fi
fi
for ((r = 1; r <= rondes; r++)); do
    for sf in "${soundfonts[@]}"; do
        for programma in "$@"; do
            meet "$programma" "$sf"
        done
    done
done
