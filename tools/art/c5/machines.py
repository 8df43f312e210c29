"""Chapter 2's machines, in the house style over the outlines the game's
bodies are made from (the game reads these shapes' bounds and points):

    Saw           100 px buzz saw centred on its hub.
    Button        hold button facing right: its cap's outline from x -20.5
                  to 6.15, y -17.8 to 17.65; ButtonLeft its mirror image.
    Switcher      latching switch lever, 7.75 px wide, 41.65 px high;
                  SwitcherLeft its mirror image.
    ButtonLight   a button's lamp: frame 1 off (stop), 2 green, 3 red.
    Door          6.8 x 90 px steel door standing from its origin upwards.
    Hide70/Hide80 74 / 84 x 15 px wooden slabs from their top-left corner.
    Beam          100 x 10 px beam centred; "destroy" (2-10) splits it and
                  lets the halves fall (stop on 1 and 10).
    Ledge         150 x 8 px one-way ledge from its top-left corner.
"""

import artkit as k

BUTTON = k.Tone("#ff8a6b", "#e8453c", "#8c1f22")
LEVER = k.TRIM


def saw():
    r = 50
    return [k.path(k.d_star(0, 0, r, r * 0.8, n=16, round_by=0.6),
                   fill=k.radial(-r * 0.3, -r * 0.3, r * 1.3, (0, k.STEEL.light), (0.7, k.STEEL.base),
                                 (1, k.STEEL.dark)),
                   stroke=k.STEEL.dark, width=k.LINE),
            k.circle(0, 0, r * 0.62, stroke=k.STEEL.dark, width=1.5, stroke_alpha=0.5),
            k.circle(0, 0, r * 0.22, fill=k.vgrad(k.TRIM, -11, 11), stroke=k.TRIM.dark, width=2.5),
            k.circle(0, 0, r * 0.07, fill=k.TRIM.dark),
            k.highlight(-r * 0.35, -r * 0.4, r * 0.2, r * 0.1, 0.6)]


def mirrored(points):
    return [(-x, y) for x, y in points]


BUTTON_RIGHT = [(1.65, -17.8), (6.15, -13.3), (6.15, 13.5), (2, 17.65), (-20.5, 17.65), (-20.5, -17.8)]
SWITCHER_RIGHT = [(3.85, -12.35), (3.85, 18.1), (-3.9, 18.1), (-3.9, -23.55)]


def button(points):
    x0, y0, x1, y1 = k.bounds_of(points)
    face = 1 if abs(x1) < abs(x0) else -1  # the side the cap faces
    edge = x1 if face > 0 else x0
    return [k.poly(points, fill=k.linear(x0, 0, x1, 0, (0, BUTTON.light if face < 0 else BUTTON.dark),
                                         (1, BUTTON.dark if face < 0 else BUTTON.light)),
                   stroke=BUTTON.dark, width=2),
            k.line([(edge - 3 * face, y0 + 6), (edge - 3 * face, y1 - 6)], k.WHITE, 2, 0.5)]


def switcher(points):
    x0, y0, x1, y1 = k.bounds_of(points)
    return [k.poly(points, fill=k.vgrad(LEVER, y0, y1), stroke=LEVER.dark, width=2),
            k.circle((x0 + x1) / 2, y1 - 4, 2.2, fill=LEVER.dark)]


def lamp(colour, glow):
    out = [k.circle(0, 0, 7, fill=colour, stroke=k.INK, width=2)]
    if glow:
        out = [k.circle(0, 0, 11, fill=colour, fill_alpha=0.3)] + out + [k.highlight(-2.5, -2.5, 2.5, 1.5, 0.7)]
    return out


def door():
    return [k.rect(-7.5, -90, 6.8, 90, 1.5, fill=k.linear(-7.5, 0, -0.7, 0, (0, k.STEEL.light), (1, k.STEEL.base)),
                   stroke=k.STEEL.dark, width=1)] + \
        [k.circle(-4.1, y, 1, fill=k.STEEL.dark) for y in (-84, -46, -6)]


# Wood is drawn inside its outline: a slab's, a beam's and a ledge's bounds are their sizes.
INSET = k.LINE / 2


def wood(x, y, w, h, nails=True):
    return k.plank(w - k.LINE, h - k.LINE, left=x + INSET, top=y + INSET, nails=nails)


def slab(w):
    return wood(0, 0, w, 15)


def beam_half(x, w):
    return wood(x, -5, w, 10, nails=False)


def build(pkg):
    pkg.shape("Saw", *saw())
    pkg.shape("Button", *button(BUTTON_RIGHT))
    pkg.shape("ButtonLeft", *button(mirrored(BUTTON_RIGHT)))
    pkg.shape("Switcher", *switcher(SWITCHER_RIGHT))
    pkg.shape("SwitcherLeft", *switcher([(x - 1.45, y) for x, y in mirrored(SWITCHER_RIGHT)]))
    light = k.Clip(frames=3)
    light.stop(1)
    lay = light.layer("lamp")
    lay.key(1, k.inline(lamp("#5e5850", False)))
    lay.key(2, k.inline(lamp("#7cf25a", True)))
    lay.key(3, k.inline(lamp("#ff5a5a", True)))
    pkg.add("ButtonLight", light)
    pkg.shape("Door", *door())
    pkg.add("Hide70", k.still(k.inline(slab(74))))
    pkg.add("Hide80", k.still(k.inline(slab(84))))
    beam = k.Clip(frames=10)
    beam.label("destroy", 2)
    beam.stop(1)
    beam.stop(10)
    pkg.shape("beam_whole", *wood(-50, -5, 100, 10, nails=False))
    pkg.shape("beam_left", *beam_half(-50, 47))
    pkg.shape("beam_right", *beam_half(3, 47))
    left, right = beam.layer("left"), beam.layer("right")
    left.key(1, k.use("beam_whole"))
    left.key(2, k.use("beam_left", id="l"), tween=True).key(10, k.use("beam_left", id="l", y=40, rotation=-30,
                                                                         alpha=0.01))
    right.key(2, k.use("beam_right", id="r"), tween=True).key(10, k.use("beam_right", id="r", y=40, rotation=30,
                                                                           alpha=0.01))
    pkg.add("Beam", beam)
    pkg.shape("Ledge", *wood(0, 0, 150, 8, nails=False))
