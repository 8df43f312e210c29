"""Level 12's own props.

    Level12Step    a two-tier stone step drawn along STEP (step1's edge loop):
                   its origin the lower tier's bottom-left corner.
    Level12Plate   a crank piston's plate, 130 x 15, centred in x, lying from
                   4.5 to 19.5 px above its origin (the rod's pin).
    Level12Rod     a crank piston's rod, 10 x 85, rising from 3.5 px below its
                   origin (the crank pin) to 81.5 px above it; its top pin
                   ROD_LENGTH above the origin.
    Level12Crank   a crank wheel 100 px across, centred; the crank pin drawn
                   CRANK_RADIUS px straight above the centre.
    Level12Water   the pool the pistons stand in, WATER_W x WATER_H.

The cart (Level04CartPlane, Level04CartWheel) and the stone (Level04StoneBall)
are level 4's.
"""

import artkit as k

IRON = k.Tone("#8a8f99", "#5c6270", "#2e323a")
STONE = k.Tone("#d9d4cc", "#a39b8f", "#4f4a44")

# step1's outline from its origin, clockwise on screen: a lower tier 45 px
# wide and 44 px high, then an upper one 45 px wide and 88 px high.
STEP = [(0, 0), (0, -44), (45, -44), (45, -88), (90, -88), (90, 0)]

ROD_LENGTH = 78
CRANK_RADIUS = 35

WATER_W = 320
WATER_H = 170


def step_paths():
    tone = STONE
    out = [k.poly(STEP, fill=k.vgrad(tone, -88, 0), stroke=tone.dark, width=k.LINE)]
    for x0, y0, w in ((4, -41, 37), (49, -85, 37)):
        out.append(k.rect(x0, y0, w, 5, 2, fill=k.WHITE, fill_alpha=0.35))
    out.append(k.line([(45, -44), (45, -4)], tone.dark, k.LINE_DETAIL, 0.6))
    out.append(k.line([(14, -30), (20, -16), (16, -4)], tone.dark, k.LINE_DETAIL, 0.6))
    out.append(k.line([(66, -70), (72, -52)], tone.dark, k.LINE_DETAIL, 0.5))
    return out


def plate_paths():
    out = k.plank(130, 15, -65, -19.5)
    # The plate's pin under its middle, where the rod holds it.
    out.append(k.rect(-8, -5.5, 16, 7, 2, fill=k.vgrad(IRON, -5.5, 1.5), stroke=IRON.dark, width=k.LINE_DETAIL))
    out.append(k.circle(0, 0, 2.5, fill=IRON.dark))
    return out


def rod_paths():
    out = [k.rect(-5, -81.5, 10, 85, 4, fill=k.linear(-5, 0, 5, 0, (0, IRON.light), (0.5, IRON.base),
                                                         (1, IRON.dark)), stroke=IRON.dark, width=k.LINE)]
    for y in (0, -ROD_LENGTH):
        out.append(k.circle(0, y, 3, fill=k.TRIM.base, stroke=k.TRIM.dark, width=1.2))
    return out


def crank_paths():
    r = 50
    tone = k.WOOD
    out = [k.circle(0, 0, r, fill=k.ball_grad(0, 0, r, tone), stroke=tone.dark, width=k.LINE)]
    out.append(k.circle(0, 0, r - 8, fill="none", stroke=tone.dark, width=1.5))
    for dx, dy in ((0, 1), (0.87, -0.5), (-0.87, -0.5)):
        out.append(k.line([(dx * 10, dy * 10), (dx * (r - 8), dy * (r - 8))], tone.dark, k.LINE_DETAIL))
    out.append(k.circle(0, 0, 8, fill=k.vgrad(IRON, -8, 8), stroke=IRON.dark, width=1.5))
    out.append(k.circle(0, -CRANK_RADIUS, 5, fill=k.vgrad(IRON, -CRANK_RADIUS - 5, -CRANK_RADIUS + 5),
                        stroke=IRON.dark, width=1.5))
    return out


def build(pkg):
    pkg.shape("Level12Step", *step_paths())
    pkg.shape("Level12Plate", *plate_paths())
    pkg.shape("Level12Rod", *rod_paths())
    pkg.shape("Level12Crank", *crank_paths())
    pkg.shape("Level12Water", *k.water(WATER_W, WATER_H))
