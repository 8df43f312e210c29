"""Chapter 2's parallax layers: the workshop, with chapter 1's layer sizes.

    Background1  1100 x 480 from its origin right and down: the far wall of
                 upright boards and cross beams, high windows, tools on
                 their rails. Pinned to the screen's top.
    Background2  1800 x 260 from its origin right and up (y -260 to 0):
                 the near workbenches, crates and shelves in the wall's
                 shadow tones. Pinned to the screen's bottom.
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import artkit as k  # noqa: E402
import _workshop as workshop  # noqa: E402

W1, H1 = 1100, 480
W2 = 1800
NEAR, FRONT = "#8a5a33", "#6e4527"


def background1():
    out = workshop.wall(0, 0, W1, H1, windows=((120, 60, 150, 100), (560, 60, 150, 100), (940, 60, 110, 100)),
                        beams=(0.06, 0.5, 0.86))
    for x in (330, 780):
        out += workshop.tools(x, 150, 0.9)
    return out


def bench(x, w, h):
    return [k.rect(x, -h, w, 14, 3, fill=NEAR),
            k.rect(x + 8, -h + 14, 12, h - 14, fill=NEAR), k.rect(x + w - 20, -h + 14, 12, h - 14, fill=NEAR),
            k.rect(x + 8, -h * 0.45, w - 16, 8, fill=NEAR)]


def background2():
    rnd = random.Random(9)
    out = []
    x = 40
    while x < W2 - 160:
        kind = rnd.random()
        if kind < 0.45:
            out += bench(x, rnd.uniform(150, 220), rnd.uniform(80, 100))
            x += 260
        elif kind < 0.75:
            s = rnd.uniform(50, 80)
            out += [k.rect(x, -s, s, s, 4, fill=NEAR), k.line([(x + 6, -s + 6), (x + s - 6, -6)], FRONT, 4),
                    k.line([(x + s - 6, -s + 6), (x + 6, -6)], FRONT, 4)]
            x += s + rnd.uniform(60, 140)
        else:
            h = rnd.uniform(150, 200)
            out += [k.rect(x, -h, 8, h, fill=NEAR), k.rect(x + 112, -h, 8, h, fill=NEAR)]
            for y in (-h + 10, -h * 0.62, -h * 0.28):
                out.append(k.rect(x, y, 120, 8, fill=NEAR))
            x += 200
    out.append(k.rect(0, -30, W2, 30, fill=k.linear(0, -30, 0, 0, (0, NEAR), (1, FRONT))))
    return out


def build(pkg):
    pkg.shape("Background1", *background1())
    pkg.shape("Background2", *background2())
