#!/usr/bin/env python3
"""A known rider logged on a made-up track, and the program's fit held to that rider.

The rider is ridden by the independent lap model of runde_unabhaengig.py (its geometry, bike and
integration in time steps of 2 ms), with what makes them this rider: a lean of their own in each of
the three corners (38, 44 and 51 degrees), braking at 0,8 g, 90 % of the engine's thrust, on one
gearing. Their second lap is logged at 10 Hz as a data logger writes it: time, latitude, longitude,
speed in km/h, and in a second file also the engine speed, for a tyre 2 % larger than the one the
program is told of. The track: three circular corners (radius 35, 90 and 220 m, 120 degrees each)
joined by straights, so that every corner's lean holds from straight to straight whatever the
program takes for a corner's extent.

The program (PROGRAM, reading the bike and the log's path on standard input) fits its lap model to
each log and prints the fitted leans, braking, throttle and lap time, the fitted model's lap time
on four gearings, and its words on the engine-speed channel. Held to the rider: leans within 1
degree, braking within 0,05 g, throttle within 2 points, lap time within 0,3 %, the same order of
the four gearings, and the tyre circumference the rider's bike really had.

Usage: anpassung_unabhaengig.py PROGRAM [FOLDER]   (the logs are written to FOLDER, else a temporary one)
Exit code 0 when everything agrees.
"""
import bisect
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import runde_unabhaengig as ru  # noqa: E402

G = ru.G
# (radius m, turn degrees, lean degrees) in riding order; the straight before each
KURVEN = [(35.0, 120.0, 38.0), (90.0, 120.0, 44.0), (220.0, 120.0, 51.0)]
ERSTE_GERADE = 700.0
BREMS = 0.8          # g
VORTRIEB = 0.90      # share of the thrust
REIFEN_GROESSER = 1.02
TAKT = 0.1           # s between logged points
GEFAHREN = "16/45"   # the gearing the log is ridden on
UEBERSETZUNGEN = {"16/45": 45 / 16, "15/47": 47 / 15, "17/42": 42 / 17, "14/47": 47 / 14}
URSPRUNG = (48.2, 11.6)  # degrees: where the track lies

TOL_LAGE, TOL_BREMS, TOL_VORTRIEB, TOL_ZEIT = 1.0, 0.05, 0.02, 0.003


# --- the track: straights and arcs turning left --------------------------------------------------
def bogen(richtung, r, winkel):
    return (r * (math.sin(richtung + winkel) - math.sin(richtung)), r * (math.cos(richtung) - math.cos(richtung + winkel)))


def abschnitte():
    """[(kind, length, start point, start heading, radius)] of the closed track."""
    w = [math.radians(k[1]) for k in KURVEN]
    richtung = [0.0, w[0], w[0] + w[1]]
    summe = [ERSTE_GERADE, 0.0]
    for k, (r, _, _) in enumerate(KURVEN):
        b = bogen(richtung[k], r, w[k])
        summe[0] += b[0]
        summe[1] += b[1]
    # the second and third straights close the track
    a, b, c, d = math.cos(richtung[1]), math.cos(richtung[2]), math.sin(richtung[1]), math.sin(richtung[2])
    det = a * d - b * c
    l2 = (-summe[0] * d + summe[1] * b) / det
    l3 = (a * -summe[1] + c * summe[0]) / det
    assert l2 > 0 and l3 > 0
    teile = []
    p, h = (0.0, 0.0), 0.0
    for laenge, (r, winkel, _) in zip((ERSTE_GERADE, l2, l3), KURVEN):
        teile.append(("gerade", laenge, p, h, 0.0))
        p = (p[0] + laenge * math.cos(h), p[1] + laenge * math.sin(h))
        wr = math.radians(winkel)
        teile.append(("bogen", r * wr, p, h, r))
        b = bogen(h, r, wr)
        p, h = (p[0] + b[0], p[1] + b[1]), h + wr
    return teile


def punkt(teile, s):
    """The track's point s metres from its start."""
    for art, laenge, p, h, r in teile:
        if s <= laenge or (art, laenge, p, h, r) == teile[-1]:
            if art == "gerade":
                return (p[0] + s * math.cos(h), p[1] + s * math.sin(h))
            b = bogen(h, r, s / r)
            return (p[0] + b[0], p[1] + b[1])
        s -= laenge
    raise AssertionError


def bogenlage(teile, laenge_roh):
    """For a distance along the track: the lean of the nearest corner (by distance to its arc)."""
    bereiche = []
    s = 0.0
    k = 0
    for art, laenge, _, _, _ in teile:
        if art == "bogen":
            bereiche.append((s, s + laenge, KURVEN[k][2]))
            k += 1
        s += laenge

    def lage(x):
        x %= laenge_roh
        best = None
        for a, b, l in bereiche:
            if a <= x <= b:
                return l
            d = min((a - x) % laenge_roh, (x - b) % laenge_roh)
            if best is None or d < best[0]:
                best = (d, l)
        return best[1]
    return lage


# --- the rider ---------------------------------------------------------------------------------------
class Fahrer(ru.Motorrad):
    def __init__(self, hinten_durch_vorn, vortrieb):
        super().__init__(hinten_durch_vorn)
        self.vortrieb = vortrieb

    def kraft(self, g, v):
        kraft_je_nm, faktor = self.gaenge[g]
        n = min(max(v / faktor, self.nmin), self.nmax)
        return min(self.moment(n) * kraft_je_nm * self.vortrieb, ru.TRAKTION * ru.MASSE * G)


def fahrt(bike, pts, kr, laenge, lage_bei, runden=2):
    """Laps from the slowest point; the time of the last, and every step (t, x, v, gear) of all."""
    spur = []
    zeit = ru.runde(bike, pts, kr, laenge, lage_bei=lage_bei, brems=BREMS, runden=runden, spur=spur)
    return zeit, spur


# --- the log ---------------------------------------------------------------------------------------
def breite_laenge(p):
    """Plane metres east/north of URSPRUNG to degrees (WGS84 radii there)."""
    a, f = 6378137.0, 1 / 298.257223563
    e2 = f * (2 - f)
    phi = math.radians(URSPRUNG[0])
    s2 = math.sin(phi) ** 2
    n = a / math.sqrt(1 - e2 * s2)
    m = a * (1 - e2) / (1 - e2 * s2) ** 1.5
    return URSPRUNG[0] + math.degrees(p[1] / m), URSPRUNG[1] + math.degrees(p[0] / (n * math.cos(phi)))


def protokoll(spur, bike, teile, laenge_roh, laenge, mit_drehzahl):
    """The lap from the line's start on, after a whole lap, every TAKT seconds."""
    ts = [s[0] for s in spur]
    xs = [s[1] for s in spur]
    x0 = math.ceil((xs[0] + laenge) / laenge) * laenge
    assert x0 + laenge <= xs[-1], "ride one lap more"
    i0 = bisect.bisect_left(xs, x0)
    t0 = ts[i0 - 1] + (ts[i0] - ts[i0 - 1]) * (x0 - xs[i0 - 1]) / (xs[i0] - xs[i0 - 1])
    kopf = "Time (s),Latitude,Longitude,Speed (km/h)" + (",RPM" if mit_drehzahl else "")
    zeilen = [kopf]
    k = 0
    while True:
        t = t0 + k * TAKT
        j = bisect.bisect_left(ts, t)
        q = (t - ts[j - 1]) / (ts[j] - ts[j - 1])
        x = xs[j - 1] + q * (xs[j] - xs[j - 1])
        if x >= x0 + laenge:
            break
        v = spur[j - 1][2] + q * (spur[j][2] - spur[j - 1][2])
        g = spur[j][3]
        b, l = breite_laenge(punkt(teile, (x - x0) * laenge_roh / laenge))
        zeile = "%.1f,%.8f,%.8f,%.3f" % (k * TAKT, b, l, v * 3.6)
        if mit_drehzahl:
            zeile += ",%.0f" % (v / bike.gaenge[g][1] / REIFEN_GROESSER)
        zeilen.append(zeile)
        k += 1
    return "\n".join(zeilen) + "\n"


def eingabe(datei, ohne_tempo):
    zeilen = ["kurve %d %s" % (len(ru.KURVE), "hinterrad" if ru.BEZUG_HINTERRAD else "kurbelwelle")]
    zeilen += ["%r %r" % p for p in ru.KURVE]
    zeilen.append("fahrzeug %r %r %r %r %r %r %r" % (ru.MASSE, ru.CWA, ru.CR, ru.WIRKUNGSGRAD, ru.LUFT, ru.SCHALTZEIT,
                                                    ru.TRAKTION))
    zeilen.append("einstellungen %r %r %r" % (ru.LAGE, ru.BREMS, ru.GLAETT))
    for name, k in UEBERSETZUNGEN.items():  # the gearing ridden first
        ges = [round(ru.PRIMAER * gang * k, 3) for gang in ru.GAENGE]
        zeilen.append("antrieb %s %r %r %r %s" % (name, ru.UMFANG, ru.SCHLUPF, ru.ROT, " ".join(repr(x) for x in ges)))
    zeilen.append("datei %s%s" % (datei, " ohnetempo" if ohne_tempo else ""))
    return "\n".join(zeilen) + "\n"


def main():
    assert list(UEBERSETZUNGEN)[0] == GEFAHREN
    teile = abschnitte()
    laenge_roh = sum(t[1] for t in teile)
    roh = [punkt(teile, laenge_roh * i / round(2 * laenge_roh)) for i in range(round(2 * laenge_roh))]
    pts, kr, laenge = ru.linie(roh, ru.GLAETT)
    lage_roh = bogenlage(teile, laenge_roh)
    d = laenge / len(pts)

    def lage_bei(i):
        return lage_roh(i * d * laenge_roh / laenge)

    zeiten = {}
    for name, k in UEBERSETZUNGEN.items():
        zeiten[name], spur = fahrt(Fahrer(k, VORTRIEB), pts, kr, laenge, lage_bei, runden=3 if name == GEFAHREN else 2)
        if name == GEFAHREN:
            gefahren_spur, bike = spur, Fahrer(k, VORTRIEB)
    rangfolge = sorted(zeiten, key=zeiten.get)
    print("Streckenlänge %.1f m, Rundenzeit des Fahrers %.3f s" % (laenge, zeiten[GEFAHREN]))
    print("Fahrer auf den Übersetzungen: " + ", ".join("%s %.3f s" % (n, zeiten[n]) for n in rangfolge))

    ordner = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp()
    os.makedirs(ordner, exist_ok=True)
    dateien = {}
    for mit in (False, True):
        pfad = os.path.join(ordner, "anpassung_runde%s.csv" % ("_drehzahl" if mit else ""))
        with open(pfad, "w") as f:
            f.write(protokoll(gefahren_spur, bike, teile, laenge_roh, laenge, mit))
        dateien[mit] = pfad
    if len(sys.argv) < 2:
        print("Protokolle in", ordner)
        return 0

    umfang_soll = "Reifenumfang laut Aufzeichnung %d mm statt %d mm" % (round(ru.UMFANG * REIFEN_GROESSER), round(ru.UMFANG))
    gut = True

    def pruefen(was, ok, text):
        nonlocal gut
        gut = gut and ok
        print("  %s: %s %s" % (was, text, "ok" if ok else "FALSCH"))

    for datei, ohne_tempo in ((dateien[False], False), (dateien[False], True), (dateien[True], False)):
        aus = subprocess.run([sys.argv[1]], input=eingabe(datei, ohne_tempo), capture_output=True, text=True)
        print("%s%s:" % (os.path.basename(datei), " ohne Geschwindigkeitsspalte" if ohne_tempo else ""))
        if aus.returncode != 0:
            print(aus.stdout + aus.stderr)
            return 1
        werte = {}
        for zeile in aus.stdout.splitlines():
            wort, _, rest = zeile.partition(" ")
            werte.setdefault(wort, []).append(rest)
        lagen = [float(w.split()[1]) for w in werte.get("lage", [])]
        pruefen("Kurven", len(lagen) == len(KURVEN), "%d gefunden" % len(lagen))
        for (_, _, soll), ist in zip(KURVEN, lagen):
            pruefen("Schräglage", abs(ist - soll) <= TOL_LAGE, "%.2f° statt %.0f°" % (ist, soll))
        brems = float(werte["bremsung"][0])
        pruefen("Bremsverzögerung", abs(brems - BREMS) <= TOL_BREMS, "%.3f g statt %.2f g" % (brems, BREMS))
        vortrieb = float(werte["vortrieb"][0])
        pruefen("Vortrieb", abs(vortrieb - VORTRIEB) <= TOL_VORTRIEB, "%.2f %% statt %.0f %%" % (100 * vortrieb, 100 * VORTRIEB))
        modell = float(werte["rundenzeit"][0])
        abw = abs(modell - zeiten[GEFAHREN]) / zeiten[GEFAHREN]
        pruefen("Rundenzeit", abw <= TOL_ZEIT, "%.3f s statt %.3f s (%.2f %%)" % (modell, zeiten[GEFAHREN], 100 * abw))
        programm = {w.split()[0]: float(w.split()[1]) for w in werte.get("zeit", [])}
        reihe = sorted(programm, key=programm.get)
        pruefen("Rangfolge", reihe == rangfolge, " < ".join("%s %.3f s" % (n, programm[n]) for n in reihe))
        if datei == dateien[True]:
            text = " ".join(werte.get("drehzahl", ["-"]))
            pruefen("Drehzahlkanal", umfang_soll in text, "„%s“" % text)
    return 0 if gut else 1


if __name__ == "__main__":
    sys.exit(main())
