"""A small Standard MIDI File writer with a compact note notation.

Notes are written in an ABC-like shorthand so a tune reads like sheet music:
  C D E F G A B   the octave from middle C (C = MIDI 60); c d e f g a b the octave above
  ' and ,         one octave up or down (c' = 84, C, = 48)
  ^ _ =           sharp, flat, natural; they hold to the end of the bar, as on paper
  2 3 / 3/2       length in units (the unit is given per call); "/" alone halves
  a>b  a<b        dotted pair: 3/2 + 1/2 (or the other way round)
  (3abc           triplet: three notes in the time of two
  [ceg]2          a chord; every note takes the length written after the bracket
  z               rest;  x-x  tie (the second note lengthens the first)
  |  :            bar lines (accidentals reset); ':' is only a reminder of repeats

Only the Python standard library is used.
"""

from fractions import Fraction
import struct

TPQ = 480  # ticks per quarter note

# Key signatures: letter -> semitones.
_KRUIS = {'F': 1, 'C': 1, 'G': 1, 'D': 1, 'A': 1, 'E': 1, 'B': 1}
_MOL = {'B': -1, 'E': -1, 'A': -1, 'D': -1, 'G': -1, 'C': -1, 'F': -1}
_VOLGORDE_KRUIS = "FCGDAEB"
_VOLGORDE_MOL = "BEADGCF"
_AANTAL = {
    'C': 0, 'Am': 0, 'G': 1, 'Em': 1, 'Ador': 1, 'Dmix': 1,
    'D': 2, 'Bm': 2, 'Edor': 2, 'Amix': 2, 'A': 3, 'F#m': 3,
    'F': -1, 'Dm': -1, 'Gdor': -1, 'Bb': -2, 'Gm': -2,
}
_STAP = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def toonsoort(naam):
    n = _AANTAL[naam]
    if n >= 0:
        return {l: 1 for l in _VOLGORDE_KRUIS[:n]}
    return {l: -1 for l in _VOLGORDE_MOL[:-n]}


def _duur(tekst, i):
    """Reads an optional length after a note: returns (Fraction, new index)."""
    teller = ''
    while i < len(tekst) and tekst[i].isdigit():
        teller += tekst[i]
        i += 1
    d = Fraction(int(teller)) if teller else Fraction(1)
    while i < len(tekst) and tekst[i] == '/':
        i += 1
        noemer = ''
        while i < len(tekst) and tekst[i].isdigit():
            noemer += tekst[i]
            i += 1
        d /= int(noemer) if noemer else 2
    return d, i


def lees_noten(tekst, sleutel='C'):
    """Parses the notation into a list of [length (Fraction of a unit), pitches or None]."""
    voortekens = toonsoort(sleutel)
    in_maat = {}
    uit = []
    i = 0
    gebroken = None
    triool = 0
    verbinden = False

    def lees_toon(i):
        acc = None
        while tekst[i] in '^_=':
            acc = (acc or 0) + {'^': 1, '_': -1, '=': 0}[tekst[i]]
            if tekst[i] == '=':
                acc = 0
            i += 1
        letter = tekst[i]
        i += 1
        hoogte = 60 + _STAP[letter.upper()] + (12 if letter.islower() else 0)
        while i < len(tekst) and tekst[i] in "',":
            hoogte += 12 if tekst[i] == "'" else -12
            i += 1
        sleutelnaam = (letter.upper(), hoogte // 12)
        if acc is not None:
            in_maat[sleutelnaam] = acc
        hoogte += in_maat.get(sleutelnaam, voortekens.get(letter.upper(), 0))
        return hoogte, i

    while i < len(tekst):
        c = tekst[i]
        if c in ' \t\n\r':
            i += 1
        elif c in '|:':
            in_maat.clear()
            i += 1
        elif c in '<>':
            gebroken = c
            i += 1
        elif c == '-':
            verbinden = True
            i += 1
        elif c == '(' and i + 1 < len(tekst) and tekst[i + 1] == '3':
            triool = 3
            i += 2
        elif c == '[' or c == 'z' or c in '^_=' or c.upper() in _STAP:
            if c == '[':
                i += 1
                hoogten = []
                while tekst[i] != ']':
                    if tekst[i] == ' ':
                        i += 1
                        continue
                    h, i = lees_toon(i)
                    _, i = _duur(tekst, i)
                    hoogten.append(h)
                i += 1
            elif c == 'z':
                i += 1
                hoogten = None
            else:
                h, i = lees_toon(i)
                hoogten = [h]
            d, i = _duur(tekst, i)
            if triool:
                d = d * Fraction(2, 3)
                triool -= 1
            if gebroken and uit:
                lang, kort = Fraction(3, 2), Fraction(1, 2)
                if gebroken == '<':
                    lang, kort = kort, lang
                uit[-1][0] *= lang
                d *= kort
                gebroken = None
            if verbinden and uit and hoogten and uit[-1][1] == hoogten:
                uit[-1][0] += d
            else:
                uit.append([d, hoogten])
            verbinden = False
        else:
            raise ValueError("onbekend teken %r in %r" % (c, tekst[max(0, i - 20):i + 20]))
    return uit


class Spoor:
    """One track on one channel with one General MIDI instrument (programma is 0-based)."""

    def __init__(self, naam, kanaal, programma, volume=100, pan=64, galm=40, articulatie=0.9):
        assert kanaal != 9 or programma == 0
        self.naam = naam
        self.kanaal = kanaal
        self.programma = programma
        self.volume = volume
        self.pan = pan
        self.galm = galm
        self.articulatie = articulatie
        self.noten = []  # (start, duur, hoogte, velocity)

    def noot(self, start, duur, hoogte, velocity):
        if duur <= 0:
            return
        self.noten.append((int(start), max(1, int(duur)), int(hoogte), max(1, min(127, int(velocity)))))


class Stuk:
    """A tune: a tempo map, a metre and tracks; written as a format 1 file."""

    def __init__(self, titel, tempo, maat=(4, 4), luidheid=1.0):
        self.titel = titel
        self.luidheid = luidheid  # scales every channel volume, to even out the tunes
        self.tempi = [(0, tempo)]  # (tick, quarter notes per minute)
        self.maat = maat
        self.sporen = []

    @property
    def maatlengte(self):
        teller, noemer = self.maat
        return teller * TPQ * 4 // noemer

    def spoor(self, *args, **kwargs):
        s = Spoor(*args, **kwargs)
        self.sporen.append(s)
        return s

    def tempo(self, tick, bpm):
        self.tempi.append((int(tick), bpm))

    def melodie(self, spoor, tekst, start, eenheid, sleutel='C', velocity=88, transponeer=0,
                oorsprong=0, accent=10):
        """Lays notes from the notation on a track from `start`; returns the tick after the last.

        `eenheid` is the tick length of one unit; notes on a beat get a little accent, the first
        of a bar a little more, measured from the bar grid that starts at `oorsprong`.
        """
        t = Fraction(start)
        tel = TPQ * 4 // self.maat[1]
        if self.maat[1] == 8 and self.maat[0] % 3 == 0:
            tel = TPQ * 3 // 2  # compound time: the beat is a dotted quarter
        for d, hoogten in lees_noten(tekst, sleutel):
            lengte = d * eenheid
            if hoogten:
                positie = int(t) - oorsprong
                v = velocity
                if positie % self.maatlengte == 0:
                    v += accent
                elif positie % tel == 0:
                    v += accent // 2
                for h in hoogten:
                    spoor.noot(t, lengte * spoor.articulatie, h + transponeer, v)
            t += lengte
        return int(t)

    def schrijf(self, pad):
        sporen = [self._dirigent()] + [self._spoorbytes(s) for s in self.sporen]
        with open(pad, 'wb') as f:
            f.write(b'MThd' + struct.pack('>IHHH', 6, 1, len(sporen), TPQ))
            for data in sporen:
                f.write(b'MTrk' + struct.pack('>I', len(data)) + data)

    def einde(self):
        laatst = 0
        for s in self.sporen:
            for start, duur, _, _ in s.noten:
                laatst = max(laatst, start + duur)
        return laatst

    def _dirigent(self):
        gebeurtenissen = [(0, 0, _meta(0x03, self.titel.encode('ascii')))]
        teller, noemer = self.maat
        klik = 36 if (noemer == 8 and teller % 3 == 0) else 24
        gebeurtenissen.append((0, 1, _meta(0x58, bytes([teller, noemer.bit_length() - 1, klik, 8]))))
        for tick, bpm in self.tempi:
            us = round(60_000_000 / bpm)
            gebeurtenissen.append((tick, 2, _meta(0x51, us.to_bytes(3, 'big'))))
        return _naar_bytes(gebeurtenissen, self.einde())

    def _spoorbytes(self, s):
        k = s.kanaal
        g = [(0, 0, _meta(0x03, s.naam.encode('ascii'))),
             (0, 1, bytes([0xC0 | k, s.programma])),
             (0, 1, bytes([0xB0 | k, 7, min(127, round(s.volume * self.luidheid))])),
             (0, 1, bytes([0xB0 | k, 10, s.pan])),
             (0, 1, bytes([0xB0 | k, 91, s.galm])),
             (0, 1, bytes([0xB0 | k, 93, 0]))]
        for start, duur, h, v in s.noten:
            # a note-off sorts before a note-on at the same tick, so repeated notes restart cleanly
            g.append((start + duur, 0, bytes([0x80 | k, h, 0])))
            g.append((start, 2, bytes([0x90 | k, h, v])))
        return _naar_bytes(g, self.einde())


def _meta(soort, data):
    return bytes([0xFF, soort]) + _vlq(len(data)) + data


def _vlq(n):
    uit = [n & 0x7F]
    n >>= 7
    while n:
        uit.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(uit))


def _naar_bytes(gebeurtenissen, einde):
    gebeurtenissen.sort(key=lambda g: (g[0], g[1]))
    uit = bytearray()
    vorige = 0
    for tick, _, data in gebeurtenissen:
        uit += _vlq(tick - vorige) + data
        vorige = tick
    uit += _vlq(max(0, einde - vorige)) + b'\xFF\x2F\x00'
    return bytes(uit)


# ---- chords and accompaniment -------------------------------------------------------------

_SOORTEN = {'': (0, 4, 7), 'm': (0, 3, 7), '7': (0, 4, 7, 10), 'm7': (0, 3, 7, 10),
            'maj7': (0, 4, 7, 11), 'dim': (0, 3, 6)}


def akkoord(naam):
    """'F#m' -> (root pitch class, intervals)."""
    grond = _STAP[naam[0]]
    rest = naam[1:]
    if rest[:1] == '#':
        grond += 1
        rest = rest[1:]
    elif rest[:1] == 'b':
        grond -= 1
        rest = rest[1:]
    return grond % 12, _SOORTEN[rest]


def bastoon(grond, laag=40):
    """The root in the octave from `laag` up."""
    return laag + (grond - laag) % 12


def ligging(grond, intervallen, laag=52):
    """Close position: every chord tone once, between `laag` and an octave above."""
    return sorted(laag + (grond + i - laag) % 12 for i in intervallen)


def lees_akkoorden(tekst, start, maatlengte):
    """'Em | D G | ...' -> [(start, length, name)]; each bar is shared out equally.

    A name ending in '!' is held for its whole span instead of following the pattern;
    '-' is a span without accompaniment.
    """
    uit = []
    t = start
    for maat in tekst.split('|'):
        namen = maat.split()
        if not namen:
            continue
        stuk = maatlengte // len(namen)
        for n in namen:
            uit.append((t, stuk, n))
            t += stuk
    return uit


def begeleiding(akkoorden, patroon, bas, akk, maatlengte, oorsprong, basvel=84, akkvel=58,
                baslaag=40, akklaag=52):
    """Lays a bass and chord pattern under the chords.

    `patroon` is a list of (tick in the bar, kind, length): 'R' root, 'V' fifth, 'A' chord.
    """
    for start, lengte, naam in akkoorden:
        if naam == '-':
            continue
        vast = naam.endswith('!')
        grond, intervallen = akkoord(naam.rstrip('!'))
        b = bastoon(grond, baslaag)
        tonen = ligging(grond, intervallen, akklaag)
        if vast:
            bas.noot(start, lengte, b, basvel)
            bas.noot(start, lengte, b - 12, basvel - 20)
            for h in tonen:
                akk.noot(start, lengte, h, akkvel)
            continue
        maatbegin = start - (start - oorsprong) % maatlengte
        while maatbegin < start + lengte:
            for pos, soort, duur in patroon:
                t = maatbegin + pos
                if t < start or t >= start + lengte:
                    continue
                if soort == 'R':
                    bas.noot(t, duur, b, basvel + (6 if pos == 0 else 0))
                elif soort == 'V':
                    vijf = b + 7 if b + 7 <= baslaag + 12 else b - 5
                    bas.noot(t, duur, vijf, basvel)
                elif soort == 'A':
                    for h in tonen:
                        akk.noot(t, duur, h, akkvel)
            maatbegin += maatlengte


# Common patterns (ticks at 480 per quarter).
REEL = [(0, 'R', 420), (480, 'A', 260), (960, 'V', 420), (1440, 'A', 260)]
JIG = [(0, 'R', 620), (480, 'A', 200), (720, 'V', 620), (1200, 'A', 200)]
WALS = [(0, 'R', 440), (480, 'A', 300), (960, 'A', 300)]
ACHTSTEN = [(0, 'R', 420), (480, 'R', 420), (960, 'R', 420), (1440, 'R', 420)] + \
           [(i * 240, 'A', 200) for i in range(8)]
