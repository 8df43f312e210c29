"""The boss of level 15: the clip BossBox.

Registration point: the box's centre (the body's origin); the body is the
bevelled 62 px square of the boss's polygon. The face is the enemy boxes'
face, grown to the boss's size, on a deep violet body with a gold crown.

The clip's stretches end in actions of the art itself (the boss has no
clip class of its own):

    base 1 (stop)
    angry 2-17          shivering, steaming; loops
    staticAngry 18-33   glaring without a shiver; loops
    tired 34-57         dizzy, tongue out, sweating; loops
    pine 58-66          a flash and a squash, then back to base (stop)
    water 67-82         holding its breath, wobbling; loops
    die 83 (stop)       the shell's death clip root/BossBox_die_261 in its
                        place: its frame 45 wins the level
"""

import math

import artkit as k

HALF = 31
# The body polygon, clockwise on screen.
BODY = [(20.75, -30.95), (27.45, -27.4), (31, -20.7), (31, 21.35), (27.75, 27.75), (21.35, 31), (-20.7, 31),
        (-27.6, 27.65), (-30.95, 20.75), (-30.95, -21.6), (-27.65, -27.65), (-21.6, -30.95)]
VIOLET = k.Tone("#8f74e0", "#5a3fb0", "#2a1a5e")
# The face's shapes are the enemy boxes' (boxes.py), drawn at this scale.
FACE = HALF / 17.75

LABELS = [("base", 1), ("angry", 2), ("staticAngry", 18), ("tired", 34), ("pine", 58), ("water", 67), ("die", 83)]


def body_paths():
    d = k.d_rounded(BODY, 4)
    return [k.path(d, fill=k.vgrad(VIOLET, -HALF, HALF), stroke=VIOLET.dark, width=k.LINE + 1, join="round"),
            k.rect(-25, 18, 50, 9, 4.5, fill=VIOLET.dark, fill_alpha=0.2),
            k.rect(-24, -27, 48, 7, 3.5, fill=k.WHITE, fill_alpha=0.2),
            k.ellipse(-16, -20, 8, 4, fill=k.WHITE, fill_alpha=0.45),
            k.circle(-24, -11, 2, fill=k.WHITE, fill_alpha=0.6)]


def crown_paths():
    gold = k.GOLD
    points = [(-22, -29), (-22, -45), (-12, -36), (-3, -49), (6, -36), (15, -47), (23, -33), (23, -29)]
    return [k.poly(points, fill=k.vgrad(gold, -49, -29), stroke=gold.dark, width=k.LINE, join="round"),
            k.circle(-3, -41, 2.4, fill="#ff5a5a", stroke=gold.dark, width=1.2),
            k.circle(-14, -34, 1.6, fill=k.WHITE, fill_alpha=0.8),
            k.circle(14, -36, 1.6, fill="#5ad0ff", stroke=gold.dark, width=1)]


def build_parts(pkg):
    pkg.shape("boss_body", *body_paths())
    pkg.shape("boss_crown", *crown_paths())
    d = k.d_rounded(BODY, 4)
    pkg.shape("boss_flash", k.path(d, fill=k.WHITE, stroke=k.WHITE, width=k.LINE))
    pkg.shape("boss_tint_water", k.path(d, fill=k.WATER_MID, stroke=k.WATER_MID, width=k.LINE))
    pkg.shape("boss_sweat", k.path("M 0 -5 Q 4 1 0 4 Q -4 1 0 -5 Z", fill="#bfe6ff", stroke="#4a8fc0", width=1.2))
    swirl = []
    for cx in (-6.6, 6.6):
        swirl.append(k.path("M %s -1.5 m -3.5 0 a 3.5 3.5 0 1 1 3.5 3.5 a 2 2 0 1 1 -2 -2" % k.num(cx),
                            stroke=k.INK, width=1.8, fill="none", cap="round"))
    pkg.shape("boss_eyes_dizzy", *swirl)
    pkg.shape("boss_tongue", k.path(k.d_curve(-4.5, 9, 0, 11, 4.5, 9), stroke=k.INK, width=2.2, cap="round"),
              k.path("M 0 10 Q 3.5 10 3 14 Q 1.5 16.5 0 14 Z", fill="#ff7a9a", stroke=k.INK, width=1.4))
    pkg.shape("boss_star", k.path(k.d_star(0, 0, 5, 2.2, 5, 0.6), fill=k.GOLD.light, stroke=k.GOLD.dark, width=1.2))


def face(symbol, x=0.0, y=0.0):
    """A face shape of the enemy boxes at the boss's size."""
    return k.use(symbol, id=symbol, x=x, y=y, scale=FACE)


def boss_clip():
    clip = k.Clip()
    for name, frame in LABELS:
        clip.label(name, frame)
    layers = ["body", "cheeks", "eyes", "pupils", "brows", "mouth", "crown", "tint", "fx", "death"]
    p = k.Poser(clip, layers, bound=layers[:-2])
    base = dict(body="boss_body", cheeks=None, eyes=face("box_whites"), pupils=face("box_pupils"),
                brows=face("box_brows"), mouth=face("box_mouth"), crown="boss_crown", tint=None, fx=None, death=None)
    angry = dict(base, eyes=face("box_whites_angry"), pupils=face("box_pupils_small", 0, 0.6),
                 brows=face("box_brows_angry"), mouth=face("box_mouth_teeth"), cheeks=face("box_cheeks_angry"))
    del angry["fx"]

    # base
    clip.stop(1)
    p.pose(1, **base)
    # angry: a shiver with steam from both sides; 17 loops to 2
    for i, f in enumerate(range(2, 18)):
        phase = i % 8
        steam = [k.use("box_steam", id="st1", x=-34 - phase, y=-26 - phase * 3, scale=0.7 + phase * 0.08,
                       alpha=max(0, 1 - phase / 7)),
                 k.use("box_steam", id="st2", x=34 + phase, y=-26 - phase * 3, scale=0.7 + phase * 0.08,
                       alpha=max(0, 1 - phase / 7))]
        p.pose(f, x=(1.4 if i % 2 else -1.4), sy=(1.02 if i % 4 < 2 else 0.985), fx=steam, **angry)
        angry = {}
    clip.goto_play(17, "angry")
    # staticAngry: still, glaring, the cheeks glowing; 33 loops to 18
    glare = dict(base, eyes=face("box_whites_angry"), pupils=face("box_pupils_small", 0, 0.6),
                 brows=face("box_brows_angry"), mouth=face("box_mouth_teeth"), cheeks=face("box_cheeks_angry"), fx=None)
    p.pose(18, tween=True, ease=0.5, **glare)
    p.pose(26, tween=True, ease=0.5, sy=1.03, cheeks=k.use("box_cheeks_angry", id="box_cheeks_angry", scale=FACE,
                                                            alpha=0.5))
    p.pose(33, cheeks=face("box_cheeks_angry"))
    clip.goto_play(33, "staticAngry")
    # tired: dizzy eyes, tongue out, stars circling the crown, a drop of sweat; 57 loops to 34
    tired = dict(base, eyes=face("boss_eyes_dizzy"), pupils=None, brows=face("box_brows_sad"),
                 mouth=face("boss_tongue"), cheeks=None)
    del tired["fx"]
    for i, f in enumerate(range(34, 58, 2)):
        stars = []
        for j in range(3):
            a = math.radians(i * 30 + j * 120)
            stars.append(k.use("boss_star", id="star%d" % j, x=26 * math.cos(a), y=-52 + 7 * math.sin(a),
                               rotation=i * 20))
        sweat = k.use("boss_sweat", id="sweat", x=28, y=-14 + (i % 6) * 3, alpha=1 - (i % 6) / 6)
        p.pose(f, rot=(-3 if i % 4 < 2 else 3), sy=0.97, fx=stars + [sweat], **tired)
        tired = {}
    clip.goto_play(57, "tired")
    # pine: a white flash and a squash, springing back to the base pose
    hurt = dict(base, eyes=face("box_eyes_squeeze"), pupils=None, brows=face("box_brows_sad"),
                mouth=face("box_mouth_wavy"), tint=k.use("boss_flash", id="tint", alpha=0.7), fx=None)
    p.pose(58, tween=True, sx=1.18, sy=0.82, y=5, **hurt)
    p.pose(61, tween=True, sx=0.94, sy=1.07, tint=k.use("boss_flash", id="tint", alpha=0))
    p.pose(64, sx=1, sy=1, tint=None)
    p.pose(66, **base)
    clip.goto_stop(66, "base")
    # water: holding its breath, blue, wobbling; 82 loops to 67
    water = dict(base, eyes=face("box_eyes_squeeze"), pupils=None, brows=face("box_brows_sad"),
                 mouth=face("box_mouth_puff"), cheeks=face("box_cheeks_puff"),
                 tint=k.use("boss_tint_water", id="tint", alpha=0.35), fx=None)
    p.pose(67, tween=True, sx=1.04, sy=0.97, **water)
    p.pose(75, tween=True, sx=0.97, sy=1.03)
    p.pose(82, sx=1.03, sy=0.975)
    clip.goto_play(82, "water")
    # die: the shell's death clip takes the boss's place
    p.pose(83, body=None, cheeks=None, eyes=None, pupils=None, brows=None, mouth=None, crown=None, tint=None, fx=None,
           death=k.use("root/BossBox_die_261", id="death"))
    clip.stop(83)
    return clip


def build(pkg):
    build_parts(pkg)
    pkg.add("BossBox", boss_clip())
