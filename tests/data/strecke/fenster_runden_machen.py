#!/usr/bin/env python3
"""Makes the made-up laps of the window tests (fenster_*.csv): a closed track of about 3.4 km,
drawn as a polygon whose corners are rounded with arcs, ridden with a simple speed profile and
recorded at 10 Hz as a data logger would. Run it again to make the files anew."""
import math, random

LAT0, LON0 = 47.61, 13.42  # a made-up place
A, F = 6378137.0, 1 / 298.257223563
E2 = F * (2 - F)
S = math.sin(math.radians(LAT0))
M = A * (1 - E2) / (1 - E2 * S * S) ** 1.5   # meridian radius
N = A / math.sqrt(1 - E2 * S * S)            # prime-vertical radius

# corners of the polygon (m east, m north) and the radius each is rounded with
ECKEN = [((1000, 0), 45), ((1120, 320), 60), ((700, 460), 90), ((620, 820), 35),
         ((180, 760), 120), ((-160, 420), 70), ((-220, 90), 50)]

def linie():
    """Points every 0.5 m and the radius there (0 on a straight), starting mid main straight."""
    n = len(ECKEN)
    stuecke = []  # (start, end, radius, centre, angles) of arcs, and straights between
    boegen = []
    for i in range(n):
        p_vor, p, p_nach = ECKEN[i - 1][0], ECKEN[i][0], ECKEN[(i + 1) % n][0]
        r = ECKEN[i][1]
        d1 = (p[0] - p_vor[0], p[1] - p_vor[1]); l1 = math.hypot(*d1); d1 = (d1[0] / l1, d1[1] / l1)
        d2 = (p_nach[0] - p[0], p_nach[1] - p[1]); l2 = math.hypot(*d2); d2 = (d2[0] / l2, d2[1] / l2)
        phi = math.acos(max(-1, min(1, d1[0] * d2[0] + d1[1] * d2[1])))
        t = r * math.tan(phi / 2)
        a = (p[0] - d1[0] * t, p[1] - d1[1] * t)
        b = (p[0] + d2[0] * t, p[1] + d2[1] * t)
        links = d1[0] * d2[1] - d1[1] * d2[0] > 0
        normal = (-d1[1], d1[0]) if links else (d1[1], -d1[0])
        m = (a[0] + normal[0] * r, a[1] + normal[1] * r)
        boegen.append((a, b, r, m, phi, links))
    punkte = []
    for i in range(n):
        a, b, r, m, phi, links = boegen[i]
        # arc from a to b
        w0 = math.atan2(a[1] - m[1], a[0] - m[0])
        laenge = r * phi
        k = max(1, int(laenge / 0.5))
        for j in range(k):
            w = w0 + (phi * j / k) * (1 if links else -1)
            punkte.append((m[0] + r * math.cos(w), m[1] + r * math.sin(w), r))
        # straight from b to the next arc's start
        c = boegen[(i + 1) % n][0]
        laenge = math.hypot(c[0] - b[0], c[1] - b[1])
        k = max(1, int(laenge / 0.5))
        for j in range(k):
            punkte.append((b[0] + (c[0] - b[0]) * j / k, b[1] + (c[1] - b[1]) * j / k, 0))
    # start in the middle of the main straight (the last straight ends at the first corner)
    start = min(range(len(punkte)), key=lambda i: abs(punkte[i][0] - 400) + abs(punkte[i][1]) * 10)
    return punkte[start:] + punkte[:start]

def tempo(punkte, faktor):
    """A plausible speed profile (m/s): corner caps at 1.0 g lateral, 1.0 g braking, acceleration
    falling with speed; `faktor` makes a slower lap."""
    n = len(punkte)
    ds = [math.hypot(punkte[(i + 1) % n][0] - punkte[i][0], punkte[(i + 1) % n][1] - punkte[i][1]) for i in range(n)]
    cap = [math.sqrt(9.81 * r) * faktor if r else 85.0 for (_, _, r) in punkte]
    v = cap[:]
    for _ in range(2):
        for i in range(2 * n):  # accelerate forwards
            j, k = i % n, (i + 1) % n
            a = 7.0 * max(0.0, 1 - (v[j] / 88) ** 2) * faktor
            v[k] = min(cap[k], math.sqrt(v[j] ** 2 + 2 * a * ds[j]))
        for i in range(2 * n, 0, -1):  # brake backwards
            j, k = i % n, (i - 1) % n
            v[k] = min(v[k], math.sqrt(v[j] ** 2 + 2 * 9.81 * faktor * ds[k]))
    return v, ds

def aufzeichnen(punkte, faktor, anteil=1.0, t0=0.0, rauschen=None):
    v, ds = tempo(punkte, faktor)
    zeilen, t, naechste = [], t0, t0
    drift = [0.0, 0.0]
    ende = int(len(punkte) * anteil)
    for i in range(ende):
        if t >= naechste - 1e-9:
            x, y, _ = punkte[i]
            if rauschen:
                # GPS error drifts slowly: a random walk pulled back to zero, about 0,3 m
                drift[0] = 0.99 * drift[0] + rauschen.gauss(0, 0.04)
                drift[1] = 0.99 * drift[1] + rauschen.gauss(0, 0.04)
                x += drift[0]; y += drift[1]
            lat = LAT0 + math.degrees(y / M)
            lon = LON0 + math.degrees(x / (N * math.cos(math.radians(LAT0))))
            zeilen.append((round(t, 1), lat, lon, v[i] * 3.6))
            naechste += 0.1
        t += ds[i] / v[i]
    return zeilen, t

def main():
    punkte = linie()
    zufall = random.Random(7)
    eine, zeit = aufzeichnen(punkte, 1.0, rauschen=zufall)
    with open("fenster_runde.csv", "w", newline="") as f:
        f.write("Format,Datenlogger CSV\r\nFahrzeug,Testmotorrad\r\n\r\n")
        f.write("Time (s),Latitude,Longitude,Speed (km/h),Sats\r\n")
        for t, lat, lon, kmh in eine:
            f.write(f"{t:.1f},{lat:.7f},{lon:.7f},{kmh:.1f},12\r\n")
    print("eine Runde:", round(zeit, 2), "s,", len(eine), "Zeilen")
    # four laps: an out-lap from the middle of the lap, a slower and a faster full lap, an in-lap
    # ending half way round
    zeilen, t = [], 0.0
    raus, t = aufzeichnen(punkte[len(punkte) // 2:], 0.8, t0=t, rauschen=zufall)
    zeilen += [(1,) + z for z in raus]
    langsam, t = aufzeichnen(punkte, 0.96, t0=t, rauschen=zufall)
    zeilen += [(2,) + z for z in langsam]
    schnell, t = aufzeichnen(punkte, 1.0, t0=t, rauschen=zufall)
    zeilen += [(3,) + z for z in schnell]
    rein, t = aufzeichnen(punkte, 0.8, anteil=0.5, t0=t, rauschen=zufall)
    zeilen += [(4,) + z for z in rein]
    with open("fenster_runden.csv", "w", newline="") as f:
        f.write("Zeit;Runde;Breite;Länge;km/h\n")
        for runde, t, lat, lon, kmh in zeilen:
            f.write(f"{t:.1f};{runde};{lat:.7f};{lon:.7f};{kmh:.1f}\n".replace(".", ","))
    print("Runden 2 und 3:", round(schnell[0][0] - langsam[0][0], 1), round(rein[0][0] - schnell[0][0], 1))
    # more lines that cannot be read than good ones: refused, naming line 14, the first bad one
    with open("fenster_schlecht.csv", "w", newline="") as f:
        f.write("Time (s),Latitude,Longitude\n")
        for i, (t, lat, lon, _) in enumerate(eine[:40]):
            f.write(f"{t:.1f},{'abc' if i >= 12 else f'{lat:.7f}'},{lon:.7f}\n")

main()
