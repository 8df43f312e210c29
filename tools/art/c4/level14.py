"""Level 14's own props.

    Level14Jumper    the springboard: a 130 x 15 board (JUMPER) rising to the
                     right at 31 degrees, its upper end just left of its origin,
                     on a frame of struts down to the axles of its two wheels
                     (WHEELS, from the origin); the wheels are their own
                     children (Level04CartWheel).
    Level14Plank     a 240 x 15 plank centred on its origin, its right end's
                     corners cut (PLANK).
    Level14Block     the stone block the plank's foot rests on (BLOCK, its edge
                     loop), from its origin (its lower left corner) up and to
                     the right, a lip on its left that holds the plank's foot.
    Level14Pedestal  a 70 x 15 plate hanging below its origin (the middle of
                     its top edge) on a post PEDESTAL_POST px down to the pool's
                     floor.
    Level14Water     POOL_W x POOL_H, surface on its origin's line.
"""

import math

import artkit as k

STONE = k.Tone("#d9d4cc", "#a39b8f", "#4f4a44")
IRON = k.Tone("#8a8f99", "#5c6270", "#2e323a")

# The board: its top edge from its low end up to its upper end (3 px left of
# the origin), its underside 15 px below that edge.
BOARD_LENGTH, BOARD_THICK, BOARD_ANGLE = 130, 15, 31
_d = (math.cos(math.radians(BOARD_ANGLE)), -math.sin(math.radians(BOARD_ANGLE)))
_n = (-_d[1], _d[0])  # down and to the right, off the top edge
_top = (-3.0, 0.0)
_low = (_top[0] - BOARD_LENGTH * _d[0], _top[1] - BOARD_LENGTH * _d[1])
JUMPER = [[(round(_low[0], 2), round(_low[1], 2)), _top,
           (round(_top[0] + BOARD_THICK * _n[0], 2), round(_top[1] + BOARD_THICK * _n[1], 2)),
           (round(_low[0] + BOARD_THICK * _n[0], 2), round(_low[1] + BOARD_THICK * _n[1], 2))]]
# The axles, from the origin; the wheels (26 across) stand on the ground
# 80 px below the origin, where the board's low end rests, so the ball rolls
# onto the board rather than pushing it.
WHEEL_D = 26
WHEELS = ((-50, 67), (-8, 67))
GROUND_BELOW = WHEELS[0][1] + WHEEL_D / 2

PLANK_W, PLANK_H, PLANK_CUT = 240, 15, 4
PLANK = [[(-120, -7.5), (120 - PLANK_CUT, -7.5), (120, -7.5 + PLANK_CUT), (120, 7.5 - PLANK_CUT),
          (120 - PLANK_CUT, 7.5), (-120, 7.5)]]

# A stone block 56 x 40, its top (BLOCK_TOP above the origin) from the lip
# at its left edge, 10 px higher, to a rounded right corner.
BLOCK_W, BLOCK_TOP, LIP_W = 56, 40, 14
BLOCK = [(0, 0), (0, -46), (4, -50), (10, -50), (LIP_W, -BLOCK_TOP), (52, -BLOCK_TOP), (BLOCK_W, -36), (BLOCK_W, 0)]

PEDESTAL_W, PEDESTAL_H, PEDESTAL_POST = 70, 15, 80
POOL_W, POOL_H = 280, 75


def jumper_paths():
    out = []
    for wx, wy in WHEELS:
        # The strut from the axle up to the board's underside.
        t = (wx - _low[0]) / _d[0]
        under = (_low[0] + t * _d[0] + BOARD_THICK * _n[0], _low[1] + t * _d[1] + BOARD_THICK * _n[1])
        out.append(k.line([(wx, wy), under], IRON.dark, 6))
        out.append(k.line([(wx, wy), under], IRON.base, 3))
    out.append(k.line([WHEELS[0], WHEELS[1]], IRON.dark, 5))
    out.append(k.poly(JUMPER[0], fill=k.vgrad(k.WOOD, -10, 80), stroke=k.WOOD.dark, width=k.LINE))
    a = (_low[0] + 10 * _d[0] + 5 * _n[0], _low[1] + 10 * _d[1] + 5 * _n[1])
    b = (_top[0] - 10 * _d[0] + 5 * _n[0], _top[1] - 10 * _d[1] + 5 * _n[1])
    out.append(k.line([a, b], k.GRAIN, 1.5))
    # Hazard stripes on the upper end: where the ball takes off.
    out.append(k.line([(_top[0] - 6 * _d[0] + 2 * _n[0], _top[1] - 6 * _d[1] + 2 * _n[1]),
                       (_top[0] - 6 * _d[0] + 13 * _n[0], _top[1] - 6 * _d[1] + 13 * _n[1])], k.TRIM.base, 4))
    return out


def plank_paths():
    out = [k.poly(PLANK[0], fill=k.vgrad(k.WOOD, -7.5, 7.5), stroke=k.WOOD.dark, width=k.LINE)]
    out.append(k.line([(-105, -1.5), (95, -2)], k.GRAIN, 1.5))
    for x in (-108, 100):
        out.append(k.circle(x, 0, 1.8, fill=k.WOOD.dark))
    return out


def block_paths():
    return [k.poly(BLOCK, fill=k.vgrad(STONE, -50, 0), stroke=STONE.dark, width=k.LINE),
            k.line([(LIP_W + 4, -36), (48, -36)], k.WHITE, 2, 0.5),
            k.line([(3, -20), (BLOCK_W - 3, -20)], STONE.dark, k.LINE_DETAIL, 0.6),
            k.line([(30, -20), (27, 0)], STONE.dark, k.LINE_DETAIL, 0.6)]


def pedestal_paths():
    h = PEDESTAL_POST
    out = [k.rect(-8, PEDESTAL_H - 2, 16, h, 3, fill=k.vgrad(STONE, 0, h), stroke=STONE.dark, width=k.LINE)]
    out.append(k.rect(-PEDESTAL_W / 2, 0, PEDESTAL_W, PEDESTAL_H, 3, fill=k.vgrad(STONE, 0, PEDESTAL_H),
                      stroke=STONE.dark, width=k.LINE))
    out.append(k.rect(-PEDESTAL_W / 2 + 4, 3, PEDESTAL_W - 8, 4, 2, fill=k.WHITE, fill_alpha=0.35))
    return out


def build(pkg):
    pkg.shape("Level14Jumper", *jumper_paths())
    pkg.shape("Level14Plank", *plank_paths())
    pkg.shape("Level14Block", *block_paths())
    pkg.shape("Level14Pedestal", *pedestal_paths())
    pkg.shape("Level14Water", *k.water(POOL_W, POOL_H))
