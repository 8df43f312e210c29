"""Level 4's own props.

    Level04Steps       two stone steps, drawn along STEPS (the pieces of
                       step1's body): the lower step reaches 60 px either side
                       of the origin below it, the upper one 60 px right of it
                       above it.
    Level04CartPlane   the cart's deck, 140 x 15, its origin its top-left corner.
    Level04CartWheel   a wheel 26 px across, centred; spokes show it turning.
    Level04HangPlank   a hanging plank of the rope crossing, 105 x 15, hung
                       from the middle of its top edge; iron eyes where its two
                       ropes meet it, HANG_EYE px either side of the origin.
    Level04StoneBall   the big stone ball, 100 px across, centred.
    Level04Board       a loose board, 82.3 x 15, reaching from 9 px to 91.3 px
                       right of its origin, vertically centred.
    Level04Post        a loose post, 12 x 65, from 9.9 px above its origin to
                       55.1 px below, horizontally centred.
    Level04Stone       a stone block 20 x 15, centred.
    Level04BridgePost  a pole whose top (the origin) holds an end of the rope
                       bridge; it reaches BRIDGE_POST_DEPTH px down to stand in
                       the land below.
"""

import artkit as k

STONE = k.Tone("#d9d4cc", "#a39b8f", "#4f4a44")
IRON = k.Tone("#8a8f99", "#5c6270", "#2e323a")

# step1's pieces relative to its origin, clockwise on screen: the lower step, then the upper one.
STEPS = [[(-60, 0), (60, 0), (60, 39), (-60, 39)],
         [(0, -39), (60, -39), (60, 0), (0, 0)]]

HANG_EYE = 41.25
BRIDGE_POST_DEPTH = 100


def block_paths(left, top, w, h, tone=STONE, radius=5):
    """A stone block: gradient, outline, one matte highlight and a crack or two."""
    out = [k.rect(left, top, w, h, radius, fill=k.vgrad(tone, top, top + h), stroke=tone.dark, width=k.LINE)]
    out.append(k.rect(left + 4, top + 3, w - 8, max(2, h * 0.18), 2, fill=k.WHITE, fill_alpha=0.35))
    if w >= 40:
        out.append(k.line([(left + w * 0.3, top + h * 0.45), (left + w * 0.38, top + h * 0.7),
                           (left + w * 0.34, top + h - 4)], tone.dark, 1.5, 0.6))
        out.append(k.line([(left + w * 0.72, top + 5), (left + w * 0.78, top + h * 0.4)], tone.dark, 1.5, 0.5))
    return out


def steps_paths():
    out = []
    for piece in STEPS:
        xs = [p[0] for p in piece]
        ys = [p[1] for p in piece]
        out += block_paths(min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))
    return out


def cart_plane_paths():
    tone = k.WOOD
    out = k.plank(140, 15, 0, 0)
    # Two iron bands where the axles sit under the deck.
    for x in (20, 120):
        out.append(k.rect(x - 6, 1, 12, 13, 2, fill=k.vgrad(IRON, 1, 14), stroke=IRON.dark, width=k.LINE_DETAIL))
    out.append(k.line([(4, 15), (136, 15)], tone.dark, k.LINE_DETAIL, 0.6))
    return out


def cart_wheel_paths():
    r = 13
    out = [k.circle(0, 0, r, fill=k.ball_grad(0, 0, r, k.WOOD), stroke=k.WOOD.dark, width=k.LINE)]
    out.append(k.circle(0, 0, r - 4, fill="none", stroke=k.WOOD.dark, width=1.5))
    for a in ((0, -1), (0.87, 0.5), (-0.87, 0.5)):
        out.append(k.line([(0, 0), (a[0] * (r - 4), a[1] * (r - 4))], k.WOOD.dark, k.LINE_DETAIL))
    out.append(k.circle(0, 0, 3, fill=k.vgrad(IRON, -3, 3), stroke=IRON.dark, width=1.5))
    return out


def hang_plank_paths():
    out = k.plank(105, 15, -52.5, 0)
    for x in (-HANG_EYE, HANG_EYE):
        out.append(k.circle(x, 2.5, 3, fill=k.vgrad(IRON, -0.5, 5.5), stroke=IRON.dark, width=1.5))
    return out


def stone_ball_paths():
    r = 50
    out = [k.circle(0, 0, r, fill=k.ball_grad(0, 0, r, STONE), stroke=STONE.dark, width=k.LINE)]
    # Cracks and pits make the turn visible.
    out.append(k.line([(-18, 8), (-6, 18), (-10, 34)], STONE.dark, k.LINE_DETAIL, 0.7))
    out.append(k.line([(14, -30), (24, -20), (36, -22)], STONE.dark, k.LINE_DETAIL, 0.7))
    out.append(k.line([(20, 20), (30, 28)], STONE.dark, k.LINE_DETAIL, 0.6))
    for cx, cy, pr in ((-28, -10, 5), (8, 4, 4), (26, 0, 3), (-4, -34, 3)):
        out.append(k.circle(cx, cy, pr, fill=STONE.dark, fill_alpha=0.3))
    out.append(k.highlight(-20, -24, 14, 9, 0.35))
    return out


def bridge_post_paths():
    tone = k.WOOD
    d = BRIDGE_POST_DEPTH
    out = [k.rect(-6, -10, 12, d + 10, 4, fill=k.vgrad(tone, -10, d, base=tone.base), stroke=tone.dark,
                  width=k.LINE)]
    out.append(k.line([(-1, 8), (-1, d - 10)], k.GRAIN, 1.5, 0.7))
    out.append(k.circle(0, 0, 4, fill=k.vgrad(IRON, -4, 4), stroke=IRON.dark, width=1.5))
    out.append(k.rect(-8, -14, 16, 6, 3, fill=k.vgrad(tone, -14, -8), stroke=tone.dark, width=k.LINE_DETAIL))
    return out


def build(pkg):
    pkg.shape("Level04Steps", *steps_paths())
    pkg.shape("Level04CartPlane", *cart_plane_paths())
    pkg.shape("Level04CartWheel", *cart_wheel_paths())
    pkg.shape("Level04HangPlank", *hang_plank_paths())
    pkg.shape("Level04StoneBall", *stone_ball_paths())
    pkg.shape("Level04Board", *k.plank(82.3, 15, 9, -7.5))
    pkg.shape("Level04Post", *k.plank(12, 65, -6, -9.9))
    pkg.shape("Level04Stone", *block_paths(-10, -7.5, 20, 15, radius=3))
    pkg.shape("Level04BridgePost", *bridge_post_paths())
