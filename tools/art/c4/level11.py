"""Level 11's own props.

    Level11WaterPlane  175 x 15, hanging below its origin (the middle of its
                       top edge): the jetty standing in the pool.
    Level11Bridge      the drawbridge, 315 x 15, from 152.5 px left of its
                       origin (its hinge) to 162.5 px right, vertically
                       centred, with the hinge's iron strap.
    Level11Post        the drawbridge's post, standing from the pit's floor up
                       to its origin (the hinge), POST_H px tall.
    Level11Ramp        the roller coaster's ramp: earth under a red rail along
                       its track, from its origin down and to the right (RAMP,
                       its edge loop).
    Level11Loop        the dead loop, a steel band round its origin, open at the
                       bottom and on the lower left (LOOP, its edge loop).
    Level11Water       POOL_W x POOL_H, surface on its origin's line.
"""

import math
import os
import sys

import artkit as k

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "levels"))

POST_H = 300
POOL_W, POOL_H = 460, 80

# The loop: a band round an ellipse (half axes LOOP_IN) that the ball runs
# inside anticlockwise on screen, from the gap at its bottom up the right,
# over the top and down to LOOP_TO degrees (high on the left, above the
# ramp's track); angles anticlockwise from +x with y up. Its edge loop is
# the band's outer edge (LOOP_OUTER_POINTS) and its inner one back.
LOOP_IN = (64, 56)
BAND = 8.5
LOOP_TO = 150
LOOP_OUTER_POINTS, LOOP_INNER_POINTS = 22, 23
# The gap: the ramp's track ends on the ellipse at GAP_FROM degrees, and the
# band starts GAP px further right. A ball crossing the gap flies on along
# the track's line, so the band starts on that line (GAP_DROP px below it,
# for the fall on the way) and dips along it before it curves up into the
# right side at DIP_JOIN degrees. That side is a spiral, LIP times as far
# from the centre at GAP_TO and closing in on the ellipse by the top: too
# gentle to knock the ball back, and wide enough for the dip.
GAP_FROM, GAP, GAP_DROP = -115, 48, 5
GAP_TO, LIP, DIP_JOIN, DIP_POINTS = -65, 1.75, -20, 8
def ellipse_point(axes, degrees):
    a = math.radians(degrees)
    return (axes[0] * math.cos(a), -axes[1] * math.sin(a))


def arc(axes, start, end, n):
    return [ellipse_point(axes, start + (end - start) * i / (n - 1)) for i in range(n)]


def tangent(degrees):
    """The ball's direction on the ellipse at that angle (screen coordinates)."""
    a = math.radians(degrees)
    tx, ty = -LOOP_IN[0] * math.sin(a), -LOOP_IN[1] * math.cos(a)
    n = math.hypot(tx, ty)
    return (tx / n, ty / n)


def bezier(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


def _spiral(degrees):
    k = 1 + (LIP - 1) * max(0.0, (90 - degrees) / (90 - GAP_TO))
    x, y = ellipse_point(LOOP_IN, degrees)
    return (k * x, k * y)


def _inner_edge():
    gx, gy = ellipse_point(LOOP_IN, GAP_FROM)
    dx, dy = tangent(GAP_FROM)
    lip = (gx + GAP, gy + GAP * dy / dx + GAP_DROP)
    join = _spiral(DIP_JOIN)
    ahead = _spiral(DIP_JOIN + 1)
    n = math.hypot(ahead[0] - join[0], ahead[1] - join[1])
    jx, jy = (ahead[0] - join[0]) / n, (ahead[1] - join[1]) / n
    dip = [bezier(lip, (lip[0] + 40 * dx, lip[1] + 40 * dy), (join[0] - 40 * jx, join[1] - 40 * jy), join,
                  i / DIP_POINTS) for i in range(DIP_POINTS)]
    n = LOOP_INNER_POINTS - DIP_POINTS
    return dip + [_spiral(DIP_JOIN + (LOOP_TO - DIP_JOIN) * i / (n - 1)) for i in range(n)]


def _offset(points, d):
    """The polyline moved d px to its right: outwards, as the ball runs on its left."""
    out = []
    for i, (x, y) in enumerate(points):
        ax, ay = points[max(i - 1, 0)]
        bx, by = points[min(i + 1, len(points) - 1)]
        n = math.hypot(bx - ax, by - ay)
        out.append((x - d * (by - ay) / n, y + d * (bx - ax) / n))
    return out


INNER = _inner_edge()
# The outer edge has one point fewer: its second is left out.
OUTER = [p for i, p in enumerate(_offset(INNER, BAND)) if i != 1]
LOOP = OUTER + list(reversed(INNER))

# The ramp, relative to its origin (the top of its track, on the plateau's
# edge): the track curves down to the gap's left edge under the loop, whose
# centre lies at LOOP_AT; a wall drops from there to the floor the ball
# leaves the loop by, which runs on to the ramp's right end. RAMP_W x RAMP_H
# is the body's extent; the picture's earth reaches on down to EARTH_H.
LOOP_AT = (760, 250)
RAMP_W, RAMP_H, EARTH_H = 946, 445, 516
FLOOR_Y = 415
TRACK_POINTS = 38


def _track():
    gap_left = ellipse_point(LOOP_IN, GAP_FROM)
    end = (LOOP_AT[0] + gap_left[0], LOOP_AT[1] + gap_left[1])
    # The track leaves the plateau nearly level and meets the loop along its
    # tangent there, so the ball runs on into the loop without a bump.
    tx, ty = tangent(GAP_FROM)
    c1 = (250, 37)
    c2 = (end[0] - 250 * tx, end[1] - 250 * ty)
    return [bezier((0, 0), c1, c2, end, i / (TRACK_POINTS - 1)) for i in range(TRACK_POINTS)]


TRACK = _track()
GAP_X = TRACK[-1][0]
RAMP = TRACK + [(GAP_X, FLOOR_Y), ((GAP_X + RAMP_W) / 2, FLOOR_Y), (RAMP_W, FLOOR_Y), (RAMP_W, RAMP_H), (0, RAMP_H)]
RAMP_EARTH = RAMP[:-2] + [(RAMP_W, EARTH_H), (0, EARTH_H)]

STEEL = k.Tone("#d5dde6", "#8592a1", "#414b57")
RED = k.Tone("#f08a78", "#c9473a", "#7a2219")


def bridge_paths():
    out = k.plank(315, 15, -152.5, -7.5)
    out.append(k.rect(-18, -8.5, 36, 17, 3, fill=k.vgrad(STEEL, -8.5, 8.5), stroke=STEEL.dark, width=k.LINE_DETAIL))
    out.append(k.circle(0, 0, 4.5, fill=k.ball_grad(0, 0, 4.5, STEEL), stroke=STEEL.dark, width=1.5))
    return out


def post_paths():
    tone = k.WOOD
    return [k.rect(-7, 0, 14, POST_H, 3, fill=k.vgrad(tone, 0, POST_H), stroke=tone.dark, width=k.LINE),
            k.line([(0, 20), (0, POST_H - 20)], k.GRAIN, 1.5, 0.7)]


def ramp_paths():
    """The ramp's earth and the coaster's red rail along its track."""
    out = k.land(RAMP_EARTH)
    out.append(k.line(TRACK, RED.dark, 7))
    out.append(k.line(TRACK, RED.base, 4))
    for x, y in TRACK[2:-1:3]:
        out.append(k.line([(x, y + 4), (x, y + 16)], STEEL.dark, 2, 0.7))
    return out


def loop_paths():
    out = [k.poly(LOOP, fill=k.vgrad(RED, -64, 64), stroke=RED.dark, width=k.LINE)]
    out.append(k.line(_offset(INNER, 2), k.WHITE, 1.5, 0.45))
    for a, b in list(zip(INNER, _offset(INNER, BAND)))[2::3]:
        out.append(k.line([a, b], RED.dark, 1.5, 0.8))
    return out


def build(pkg):
    pkg.shape("Level11WaterPlane", *k.plank(175, 15, -87.5, 0))
    pkg.shape("Level11Bridge", *bridge_paths())
    pkg.shape("Level11Post", *post_paths())
    pkg.shape("Level11Ramp", *ramp_paths())
    pkg.shape("Level11Loop", *loop_paths())
    pkg.shape("Level11Water", *k.water(POOL_W, POOL_H))
