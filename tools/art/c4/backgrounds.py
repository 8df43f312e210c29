"""Chapter 1's parallax layers (flat shapes, no outlines, paler with distance).

    Background1  1100 x 480 from its origin right and down: sky, sun,
                 clouds, far blue-green hills. Pinned to the screen's top.
    Background2  1800 x 260 from its origin right and up (y -260 to 0):
                 near hills, trees and bushes. Pinned to the screen's bottom.

The parallax slides a layer of width W by W - 640 across a level, so the
near layer (1800) moves about twice as far as the far one (1100) and both
slower than the level.
"""

import math
import random

import artkit as k

W1, H1 = 1100, 480
W2, H2 = 1800, 260


def smooth_curve(points):
    """SVG data through the points, smoothed by quadratic curves through their midpoints."""
    d = "M %s %s" % tuple(k.nums(points[0]))
    for i in range(1, len(points) - 1):
        mx = (points[i][0] + points[i + 1][0]) / 2
        my = (points[i][1] + points[i + 1][1]) / 2
        d += " Q %s %s %s %s" % tuple(k.nums([points[i][0], points[i][1], mx, my]))
    d += " L %s %s" % tuple(k.nums(points[-1]))
    return d


def ridge(x0, x1, base, amps, step=25, seed=0):
    """Points of a hilly ridge: a sum of sines (amplitude, wavelength, phase)."""
    rnd = random.Random(seed)
    phases = [rnd.uniform(0, 2 * math.pi) for _ in amps]
    pts = []
    x = x0
    while x <= x1 + step:
        y = base + sum(a * math.sin(2 * math.pi * x / wl + ph) for (a, wl), ph in zip(amps, phases))
        pts.append((min(x, x1), y))
        x += step
    return pts


def hill(x0, x1, base, bottom, amps, fill, seed, alpha=None):
    pts = ridge(x0, x1, base, amps, seed=seed)
    d = smooth_curve(pts) + " L %s %s L %s %s Z" % tuple(k.nums([x1, bottom, x0, bottom]))
    return k.path(d, fill=fill, fill_alpha=alpha)


def cloud(cx, cy, s, alpha=0.95):
    parts = [(-22, 2, 14), (-8, -8, 17), (10, -6, 15), (24, 3, 12), (0, 4, 15)]
    out = [k.circle(cx + dx * s, cy + dy * s, r * s, fill=k.WHITE, fill_alpha=alpha) for dx, dy, r in parts]
    out.append(k.rect(cx - 30 * s, cy + 2 * s, 58 * s, 13 * s, 6.5 * s, fill=k.WHITE, fill_alpha=alpha))
    out.append(k.ellipse(cx - 2 * s, cy + 13 * s, 26 * s, 3 * s, fill="#cfe9f7", fill_alpha=0.6))
    return out


def tree(x, ground, s, rnd):
    trunk = "#8a5a33"
    dark, mid, light = "#5fa858", "#72bd62", "#94d47c"
    out = [k.rect(x - 4 * s, ground - 36 * s, 8 * s, 38 * s, 3 * s, fill=trunk)]
    for dx, dy, r, c in ((-14, -44, 17, dark), (14, -46, 16, dark), (0, -62, 20, mid), (-10, -50, 15, mid),
                         (11, -52, 14, mid), (-4, -68, 11, light)):
        out.append(k.circle(x + dx * s, ground + dy * s, r * s, fill=c))
    out.append(k.ellipse(x - 8 * s, ground - 70 * s, 6 * s, 3.5 * s, fill=k.WHITE, fill_alpha=0.25))
    return out


def pine(x, ground, s):
    out = [k.rect(x - 3 * s, ground - 14 * s, 6 * s, 16 * s, 2 * s, fill="#7a4e2c")]
    for i, (w, y) in enumerate(((22, -12), (18, -30), (13, -46))):
        c = ("#4f9a55", "#5fae5f", "#74c06c")[i]
        out.append(k.path(k.d_rounded([(x - w * s, ground + y * s), (x, ground + (y - 26) * s), (x + w * s, ground + y * s)], 3 * s),
                          fill=c))
    return out


def bush(x, ground, s):
    return [k.circle(x - 12 * s, ground - 6 * s, 10 * s, fill="#62ad58"), k.circle(x + 10 * s, ground - 6 * s, 11 * s, fill="#62ad58"),
            k.circle(x, ground - 12 * s, 13 * s, fill="#74bd63"), k.ellipse(x - 4 * s, ground - 19 * s, 5 * s, 2.5 * s,
                                                                               fill=k.WHITE, fill_alpha=0.25)]


def background1():
    sky_top, sky_bottom = k.CHAPTERS[1]["sky"]
    out = [k.rect(0, 0, W1, H1, fill=k.linear(0, 0, 0, H1, (0, sky_top), (0.75, sky_bottom), (1, sky_bottom)))]
    # The sun, upper left, with two soft rings.
    out += [k.circle(150, 95, 78, fill="#fffbe0", fill_alpha=0.18), k.circle(150, 95, 56, fill="#fffbe0", fill_alpha=0.3),
            k.circle(150, 95, 38, fill=k.radial(140, 85, 40, (0, "#fffdf0"), (1, "#ffe98a")))]
    for cx, cy, s in ((330, 120, 1.3), (610, 70, 0.9), (820, 150, 1.15), (1010, 90, 0.8), (470, 205, 0.7), (60, 230, 0.75)):
        out += cloud(cx, cy, s)
    # Far hills: pale and blue, two ranges.
    out.append(hill(0, W1, 330, H1, [(22, 420), (12, 190), (5, 90)], "#c4e8dc", seed=11))
    out.append(hill(0, W1, 375, H1, [(18, 330), (9, 150)], "#addfc4", seed=12))
    out.append(k.rect(0, 420, W1, 60, fill="#9bd6b0"))
    return out


def background2():
    rnd = random.Random(7)
    near, front = k.CHAPTERS[1]["far"]
    out = [hill(0, W2, -150, 0, [(30, 620), (16, 260), (6, 110)], near, seed=21),
           hill(0, W2, -95, 0, [(24, 520), (12, 230), (4, 80)], front, seed=22)]
    # Trees on the back hill's line, bushes and pines in front.
    back = ridge(0, W2, -150, [(30, 620), (16, 260), (6, 110)], seed=21)
    frontline = ridge(0, W2, -95, [(24, 520), (12, 230), (4, 80)], seed=22)

    def height(pts, x):
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            if x0 <= x <= x1:
                return y0 + (y1 - y0) * (x - x0) / ((x1 - x0) or 1)
        return pts[-1][1]

    x = 60
    while x < W2 - 40:
        s = rnd.uniform(0.55, 0.8)
        if rnd.random() < 0.35:
            out += pine(x, height(back, x) + 6, s)
        else:
            out += tree(x, height(back, x) + 6, s, rnd)
        x += rnd.uniform(120, 260)
    x = 30
    while x < W2:
        out += bush(x, height(frontline, x) + 8, rnd.uniform(0.8, 1.2))
        x += rnd.uniform(150, 320)
    out.append(k.rect(0, -30, W2, 30, fill=k.linear(0, -30, 0, 0, (0, front), (1, "#6fb865"))))
    return out


def build(pkg):
    pkg.shape("Background1", *background1())
    pkg.shape("Background2", *background2())
