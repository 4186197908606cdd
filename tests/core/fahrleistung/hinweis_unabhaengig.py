#!/usr/bin/env python3
"""The gearing hint of the riding-performance window against a model written apart from it.

For each bike of the table it rides every sprocket pair of the finder's ranges to its top speed with
its own method (the highest engine speed where thrust still reaches the resistance: each curve
segment's surplus is concave in road speed, so its maximum is found by golden-section search and the
crossing above it by bisection), with the overall ratios the main window shows for that pair
(gear x primary x rear / front, three decimals). It then holds the program's hint to it:

- a hint names a pair when, and only when, the fastest pair beats today's shown top speed by at
  least 2 km/h (cases near that line are not judged);
- the named pair is within 1 km/h of the fastest, its "A statt B km/h (+C km/h)" are this model's
  top speeds of the pair and of today's (as shown, whole km/h), "Länger"/"Kürzer" is the way its
  ratio goes, and "an der Drehzahlgrenze" stands exactly when the pair reaches the rev limit;
- each case is labelled as built (too short, too long, right): the model must agree with the label.

With today's chain only pairs whose proposed chain moves the axle at most 20 mm count (the chain
model of tests/core/finder/kette_unabhaengig.py). Standard library only. Usage:

    python3 tests/core/fahrleistung/hinweis_unabhaengig.py build/tests/hinweis_gegenprobe
"""
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "finder"))
import kette_unabhaengig  # noqa: E402

G = 9.81
GEWINN = 2  # km/h as shown
VERSCHIEBUNG_MM = 20


def rund3(x):
    return math.floor(x * 1000 + 0.5) / 1000


class Motorrad:
    def __init__(self, name, kurve, bezug, masse, cwa, cr, eta, rho, umfang, schlupf, rot, primaer, gaenge,
                 ritzel, kettenrad, bereich=(12, 20, 30, 60), kette=None, erwartet="", schaltzeit=0.1):
        self.name, self.kurve, self.bezug = name, kurve, bezug
        self.masse, self.cwa, self.cr, self.eta, self.rho = masse, cwa, cr, eta, rho
        self.umfang, self.schlupf, self.rot, self.primaer, self.gaenge = umfang, schlupf, rot, primaer, gaenge
        self.ritzel, self.kettenrad, self.bereich, self.kette = ritzel, kettenrad, bereich, kette
        self.erwartet, self.schaltzeit = erwartet, schaltzeit

    def moment(self, n):
        k = self.kurve
        for (n0, m0), (n1, m1) in zip(k, k[1:]):
            if n0 <= n <= n1:
                return m0 + (m1 - m0) * (n - n0) / (n1 - n0)
        return None

    def hoechst(self, ritzel, kettenrad):
        """(km/h, at the rev limit, gear) of the pair: the fastest gear's top speed."""
        u = self.umfang / 1000
        r = u / (2 * math.pi)
        eta = 1.0 if self.bezug == "hinterrad" else self.eta / 100
        nmax = min(self.rot, self.kurve[-1][0])
        bestes = (0.0, False, 0)
        for nummer, gang in enumerate(self.gaenge, start=1):
            if gang <= 0:
                continue
            i = rund3(gang * self.primaer * kettenrad / ritzel)
            q = 1 - self.schlupf / 100 if nummer >= 4 else 1
            kmh_je_umin = u * q / (i * 60)

            def ueberschuss(n):
                v = kmh_je_umin * n
                return self.moment(n) * i * eta / r - (self.masse * G * self.cr + 0.5 * self.rho * self.cwa * v * v)

            oben = None
            if ueberschuss(nmax) >= 0:
                oben, grenze = nmax, True
            else:
                stuetzen = [n for n, _ in self.kurve if n < nmax] + [nmax]
                for n0, n1 in reversed(list(zip(stuetzen, stuetzen[1:]))):
                    a, b = n0, n1
                    if ueberschuss(n0) < 0:
                        # golden section for the segment's largest surplus
                        phi = (math.sqrt(5) - 1) / 2
                        for _ in range(60):
                            c, d = b - phi * (b - a), a + phi * (b - a)
                            if ueberschuss(c) < ueberschuss(d):
                                a = c
                            else:
                                b = d
                        if ueberschuss(a) < 0:
                            continue
                    lo, hi = a, n1
                    for _ in range(80):
                        mitte = (lo + hi) / 2
                        lo, hi = (mitte, hi) if ueberschuss(mitte) >= 0 else (lo, mitte)
                    oben, grenze = lo, False
                    break
            if oben is not None and kmh_je_umin * oben * 3.6 > bestes[0]:
                bestes = (kmh_je_umin * oben * 3.6, grenze, nummer)
        return bestes

    def passt(self, ritzel, kettenrad):
        if not self.kette:
            return True
        glieder, teilung, durchhang = self.kette
        _, _, mm = kette_unabhaengig.proposal(glieder, teilung, durchhang, self.ritzel, self.kettenrad, ritzel,
                                              kettenrad)
        return abs(mm) <= VERSCHIEBUNG_MM

    def paare(self):
        rv, rb, kv, kb = self.bereich
        for ritzel in range(rv, rb + 1):
            for kettenrad in range(kv, kb + 1):
                if (ritzel, kettenrad) != (self.ritzel, self.kettenrad):
                    yield ritzel, kettenrad

    def eingabe(self):
        zeilen = [f"fall {self.name}", f"kurve {len(self.kurve)} {self.bezug}"]
        zeilen += [f"{n} {m}" for n, m in self.kurve]
        zeilen.append(f"fahrzeug {self.masse} {self.cwa} {self.cr} {self.eta} {self.rho} {self.schaltzeit}")
        zeilen.append("antrieb {} {} {} {} {} {} {}".format(self.umfang, self.schlupf, self.rot, self.primaer,
                                                            " ".join(str(g) for g in self.gaenge), self.ritzel,
                                                            self.kettenrad))
        zeilen.append("bereich {} {} {} {}".format(*self.bereich))
        if self.kette:
            zeilen.append("kette {} {} {}".format(*self.kette))
        zeilen.append("ende")
        return "\n".join(zeilen) + "\n"


# Torque curves (U/min, Nm): a peaky four whose power peaks at 9000 U/min with the red zone at
# 12000, a flat-torque tourer, a single whose torque falls from low down, a sidecar's rear wheel.
SPITZ = [(3000, 60), (5000, 78), (7000, 99), (8000, 105), (9000, 102), (10000, 84), (11000, 66), (12000, 51)]
FLACH = [(2000, 100), (3000, 110), (5000, 115), (7000, 112), (8000, 105), (9000, 96)]
FALLEND = [(2500, 80), (4000, 78), (5500, 70), (7000, 58), (8000, 47), (9000, 36)]
GESPANN = [(2000, 70), (4000, 85), (6000, 92), (8000, 86), (9500, 78)]


def bikes():
    spitz = dict(kurve=SPITZ, bezug="kurbelwelle", masse=260, cwa=0.32, cr=0.015, eta=92, rho=1.2, umfang=1990,
                 schlupf=3, rot=12000, primaer=1.9, gaenge=[2.615, 1.937, 1.526, 1.285, 1.136, 1.043])
    flach = dict(kurve=FLACH, bezug="kurbelwelle", masse=340, cwa=0.45, cr=0.018, eta=92, rho=1.2, umfang=2000,
                 schlupf=3, rot=9000, primaer=1.6, gaenge=[2.5, 1.8, 1.45, 1.2, 1.03, 0.9])
    fallend = dict(kurve=FALLEND, bezug="kurbelwelle", masse=220, cwa=0.42, cr=0.016, eta=92, rho=1.2, umfang=2100,
                   schlupf=2, rot=9000, primaer=2.1, gaenge=[2.6, 1.7, 1.3, 1.05, 0.85, 0])
    gespann = dict(kurve=GESPANN, bezug="hinterrad", masse=900, cwa=0.9, cr=0.025, eta=92, rho=1.2, umfang=1900,
                   schlupf=0, rot=9500, primaer=1.7, gaenge=[2.8, 2.0, 1.6, 1.3, 1.1, 0], schaltzeit=0.2)
    return [
        Motorrad("spitz_zu_kurz", ritzel=15, kettenrad=45, erwartet="laenger", **spitz),
        Motorrad("spitz_zu_lang", ritzel=20, kettenrad=34, bereich=(17, 20, 34, 43), erwartet="kuerzer", **spitz),
        Motorrad("spitz_passt", ritzel=18, kettenrad=32, erwartet="", **spitz),
        Motorrad("flach_zu_kurz", ritzel=14, kettenrad=48, erwartet="laenger", **flach),
        Motorrad("flach_zu_lang", ritzel=20, kettenrad=47, bereich=(17, 20, 47, 56), erwartet="kuerzer", **flach),
        Motorrad("flach_passt", ritzel=18, kettenrad=35, erwartet="", **flach),
        Motorrad("fallend_zu_kurz", ritzel=14, kettenrad=45, erwartet="laenger", **fallend),
        Motorrad("fallend_passt", ritzel=19, kettenrad=32, erwartet="", **fallend),
        Motorrad("gespann_zu_kurz", ritzel=14, kettenrad=50, erwartet="laenger", **gespann),
        Motorrad("gespann_zu_lang", ritzel=16, kettenrad=45, bereich=(13, 16, 45, 54), erwartet="kuerzer", **gespann),
        Motorrad("gespann_passt", ritzel=13, kettenrad=42, erwartet="", **gespann),
        # today's chain: the hint names the chain the finder proposes for the pair
        Motorrad("spitz_mit_kette", ritzel=15, kettenrad=45, kette=(114, 1.5875, 2), erwartet="laenger", **spitz),
    ]


MUSTER = re.compile(r"(Länger|Kürzer) übersetzt mit Ritzel (\d+) und Kettenrad (\d+)(?: \(Kette (\d+) Glieder\))?: "
                    r"(\d+) statt (\d+) km/h \(\+(\d+) km/h\), im (\d)\. Gang (an der Drehzahlgrenze|bei)")


def pruefen(bike, vmax_programm, hinweis, fehler):
    heute = bike.hoechst(bike.ritzel, bike.kettenrad)[0]
    if abs(vmax_programm - heute) > 0.002 * heute:
        fehler.append(f"{bike.name}: Höchstgeschwindigkeit {vmax_programm:.2f} statt {heute:.2f} km/h")
    tempi = {p: bike.hoechst(*p) for p in bike.paare()}
    erlaubt = {p: t for p, t in tempi.items() if bike.passt(*p)}
    bester = max(erlaubt, key=lambda p: erlaubt[p][0])
    gewinn = round(erlaubt[bester][0]) - round(heute)
    richtung = "" if gewinn < GEWINN else ("laenger" if bester[1] / bester[0] < bike.kettenrad / bike.ritzel
                                            else "kuerzer")
    if richtung != bike.erwartet:
        fehler.append(f"{bike.name}: der Fall ist nicht wie gebaut: Modell sagt „{richtung}“ ({bester}, "
                      f"{erlaubt[bester][0]:.1f} statt {heute:.1f} km/h)")
    treffer = MUSTER.search(hinweis)
    klar = abs(erlaubt[bester][0] - heute - GEWINN) > 1
    # without a pair only a top speed at the rev limit may be called too short
    if not treffer and hinweis != "-" and not (hinweis.startswith("Die Übersetzung ist für die Höchstgeschwindigkeit "
                                                                  "zu kurz: im") and bike.hoechst(bike.ritzel, bike.kettenrad)[1]):
        fehler.append(f"{bike.name}: ein Urteil ohne Paar, das das Modell nicht trägt: {hinweis}")
    if not treffer:
        if klar and gewinn >= GEWINN:
            fehler.append(f"{bike.name}: kein Paar vorgeschlagen, das Modell gibt {bester} mit "
                          f"{erlaubt[bester][0]:.1f} statt {heute:.1f} km/h; Hinweis: {hinweis}")
        return
    if klar and gewinn < GEWINN:
        fehler.append(f"{bike.name}: ein Paar vorgeschlagen, obwohl keines {GEWINN} km/h bringt: {hinweis}")
    wort, ritzel, kettenrad = treffer.group(1), int(treffer.group(2)), int(treffer.group(3))
    neu, alt, plus, grenze = int(treffer.group(5)), int(treffer.group(6)), int(treffer.group(7)), treffer.group(9)
    paar = (ritzel, kettenrad)
    if paar not in erlaubt:
        fehler.append(f"{bike.name}: {paar} liegt außerhalb der Bereiche oder ohne passende Kette")
        return
    tempo, an_grenze, gang = erlaubt[paar]
    if int(treffer.group(8)) != gang:
        fehler.append(f"{bike.name}: im {treffer.group(8)}. Gang, das Modell: im {gang}.")
    if abs(neu - tempo) > 0.5 + 0.002 * tempo or abs(alt - heute) > 0.5 + 0.002 * heute or plus != neu - alt:
        fehler.append(f"{bike.name}: „{neu} statt {alt} (+{plus})“, das Modell gibt {tempo:.2f} statt {heute:.2f}")
    if tempo < erlaubt[bester][0] - 1:
        fehler.append(f"{bike.name}: {paar} gibt {tempo:.1f} km/h, {bester} aber {erlaubt[bester][0]:.1f}")
    if (wort == "Länger") != (kettenrad / ritzel < bike.kettenrad / bike.ritzel):
        fehler.append(f"{bike.name}: „{wort}“ für {paar} von {bike.ritzel}/{bike.kettenrad}")
    if bike.kette:
        glieder, teilung, durchhang = bike.kette
        _, vorschlag, _ = kette_unabhaengig.proposal(glieder, teilung, durchhang, bike.ritzel, bike.kettenrad, *paar)
        if treffer.group(4) is None or int(treffer.group(4)) != vorschlag:
            fehler.append(f"{bike.name}: Kette „{treffer.group(4)}“, das Kettenmodell schlägt {vorschlag} Glieder vor")
    if (grenze == "an der Drehzahlgrenze") != an_grenze:
        fehler.append(f"{bike.name}: „{grenze}“, das Modell: an der Drehzahlgrenze {an_grenze}")


def main():
    alle = bikes()
    if len(sys.argv) < 2:
        for b in alle:
            heute = b.hoechst(b.ritzel, b.kettenrad)
            tempi = sorted(((b.hoechst(*p), p) for p in b.paare() if b.passt(*p)), reverse=True)[:3]
            print(b.name, f"heute {heute[0]:.2f} {heute[1]}", [(p, round(t[0], 2), t[1]) for t, p in tempi])
        return 0
    aus = subprocess.run([sys.argv[1]], input="".join(b.eingabe() for b in alle), capture_output=True, text=True,
                         check=True).stdout
    blöcke = re.findall(r"fall (\S+)\nvmax (\S+)\nhinweis (.*)\n", aus)
    if [n for n, _, _ in blöcke] != [b.name for b in alle]:
        print("Die Ausgabe des Programms passt nicht zu den Fällen:\n" + aus)
        return 1
    fehler = []
    for b, (_, vmax, hinweis) in zip(alle, blöcke):
        pruefen(b, float(vmax), hinweis, fehler)
        print(f"{b.name}: {hinweis}")
    for f in fehler:
        print("FEHLER", f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
