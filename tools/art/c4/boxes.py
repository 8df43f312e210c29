"""The enemy boxes: the box clip RollBox_26 and its helmet.

Registration point: the box's centre (the body's origin); the body is the
35.5 px square with cut corners of the rolling box's polygon.

The clip's stretches end where the game class RollBox_26 has its frame
scripts (1 stop; 4 base+stop; 37 loop angry; 105 loop look_around;
122 loop water; 130 base+stop; 146 stop). The art itself holds no
actions: those scripts are the class's.

    base 1        (2-4: a blink that ends on the base pose)
    angry 5-37    look_around 38-105    water 106-122
    pine 123-130  die 131-146 (a poof; frame 146 is empty)

Three symbols show this one clip, all of class RollBox_26: RollBox_26, and
for level maps RollBox (helmet placed hidden) and TaranBox (helmet shown).
The child "helmet" (symbol Helmet) is one instance on every frame, so what
code does to it (hide it, play "destroy") lasts.

Helmet: rest 1 (stop), destroy 2-23 (flies off; frame 23 is empty, stop).
"""

import math

import artkit as k

# The body polygon of the rolling box, clockwise on screen.
BODY = [(12.25, -17.75), (16.95, -16.95), (17.75, -11.95), (17.75, 11.95), (17, 17.1), (12.25, 17.75),
        (-12, 17.75), (-16.9, 16.85), (-17.75, 12.4), (-17.75, -12), (-17.1, -17), (-12.75, -17.75)]
EYES = [(-6.6, -1.5, 4.5, 5.4), (6.6, -1.5, 4.5, 5.4)]
MOUTH_DARK = "#3a1830"
RED_EYE = "#ff6b6b"

LABELS = [("base", 1), ("angry", 5), ("look_around", 38), ("water", 106), ("pine", 123), ("die", 131)]
LAST = 146


def body_paths(tone=k.ENEMY):
    d = k.d_rounded(BODY, 2.2)
    return [k.path(d, fill=k.vgrad(tone, -17.75, 17.75), stroke=tone.dark, width=k.LINE, join="round"),
            k.rect(-14.5, 10.5, 29, 5, 2.5, fill=tone.dark, fill_alpha=0.18),
            k.rect(-14, -15.3, 28, 4.2, 2.1, fill=k.WHITE, fill_alpha=0.22),
            k.ellipse(-9.5, -11.5, 4.6, 2.3, fill=k.WHITE, fill_alpha=0.5),
            k.circle(-14, -6.5, 1.2, fill=k.WHITE, fill_alpha=0.6)]


def white(e, grow=0, colour=None):
    cx, cy, rx, ry = e
    return k.ellipse(cx, cy, rx + grow, ry + grow, fill=k.linear(0, cy - ry, 0, cy + ry, (0, k.EYE.light), (1, colour or k.EYE.base)),
                     stroke=k.INK, width=1.8)


def pupil(e, r=2.6):
    cx, cy = e[0], e[1] + 0.6
    return [k.circle(cx, cy, r, fill=k.INK), k.circle(cx - r * 0.35, cy - r * 0.45, r * 0.33, fill=k.WHITE)]


def build_faces(pkg):
    pkg.shape("box_body", *body_paths())
    pkg.shape("box_whites", *(white(e) for e in EYES))
    pkg.shape("box_whites_angry", *(white(e, 0, RED_EYE) for e in EYES))
    pkg.shape("box_pupils", *(pupil(EYES[0]) + pupil(EYES[1])))
    pkg.shape("box_pupils_small", *(pupil(EYES[0], 1.8) + pupil(EYES[1], 1.8)))
    pkg.shape("box_eyes_closed", *(k.path(k.d_curve(cx - rx, cy, cx, cy + 2.5, cx + rx, cy), stroke=k.INK, width=2.2, cap="round")
                                   for cx, cy, rx, _ in EYES))
    pkg.shape("box_eyes_squeeze",
              k.poly([(-9.5, -5), (-3.5, -1.5), (-9.5, 2)], closed=False, stroke=k.INK, width=2.3, cap="round"),
              k.poly([(9.5, -5), (3.5, -1.5), (9.5, 2)], closed=False, stroke=k.INK, width=2.3, cap="round"))
    xs = []
    for cx, cy, _, _ in EYES:
        xs += [k.line([(cx - 3, cy - 3), (cx + 3, cy + 3)], k.INK, 2.3), k.line([(cx + 3, cy - 3), (cx - 3, cy + 3)], k.INK, 2.3)]
    pkg.shape("box_eyes_x", *xs)
    # Brows: grumpy flat at rest, V when angry, raised when curious.
    pkg.shape("box_brows", k.line([(-11, -9.2), (-3, -8.2)], k.INK, 2.4), k.line([(3, -8.2), (11, -9.2)], k.INK, 2.4))
    pkg.shape("box_brows_angry", k.line([(-11.5, -11.5), (-2.5, -7.5)], k.INK, 2.8), k.line([(2.5, -7.5), (11.5, -11.5)], k.INK, 2.8))
    pkg.shape("box_brows_up", k.path(k.d_curve(-11, -10.5, -7, -13.5, -3, -11), stroke=k.INK, width=2.2, cap="round"),
              k.path(k.d_curve(3, -11, 7, -13.5, 11, -10.5), stroke=k.INK, width=2.2, cap="round"))
    pkg.shape("box_brows_sad", k.line([(-11, -8.5), (-3.5, -11)], k.INK, 2.3), k.line([(3.5, -11), (11, -8.5)], k.INK, 2.3))
    # Mouths.
    pkg.shape("box_mouth", k.path(k.d_curve(-4.5, 10, 0, 7.6, 4.5, 10), stroke=k.INK, width=2.3, cap="round"))
    teeth = "M -6 7.5 L 6 7.5 L 6 12 L -6 12 Z"
    pkg.shape("box_mouth_teeth", k.path(teeth, fill=k.WHITE, stroke=k.INK, width=2, join="round"),
              k.poly([(-6, 9.8), (-3, 8.5), (0, 11), (3, 8.5), (6, 9.8)], closed=False, stroke=k.INK, width=1.5))
    pkg.shape("box_mouth_o", k.ellipse(0, 9.5, 2.6, 3, fill=MOUTH_DARK, stroke=k.INK, width=2))
    pkg.shape("box_mouth_wavy", k.path("M -5.5 9.5 Q -3 7 -0.5 9.5 Q 2 12 4.5 9.5 Q 5.5 8.6 6.2 9", stroke=k.INK, width=2.2, cap="round"))
    pkg.shape("box_mouth_puff", k.path(k.d_curve(-2.5, 9.5, 0, 10.8, 2.5, 9.5), stroke=k.INK, width=2.2, cap="round"))
    pkg.shape("box_cheeks_angry", k.ellipse(-12, 5, 3.2, 2, fill="#ff5a7a", fill_alpha=0.7),
              k.ellipse(12, 5, 3.2, 2, fill="#ff5a7a", fill_alpha=0.7))
    pkg.shape("box_cheeks_puff", k.circle(-11.5, 6.5, 4.2, fill=k.radial(-12.5, 5.5, 5, (0, k.ENEMY.light), (1, k.ENEMY.base))),
              k.circle(11.5, 6.5, 4.2, fill=k.radial(10.5, 5.5, 5, (0, k.ENEMY.light), (1, k.ENEMY.base))),
              k.ellipse(-12.5, 5, 1.6, 1, fill=k.WHITE, fill_alpha=0.6), k.ellipse(10.5, 5, 1.6, 1, fill=k.WHITE, fill_alpha=0.6))
    # Effects.
    d = k.d_rounded(BODY, 2.2)
    pkg.shape("box_flash", k.path(d, fill=k.WHITE, stroke=k.WHITE, width=k.LINE))
    pkg.shape("box_tint_water", k.path(d, fill=k.WATER_MID, stroke=k.WATER_MID, width=k.LINE))
    pkg.shape("box_steam", k.circle(0, 0, 4, fill=k.WHITE, fill_alpha=0.9, stroke="#c9d2dc", width=1.2),
              k.circle(4, -3, 3, fill=k.WHITE, fill_alpha=0.9), k.circle(-3.5, -2.5, 2.6, fill=k.WHITE, fill_alpha=0.9))
    puff = []
    for i in range(7):
        a = math.radians(i * 360 / 7 - 90)
        puff.append(k.circle(11 * math.cos(a), 11 * math.sin(a), 8.5 - (i % 2) * 1.5, fill="#f4f1ea", stroke="#b9b2c6", width=2))
    puff.append(k.circle(0, 0, 11, fill="#f4f1ea"))
    puff.append(k.ellipse(-5, -6, 5, 3, fill=k.WHITE, fill_alpha=0.8))
    pkg.shape("box_poof", *puff)
    pkg.shape("box_spark", k.path(k.d_star(0, 0, 5.5, 2, 4, 0.5), fill=k.GOLD.light, stroke=k.GOLD.dark, width=1.2))
    pkg.shape("box_chip", k.poly([(-4, -3), (4, -4), (3, 3), (-3, 4)], fill=k.vgrad(k.ENEMY, -4, 4), stroke=k.ENEMY.dark, width=1.5))


def build_helmet(pkg):
    dome = "M -20 -10 C -20 -22.5 -11.5 -28 0 -28 C 11.5 -28 20 -22.5 20 -10 Z"
    pkg.shape("helmet_art",
              k.path(dome, fill=k.radial(-7, -25, 30, (0, k.STEEL.light), (0.55, k.STEEL.base), (1, k.mix(k.STEEL.base, k.STEEL.dark, 0.4)),
                                        focus=(-9, -26)), stroke=k.STEEL.dark, width=k.LINE, join="round"),
              k.path("M 0 -28 L 0 -12", stroke=k.STEEL.dark, width=1.6, stroke_alpha=0.55),
              k.path("M -3.6 -28 L 0 -35.5 L 3.6 -28 Z", fill=k.vgrad(k.TRIM, -35.5, -28), stroke=k.TRIM.dark, width=2, join="round"),
              k.rect(-21.5, -13.8, 43, 6, 3, fill=k.vgrad(k.TRIM, -13.8, -7.8), stroke=k.TRIM.dark, width=2),
              k.circle(-15, -10.7, 1.4, fill=k.TRIM.dark), k.circle(-5, -10.7, 1.4, fill=k.TRIM.dark),
              k.circle(5, -10.7, 1.4, fill=k.TRIM.dark), k.circle(15, -10.7, 1.4, fill=k.TRIM.dark),
              k.path("M -13 -22.5 Q -9.5 -26 -4 -26.5", stroke=k.WHITE, width=3, stroke_alpha=0.75, cap="round"),
              k.circle(-15, -18, 1.3, fill=k.WHITE, fill_alpha=0.8))
    clip = k.Clip()
    clip.label("destroy", 2).stop(1).stop(23)
    art = clip.layer("helmet")
    art.key(1, k.use("helmet_art", id="h"))
    art.key(2, k.use("helmet_art", id="h", y=-3), tween=True, ease=0.7)
    art.key(6, k.use("helmet_art", id="h", x=-8, y=-20, rotation=-35), tween=True)
    art.key(14, k.use("helmet_art", id="h", x=-24, y=-8, rotation=-150, alpha=0.9), tween=True, ease=-0.6)
    art.key(22, k.use("helmet_art", id="h", x=-34, y=34, rotation=-260, alpha=0))
    art.empty(23)
    sparks = clip.layer("sparks")
    sparks.empty(1)
    sparks.key(2, k.use("box_spark", id="s1", x=-12, y=-20, scale=0.4), k.use("box_spark", id="s2", x=12, y=-22, scale=0.4),
               k.use("box_spark", id="s3", x=0, y=-34, scale=0.4), tween=True)
    sparks.key(8, k.use("box_spark", id="s1", x=-26, y=-30, scale=1, rotation=60, alpha=0),
               k.use("box_spark", id="s2", x=26, y=-32, scale=1, rotation=-60, alpha=0),
               k.use("box_spark", id="s3", x=0, y=-50, scale=1, rotation=45, alpha=0))
    sparks.empty(9)
    pkg.add("Helmet", clip)


def box_clip(helmet_visible):
    clip = k.Clip(cls="RollBox_26")
    for name, frame in LABELS:
        clip.label(name, frame)
    clip.frames = LAST
    layers = ["body", "cheeks", "eyes", "pupils", "brows", "mouth", "tint", "helmet", "fx"]
    p = k.Poser(clip, layers, bound=layers[:-1])
    pupils = lambda dx=0, dy=0, sym="box_pupils": k.use(sym, id="pupils", x=dx, y=dy)
    helmet = k.use("Helmet", name="helmet", id="helmet", visible=helmet_visible)
    base = dict(body="box_body", cheeks=None, eyes="box_whites", pupils=pupils(), brows="box_brows",
                mouth="box_mouth", tint=None, helmet=helmet, fx=None)
    tint = lambda sym, a: k.use(sym, id="tint", alpha=a)

    # base, and a blink on 2-4 that ends on the base pose
    p.pose(1, **base)
    p.pose(2, eyes="box_eyes_closed", pupils=None)
    p.pose(4, **base)
    # angry: red eyes, V brows, teeth, a shiver and steam
    angry = dict(base, eyes="box_whites_angry", pupils=pupils(0, 0.4, "box_pupils_small"), brows="box_brows_angry",
                 mouth="box_mouth_teeth", cheeks="box_cheeks_angry")
    del angry["fx"]
    for i, f in enumerate(range(5, 37, 2)):
        phase = (f - 5) % 16
        steam = [k.use("box_steam", id="st1", x=-20 - phase * 0.6, y=-18 - phase * 1.4, scale=0.4 + phase * 0.05,
                       alpha=max(0, 1 - phase / 15)),
                 k.use("box_steam", id="st2", x=20 + phase * 0.6, y=-18 - phase * 1.4, scale=0.4 + phase * 0.05,
                       alpha=max(0, 1 - phase / 15))]
        p.pose(f, x=(0.9 if i % 2 else -0.9), sy=(1.03 if i % 4 < 2 else 0.98), fx=steam if phase < 14 else None, **angry)
        angry = {}
    p.pose(37, x=0, fx=None)
    # look_around: left, right, up, home, with raised brows
    p.pose(38, tween=True, ease=0.6, **dict(base, brows="box_brows_up"))
    p.pose(46, tween=True, pupils=pupils(-2.2, 0))
    p.pose(60, tween=True, ease=0.6, pupils=pupils(-2.2, 0))
    p.pose(68, tween=True, pupils=pupils(2.2, 0))
    p.pose(84, tween=True, ease=0.6, pupils=pupils(2.2, 0))
    p.pose(90, tween=True, pupils=pupils(0, -2))
    p.pose(98, tween=True, ease=0.6, pupils=pupils(0, -2))
    p.pose(104, pupils=pupils(), brows="box_brows")
    # water: holding its breath, blue, wobbling; frame 122 loops to 106
    water = dict(base, eyes="box_eyes_squeeze", pupils=None, brows="box_brows_sad", mouth="box_mouth_puff",
                 cheeks="box_cheeks_puff", tint=tint("box_tint_water", 0.35))
    p.pose(106, tween=True, sx=1.04, sy=0.97, **water)
    p.pose(114, tween=True, sx=0.97, sy=1.03)
    p.pose(122, sx=1.03, sy=0.975)
    # pine: flash, squash, spring back to the base pose on 130
    p.pose(123, tween=True, sx=1.2, sy=0.8, **dict(base, eyes="box_eyes_squeeze", pupils=None, brows="box_brows_sad",
                                                     mouth="box_mouth_wavy", tint=tint("box_flash", 0.6)))
    p.pose(126, tween=True, sx=0.94, sy=1.07, tint=tint("box_flash", 0))
    p.pose(128, sx=1, sy=1, tint=None)
    p.pose(130, **base)
    # die: squashed flat, crossed eyes, then a poof with sparks and chips
    p.pose(131, tween=True, ease=0.5, sx=1.25, sy=0.7, **dict(base, eyes="box_eyes_x", pupils=None, brows=None,
                                                              mouth="box_mouth_wavy", tint=tint("box_flash", 0.5)))
    p.pose(134, tween=True, sx=1.35, sy=0.5, y=6, tint=tint("box_flash", 0.1))
    chips = lambda t, a: [k.use("box_chip", id="c%d" % i, x=math.cos(math.radians(ang)) * t, y=math.sin(math.radians(ang)) * t - 4,
                                rotation=t * 6 * (1 if i % 2 else -1), alpha=a)
                          for i, ang in enumerate((-160, -110, -70, -20, 200))]
    sparks = lambda t, a: [k.use("box_spark", id="s%d" % i, x=math.cos(math.radians(ang)) * t, y=math.sin(math.radians(ang)) * t,
                                 scale=0.6 + t / 40, alpha=a) for i, ang in enumerate((-135, -45, 45, 135))]
    p.pose(136, tween=True, ease=0.4, sx=0.3, sy=0.3, y=2,
           fx=[k.use("box_poof", id="poof", scale=0.5)] + chips(4, 1) + sparks(6, 1))
    p.pose(137, tween=True, body=None, cheeks=None, eyes=None, pupils=None, brows=None, mouth=None, tint=None)
    p.pose(145, fx=[k.use("box_poof", id="poof", scale=1.5, alpha=0)] + chips(34, 0) + sparks(30, 0))
    p.pose(LAST, fx=None)
    return clip


def build(pkg):
    build_faces(pkg)
    build_helmet(pkg)
    pkg.add("RollBox_26", box_clip(True))
    pkg.add("RollBox", box_clip(False))
    pkg.add("TaranBox", box_clip(True))
