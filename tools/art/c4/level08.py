"""Level 8's own props.

    Level08Pole       a wooden pole 15 x 220 standing on its origin (its pivot):
                      from 7.5 px below it to 212.5 px above, centred in x.
    Level08Slider     the latch bar, 100 x 12, from 6 px left of its origin
                      (its pin) to 94 px right, vertically centred.
    Level08Lever      the trigger lever, 12 x 130, from 6 px below its origin
                      to 124 px above, centred in x; its pivot is drawn at
                      LEVER_PIVOT above the origin, its pin at LEVER_PIN.
    Level08Hammer     the hammer lying along -x from its pivot (the origin):
                      the iron head HEAD (36 x 68, from 156.9 to 120.9 px left,
                      vertically centred) on the wooden handle HANDLE.
    Level08Stopper    a stone block STOPPER, standing on its origin.
    Level08Cart       the cart's floor and back wall, CART's two pieces, the
                      floor standing on the origin's line.
    Level08Paddle     a paddle wheel: PADDLE's hub and four blades in an X.
"""

import os
import sys

import artkit as k

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "levels"))
import outlines as o  # noqa: E402

IRON = k.Tone("#8a8f99", "#5c6270", "#2e323a")
STONE = k.Tone("#d9d4cc", "#a39b8f", "#4f4a44")

# Where on the lever, from its origin, the pivot and the pin sit; the map
# places the lever so that its pivot lands on the level's pivot point.
LEVER_PIVOT = -63.5
LEVER_PIN = -4

HEAD = o.rect(-156.9, -34, 36, 68)
# The handle: from inside the head to a rounded end 11.75 px right of the
# pivot, 19 px thick; a sensor, so it only adds its weight.
HANDLE = [(-121, -9.5), (0, -9.5), (6.5, -7.8), (10.5, -4.3), (11.75, 0), (10.5, 4.3), (6.5, 7.8), (0, 9.5),
          (-121, 9.5), (-124, 0)]

STOPPER = [o.plank(60, 105, "bottom")]

# The cart: a 124.5 x 15.25 floor standing on the origin's line, centred,
# and a 15.5 px back wall at its left end rising 43.75 px above that line.
CART = [o.rect(-62.25, -15.25, 124.5, 15.25), o.rect(-62.25, -43.75, 15.5, 28.5)]

# The paddle wheel: a hub and four blades in an X.
PADDLE = o.wheel(4, 14, 116, 14, turn=45, hub=22, hub_points=8)


def pole_paths():
    tone = k.WOOD
    out = [k.rect(-7.5, -212.5, 15, 220, 4, fill=k.linear(-7.5, 0, 7.5, 0, (0, tone.light), (0.5, tone.base),
                                                           (1, tone.dark)), stroke=tone.dark, width=k.LINE)]
    for y in (-170, -110, -50):
        out.append(k.line([(-3, y), (-1, y + 30)], k.GRAIN, 1.5))
    # The iron collar at its foot, where it turns.
    out.append(k.rect(-8.5, -6, 17, 12, 3, fill=k.vgrad(IRON, -6, 6), stroke=IRON.dark, width=k.LINE_DETAIL))
    out.append(k.circle(0, 0, 2.5, fill=IRON.dark))
    return out


def slider_paths():
    out = [k.rect(-6, -6, 100, 12, 3, fill=k.vgrad(IRON, -6, 6), stroke=IRON.dark, width=k.LINE)]
    out.append(k.line([(4, -2.5), (86, -2.5)], k.WHITE, 1.5, 0.4))
    out.append(k.circle(0, 0, 3, fill=k.TRIM.base, stroke=k.TRIM.dark, width=1.2))
    return out


def lever_paths():
    tone = k.TRIM
    out = [k.rect(-6, -124, 12, 130, 4, fill=k.vgrad(tone, -124, 6), stroke=tone.dark, width=k.LINE)]
    out.append(k.circle(0, -118, 5, fill=k.ball_grad(0, -118, 5, k.HEART), stroke=k.HEART.dark, width=1.5))
    out.append(k.circle(0, LEVER_PIVOT, 3.5, fill=IRON.base, stroke=IRON.dark, width=1.5))
    out.append(k.circle(0, LEVER_PIN, 2.5, fill=IRON.dark))
    return out


def hammer_paths():
    tone = k.WOOD
    out = [k.poly(HANDLE, fill=k.vgrad(tone, -9.5, 9.5), stroke=tone.dark, width=k.LINE)]
    out.append(k.line([(-100, -2), (-20, -3)], k.GRAIN, 1.5))
    x0, y0 = HEAD[0]
    out.append(k.rect(x0, y0, 36, 68, 5, fill=k.linear(x0, 0, x0 + 36, 0, (0, IRON.light), (0.6, IRON.base),
                                                         (1, IRON.dark)), stroke=IRON.dark, width=k.LINE))
    for y in (-26, 26):
        out.append(k.rect(x0 - 1, y - 3, 38, 6, 2, fill=IRON.dark))
    out.append(k.circle(0, 0, 6, fill=k.ball_grad(0, 0, 6, IRON), stroke=IRON.dark, width=1.5))
    return out


def stopper_paths():
    (x0, y0), (x1, _), (_, y1), _ = STOPPER[0]
    out = [k.rect(x0, y0, x1 - x0, y1 - y0, 5, fill=k.vgrad(STONE, y0, y1), stroke=STONE.dark, width=k.LINE)]
    for y in (-75, -40):
        out.append(k.line([(x0 + 3, y), (x1 - 3, y)], STONE.dark, k.LINE_DETAIL, 0.6))
    out.append(k.line([(-5, -105), (-2, -75)], STONE.dark, k.LINE_DETAIL, 0.6))
    out.append(k.line([(12, -40), (9, 0)], STONE.dark, k.LINE_DETAIL, 0.6))
    out.append(k.rect(x0 + 4, y0 + 3, x1 - x0 - 8, 6, 2, fill=k.WHITE, fill_alpha=0.35))
    return out


def cart_paths():
    tone = k.WOOD
    out = []
    for piece in CART:
        (x0, y0), (x1, _), (_, y1), _ = piece
        out.append(k.rect(x0, y0, x1 - x0, y1 - y0, 2, fill=k.vgrad(tone, y0, y1), stroke=tone.dark, width=k.LINE))
    out.append(k.line([(-44, -8), (56, -8)], k.GRAIN, 1.5))
    for x in (-40, 40):
        out.append(k.circle(x, -5, 2, fill=IRON.dark))
    return out


def paddle_paths():
    tone = k.WOOD
    hub, blades = PADDLE[0], PADDLE[1:]
    out = [k.poly(b, fill=tone.base, stroke=tone.dark, width=k.LINE) for b in blades]
    for b in blades:
        (ax, ay), (bx, by) = b[0], b[1]
        out.append(k.line([(ax + (bx - ax) * 0.2, ay + (by - ay) * 0.2), (ax + (bx - ax) * 0.9, ay + (by - ay) * 0.9)],
                          k.GRAIN, 1.5))
    out.append(k.poly(hub, fill=k.ball_grad(0, 0, 22, IRON), stroke=IRON.dark, width=k.LINE))
    out.append(k.circle(0, 0, 5, fill=k.TRIM.base, stroke=k.TRIM.dark, width=1.5))
    return out


def build(pkg):
    pkg.shape("Level08Pole", *pole_paths())
    pkg.shape("Level08Slider", *slider_paths())
    pkg.shape("Level08Lever", *lever_paths())
    pkg.shape("Level08Hammer", *hammer_paths())
    pkg.shape("Level08Stopper", *stopper_paths())
    pkg.shape("Level08Cart", *cart_paths())
    pkg.shape("Level08Paddle", *paddle_paths())
