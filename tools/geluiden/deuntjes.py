#!/usr/bin/env python3
"""Makes the eight background tunes (Standard MIDI Files) in the given folder.

Every melody is traditional or by a composer who died long ago; the arrangements (bass, chords,
order of the parts, instruments) are our own. Usage: deuntjes.py <folder>
"""

import os
import sys

from smf import (ACHTSTEN, JIG, REEL, TPQ, WALS, Stuk, begeleiding, lees_akkoorden)

# General MIDI programmes, 0-based (the GM list counts from 1).
PIANO, MARIMBA, AKKORDEON = 0, 12, 21
NYLONGITAAR, STAALGITAAR, CONTRABAS, PIZZICATO = 24, 25, 32, 45
VIOOL, ALTVIOOL, CELLO, STRIJKERS = 40, 41, 42, 48
TUBA, HOBO, FAGOT, KLARINET, FLUIT, FLUITJE = 58, 68, 70, 71, 73, 78
DOEDELZAK = 109

ACHTSTE = TPQ // 2
ZESTIENDE = TPQ // 4


def ierse_reel(stuk, melodie_sporen, bas, akk, voorslag, delen, sleutel):
    """Plays a tune of parts, each part twice (AABB), once per entry of `melodie_sporen`.

    `delen` is a list of (pickup, body, chords of the body); the pickup of `voorslag` eighths
    stands before the bar grid. `melodie_sporen` holds per round the tracks (with their
    transposition) that carry the tune.
    """
    t = 0
    voor = voorslag * ACHTSTE
    for sporen in melodie_sporen:
        for opmaat, lijf, akkoorden in delen:
            for _ in range(2):
                eind = t
                for spoor, transponeer in sporen:
                    eind = stuk.melodie(spoor, opmaat + ' ' + lijf, t, ACHTSTE, sleutel,
                                        transponeer=transponeer, oorsprong=voor)
                begeleiding(lees_akkoorden(akkoorden, t + voor, stuk.maatlengte), REEL, bas, akk,
                            stuk.maatlengte, voor)
                t = eind
    return t


def slot(stuk, t, melodie_sporen, bas, akk, akkoordnaam, toon, lengte):
    """A held closing chord with the tonic in the tune."""
    begeleiding(lees_akkoorden(akkoordnaam + '!', t, lengte), [], bas, akk, lengte, t)
    for spoor, transponeer in melodie_sporen:
        spoor.noot(t, lengte, toon + transponeer, 84)
    return t + lengte


def cooleys(map):
    """Cooley's Reel (traditional, Irish), E dorian: fiddle, then fiddle and whistle."""
    stuk = Stuk("Cooley's Reel (traditional)", 168)
    viool = stuk.spoor('Fiddle', 0, VIOOL, volume=104, pan=54, galm=45, articulatie=0.92)
    fluitje = stuk.spoor('Tin whistle', 1, FLUITJE, volume=72, pan=76, galm=50, articulatie=0.85)
    bas = stuk.spoor('Bass', 2, CONTRABAS, volume=92, pan=64, galm=30, articulatie=1.0)
    akk = stuk.spoor('Guitar', 3, STAALGITAAR, volume=70, pan=84, galm=40, articulatie=1.0)
    a = ("EBBA B2EB|B2AB dBAG|FDAD BDAD|FDAD dAFD|"
         "EBBA B2EB|B2AB defg|afec dBAF|DEFD E2")
    b = ("eB B2 efge|eB B2 gedB|A2FA DAFA|A2FA defg|"
         "eB B2 eBgB|eB B2 defg|afec dBAF|DEFD E2")
    akk_a = "Em | Em | D | D | Em | Em | D | D Em"
    akk_b = "Em | Em | D | D | Em | Em | D | D Em"
    sporen = [[(viool, 0)], [(viool, 0), (fluitje, 12)]]
    t = ierse_reel(stuk, sporen, bas, akk, 2, [("D2", a, akk_a), ("gf", b, akk_b)], 'Edor')
    slot(stuk, t, sporen[-1], bas, akk, 'Em', 64, 3 * TPQ)
    stuk.schrijf(os.path.join(map, 'cooleys.mid'))


def highreel(map):
    """Drowsy Maggie (traditional Irish reel), E dorian: tin whistle, later with fiddle."""
    stuk = Stuk("Drowsy Maggie (traditional reel)", 172)
    fluitje = stuk.spoor('Tin whistle', 0, FLUITJE, volume=90, pan=60, galm=50, articulatie=0.88)
    viool = stuk.spoor('Fiddle', 1, VIOOL, volume=92, pan=72, galm=45, articulatie=0.92)
    bas = stuk.spoor('Bass', 2, CONTRABAS, volume=92, pan=64, galm=30, articulatie=1.0)
    akk = stuk.spoor('Guitar', 3, NYLONGITAAR, volume=80, pan=44, galm=40, articulatie=1.0)
    a = "E2BE dEBE|E2BE AFDF|E2BE dEBE|BABc dAFD"
    b = ("d2fd c2ec|defg afge|d2fd c2ec|BABc dAFA|"
         "d2fd c2ec|defg afge|afge fdec|BABc dAFD")
    akk_a = "Em | Em D | Em | A D"
    akk_b = "D A | D A | D A | A D | D A | D A | A D | A D"
    t = 0
    rondes = [[(fluitje, 12)], [(viool, 0)], [(fluitje, 12), (viool, 0)]]
    for melodie in rondes:
        for tekst, akkoorden in ((a, akk_a), (a, akk_a), (b, akk_b)):
            eind = t
            for spoor, transponeer in melodie:
                eind = stuk.melodie(spoor, tekst, t, ACHTSTE, 'Edor', transponeer=transponeer)
            begeleiding(lees_akkoorden(akkoorden, t, stuk.maatlengte), REEL, bas, akk,
                        stuk.maatlengte, 0)
            t = eind
    slot(stuk, t, rondes[-1], bas, akk, 'Em', 64, 2 * TPQ)
    stuk.schrijf(os.path.join(map, 'highreel.mid'))


def wilucome(map):
    """The Swallowtail Jig (traditional, Irish), E dorian: whistle, then whistle and fiddle."""
    stuk = Stuk("The Swallowtail Jig (traditional)", 162, maat=(6, 8))
    fluitje = stuk.spoor('Tin whistle', 0, FLUITJE, volume=90, pan=56, galm=50, articulatie=0.88)
    viool = stuk.spoor('Fiddle', 1, VIOOL, volume=90, pan=74, galm=45, articulatie=0.92)
    bas = stuk.spoor('Bass', 2, CONTRABAS, volume=90, pan=64, galm=30, articulatie=1.0)
    akk = stuk.spoor('Guitar', 3, STAALGITAAR, volume=70, pan=44, galm=40, articulatie=1.0)
    a = "GEE BEE|GEE BAG|FDD ADD|dcd AGF|GEE BEE|GEE B2c|dcd AGF|GEE E3"
    b = "Bcd e2f|e2f edB|Bcd e2f|edB d3|Bcd e2f|e2f edB|dcB AGF|GEE E3"
    akk_a = "Em | Em | D | D | Em | Em | D | Em"
    akk_b = "Em | Em | Em | D | Em | Em | D | Em"
    sporen = [[(fluitje, 12)], [(fluitje, 12), (viool, 0)]]
    t = 0
    for melodie in sporen:
        for tekst, akkoorden in ((a, akk_a), (a, akk_a), (b, akk_b), (b, akk_b)):
            eind = t
            for spoor, transponeer in melodie:
                eind = stuk.melodie(spoor, tekst, t, ACHTSTE, 'Edor', transponeer=transponeer)
            begeleiding(lees_akkoorden(akkoorden, t, stuk.maatlengte), JIG, bas, akk,
                        stuk.maatlengte, 0)
            t = eind
    slot(stuk, t, sporen[-1], bas, akk, 'Em', 64, 3 * ACHTSTE * 2)
    stuk.schrijf(os.path.join(map, 'wilucome.mid'))


def pipeswed(map):
    """The Kesh Jig (traditional, Irish), G major, on the pipes over a drone."""
    stuk = Stuk("The Kesh Jig (traditional)", 150, maat=(6, 8), luidheid=1.1)
    pijp = stuk.spoor('Bagpipe chanter', 0, DOEDELZAK, volume=88, pan=64, galm=55, articulatie=0.97)
    bourdon = stuk.spoor('Bagpipe drone', 1, DOEDELZAK, volume=52, pan=64, galm=55, articulatie=1.0)
    bas = stuk.spoor('Bass', 2, CONTRABAS, volume=84, pan=60, galm=30, articulatie=1.0)
    akk = stuk.spoor('Guitar', 3, STAALGITAAR, volume=62, pan=80, galm=40, articulatie=1.0)
    a = "G3 GAB|A3 ABd|edd gdd|edB dBA|G3 GAB|A3 ABd|edd gdB|AGF G3"
    b = "BAB dBd|ege dBd|BAB dBG|ABA AGA|BAB dBd|ege dBd|gfg aga|bgf g3"
    akk_a = "G | D | G | Em D | G | D | C G | D G"
    akk_b = "G | C G | G | D | G | C G | G D | D G"
    t = 0
    for _ in range(2):
        for tekst, akkoorden in ((a, akk_a), (a, akk_a), (b, akk_b), (b, akk_b)):
            t2 = stuk.melodie(pijp, tekst, t, ACHTSTE, 'G')
            begeleiding(lees_akkoorden(akkoorden, t, stuk.maatlengte), JIG, bas, akk,
                        stuk.maatlengte, 0, basvel=76, akkvel=50)
            t = t2
    t = slot(stuk, t, [(pijp, 0)], bas, akk, 'G', 67, 3 * ACHTSTE * 2)
    # the drone holds G and D under the whole tune
    bourdon.noot(0, t, 43, 70)
    bourdon.noot(0, t, 50, 62)
    stuk.schrijf(os.path.join(map, 'pipeswed.mid'))


def ballet(map):
    """Eine kleine Nachtmusik, K. 525, first movement, opening theme (W. A. Mozart, 1787)."""
    stuk = Stuk("Eine kleine Nachtmusik (Mozart)", 132, luidheid=0.68)
    melodie = [
        "g2 zd g2 zd|gdgb d'2 z2|c'2 za c'2 za|c'af a d2 z2|",
        "g4 g>b a>g|g2 f2 f>a c'>f|a2 g2 g>b a>g|g2 f2 f>a c'>f|",
        "g2 d2 B2 d2|g4 z4",
    ]
    # the opening bars sound in octaves through the whole band, then the theme over its chords
    unisono = "G,2 zD, G,2 zD,|G,D,G,B, D2 z2|C2 zA, C2 zA,|CA,F,A, D,2 z2|"
    akkoorden = "- | - | - | - | G | D7 | G | D7 | G | G!"
    vl1 = stuk.spoor('Violins I', 0, STRIJKERS, volume=100, pan=50, galm=60, articulatie=0.9)
    hout = stuk.spoor('Flute and oboe', 1, FLUIT, volume=96, pan=70, galm=60, articulatie=0.9)
    hobo = stuk.spoor('Oboe', 2, HOBO, volume=78, pan=80, galm=60, articulatie=0.9)
    alt = stuk.spoor('Violas', 3, ALTVIOOL, volume=78, pan=76, galm=60, articulatie=0.9)
    klar = stuk.spoor('Clarinets', 4, KLARINET, volume=76, pan=40, galm=60, articulatie=0.9)
    cello = stuk.spoor('Cellos and basses', 5, CELLO, volume=96, pan=60, galm=60, articulatie=0.9)
    fagot = stuk.spoor('Bassoon', 6, FAGOT, volume=80, pan=52, galm=60, articulatie=0.9)
    bezettingen = [
        ([(vl1, 0)], cello, alt),
        ([(hout, 0), (hobo, -12)], fagot, klar),
        ([(vl1, 0), (hout, 12)], cello, alt),
    ]
    t = 0
    for keer, (melodie_sporen, bas, akk) in enumerate(bezettingen):
        if keer == len(bezettingen) - 1:
            akkoorden = akkoorden.replace('G!', 'G! -')  # the last chord as short as the last note
        for spoor, transponeer in melodie_sporen:
            eind = stuk.melodie(spoor, ''.join(melodie), t, ACHTSTE, 'G', transponeer=transponeer)
        stuk.melodie(bas, unisono, t, ACHTSTE, 'G')
        stuk.melodie(akk, unisono, t, ACHTSTE, 'G', transponeer=12, velocity=70)
        begeleiding(lees_akkoorden(akkoorden, t, stuk.maatlengte), ACHTSTEN, bas, akk,
                    stuk.maatlengte, t, basvel=80, akkvel=54, baslaag=38, akklaag=55)
        t = eind
    stuk.tempo(t - 2 * stuk.maatlengte, 120)
    stuk.schrijf(os.path.join(map, 'ballet.mid'))


def furelise(map):
    """Für Elise, WoO 59, opening section (Ludwig van Beethoven, 1810), for piano."""
    stuk = Stuk("Fur Elise (Beethoven)", 69, maat=(3, 8))
    rechts = stuk.spoor('Piano right hand', 0, PIANO, volume=127, pan=70, galm=55, articulatie=1.0)
    links = stuk.spoor('Piano left hand', 1, PIANO, volume=120, pan=56, galm=55, articulatie=1.0)
    # right hand and left hand per bar, in sixteenths
    thema = [("e^de B=dc", "z6"), ("A2 zCEA", "A,,E,A, z3"), ("B2 zE^GB", "E,,E,^G, z3"),
             ("c2 zEe^d", "A,,E,A, z3"), ("e^de B=dc", "z6"), ("A2 zCEA", "A,,E,A, z3"),
             ("B2 zEcB", "E,,E,^G, z3")]
    slot1 = ("A2 z2 e^d", "A,,E,A, z3")
    slot2 = ("A2 zB cd", "A,,E,A, z3")
    midden = [("e3 G fe", "C,G,C z3"), ("d3 F ed", "G,,G,B, z3"), ("c3 E dc", "A,,E,A, z3"),
              ("B2 zE ez", "E,,E, z4"), ("z e e' z z^d", "z6"), ("e z z^d e^d", "z6")]
    einde = ("A6", "[A,,E,A,]6")
    maten = [("z4 e^d", "z6")] + thema + [slot1] + thema + [slot2] + midden + thema + [slot2] + \
        midden + thema + [einde]
    maat = stuk.maatlengte
    t = 0
    for r, l in maten:
        stuk.melodie(rechts, r, t, ZESTIENDE, 'C', velocity=96, accent=10)
        stuk.melodie(links, l, t, ZESTIENDE, 'C', velocity=80, accent=6)
        t += maat
    # the broken chords of the left hand ring on to the end of their bar, as under the pedal
    links.noten = [(s, max(d, (s // maat + 1) * maat - s - 10), h, v) for s, d, h, v in links.noten]
    # the opening pickup stands alone: start the file there, not on a silent bar
    verschuif = maat - 2 * ZESTIENDE
    for spoor in (rechts, links):
        spoor.noten = [(s - verschuif, d, h, v) for s, d, h, v in spoor.noten]
    eind = t - verschuif
    stuk.tempo(eind - 3 * maat, 62)
    stuk.tempo(eind - maat, 56)
    stuk.schrijf(os.path.join(map, 'furelise2.mid'))


def duits(map):
    """"Ach du lieber Augustin" (traditional Viennese song), as a Ländler for a little band."""
    stuk = Stuk("Ach du lieber Augustin (traditional)", 160, maat=(3, 4))
    akkordeon = stuk.spoor('Accordion', 0, AKKORDEON, volume=94, pan=60, galm=45, articulatie=0.9)
    klarinet = stuk.spoor('Clarinet', 1, KLARINET, volume=96, pan=76, galm=45, articulatie=0.9)
    fluit = stuk.spoor('Flute', 2, FLUIT, volume=80, pan=84, galm=45, articulatie=0.9)
    tuba = stuk.spoor('Tuba', 3, TUBA, volume=96, pan=64, galm=30, articulatie=1.0)
    akk = stuk.spoor('Accordion chords', 4, AKKORDEON, volume=64, pan=44, galm=40, articulatie=1.0)
    melodie = ("c3dcB|A2F2F2|G2C2C2|A2F2F2|c3dcB|A2F2F2|G2C2C2|F6|"
               "G2C2C2|A2F2F2|G2C2C2|A2F2F2|c3dcB|A2F2F2|G2C2C2|F6")
    akkoorden = "F | F | C7 | F | F | F | C7 | F | C7 | F | C7 | F | F | F | C7 | F"
    maat = stuk.maatlengte
    begeleiding(lees_akkoorden("F | C7", 0, maat), WALS, tuba, akk, maat, 0, baslaag=41, akklaag=53)
    t = 2 * maat
    for melodie_sporen in ([(akkordeon, 0)], [(klarinet, 0), (akkordeon, -12)],
                           [(akkordeon, 0), (fluit, 12)]):
        eind = t
        for spoor, transponeer in melodie_sporen:
            eind = stuk.melodie(spoor, melodie, t, ACHTSTE, 'F', transponeer=transponeer)
        begeleiding(lees_akkoorden(akkoorden, t, maat), WALS, tuba, akk, maat, 0, baslaag=41,
                    akklaag=53)
        t = eind
    slot(stuk, t, [(akkordeon, 0), (fluit, 12)], tuba, akk, 'F', 65, maat)
    stuk.schrijf(os.path.join(map, 'duits.mid'))


def singingrain(map):
    """"I hear thunder" (the traditional tune of Frère Jacques, sung as a rain song), a round
    for three voices over an oom-pah bass, with raindrops."""
    stuk = Stuk("I hear thunder - rain round (traditional)", 132)
    stemmen = [stuk.spoor('Voice 1 flute', 0, FLUIT, volume=92, pan=40, galm=50, articulatie=0.88),
               stuk.spoor('Voice 2 clarinet', 1, KLARINET, volume=88, pan=88, galm=50, articulatie=0.88),
               stuk.spoor('Voice 3 marimba', 2, MARIMBA, volume=100, pan=64, galm=50, articulatie=0.95)]
    bas = stuk.spoor('Pizzicato bass', 3, CONTRABAS, volume=92, pan=64, galm=30, articulatie=1.0)
    akk = stuk.spoor('Guitar', 4, NYLONGITAAR, volume=72, pan=54, galm=40, articulatie=1.0)
    druppels = stuk.spoor('Raindrops', 5, PIZZICATO, volume=70, pan=64, galm=70, articulatie=1.0)
    ronde = ("F2G2A2F2|F2G2A2F2|A2B2c4|A2B2c4|"
             "cdcB A2F2|cdcB A2F2|F2C2F4|F2C2F4|")
    maat = stuk.maatlengte
    intro = 2 * maat
    herhalingen = 3
    eind = intro
    for i, (stem, transponeer) in enumerate(zip(stemmen, (12, 0, 12))):
        eind = stuk.melodie(stem, ronde * herhalingen, intro + 2 * i * maat, ACHTSTE, 'F',
                            transponeer=transponeer, oorsprong=intro)
    maten = (eind - 0) // maat
    begeleiding(lees_akkoorden(' | '.join(['F'] * maten), 0, maat), REEL, bas, akk, maat, 0,
                baslaag=41, akklaag=53)
    # raindrops: a few high plucks on off-beats, from a fixed little random series
    zaad = 12345
    tonen = [77, 79, 81, 84, 86, 89]
    for zestiende in range(0, eind // ZESTIENDE):
        zaad = (zaad * 1103515245 + 12345) % (1 << 31)
        if zestiende % 2 == 1 and (zaad >> 16) % 5 == 0:
            druppels.noot(zestiende * ZESTIENDE, ZESTIENDE, tonen[(zaad >> 8) % len(tonen)],
                          46 + (zaad >> 4) % 20)
    slot(stuk, eind, [(stemmen[2], 12)], bas, akk, 'F', 65, maat)
    stuk.schrijf(os.path.join(map, 'singingrain.mid'))


def main():
    map = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), '..', '..', 'data', 'Geluid')
    os.makedirs(map, exist_ok=True)
    for maak in (cooleys, wilucome, ballet, highreel, furelise, duits, singingrain, pipeswed):
        maak(map)


if __name__ == '__main__':
    main()
