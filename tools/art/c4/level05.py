"""Level 5's own props.

    Level05Jumper     a wooden kicker 68 x 26 standing on its origin (the foot of
                      its ramp, on the ground), rising to the right; drawn along
                      JUMPER, the three pieces its body takes.
    Level05Plank111   110.95 x 15, centred: the stepping plank over the pool.
    Level05Ramp       a stone ramp 170 px long rising 88 px to the right from its
                      origin (its foot, on the ground); its body is RAMP's two
                      pieces.
    Level05StoneBall  a stone ball 100 px across, centred.
    Level05GearPlane  a steel rack 166 x 11 from its origin along +x: teeth
                      above the origin's line, its bar below (GEAR_STRIP).
    Level05Cog        a steel cog 25 px across, centred (COG).
    Level05MotorPlane 125 x 15, hanging below its origin (the middle of its top
                      edge): the deck of the stopped rack car.
    Level05Post       a rope post 56 px tall hanging below its origin, where the
                      rope bridge is tied.
    Level05Water      264 x 92, surface on its origin's line.
"""

import os
import sys

import artkit as k

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "levels"))
import outlines as o  # noqa: E402

# The kicker's three convex pieces, relative to its origin, clockwise on screen:
# a steepening ramp that throws the ball up and over what lies past its lip.
JUMPER = [[(0, 0), (30, -6), (30, 0)],
          [(30, -6), (50, -14), (50, 0), (30, 0)],
          [(50, -14), (62, -26), (68, -26), (68, 0), (50, 0)]]
JUMPER_SILHOUETTE = [(0, 0), (30, -6), (50, -14), (62, -26), (68, -26), (68, 0)]

RAMP = [[(0, 0), (85, -44), (85, 0)], [(85, -44), (170, -88), (170, 0), (85, 0)]]
RAMP_SILHOUETTE = [(0, 0), (170, -88), (170, 0)]

# One gear plane: 48 teeth along 166 px on a bar, 11 px high in all (49 pieces).
GEAR_LENGTH = 166
GEAR_STRIP = dict(teeth=48, pitch=GEAR_LENGTH / 48, height=6, bar=5)
# The cogs: 12 teeth, 25 px across (13 pieces).
COG = dict(teeth=12, tip_r=12.5, hub_r=9, base_w=5)

STONE = k.Tone("#e2ddd4", "#a39b8f", "#5e5850")
RAIL = k.Tone("#b8c2cf", "#6f7b8a", "#39414d")


def jumper_paths():
    tone = k.WOOD
    out = [k.poly(JUMPER_SILHOUETTE, fill=k.vgrad(tone, -26, 0), stroke=tone.dark, width=k.LINE)]
    # Slats across the ramp where its pieces meet, and a steel lip.
    for x, y in ((30, -6), (50, -14)):
        out.append(k.line([(x, y + 2), (x, -1)], tone.dark, k.LINE_DETAIL))
    out.append(k.line([(8, -3), (26, -6)], k.GRAIN, 1.5))
    out.append(k.line([(36, -6), (47, -10)], k.GRAIN, 1.5))
    out.append(k.line([(61, -24), (67, -24)], k.STEEL.light, 2.5))
    out.append(k.circle(62, -8, 1.6, fill=tone.dark))
    return out


def ramp_paths():
    tone = STONE
    out = [k.poly(RAMP_SILHOUETTE, fill=k.vgrad(tone, -88, 0), stroke=tone.dark, width=k.LINE)]
    # Joints between the stones, and the light along the ramp's top.
    out.append(k.line([(85, -42), (85, -2)], tone.dark, k.LINE_DETAIL, 0.6))
    out.append(k.line([(130, -64), (130, -2)], tone.dark, k.LINE_DETAIL, 0.6))
    out.append(k.line([(40, -2), (150, -2)], tone.dark, 1.5, 0.4))
    out.append(k.line([(20, -6), (160, -79)], k.WHITE, 2.5, 0.35))
    return out


def stone_ball_paths():
    tone = STONE
    r = 50
    return [k.circle(0, 0, r, fill=k.ball_grad(0, 0, r, tone), stroke=tone.dark, width=k.LINE),
            k.path("M -22 18 Q -10 10 -4 22 Q 2 30 14 26", stroke=tone.dark, width=k.LINE_DETAIL, fill="none"),
            k.path("M 18 -20 Q 26 -12 22 -2", stroke=tone.dark, width=k.LINE_DETAIL, fill="none"),
            k.highlight(-18, -22, 14, 9, 0.35),
            k.circle(-28, -12, 2.5, fill=k.WHITE, fill_alpha=0.9)]


def gear_plane_paths():
    tone = RAIL
    pieces = o.toothed_strip(**GEAR_STRIP)
    bar, teeth = pieces[0], pieces[1:]
    out = [k.poly(t, fill=tone.base, stroke=tone.dark, width=1) for t in teeth]
    out.append(k.poly(bar, fill=k.vgrad(tone, 0, 5), stroke=tone.dark, width=1.5))
    for x in (8, GEAR_LENGTH - 8):
        out.append(k.circle(x, 2.5, 1.2, fill=tone.dark))
    return out


def cog_paths():
    tone = k.STEEL
    pieces = o.cog(**COG)
    hub, teeth = pieces[0], pieces[1:]
    out = [k.poly(t, fill=tone.base, stroke=tone.dark, width=1.5) for t in teeth]
    out.append(k.poly(hub, fill=k.ball_grad(0, 0, COG["hub_r"], tone), stroke=tone.dark, width=1.5))
    out.append(k.circle(0, 0, 3, fill=k.TRIM.base, stroke=k.TRIM.dark, width=1.5))
    return out


def motor_plane_paths():
    out = k.plank(125, 15, -62.5, 0, tone=k.STEEL, nails=False)
    for x in (-52, -20, 20, 52):
        out.append(k.circle(x, 7.5, 1.8, fill=k.STEEL.dark))
    # Hazard marks at both ends: where the deck stops.
    for x0 in (-60, 48):
        out.append(k.rect(x0, 3, 12, 9, 2, fill=k.TRIM.base, stroke=k.TRIM.dark, width=1))
    return out


def post_paths():
    tone = k.WOOD
    return [k.rect(-5, -3, 10, 59, 3, fill=k.vgrad(tone, -3, 56), stroke=tone.dark, width=k.LINE),
            k.circle(0, 0, 6, fill=k.ball_grad(0, 0, 6, tone), stroke=tone.dark, width=k.LINE_DETAIL),
            k.line([(0, 14), (0, 46)], k.GRAIN, 1.5)]


def build(pkg):
    pkg.shape("Level05Jumper", *jumper_paths())
    pkg.shape("Level05Plank111", *k.plank(110.95, 15))
    pkg.shape("Level05Ramp", *ramp_paths())
    pkg.shape("Level05StoneBall", *stone_ball_paths())
    pkg.shape("Level05GearPlane", *gear_plane_paths())
    pkg.shape("Level05Cog", *cog_paths())
    pkg.shape("Level05MotorPlane", *motor_plane_paths())
    pkg.shape("Level05Post", *post_paths())
    pkg.shape("Level05Water", *k.water(264, 92))
