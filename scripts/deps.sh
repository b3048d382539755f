#!/usr/bin/env bash
# Installs the Debian packages Zwenteren needs to build, run and test; only what is missing,
# so a second run costs a second or two.
set -euo pipefail

pakketten=(
    # build
    cmake make g++ pkg-config qt6-base-dev libsdl2-mixer-dev
    # run: Qt's platform plugins and Dutch button texts, the General MIDI SoundFont, Arial-compatible fonts,
    # the desktop's way to open a link, a virtual screen where there is no display
    qt6-qpa-plugins qt6-translations-l10n timgm6mb-soundfont fonts-liberation2 xdg-utils xvfb xauth
    # checks: the house format; the validators of the installed launcher and AppStream metadata
    clang-format desktop-file-utils appstream
)

ontbreekt=()
for p in "${pakketten[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        ontbreekt+=("$p")
    fi
done

if [ ${#ontbreekt[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${ontbreekt[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${ontbreekt[@]}"
