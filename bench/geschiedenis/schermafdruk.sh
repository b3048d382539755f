#!/usr/bin/env bash
# Screenshots of the progress window on a sample history, at 100 % and 200 %, on a virtual
# screen with a window manager: docs/voortgang.png and docs/voortgang-200.png, and its page
# "Niveau (Op maat)" at 100 % (docs/voortgang-niveau.png, reached with Alt+N by xdotool).
#   bench/geschiedenis/schermafdruk.sh <build folder> [docs folder]
set -euo pipefail
bouw=${1:?build folder}
bron="$(cd "$(dirname "$0")/../.." && pwd)"
docs=${2:-$bron/docs}
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
"$bouw/bench/geschiedenis/zw_voorbeeldgeschiedenis" "$werk/geschiedenis.sqlite"

opname() {
    local schaal=$1 uit=$2 niveau=${3:-}
    QT_SCALE_FACTOR=$schaal xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
        openbox & sleep 1
        "$0" --voortgang --geschiedenis "$1" & programma=$!
        for _ in $(seq 50); do
            id=$(xwininfo -root -tree | awk "/\"Voortgang - Zwenteren\"/ {print \$1; exit}")
            [ -n "$id" ] && break
            sleep 0.2
        done
        sleep 2
        import -window "$id" -frame "$2"
        if [ -n "$3" ]; then
            xdotool key --window "$id" alt+n
            sleep 2
            import -window "$id" -frame "$3"
        fi
        kill $programma
    ' "$bouw/app/zwenteren" "$werk/geschiedenis.sqlite" "$uit" "$niveau"
    echo "written: $uit $niveau"
}
mkdir -p "$docs"
opname 1 "$docs/voortgang.png" "$docs/voortgang-niveau.png"
opname 2 "$docs/voortgang-200.png"
