"""Level 1's own props.

    BridgePlank   87 x 15, reaching from 5 px left of its origin to 82 px
                  right of it, vertically centred: a plank of the chain
                  bridge, pinned at its origin.
    Level01Tower  a wooden tower 135 px tall standing on its origin (the
                  middle of its foot), drawn along TOWER, the outline its
                  body takes (the map's level data for wood1 holds the same
                  points).
"""

import artkit as k

# The tower's outline relative to its origin, 12 points, clockwise on screen.
TOWER = [(-52, 0), (-46, -12), (-45, -129), (-39, -135), (0, -136), (39, -135), (45, -129), (46, -12),
         (52, 0), (30, 5), (0, 6), (-30, 5)]


def tower_paths():
    tone = k.WOOD
    out = [k.poly(TOWER, fill=k.vgrad(tone, -136, 6), stroke=tone.dark, width=k.LINE)]
    # Boards: horizontal seams with a little grain between them.
    for y in range(-112, -10, 22):
        out.append(k.line([(-44, y), (44, y)], tone.dark, k.LINE_DETAIL, 0.7))
        out.append(k.line([(-34, y + 11), (-8, y + 11)], k.GRAIN, 1.5, 0.7))
        out.append(k.line([(8, y + 9), (32, y + 9)], k.GRAIN, 1.5, 0.7))
    # Two uprights and a cap board, nailed.
    for x in (-36, 36):
        out.append(k.rect(x - 4, -128, 8, 118, 2, fill=k.vgrad(tone, -128, -10, base=tone.base), stroke=tone.dark,
                          width=k.LINE_DETAIL))
        for y in (-118, -64, -20):
            out.append(k.circle(x, y, 1.6, fill=tone.dark))
    out += k.plank(84, 12, -42, -135)
    out.append(k.rect(-40, -133, 80, 3, 1.5, fill=k.WHITE, fill_alpha=0.3))
    return out


def build(pkg):
    pkg.shape("BridgePlank", *k.plank(87, 15, -5, -7.5))
    pkg.shape("Level01Tower", *tower_paths())
