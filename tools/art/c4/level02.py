"""Level 2's own props.

    Level02Land2    the land right of the pit, a picture of its own because
                    one child carries two land bodies: the ground (LAND2,
                    18 points) and a floating ledge above the enemy's
                    stretch (LEDGE, 4 points). Origin: the pit's top right
                    corner, at the bridge's hinge.
    Level02Stopper  the post the bridge plank rests on: 15 px wide at its
                    origin (the middle of its top), narrowing to 10 px,
                    31 px tall below it, drawn along STOPPER.
    Level02Plank    186.7 x 15, reaching from 183.25 px left of its origin
                    (the hinge) to 3.45 px right of it, vertically centred.
    Level02Post     8 x 118, centred.
"""

import artkit as k

# Relative to land2's origin, clockwise on screen: the stretch the enemy
# patrols, the wall up to the checkpoint's shelf, the way down and the last
# rise to the right edge.
LAND2 = [(0, 0), (788, 0), (788, -132), (793, -136), (1018, -136), (1058, -131), (1098, -118), (1138, -102),
         (1178, -88), (1218, -82), (1258, -80), (1378, -80), (1418, -86), (1458, -96), (1498, -100),
         (1718, -100), (1718, 210), (0, 210)]

# The floating ledge left of the shelf, reached from the crate pushed
# against the wall.
LEDGE = [(578, -145), (658, -145), (648, -124), (588, -124)]

STOPPER = [(-7.5, 0), (7.5, 0), (5, 31), (-5, 31)]


def stopper_paths():
    tone = k.WOOD
    out = [k.poly(STOPPER, fill=k.vgrad(tone, 0, 31), stroke=tone.dark, width=k.LINE)]
    out.append(k.line([(-1.5, 6), (-1, 25)], k.GRAIN, 1.5, 0.8))
    out.append(k.rect(-5, 1.5, 10, 3, 1.5, fill=k.WHITE, fill_alpha=0.3))
    return out


def land2_paths():
    return k.land(LAND2) + k.land(LEDGE)


def build(pkg):
    pkg.shape("Level02Land2", *land2_paths())
    pkg.shape("Level02Stopper", *stopper_paths())
    pkg.shape("Level02Plank", *k.plank(186.7, 15, -183.25, -7.5))
    pkg.shape("Level02Post", *k.plank(8, 118))
