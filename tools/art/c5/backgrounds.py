"""Chapter 2's parallax layers: the sandstone quarry at dusk-warm light,
with chapter 1's layer sizes and helpers (c4/backgrounds.py).

    Background1  1100 x 480 from its origin right and down: warm sky, low
                 sun, thin clouds, far mesas. Pinned to the screen's top.
    Background2  1800 x 260 from its origin right and up (y -260 to 0):
                 near rock ridges, spoil heaps and a few cranes' masts.
                 Pinned to the screen's bottom.
"""

import os
import random
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
chapter1 = runpy.run_path(os.path.join(os.path.dirname(HERE), "c4", "backgrounds.py"), run_name="c4_bg_for_c5")
hill, cloud, ridge = chapter1["hill"], chapter1["cloud"], chapter1["ridge"]
W1, H1, W2 = chapter1["W1"], chapter1["H1"], chapter1["W2"]

import artkit as k  # noqa: E402

C = k.CHAPTERS[2]


def mesa(x, base, w, h, colour):
    """A flat-topped rock with sloping sides."""
    return k.poly([(x, base), (x + w * 0.12, base - h), (x + w * 0.88, base - h), (x + w, base)], fill=colour)


def background1():
    sky_top, sky_bottom = C["sky"]
    out = [k.rect(0, 0, W1, H1, fill=k.linear(0, 0, 0, H1, (0, sky_top), (0.75, sky_bottom), (1, sky_bottom)))]
    out += [k.circle(860, 120, 80, fill="#fff2d0", fill_alpha=0.18), k.circle(860, 120, 56, fill="#fff2d0",
                                                                              fill_alpha=0.3),
            k.circle(860, 120, 38, fill=k.radial(850, 110, 40, (0, "#fffaf0"), (1, "#ffd98a")))]
    for cx, cy, s in ((240, 110, 1.1), (560, 70, 0.8), (1000, 200, 0.7), (120, 230, 0.6)):
        out += cloud(cx, cy, s, 0.6)
    for x, w, h in ((40, 260, 90), (420, 200, 120), (700, 320, 80), (980, 180, 100)):
        out.append(mesa(x, 380, w, h, "#e3b888"))
    out.append(hill(0, W1, 385, H1, [(14, 330), (8, 150)], "#d6a673", seed=31))
    out.append(k.rect(0, 420, W1, 60, fill="#c99563"))
    return out


def mast(x, ground, h):
    steel = "#7a5a3c"
    return [k.rect(x - 3, ground - h, 6, h, fill=steel),
            k.line([(x, ground - h + 6), (x + h * 0.5, ground - h + 16)], steel, 4),
            k.line([(x + h * 0.45, ground - h + 15), (x + h * 0.45, ground - h * 0.45)], steel, 1.5)]


def background2():
    rnd = random.Random(9)
    near, front = C["far"]
    out = [hill(0, W2, -150, 0, [(26, 560), (18, 210), (8, 90)], near, seed=41)]
    x = 140
    while x < W2 - 100:
        out += mast(x, -120, rnd.uniform(90, 130))
        x += rnd.uniform(380, 620)
    out.append(hill(0, W2, -90, 0, [(20, 480), (10, 200), (5, 70)], front, seed=42))
    x = 60
    while x < W2:
        w = rnd.uniform(60, 120)
        out.append(k.ellipse(x, -30, w, w * 0.35, fill="#7a4c2a", fill_alpha=0.8))
        x += rnd.uniform(200, 360)
    out.append(k.rect(0, -30, W2, 30, fill=k.linear(0, -30, 0, 0, (0, front), (1, "#6e4527"))))
    return out


def build(pkg):
    pkg.shape("Background1", *background1())
    pkg.shape("Background2", *background2())
