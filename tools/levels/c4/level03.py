"""Level 3: a run off a high plateau (a running jump takes the "ach1" star
far out over the drop), a valley with a rolling box, steps of land and two
planks up to a ledge where a stone ball waits, a pool that drowns the ball
the player steers but not a ball of stone: pushed off the ledge, it rolls
into the water, sinks against the far wall and is the stepping stone up to
the high far bank; then down to the second box and the right edge."""

import math

import levelkit

MAP = "aLevel_03"

ART = levelkit.art_module("c4/level03")

FRAME = (-1300, -700, 2860, 1000)     # x, y, w, h
BOTTOM = 280                          # the land's underside, out of every view

PLATEAU = -290                        # the start, and the run-up to the cliff at x -1000
VALLEY = -150                         # the first box patrols here, and the floor under the steps
STEP = -207                           # the land step, then the planks, 57 px each
LEDGE = -378                          # the checkpoint's ledge, where the stone ball waits
SURFACE = -100                        # the pool's surface
POOL_X = 790                          # the pool's left wall at the surface
NEAR_BANK = SURFACE - 4               # too low to jump from to the far bank ...
FAR_BANK = SURFACE - 125              # ... which the stone ball, rolled in, brings within a jump
END = -10                             # the last stretch, with the second box

WOOD1 = (0, STEP - 57 + 6.5)          # its top edge 57 px above the step's
WOOD2 = (170, STEP - 114 + 6.5)

STARS = [(-1150, -325), (-330, -240), (-35, -318), (230, -395), (875, -200), (1300, -95)]
ACH1_STAR = (-775, -392)              # on the arc of a full-speed jump off the cliff


def eased(a, b, n):
    """n points from a (left out) to b along an S-shaped slope: level at both ends."""
    out = []
    for i in range(1, n + 1):
        t = i / n
        s = (1 - math.cos(math.pi * t)) / 2
        out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * s))
    return out


def hill(x0, x1, y, h, n):
    """n points of a smooth mound h px high on flat ground at y, from x0 to x1 (both
    ends included)."""
    return [(x0 + (x1 - x0) * i / (n - 1), y - h * (1 - math.cos(2 * math.pi * i / (n - 1))) / 2) for i in range(n)]


def rounded(corner, into, outof, r, n):
    """A corner rounded by r px: n points on a quarter-ish bend from the edge coming
    in (direction `into`) to the edge going out (direction `outof`)."""
    (cx, cy), (ix, iy), (ox, oy) = corner, into, outof
    a = (cx - ix * r, cy - iy * r)
    b = (cx + ox * r, cy + oy * r)
    out = []
    for i in range(n + 1):
        t = i / n
        # A quadratic bend with the corner as its control point.
        out.append(((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * cx + t * t * b[0],
                    (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * cy + t * t * b[1]))
    return out


def land1():
    """The whole level's ground, one loop: its top from the left edge to the right, then
    down and back along the underside."""
    left, right = FRAME[0], FRAME[0] + FRAME[2]
    top = hill(left, -1250, PLATEAU, -6, 7) + [(-1100, PLATEAU)]  # a dip: a ball arriving enters above it
    top += rounded((-1000, PLATEAU), (1, 0), (0, 1), 8, 4)                    # the cliff's lip
    top += rounded((-992, -214), (0, 1), (1, 0.2), 12, 4)                      # its foot
    top += eased((-978, -211), (-690, VALLEY), 18)                             # down into the valley
    top += [(-400, VALLEY)]
    top += rounded((-128, VALLEY), (1, 0), (0, -1), 6, 3)                      # the land step
    top += rounded((-128, STEP), (0, -1), (1, 0), 6, 3)
    top += rounded((-55, STEP), (1, 0), (0, 1), 6, 3)
    top += rounded((-55, VALLEY), (0, 1), (1, 0), 6, 3)
    top += hill(90, 290, VALLEY, 18, 11)
    top += rounded((315, VALLEY), (1, 0), (0, -1), 8, 3)                       # the ledge's wall
    top += rounded((315, LEDGE), (0, -1), (1, 0), 8, 4)
    top += [(520, LEDGE)]
    top += eased((520, LEDGE), (700, NEAR_BANK), 20)                           # down to the pool
    top += rounded((POOL_X, NEAR_BANK), (1, 0), (0, 1), 4, 2)[:-1]
    top += [(POOL_X + x, SURFACE + y) for x, y in ART.POOL]
    far = POOL_X + ART.POOL[-1][0]
    top += rounded((far + 2, FAR_BANK), (0, -1), (1, 0), 6, 3)                 # up the far wall
    top += eased((1050, FAR_BANK), (1170, END), 20)                            # down to the end
    top += hill(1420, 1540, END, 16, 9) + [(right, END)]
    bottom = [(right, BOTTOM), (-400, BOTTOM), (left, BOTTOM)]
    loop = []
    for p in top + bottom:
        if not loop or (abs(p[0] - loop[-1][0]) > 1e-6 or abs(p[1] - loop[-1][1]) > 1e-6):
            loop.append(p)
    ox, oy = left, PLATEAU
    return [(x - ox, y - oy) for x, y in loop]


def build(m):
    x, y, w, h = FRAME
    art = m.art_layer()
    art.symbol("background1", "c4/Background1", x, y)
    art.symbol("background2", "c4/Background2", x, y + h)
    art.frame("mainFrame", x, y, w, h)
    art.land("land1", x, PLATEAU, land1())
    art.symbol("wood1", "c4/Level03Plank102", *WOOD1)
    art.symbol("wood2", "c4/Level03Plank207", *WOOD2)
    art.symbol("littleBox1", "c4/RollBox", -370, VALLEY - 17.75)
    art.symbol("littleBox2", "c4/RollBox", 1280, END - 17.75)
    art.symbol("ball1", "c4/StoneBall", 465, LEDGE - ART.BALL_R)
    art.symbol("water1", "c4/Level03Water", POOL_X, SURFACE)
    for sx, sy in STARS:
        art.symbol("", "c4/GoldStar", sx, sy)
    art.symbol("ach1", "c4/GoldStar", *ACH1_STAR)
    art.symbol("playerBall", "c4/PlayerBall", -1230, PLATEAU - 20)

    m.expect(m.points("land1") == 144)
