#!/usr/bin/env python3
"""Checks the shipped sounds, tunes and texts; prints one line per file and FOUT on a fault.

Tunes are rendered with the fluidsynth command and a General MIDI SoundFont, then measured:
length 40 to 120 s, no clipping, no silence of more than 2 s inside. The effects: 16-bit PCM,
under a second, peak below -1 dBFS, quiet at both ends. The texts: UTF-8 without BOM, CR LF.
Usage: controleer.py [data folder]   (exit status 1 when anything is wrong)
"""

import array
import math
import os
import subprocess
import sys
import tempfile
import wave

SOUNDFONT = '/usr/share/sounds/sf2/default-GM.sf2'
DEUNTJES = ['cooleys.mid', 'wilucome.mid', 'ballet.mid', 'highreel.mid', 'furelise2.mid',
            'duits.mid', 'singingrain.mid', 'pipeswed.mid']

fouten = []


def meld(naam, ok, tekst):
    print('%-16s %s  %s' % (naam, 'ok  ' if ok else 'FOUT', tekst))
    if not ok:
        fouten.append(naam)


def lees_wav(pad):
    with wave.open(pad, 'rb') as w:
        kanalen, breedte, rate, n = w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()
        data = w.readframes(n)
    if breedte != 2:
        raise ValueError('geen 16-bit PCM')
    monsters = array.array('h', data)
    if sys.byteorder == 'big':
        monsters.byteswap()
    return kanalen, rate, monsters


def db(x):
    return 20 * math.log10(x) if x > 0 else -999.0


def vensters_rms(monsters, kanalen, rate, venster=0.1):
    stap = int(rate * venster) * kanalen
    uit = []
    for i in range(0, len(monsters) - stap + 1, stap):
        stuk = monsters[i:i + stap]
        uit.append(math.sqrt(sum(x * x for x in stuk) / len(stuk)) / 32768)
    return uit


def controleer_deuntje(map, naam):
    pad = os.path.join(map, naam)
    with tempfile.TemporaryDirectory() as tmp:
        uit = os.path.join(tmp, 'x.wav')
        subprocess.run(['fluidsynth', '-ni', '-q', '-F', uit, '-T', 'wav', '-O', 's16', '-r', '44100',
                        SOUNDFONT, pad], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        kanalen, rate, m = lees_wav(uit)
    duur = len(m) / kanalen / rate
    piek = max(abs(min(m)), max(m)) / 32768
    rms = vensters_rms(m, kanalen, rate)
    stil = [r < 10 ** (-50 / 20) for r in rms]
    # longest quiet run between the first and the last sounding window
    eerste = stil.index(False) if False in stil else len(stil)
    laatste = len(stil) - 1 - stil[::-1].index(False) if False in stil else 0
    langst = run = 0
    for s in stil[eerste:laatste + 1]:
        run = run + 1 if s else 0
        langst = max(langst, run)
    ok = 40 <= duur <= 120 and piek < 0.999 and langst * 0.1 <= 2.0 and eerste * 0.1 <= 0.5
    meld(naam, ok, '%6d bytes  %5.1f s  piek %5.1f dBFS  stilte begin %.1f s, binnenin max %.1f s'
         % (os.path.getsize(pad), duur, db(piek), eerste * 0.1, langst * 0.1))


def controleer_effect(map, naam):
    pad = os.path.join(map, naam)
    kanalen, rate, m = lees_wav(pad)
    duur = len(m) / kanalen / rate
    piek = max(abs(min(m)), max(m)) / 32768
    rand = max(abs(x) for x in list(m[:kanalen * 4]) + list(m[-kanalen * 4:]))
    grootte = os.path.getsize(pad)
    ok = duur < 1.0 and db(piek) < -1.0 and rand <= 64 and grootte < 100_000
    meld(naam, ok, '%6d bytes  %5.2f s  %d Hz  %d kanaal  piek %5.1f dBFS  rand %d'
         % (grootte, duur, rate, kanalen, db(piek), rand))


def controleer_tekst(map, naam, maxlengte=None, regels=None, tekens=None):
    pad = os.path.join(map, naam)
    data = open(pad, 'rb').read()
    tekst = data.decode('utf-8')
    problemen = []
    if data.startswith(b'\xef\xbb\xbf'):
        problemen.append('BOM')
    if not data.endswith(b'\r\n'):
        problemen.append('geen CR LF aan het eind')
    if data.replace(b'\r\n', b'').count(b'\n') or data.replace(b'\r\n', b'').count(b'\r'):
        problemen.append('losse LF of CR')
    lijnen = tekst.split('\r\n')[:-1]
    langste = max(len(l) for l in lijnen)
    if maxlengte and langste > maxlengte:
        problemen.append('regel van %d tekens' % langste)
    if regels and not regels[0] <= len(lijnen) <= regels[1]:
        problemen.append('%d regels' % len(lijnen))
    if tekens and not tekens[0] <= len(tekst) <= tekens[1]:
        problemen.append('%d tekens' % len(tekst))
    meld(naam, not problemen, '%6d bytes  %d regels  %d tekens  langste regel %d  %s'
         % (len(data), len(lijnen), len(tekst), langste, ', '.join(problemen)))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'data')
    geluid = os.path.join(data, 'Geluid')
    for naam in ('goed.wav', 'fout.wav'):
        controleer_effect(geluid, naam)
    for naam in DEUNTJES:
        controleer_deuntje(geluid, naam)
    teksten = os.path.join(data, 'Data')
    controleer_tekst(teksten, 'Help.txt', maxlengte=45, regels=(80, 200))
    controleer_tekst(teksten, 'Overeenkomst.txt', regels=(40, 60), tekens=(4700, 5700))
    scores = open(os.path.join(teksten, 'scores1.dat'), 'rb').read()
    meld('scores1.dat', scores == b'"",0,0\r\n' * 10, '%6d bytes' % len(scores))
    sys.exit(1 if fouten else 0)


if __name__ == '__main__':
    main()
