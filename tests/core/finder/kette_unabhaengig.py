#!/usr/bin/env python3
"""A separate model of the open chain drive for the finder's chain proposal, with its own method:
bisection on the open-belt length for the axle distance (not the fixed-point iteration), standard
library only. It checks the figures that the C++ tests of the finder's chain line expect."""
import math
import sys


def sag_extra(span, sag):
    return 2 * math.sqrt(span * span / 4 + sag * sag / 4) - span


def length_at(r1, r2, d, sag):
    """The length the axle-distance search solves for (the sag on the axle distance d)."""
    D = r2 - r1
    return sag_extra(d, sag) + (r1 + r2) * math.pi + 2 * D * math.asin(D / d) + 2 * math.sqrt(d * d - D * D)


def axle(r1, r2, links, sag):
    lo, hi = abs(r2 - r1) * (1 + 1e-12), links
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if length_at(r1, r2, mid, sag) < links else (lo, mid)
    return (lo + hi) / 2


def needed(r1, r2, a, sag):
    """Links a pair needs at axle distance a (the sag on one straight run)."""
    D = r2 - r1
    t = math.sqrt(a * a - D * D)
    return sag_extra(t, sag) + 2 * t + (r1 + r2) * math.pi + 2 * math.asin(D / a) * D


def radius(teeth):
    return teeth / (2 * math.pi)


def proposal(links, pitch_cm, sag, front, rear, new_front, new_rear):
    """Of the two even lengths around the needed one, the one that moves the axle least."""
    today = axle(radius(front), radius(rear), links, sag)
    need = needed(radius(new_front), radius(new_rear), today, sag)
    lower = math.floor(need / 2) * 2
    best = None
    for chain in (lower, lower + 2):
        shift_mm = (axle(radius(new_front), radius(new_rear), chain, sag) - today) * pitch_cm * 10
        if best is None or abs(shift_mm) < abs(best[1]):
            best = (chain, shift_mm)
    return need, best[0], best[1]


# (links, pitch in cm, sag, today's pair, new pair) -> needed links, proposed chain, shift in mm
CASES = [
    ((118, 1.5875, 2, 16, 40, 16, 40), (118.0002, 118, 0.000)),
    ((118, 1.5875, 2, 16, 40, 17, 40), (118.4736, 118, -3.772)),
    ((118, 1.5875, 2, 16, 40, 16, 43), (119.5868, 120, 3.298)),
    ((112, 1.905, 2, 15, 38, 15, 36), (110.9477, 110, -9.059)),
    ((120, 1.27, 3, 15, 45, 14, 47), (120.6080, 120, -3.888)),
]


def main():
    wrong = 0
    for case, (need, chain, shift) in CASES:
        got = proposal(*case)
        ok = abs(got[0] - need) < 5e-5 and got[1] == chain and abs(got[2] - shift) < 5e-4
        print(("ok   " if ok else "FAIL ") + f"{case}: needs {got[0]:.4f}, {got[1]} links, {got[2]:+.3f} mm")
        wrong += not ok
    # Today's drive, chain tool's own paragraph in the window test: 118 links on 16/43 sit this far forward.
    forward = (axle(radius(16), radius(43), 118, 2) - axle(radius(16), radius(40), 118, 2)) * 1.5875 * 10
    ok = abs(forward - (-12.659)) < 5e-4
    print(("ok   " if ok else "FAIL ") + f"118 links on 16/43 against 16/40: {forward:+.3f} mm")
    wrong += not ok
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
