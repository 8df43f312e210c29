"""Level 3's own props.

    StoneBall       a stone ball 100 px across, centred on its origin: the big
                    ball a level rolls into water (heavier than water, it sinks
                    and stays where it settles).
    Level03Plank102, Level03Plank207
                    static wooden steps, 15 px high, centred on their origin in
                    x and reaching from 6.5 px above it to 8.5 px below.
    Level03Water    the pool, drawn along POOL: its surface on the origin's
                    line from the left wall (x 0) to the right one, its
                    picture following the basin, so the water body (the
                    picture's bounds) fills the pool to its floor.
"""

import artkit as k

STONE = k.Tone("#d9d3c7", "#a59d90", "#5e5850")
MOSS = "#7cc84a"
BALL_R = 50

# The pool's basin below its surface, relative to the surface's left end,
# clockwise on screen as the land's outline runs: down the left wall, along a
# shallow floor falling gently to the right wall, and up that wall to the
# surface again. The floor lies deeper than a small ball's radius everywhere,
# so a small ball in it has its centre under water; a stone ball 100 px
# across stands mostly above it and rolls to the right wall.
POOL = [(0, 0), (1, 14), (4, 24), (12, 27), (60, 28), (120, 30), (170, 32), (210, 34), (222, 33), (226, 20),
        (228, 0)]


def stone_ball_paths():
    r = BALL_R
    out = [k.circle(0, 0, r, fill=k.ball_grad(0, 0, r, STONE), stroke=STONE.dark, width=k.LINE)]
    # Cracks and a patch of moss, so that the ball is seen to roll.
    out.append(k.line([(-30, 18), (-14, 10), (-8, 22), (6, 16)], STONE.dark, k.LINE_DETAIL, 0.6))
    out.append(k.line([(18, -30), (22, -14), (34, -10)], STONE.dark, k.LINE_DETAIL, 0.6))
    out.append(k.line([(10, 30), (24, 26)], STONE.dark, k.LINE_DETAIL, 0.5))
    out.append(k.ellipse(26, 20, 10, 6, fill=MOSS, fill_alpha=0.55))
    out.append(k.ellipse(-20, -28, 4, 3, fill=STONE.dark, fill_alpha=0.25))
    out.append(k.ellipse(-4, 36, 3, 2, fill=STONE.dark, fill_alpha=0.25))
    out.append(k.highlight(-18, -22, 14, 9, 0.35))
    out.append(k.circle(-26, -28, 3, fill=k.WHITE, fill_alpha=0.6))
    return out


def pool_paths():
    w = POOL[-1][0]
    depth = max(y for _, y in POOL)
    body = k.poly(POOL, fill=k.linear(0, 0, 0, depth, (0, k.WATER_TOP, 0.7), (0.3, k.WATER_MID, 0.6),
                                       (1, k.WATER_DEEP, 0.8)))
    out = [body]
    for x, y, ln in ((24, 12, 40), (96, 20, 30), (150, 14, 44), (60, 28, 24)):
        out.append(k.line([(x, y), (x + ln, y)], k.WHITE, 2, 0.25))
    out.append(k.rect(0, 0, w, 3, fill=k.WATER_LINE, fill_alpha=0.9))
    out.append(k.rect(1, 3, w - 2, 3, fill=k.WHITE, fill_alpha=0.25))
    return out


def build(pkg):
    pkg.shape("StoneBall", *stone_ball_paths())
    pkg.shape("Level03Plank102", *k.plank(102, 15, -51, -6.5))
    pkg.shape("Level03Plank207", *k.plank(207, 15, -103.5, -6.5))
    pkg.shape("Level03Water", *pool_paths())
