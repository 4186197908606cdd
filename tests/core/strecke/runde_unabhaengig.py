#!/usr/bin/env python3
"""The lap time worked out apart from the program: a made-up track and bike at two gearings.

Written from the model as the program's help states it, with its own geometry and its own
integration: the line resampled, smoothed and laid out again every metre, curvature from chords
of 10 m, caps sqrt(g tan(lean) / curvature), braking back from every cap at a constant
deceleration; then the bike ridden in time steps of 2 ms (classical Runge-Kutta in time, not the
program's steps over the distance), shifting up where the next gear pulls harder with the shift
time spent without thrust, held by the rev limit in the last gear, and wherever it reaches the
cap or the braking curve following it in the gear that pulls hardest there. Two laps from the
slowest point, the second counting.

Usage: runde_unabhaengig.py PROGRAM   (PROGRAM reads the same lap and prints its lap times)
Exit code 0 when each gearing agrees within TOLERANZ.
"""
import bisect
import math
import subprocess
import sys

TOLERANZ = 0.002  # 0.2 %
G = 9.81

# --- the made-up lap, bike and settings -------------------------------------------------------
def strecke():
    pts = []
    n = 700
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 700 * math.cos(t) + 120 * math.cos(3 * t) + 40 * math.sin(5 * t)
        y = 260 * math.sin(t) + 90 * math.sin(2 * t)
        pts.append((x, y))
    return pts

KURVE = [(3000, 40.0), (5000, 50.0), (7000, 58.0), (9000, 64.0), (11000, 66.0), (12500, 62.0), (14000, 55.0)]
BEZUG_HINTERRAD = False
MASSE, CWA, CR, WIRKUNGSGRAD, LUFT, SCHALTZEIT, TRAKTION = 250.0, 0.35, 0.015, 92.0, 1.20, 0.10, 1.1
UMFANG, SCHLUPF, ROT = 1950.0, 2.0, 13500.0
PRIMAER, GAENGE = 1.955, [2.714, 2.200, 1.850, 1.600, 1.421, 1.308]
UEBERSETZUNGEN = {"16/45": 45 / 16, "15/47": 47 / 15}
LAGE, BREMS, GLAETT = 48.0, 1.0, 10.0


# --- geometry ------------------------------------------------------------------------------------
def umfang(p):
    return sum(math.dist(p[i], p[(i + 1) % len(p)]) for i in range(len(p)))


def gleichmaessig(p, n):
    """n points evenly along the closed polyline p."""
    kum = [0.0]
    for i in range(len(p)):
        kum.append(kum[-1] + math.dist(p[i], p[(i + 1) % len(p)]))
    total = kum[-1]
    out = []
    for k in range(n):
        s = total * k / n
        j = min(bisect.bisect_right(kum, s) - 1, len(p) - 1)
        seg = kum[j + 1] - kum[j]
        q = 0.0 if seg == 0 else (s - kum[j]) / seg
        a, b = p[j], p[(j + 1) % len(p)]
        out.append((a[0] + q * (b[0] - a[0]), a[1] + q * (b[1] - a[1])))
    return out


def linie(p, glaett):
    n = round(umfang(p))
    r = gleichmaessig(p, n)
    w = round(glaett / (umfang(p) / n))
    g = []
    for i in range(n):
        xs = [r[(i + k) % n] for k in range(-w, w + 1)]
        g.append((sum(q[0] for q in xs) / len(xs), sum(q[1] for q in xs) / len(xs)))
    laenge = umfang(g)
    m = round(laenge)
    pts = gleichmaessig(g, m)
    d = laenge / m
    kr = []
    for i in range(m):
        a, b, c = pts[(i - 10) % m], pts[i], pts[(i + 10) % m]
        w1 = math.atan2(b[1] - a[1], b[0] - a[0])
        w2 = math.atan2(c[1] - b[1], c[0] - b[0])
        dw = (w2 - w1 + math.pi) % (2 * math.pi) - math.pi
        kr.append(abs(dw) / (10 * d))
    return pts, kr, laenge


# --- the bike --------------------------------------------------------------------------------------
class Motorrad:
    def __init__(self, hinten_durch_vorn):
        eta = 1.0 if BEZUG_HINTERRAD else WIRKUNGSGRAD / 100
        radius = UMFANG / 1000 / (2 * math.pi)
        self.nmin = KURVE[0][0]
        self.nmax = min(ROT, KURVE[-1][0])
        self.gaenge = []
        for k, gang in enumerate(GAENGE):
            i = round(PRIMAER * gang * hinten_durch_vorn, 3)  # as the main window shows it
            q = 1 - SCHLUPF / 100 if k >= 3 else 1.0
            self.gaenge.append((i * eta / radius, UMFANG / 1000 * q / (i * 60)))  # N per Nm, m/s per U/min

    def moment(self, n):
        n = min(max(n, KURVE[0][0]), KURVE[-1][0])
        for (n0, m0), (n1, m1) in zip(KURVE, KURVE[1:]):
            if n0 <= n <= n1:
                return m0 + (m1 - m0) * (n - n0) / (n1 - n0)
        return KURVE[-1][1]

    def kraft(self, g, v):
        """Thrust in gear g, the torque held at the curve's ends, after the traction limit."""
        kraft_je_nm, faktor = self.gaenge[g]
        n = min(max(v / faktor, self.nmin), self.nmax)
        return min(self.moment(n) * kraft_je_nm, TRAKTION * MASSE * G)

    def widerstand(self, v):
        return MASSE * G * CR + 0.5 * LUFT * CWA * v * v

    def grenze(self, g):
        return self.gaenge[g][1] * self.nmax

    def bester(self, v):
        gut = [g for g in range(len(self.gaenge)) if self.gaenge[g][1] * self.nmin <= v <= self.grenze(g)]
        if not gut:
            return 0 if v < self.gaenge[0][1] * self.nmin else len(self.gaenge) - 1
        return max(gut, key=lambda g: (self.kraft_roh(g, v), -g))

    def kraft_roh(self, g, v):
        kraft_je_nm, faktor = self.gaenge[g]
        return self.moment(v / faktor) * kraft_je_nm

    def schaltpunkt(self, g):
        """The lowest speed in gear g from which gear g+1 pulls at least as hard, searched in 1 mm/s."""
        lo = self.gaenge[g + 1][1] * self.nmin
        if g > 0:
            lo = max(lo, self.gaenge[g][1] * self.nmin)
        hi = self.grenze(g)
        v = lo
        while v < hi:
            if self.kraft_roh(g + 1, v) >= self.kraft_roh(g, v):
                return v
            v += 0.001
        return hi


# --- the lap -----------------------------------------------------------------------------------------
def runde(bike, pts, kr, laenge, lage_bei=None, brems=BREMS, runden=2, spur=None):
    """The last of `runden` laps from the slowest point; a rider of their own leans at each point
    (lage_bei(i) in degrees) and braking; every step (t, x, v, gear) appended to spur when given."""
    m = len(pts)
    d = laenge / m
    lagen = [lage_bei(i) if lage_bei else LAGE for i in range(m)]
    kappe = [math.sqrt(G * math.tan(math.radians(l)) / k) if k > 0 else math.inf for k, l in zip(kr, lagen)]
    start = min(range(m), key=lambda i: kappe[i])
    huelle = kappe[:]
    for _ in range(2):  # twice round backwards: every braking curve reaches every point
        for i in range(m - 1, -1, -1):
            j = (i + 1) % m
            huelle[i] = min(huelle[i], math.sqrt(huelle[j] ** 2 + 2 * brems * G * d))

    def grenze_bei(x):
        """The envelope between grid points, v^2 linear."""
        s = (x / d) % m
        i = int(s) % m
        q = s - int(s)
        a, b = huelle[i], huelle[(i + 1) % m]
        if math.isinf(a) or math.isinf(b):
            return min(a, b)
        return math.sqrt(a * a + q * (b * b - a * a))

    schalt = [bike.schaltpunkt(g) for g in range(len(bike.gaenge) - 1)]
    letzter = len(bike.gaenge) - 1
    v = huelle[start]
    g = bike.bester(v)
    x = start * d
    t = 0.0
    rest = 0.0  # shift time left
    dt = 0.002
    ziele = [x + k * laenge for k in range(1, runden + 1)]
    zeiten = []
    if spur is not None:
        spur.append((t, x, v, g))
    while True:
        begrenzt = g == letzter and rest == 0 and v >= bike.grenze(g) - 1e-9 and \
            bike.kraft(g, bike.grenze(g)) >= bike.widerstand(bike.grenze(g))

        def a(vv):
            zug = 0.0 if rest > 0 else bike.kraft(g, vv)
            return (zug - bike.widerstand(vv)) / MASSE

        if begrenzt:
            v1, x1 = bike.grenze(g), x + bike.grenze(g) * dt
        else:
            k1 = a(v)
            k2 = a(v + 0.5 * dt * k1)
            k3 = a(v + 0.5 * dt * k2)
            k4 = a(v + dt * k3)
            v1 = v + dt / 6 * (k1 + 2 * k2 + 2 * k3 + k4)
            x1 = x + dt / 6 * (v + 2 * (v + 0.5 * dt * k1) + 2 * (v + 0.5 * dt * k2) + (v + dt * k3))
            if g == letzter and rest == 0 and v1 > bike.grenze(g):
                v1 = bike.grenze(g)
        if rest > 0:
            rest = max(0.0, rest - dt)
        og = grenze_bei(x1)
        if v1 >= og:
            v1 = og
            g = bike.bester(v1)
            rest = 0.0
        elif rest == 0 and g < letzter and v1 >= schalt[g]:
            g += 1
            rest = SCHALTZEIT
        for ziel in ziele:
            if x < ziel <= x1:
                zeiten.append(t + dt * (ziel - x) / (x1 - x))
        x, v, t = x1, v1, t + dt
        if spur is not None:
            spur.append((t, x, v, g))
        if len(zeiten) == runden:
            return zeiten[-1] - zeiten[-2]
        if v <= 0:
            return math.inf


def eingabe(pts):
    zeilen = ["kurve %d %s" % (len(KURVE), "hinterrad" if BEZUG_HINTERRAD else "kurbelwelle")]
    zeilen += ["%r %r" % p for p in KURVE]
    zeilen.append("fahrzeug %r %r %r %r %r %r %r" % (MASSE, CWA, CR, WIRKUNGSGRAD, LUFT, SCHALTZEIT, TRAKTION))
    zeilen.append("einstellungen %r %r %r" % (LAGE, BREMS, GLAETT))
    for name, k in UEBERSETZUNGEN.items():
        ges = [round(PRIMAER * gang * k, 3) for gang in GAENGE]
        zeilen.append("antrieb %s %r %r %r %s" % (name, UMFANG, SCHLUPF, ROT, " ".join(repr(x) for x in ges)))
    zeilen.append("punkte %d" % len(pts))
    zeilen += ["%r %r" % p for p in pts]
    return "\n".join(zeilen) + "\n"


def main():
    roh = strecke()
    pts, kr, laenge = linie(roh, GLAETT)
    eigene = {name: runde(Motorrad(k), pts, kr, laenge) for name, k in UEBERSETZUNGEN.items()}
    if len(sys.argv) < 2:
        for name, zeit in eigene.items():
            print(name, "%.3f s" % zeit)
        return 0
    aus = subprocess.run([sys.argv[1]], input=eingabe(roh), capture_output=True, text=True, check=True).stdout
    programm = {}
    for zeile in aus.splitlines():
        teile = zeile.split()
        if len(teile) == 2:
            programm[teile[0]] = float(teile[1])
    gut = True
    print("Streckenlänge %.1f m" % laenge)
    for name, zeit in eigene.items():
        p = programm.get(name)
        abw = abs(p - zeit) / zeit if p is not None else math.inf
        ok = abw <= TOLERANZ
        gut = gut and ok
        print("%s: Skript %.3f s, Programm %s s, Abweichung %.3f %% %s" %
              (name, zeit, "%.3f" % p if p is not None else "-", 100 * abw, "ok" if ok else "ZU GROSS"))
    return 0 if gut else 1


if __name__ == "__main__":
    sys.exit(main())
