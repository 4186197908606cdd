#!/usr/bin/env python3
"""An independent check of the riding numbers the tests expect, written apart from the program.

It models the bike as the window's help states it, in plain Python: thrust F = M(n) i eta / r,
resistance m g c_R + 1/2 rho cwA v^2, first gear slipping below its start engine speed, shifts where
the next gear pulls at least as hard (or at the rev limit) with no thrust for the shift time, a
speed limiter that holds. It integrates with small fixed steps (no event location), and finds top
speeds by bisection on thrust minus resistance. Run it to print the numbers the tests use:

    python3 tests/core/fahrleistung/unabhaengig.py
"""
import math

G = 9.81


def moment(kurve, n):
    if n < kurve[0][0] or n > kurve[-1][0]:
        return None
    for (n0, m0), (n1, m1) in zip(kurve, kurve[1:]):
        if n <= n1:
            return m0 + (m1 - m0) * (n - n0) / (n1 - n0)
    return kurve[-1][1]


class Bike:
    def __init__(self, kurve, gaenge, umfang_mm, schlupf=0.0, rot=None, masse=250, cwa=0.35, cr=0.015, eta=92,
                 rho=1.2, schaltzeit=0.1, start=None, begrenzer=None):
        self.kurve, self.gaenge = kurve, [g for g in gaenge if g > 0]
        self.nummern = [i + 1 for i, g in enumerate(gaenge) if g > 0]
        self.u = umfang_mm / 1000
        self.r = self.u / (2 * math.pi)
        self.nmax = min(rot, kurve[-1][0]) if rot else kurve[-1][0]
        self.nmin = kurve[0][0]
        self.start = start if start else self.nmin
        self.m, self.cwa, self.cr, self.eta, self.rho, self.tz = masse, cwa, cr, eta / 100, rho, schaltzeit
        self.vlim = begrenzer / 3.6 if begrenzer else math.inf
        self.schlupf = schlupf

    def faktor(self, k):  # m/s per rpm
        q = 1 - self.schlupf / 100 if self.nummern[k] >= 4 else 1
        return self.u * q / (self.gaenge[k] * 60)

    def zug(self, k, v):
        n = v / self.faktor(k)
        if k == 0 and n < self.start:
            n = self.start  # the clutch slips at the start engine speed
        if n > self.nmax:
            return 0.0
        mo = moment(self.kurve, n)
        if mo is None:
            mo = self.kurve[0][1] if n < self.nmin else 0.0
        return mo * self.gaenge[k] * self.eta / self.r

    def widerstand(self, v):
        return self.m * G * self.cr + 0.5 * self.rho * self.cwa * v * v

    def hoechst(self):
        """Highest v where some gear's thrust reaches the resistance (scan and bisect)."""
        best = (0.0, 0)
        for k in range(len(self.gaenge)):
            vmax = self.faktor(k) * self.nmax
            schritte = 20000
            oben = None
            for i in range(schritte, -1, -1):
                v = vmax * i / schritte
                if self.zug(k, v) - self.widerstand(v) >= 0:
                    oben = v
                    if i < schritte:  # refine between v and the next step
                        lo, hi = v, vmax * (i + 1) / schritte
                        for _ in range(80):
                            mid = (lo + hi) / 2
                            if self.zug(k, mid) - self.widerstand(mid) >= 0:
                                lo = mid
                            else:
                                hi = mid
                        oben = lo
                    break
            if oben is not None and oben > best[0]:
                best = (oben, self.nummern[k])
        v, gang = best
        if v > self.vlim:
            v = self.vlim
        return v, gang

    def fahrt(self, v0=0.0, tempi=(), strecke=None, dt=1e-4, tmax=5000):
        """Times to reach speeds (m/s) and the time and speed at a distance (m)."""
        k = 0
        if v0 > 0:
            k = max(range(len(self.gaenge)), key=lambda j: self.zug(j, v0) if self.faktor(j) * self.nmin <= v0 else -1)
        t = x = 0.0
        v = v0
        schalt = 0.0
        zeiten = {}
        while t < tmax:
            for ziel in tempi:
                if ziel not in zeiten and v >= ziel:
                    zeiten[ziel] = t
            if strecke is not None and x >= strecke:
                return zeiten, t, v
            if strecke is None and len(zeiten) == len(tempi):
                return zeiten, None, None
            if v >= self.vlim and self.zug(k, v) >= self.widerstand(v):
                # the limiter holds: the rest at this speed
                if strecke is not None:
                    return zeiten, t + (strecke - x) / v, v
                return zeiten, None, None
            if schalt <= 0 and k + 1 < len(self.gaenge):
                n_naechst = v / self.faktor(k + 1)
                if v / self.faktor(k) >= self.nmax or (n_naechst >= self.nmin and self.zug(k + 1, v) >= self.zug(k, v)):
                    k += 1
                    schalt = self.tz
            f = 0.0 if schalt > 0 else self.zug(k, v)
            a = (f - self.widerstand(v)) / self.m
            # midpoint step
            vm = v + 0.5 * dt * a
            fm = 0.0 if schalt > 0 else self.zug(k, vm)
            am = (fm - self.widerstand(vm)) / self.m
            x += dt * vm
            v += dt * am
            if v >= self.vlim:
                v = self.vlim
            t += dt
            schalt -= dt
        return zeiten, None, None


SECHSHUNDERTER = dict(
    kurve=[(3000, 40), (4000, 45), (5000, 48), (6000, 50), (7000, 52), (8000, 56), (9000, 60), (10000, 64),
           (11000, 66), (12000, 65), (13000, 62), (14000, 56)],
    gaenge=[10.982, 7.938, 6.169, 5.059, 4.483, 4.113], umfang_mm=1916, schlupf=3, rot=14000)


def main():
    b = Bike(**SECHSHUNDERTER)
    z, _, _ = b.fahrt(tempi=[100 / 3.6])
    print("600: 0-100 launching at the curve's start: %.3f s" % z[100 / 3.6])
    b = Bike(**SECHSHUNDERTER, start=11000)
    z, _, _ = b.fahrt(tempi=[100 / 3.6])
    print("600: 0-100 launching at 11000 (torque peak): %.3f s" % z[100 / 3.6])
    b = Bike(**SECHSHUNDERTER, begrenzer=200)
    v, gang = b.hoechst()
    _, t, ve = b.fahrt(v0=60 / 3.6, strecke=2000)
    print("600 with limiter 200: top %.3f km/h in %d; 2000 m from 60 km/h: %.3f s at %.2f km/h" % (v * 3.6, gang, t, ve * 3.6))
    b = Bike(**SECHSHUNDERTER)
    print("600 top speed: %.3f km/h in %d" % tuple([b.hoechst()[0] * 3.6, b.hoechst()[1]]))
    # heavy and draggy: a loaded scooter-like set-up on the 600's curve, one long gear
    schwer = dict(kurve=[(3000, 10), (8000, 12)], gaenge=[6, 0, 0, 0, 0, 0], umfang_mm=1800, rot=8000, masse=1000,
                  cwa=2.0, cr=0.01)
    b = Bike(**schwer)
    v, gang = b.hoechst()
    _, t, ve = b.fahrt(v0=0, strecke=6000, dt=1e-2, tmax=5000)
    print("heavy: top %.4f km/h in %d; 6000 m from standstill: %.2f s, %.3f km/h" % (v * 3.6, gang, t, ve * 3.6))


if __name__ == "__main__":
    main()
