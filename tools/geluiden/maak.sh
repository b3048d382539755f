#!/usr/bin/env bash
# Remakes the answer sounds and the eight tunes in data/Geluid, then checks them (and the texts
# in data/Data) when fluidsynth is installed. Needs only python3; the check also needs fluidsynth
# and a General MIDI SoundFont.
set -euo pipefail
export PYTHONDONTWRITEBYTECODE=1 # keep the source folder clean
hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
geluid="$hier/../../data/Geluid"

python3 "$hier/effecten.py" "$geluid"
python3 "$hier/deuntjes.py" "$geluid"

if command -v fluidsynth >/dev/null && [ -f /usr/share/sounds/sf2/default-GM.sf2 ]; then
    python3 "$hier/controleer.py" "$hier/../../data"
else
    echo "fluidsynth or the SoundFont is missing: files made, not checked"
fi
