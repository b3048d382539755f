#!/usr/bin/env bash
# Builds the picture generator and remakes every picture Zwenteren ships:
#   data/Beeld/ierland1.jpg .. ierland10.jpg, data/Beeld/diploma.gif, windows/beelden/*
#   (each window picture also as naam@2x, painted at twice the size for high-density screens) and
#   the program's icon in packaging/icons/hicolor/.
# Needs qt6-base-dev, qt6-svg-dev (the scalable icon), cmake, g++, ImageMagick (convert) and
# fonts-liberation2 + fonts-dejavu-core.
# Usage: tools/beelden/maak.sh [build folder]   (default: build-beelden in the repository)
set -euo pipefail

hier=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wortel=$(cd "$hier/../.." && pwd)
bouw=${1:-$wortel/build-beelden}

for nodig in cmake convert identify; do
    command -v "$nodig" >/dev/null || { echo "maak.sh: $nodig ontbreekt" >&2; exit 1; }
done

cmake -S "$hier" -B "$bouw" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$bouw" -j2

werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
QT_QPA_PLATFORM=offscreen "$bouw/maakbeelden" "$werk"

beeld="$wortel/data/Beeld"
vensters="$wortel/windows/beelden"
mkdir -p "$beeld" "$vensters"

# Photos: baseline JPEG, 4:2:0, no metadata; quality chosen so the ten stay well under 1.5 MB.
for n in $(seq 1 10); do
    convert "$werk/ierland$n.png" -strip -sampling-factor 4:2:0 -interlace none \
        -quality 92 "$beeld/ierland$n.jpg"
done

# Qt cannot write GIF, so ImageMagick makes the two GIFs; dithering keeps the gradients smooth
# within 256 colours.
naar_gif() {
    convert "$1" -strip -alpha off -dither FloydSteinberg -colors 256 "$2"
}
# The diploma is painted on a transparent picture. GIF keeps one transparent colour and no
# partial transparency: each pixel becomes the diploma's or transparent, the edge at half way
# (the windows smooth it as they scale the picture down).
convert "$werk/diploma.png" -strip -channel A -threshold 50% +channel \
    -dither FloydSteinberg -colors 256 "$beeld/diploma.gif"
naar_gif "$werk/achtergrond.png" "$vensters/achtergrond.gif"
naar_gif "$werk/achtergrond@2x.png" "$vensters/achtergrond@2x.gif"

for naam in info muziek muziekkeuze help instellen sluiten goed fout telvix hand; do
    for n in "$naam" "$naam@2x"; do
        convert "$werk/$n.png" -strip -define png:compression-level=9 "PNG32:$vensters/$n.png"
    done
done

# Every picture must have the size the windows expect.
controleer() {
    local maat
    maat=$(identify -format '%wx%h' "$1")
    if [ "$maat" != "$2" ]; then
        echo "maak.sh: $1 is $maat, verwacht $2" >&2
        exit 1
    fi
}
for n in $(seq 1 10); do controleer "$beeld/ierland$n.jpg" 834x1086; done
controleer "$beeld/diploma.gif" 658x866
# Around the diploma the windows' own background must show.
ondoorzichtig=$(identify -format '%[opaque]' "$beeld/diploma.gif")
if [ "${ondoorzichtig,,}" != "false" ]; then
    echo "maak.sh: $beeld/diploma.gif is nergens doorzichtig" >&2
    exit 1
fi
controleer "$vensters/achtergrond.gif" 850x580
controleer "$vensters/achtergrond@2x.gif" 1700x1160
for naam in info muziek muziekkeuze help instellen sluiten; do
    controleer "$vensters/$naam.png" 42x42
    controleer "$vensters/$naam@2x.png" 84x84
done
for naam in goed fout hand; do
    controleer "$vensters/$naam.png" 32x32
    controleer "$vensters/$naam@2x.png" 64x64
done
controleer "$vensters/telvix.png" 360x204
controleer "$vensters/telvix@2x.png" 720x408

# The program's icon, under the name the desktop entry and the AppStream metadata use.
iconen="$wortel/packaging/icons/hicolor"
id=example.telvix.Zwenteren
for maat in 16 22 24 32 48 64 128 256; do
    mkdir -p "$iconen/${maat}x$maat/apps"
    convert "$werk/icoon$maat.png" -strip -define png:compression-level=9 \
        "PNG32:$iconen/${maat}x$maat/apps/$id.png"
    controleer "$iconen/${maat}x$maat/apps/$id.png" "${maat}x$maat"
done
mkdir -p "$iconen/scalable/apps"
cp "$werk/icoon.svg" "$iconen/scalable/apps/$id.svg"

du -cb "$beeld"/ierland*.jpg "$beeld/diploma.gif" | tail -n 1 | awk '{print "data/Beeld: " $1 " bytes"}'
du -cb "$vensters"/* | tail -n 1 | awk '{print "windows/beelden: " $1 " bytes"}'
