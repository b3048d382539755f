#!/usr/bin/env bash
# The desktop's voice for real: a speech server of the benchmark's own (speech-dispatcher with
# espeak-ng's Dutch voice, its log at level 5, playing in real time into a silent PulseAudio
# sink), bench_stem reading the questions under a virtual screen; then, per question, the time
# from the end of its sound in the server's log to the start of its countdown.
# Needs speech-dispatcher, speech-dispatcher-espeak-ng, pulseaudio and xvfb.
#   bench/stem/meet.sh <build dir> [questions, default 10]
set -euo pipefail
bouw="$(cd "$1" && pwd)"
aantal="${2:-10}"
bron="$(cd "$(dirname "$0")/../.." && pwd)"
map="$(mktemp -d)"
ruimOp() {
    [ -f "$map/spd.pid" ] && kill "$(cat "$map/spd.pid")" 2>/dev/null || true
    [ -n "${pulse:-}" ] && kill "$pulse" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$map"
}
trap ruimOp EXIT
mkdir -p "$map/programma" "$map/home" "$map/run" "$map/log" "$map/conf"
chmod 700 "$map/run"
cp -r "$bron/data/." "$map/programma/"
export HOME="$map/home" XDG_RUNTIME_DIR="$map/run"
unset DBUS_SESSION_BUS_ADDRESS PULSE_SERVER SPEECHD_ADDRESS || true

pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$map/log/pulse.log" \
    -L "module-null-sink sink_name=stil" -L "module-native-protocol-unix auth-anonymous=1" &
pulse=$!
for _ in $(seq 50); do pactl info > /dev/null 2>&1 && break; sleep 0.1; done

cp -r /etc/speech-dispatcher/. "$map/conf/"
sed -i 's/^LogLevel .*/LogLevel 5/; s|^LogDir .*|LogDir "'"$map/log"'"|' "$map/conf/speechd.conf"
printf 'AudioOutputMethod "pulse"\nDefaultModule espeak-ng\nDefaultLanguage "nl"\n' \
    >> "$map/conf/speechd.conf"
speech-dispatcher -d -l 5 -L "$map/log" -C "$map/conf" -t 0 -P "$map/spd.pid" 2> /dev/null
for _ in $(seq 50); do [ -S "$map/run/speech-dispatcher/speechd.sock" ] && break; sleep 0.1; done

SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$bouw/bench/stem/bench_stem" "$map/programma" "$aantal" echt > "$map/uit.txt" 2> /dev/null
sleep 1
python3 - "$map/uit.txt" "$map/log/speech-dispatcher.log" <<'PY'
import datetime, re, statistics, sys
uit, log = sys.argv[1], sys.argv[2]
tijd = re.compile(r"^\[(\w+ \w+ +\d+ [\d:]+ \d+) : (\d+)\]")
def us(regel):
    m = tijd.match(regel)
    if not m:
        return None
    t = datetime.datetime.strptime(m.group(1), "%a %b %d %H:%M:%S %Y")
    return int(t.timestamp()) * 1000000 + int(m.group(2))
berichten, einden = [], []  # (time, text), time of the end of a message's sound
laat = 0  # a cut-off message's "canceled" sent to the program after the next was queued
with open(log, encoding="utf-8", errors="replace") as f:
    for regel in f:
        if "Queueing message |" in regel:
            berichten.append((us(regel), regel.split("|", 1)[1].rsplit("|", 1)[0]))
        elif "playback thread got END from queue" in regel:
            einden.append(us(regel))
        elif "REPLY:|703-" in regel and berichten and berichten[-1][1].startswith("Hoeveel"):
            laat += 1
gaten = []
for regel in open(uit):
    m = re.match(r"vraag (\d+) gevraagd_us=(\d+) aftellen_us=(\d+)", regel)
    if not m:
        continue
    nr, gevraagd, aftellen = int(m.group(1)), int(m.group(2)), int(m.group(3))
    # The voice's thread may send a judgement after the program asked for the next question.
    vraag = next(((w, t) for (w, t) in berichten if w >= gevraagd and t.startswith("Hoeveel")),
                 (gevraagd, "?"))
    tekst = vraag[1]
    einde = next((e for e in einden if e >= vraag[0]), None)
    if einde is None:
        print(f"vraag {nr}: no end in the log; countdown {(aftellen - gevraagd) / 1000:.0f} ms after asking")
        continue
    gat = (aftellen - einde) / 1000
    gaten.append(gat)
    print(f"vraag {nr}: read {(einde - gevraagd) / 1000:.0f} ms, sound end to countdown {gat:.1f} ms: {tekst}")
if gaten:
    print(f"questions={len(gaten)} sound_end_to_countdown_ms median={statistics.median(gaten):.1f} "
          f"min={min(gaten):.1f} max={max(gaten):.1f}")
print(f"cut-off judgements whose end reached the program after the next question was queued: {laat}")
print("texts the server was given:")
for w, t in berichten:
    print(f"  {t}")
PY
