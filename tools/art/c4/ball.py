"""The hero: PlayerBall, the 40 px cherry-red ball, and its faces.

Registration point: the ball's centre. Labels and frames (30 fps):

    base 1 (stop)          blink 2-9 (-> base)       look_around 10-55 (-> base)
    pine 56-69 (-> base)   wink 70-99 (-> base)      screw 100-117 (stop)
    sad 118-147 (stop)     die 148-200 (stop)        water 201-235 (stop)

Chapters 2 and 3 build it with two faces more (`build(pkg, later_chapters=True)`):

    smile 236-265 (-> base)    afraid 266-289 (loops until set back)

"die" lasts 53 frames (the kill's death delay is 45), "water" 35 (30),
"screw" 18 (27: the falling ball is off screen by then). "sad" sits on
frame 118, where the later chapters' player plays its sad face too.
"""

import artkit as k

R = 20
EYE_L = (1.5, -4.5, 4.6, 6.2)   # cx, cy, rx, ry
EYE_R = (12.0, -5.0, 4.0, 5.8)
MOUTH_DARK = "#6b1d2a"
TONGUE = "#ff7b8a"

LABELS = [("base", 1), ("blink", 2), ("look_around", 10), ("pine", 56), ("wink", 70),
          ("screw", 100), ("sad", 118), ("die", 148), ("water", 201)]
LAST = 235
LATER_LAST = 289


def eyes():
    return EYE_L, EYE_R


def white(e, grow=0):
    cx, cy, rx, ry = e
    return k.ellipse(cx, cy, rx + grow, ry + grow * 1.3, fill=k.linear(0, cy - ry, 0, cy + ry, (0, k.EYE.light), (1, k.EYE.base)),
                     stroke=k.INK, width=1.8)


def pupil(e, r=2.8, dx=1.1, dy=0.9):
    cx, cy = e[0] + dx, e[1] + dy
    return [k.circle(cx, cy, r, fill=k.INK), k.circle(cx - r * 0.35, cy - r * 0.45, r * 0.33, fill=k.WHITE)]


def closed(e, up=False):
    cx, cy, rx, _ = e
    if up:  # happy arc
        return k.path(k.d_curve(cx - rx, cy + 1.5, cx, cy - 4.5, cx + rx, cy + 1.5), stroke=k.INK, width=2.2, cap="round")
    return k.path(k.d_curve(cx - rx, cy, cx, cy + 2.6, cx + rx, cy), stroke=k.INK, width=2.2, cap="round")


def lid(e, tone=k.HERO):
    cx, cy, rx, ry = e
    d = "M %s %s A %s %s 0 0 1 %s %s Z" % tuple(k.nums([cx - rx - 0.6, cy + 0.5, rx + 0.6, ry + 0.6, cx + rx + 0.6, cy + 0.5]))
    return [k.path(d, fill=tone.base), k.line([(cx - rx, cy + 0.5), (cx + rx, cy + 0.5)], k.INK, 1.8)]


def squeeze(e, right):
    cx, cy = e[0], e[1]
    s = -1 if right else 1
    return k.poly([(cx - 3.2 * s, cy - 3.6), (cx + 3 * s, cy), (cx - 3.2 * s, cy + 3.6)], closed=False,
                  stroke=k.INK, width=2.3, cap="round", join="round")


def cross(e):
    cx, cy = e[0], e[1]
    return [k.line([(cx - 3, cy - 3), (cx + 3, cy + 3)], k.INK, 2.3), k.line([(cx + 3, cy - 3), (cx - 3, cy + 3)], k.INK, 2.3)]


def build_faces(pkg):
    el, er = eyes()
    # Body: sphere gradient, 3 px outline, one highlight and a sparkle dot.
    pkg.shape("ball_body",
              k.circle(0, 0, R, fill=k.ball_grad(0, 0, R, k.HERO), stroke=k.HERO.dark, width=k.LINE),
              k.path("M -15.5 9 A 17 17 0 0 0 9 15.8", stroke=k.HERO.dark, width=2.5, stroke_alpha=0.25),
              k.ellipse(-8, -11, 6.5, 4.2, fill=k.WHITE, fill_alpha=0.55),
              k.circle(-13.2, -4.6, 1.7, fill=k.WHITE, fill_alpha=0.85))
    pkg.shape("ball_cheeks", k.ellipse(-3, 5, 3.4, 2.2, fill=k.CHEEK, fill_alpha=0.75),
              k.ellipse(16.6, 4, 1.9, 2.1, fill=k.CHEEK, fill_alpha=0.75))
    pkg.shape("ball_cheeks_puff",
              k.circle(-4, 6, 5, fill=k.radial(-5, 4.5, 6, (0, "#ffc2b8"), (1, k.CHEEK, 0.9))),
              k.circle(16, 5.5, 3.8, fill=k.radial(15.5, 4.5, 4.5, (0, "#ffc2b8"), (1, k.CHEEK, 0.9))),
              k.ellipse(-5.5, 4, 1.8, 1.1, fill=k.WHITE, fill_alpha=0.7),
              k.ellipse(15, 4, 1.3, 0.9, fill=k.WHITE, fill_alpha=0.7))
    # Eyes.
    pkg.shape("ball_whites", white(el), white(er))
    pkg.shape("ball_pupils", *(pupil(el) + pupil(er)))
    pkg.shape("ball_lids_half", *(lid(el) + lid(er)))
    pkg.shape("ball_eyes_closed", closed(el), closed(er))
    pkg.shape("ball_eyes_happy", closed(el, True), closed(er, True))
    pkg.shape("ball_eyes_wink", white(el), *pupil(el), closed(er, True))
    pkg.shape("ball_eyes_squeeze", squeeze(el, False), squeeze(er, True))
    pkg.shape("ball_eyes_x", *(cross(el) + cross(er)))
    pkg.shape("ball_eyes_wide", white(el, 1.2), white(er, 1.2), *(pupil(el, 1.7, 0, 0) + pupil(er, 1.7, 0, 0)))
    pkg.shape("ball_brows_sad", k.line([(-3, -12.5), (4.5, -15.2)], k.INK, 2.2), k.line([(9, -15.6), (15.5, -13)], k.INK, 2.2))
    pkg.shape("ball_brows_up", k.path(k.d_curve(-2.5, -14, 1.5, -17.5, 5.5, -15), stroke=k.INK, width=2, cap="round"),
              k.path(k.d_curve(9, -15.5, 12.5, -18, 15.5, -14.5), stroke=k.INK, width=2, cap="round"))
    # Mouths.
    pkg.shape("ball_mouth_smile", k.path(k.d_curve(3, 7, 8.5, 12.8, 14.5, 6.3), stroke=k.INK, width=2.3, cap="round"))
    pkg.shape("ball_mouth_grin",
              k.path("M 1.5 5.5 Q 8.5 17.5 16 4.8 Q 8.5 8.2 1.5 5.5 Z", fill=MOUTH_DARK, stroke=k.INK, width=2, join="round"),
              k.path("M 5.5 10.8 Q 9 8.8 12.3 10.2 Q 9 13.6 5.5 10.8 Z", fill=TONGUE))
    pkg.shape("ball_mouth_o", k.ellipse(8.5, 9, 2.6, 3.1, fill=MOUTH_DARK, stroke=k.INK, width=2))
    pkg.shape("ball_mouth_scream", k.ellipse(8.5, 9.5, 4.6, 5.8, fill=MOUTH_DARK, stroke=k.INK, width=2),
              k.ellipse(8.5, 12.6, 2.8, 1.8, fill=TONGUE))
    pkg.shape("ball_mouth_frown", k.path(k.d_curve(3.5, 11.5, 9, 6.2, 14.5, 10.8), stroke=k.INK, width=2.3, cap="round"))
    pkg.shape("ball_mouth_wavy", k.path("M 2.5 9.5 Q 5 6.8 7.5 9.5 Q 10 12.2 12.5 9.5 Q 14 8 15 8.6", stroke=k.INK, width=2.2, cap="round"))
    pkg.shape("ball_mouth_puff", k.path(k.d_curve(6, 9.5, 8.5, 10.8, 11, 9.3), stroke=k.INK, width=2.2, cap="round"))
    # Effects over the ball.
    pkg.shape("ball_flash", k.circle(0, 0, R + 1.5, fill=k.WHITE))
    pkg.shape("ball_tint_water", k.circle(0, 0, R + 1.5, fill=k.WATER_MID))
    pkg.shape("ball_tint_grey", k.circle(0, 0, R + 1.5, fill="#6b6478"))
    pkg.shape("ball_tear", k.path("M 0 -4 Q 3 0.5 2.4 2 A 2.6 2.6 0 0 1 -2.4 2 Q -3 0.5 0 -4 Z",
                                  fill=k.linear(0, -4, 0, 4, (0, "#e6f9ff"), (1, k.WATER_MID)), stroke="#1d5fa8", width=1.2))
    pkg.shape("ball_sweat", k.path("M 0 -3.5 Q 2.6 0.5 2 1.8 A 2.2 2.2 0 0 1 -2 1.8 Q -2.6 0.5 0 -3.5 Z",
                                   fill="#e6f9ff", stroke="#3aa6e0", width=1.2))
    pkg.shape("ball_sparkle", k.path(k.d_star(0, 0, 6, 1.8, 4, 0.6), fill=k.linear(0, -6, 0, 6, (0, k.WHITE), (1, k.GOLD.light)),
                                     stroke=k.GOLD.dark, width=1.2))
    build_angel(pkg)


def build_angel(pkg):
    spirit = k.Tone("#fff7f2", "#ffd9cf", "#e39b92")
    pkg.shape("ball_angel_body",
              k.circle(0, 0, 12, fill=k.ball_grad(0, 0, 12, spirit), stroke=spirit.dark, width=2),
              k.ellipse(-4.5, -6, 3.6, 2.4, fill=k.WHITE, fill_alpha=0.8),
              k.path(k.d_curve(-1, -1.5, 1.5, -4.5, 4, -1.5), stroke=k.INK, width=1.6, cap="round"),
              k.path(k.d_curve(6, -1.8, 8, -4.3, 10, -1.8), stroke=k.INK, width=1.6, cap="round"),
              k.path(k.d_curve(2.5, 3, 5.5, 6.5, 8.5, 2.8), stroke=k.INK, width=1.6, cap="round"),
              k.ellipse(0, 3.5, 2, 1.3, fill=k.CHEEK, fill_alpha=0.8))
    pkg.shape("ball_halo", k.ellipse(0, 0, 8.5, 2.6, stroke=k.GOLD.dark, width=4),
              k.ellipse(0, 0, 8.5, 2.6, stroke=k.GOLD.light, width=2))
    pkg.shape("ball_wing", k.path("M 0 0 C -6 -9 -16 -10 -19 -5 C -16 -4 -15 -2 -13 -1 C -16 1 -14 4 -10 3.5 "
                                  "C -11 6 -6 7 -3 4.5 C -1.5 3 -0.5 1.5 0 0 Z",
                                  fill=k.linear(0, -10, 0, 7, (0, k.WHITE), (1, "#e4ecf5")), stroke="#9fb0c4", width=1.4, join="round"))
    clip = k.Clip(cls=None)
    wings = clip.layer("wings")
    for f, sy in ((1, 1), (4, 0.45), (7, 1)):
        wings.key(f, k.use("ball_wing", id="wl", x=-8, y=-1, sy=sy), k.use("ball_wing", id="wr", x=8, y=-1, sx=-1, sy=sy), tween=True)
    body = clip.layer("body")
    body.key(1, k.use("ball_angel_body", id="b"))
    halo = clip.layer("halo")
    halo.key(1, k.use("ball_halo", id="h", y=-17), tween=True).key(4, k.use("ball_halo", id="h", y=-18.5), tween=True)
    clip.frames = 8
    pkg.add("ball_angel", clip)


def build(pkg, later_chapters=False):
    build_faces(pkg)
    clip = k.Clip()
    for name, frame in LABELS:
        clip.label(name, frame)
    clip.stop(1)
    clip.goto_stop(9, "base").goto_stop(55, "base").goto_stop(69, "base").goto_stop(99, "base")
    clip.stop(117).stop(147).stop(200).stop(LAST)
    clip.frames = LAST
    if later_chapters:
        clip.label("smile", LAST + 1).label("afraid", 266)
        clip.goto_stop(265, "base").goto_play(LATER_LAST, "afraid")
        clip.frames = LATER_LAST

    p = k.Poser(clip, ["body", "cheeks", "eyes", "pupils", "lids", "brows", "mouth", "tint", "fx"],
                bound=["body", "cheeks", "eyes", "pupils", "lids", "brows", "mouth", "tint"])
    pupils = lambda dx=0, dy=0: k.use("ball_pupils", id="ball_pupils", x=dx, y=dy)
    base = dict(body="ball_body", cheeks="ball_cheeks", eyes="ball_whites", pupils=pupils(), lids=None,
                brows=None, mouth="ball_mouth_smile", tint=None, fx=None)
    tint = lambda sym, a: k.use(sym, id="tint", alpha=a)

    # base
    p.pose(1, **base)
    # blink
    p.pose(2, lids="ball_lids_half")
    p.pose(3, eyes="ball_eyes_closed", pupils=None, lids=None)
    p.pose(6, eyes="ball_whites", pupils=pupils(), lids="ball_lids_half")
    p.pose(7, lids=None)
    # look_around: left, right, up, home
    p.pose(10, tween=True, ease=0.6, **base)
    p.pose(16, tween=True, pupils=pupils(-2.2, 0.3), brows="ball_brows_up")
    p.pose(26, tween=True, ease=0.6, pupils=pupils(-2.2, 0.3))
    p.pose(31, tween=True, pupils=pupils(1.6, 0.2))
    p.pose(41, tween=True, ease=0.6, pupils=pupils(1.6, 0.2), brows=None)
    p.pose(45, tween=True, pupils=pupils(0.2, -1.9))
    p.pose(49, tween=True, ease=0.6, pupils=pupils(0.2, -1.9))
    p.pose(53, pupils=pupils())
    # pine: a white flash, squeezed eyes, squash and spring back
    p.pose(56, tween=True, sx=1.14, sy=0.86, eyes="ball_eyes_squeeze", pupils=None, brows=None,
           mouth="ball_mouth_wavy", tint=tint("ball_flash", 0.6))
    p.pose(60, tween=True, sx=0.95, sy=1.06, tint=tint("ball_flash", 0))
    p.pose(63, tint=None)
    p.pose(65, eyes="ball_whites", pupils=pupils(), mouth="ball_mouth_wavy")
    p.pose(67, mouth="ball_mouth_smile")
    # wink: a hop of joy, grin and a sparkle at the winking eye
    p.pose(70, tween=True, sx=0.94, sy=1.08, eyes="ball_eyes_wink", pupils=None, mouth="ball_mouth_grin",
           fx=k.use("ball_sparkle", id="sparkle", x=20, y=-14, scale=0.2))
    p.pose(75, tween=True, fx=k.use("ball_sparkle", id="sparkle", x=21, y=-16, rotation=45, scale=1.1))
    p.pose(84, tween=True, fx=k.use("ball_sparkle", id="sparkle", x=22, y=-17, rotation=90, scale=0.1))
    p.pose(86, fx=None)
    p.pose(93, eyes="ball_whites", pupils=pupils(), mouth="ball_mouth_smile")
    # screw: falling into a pit, a scream and a shiver
    scared = dict(eyes="ball_eyes_wide", pupils=None, brows="ball_brows_sad", mouth="ball_mouth_scream",
                  cheeks="ball_cheeks", tint=None)
    for i, f in enumerate(range(100, 118, 2)):
        p.pose(f, x=(1.2 if i % 2 else -1.2), sx=0.97, sy=1.04,
               fx=k.use("ball_sweat", id="sweat", x=-15 - 0.6 * i, y=-13 - 1.2 * i), **scared)
        scared = {}
    p.pose(117, fx=None)
    # sad: eyes down, brows up in the middle, a tear rolls and falls
    p.pose(118, tween=True, eyes="ball_whites", pupils=pupils(-0.4, 2.2), lids=None, brows="ball_brows_sad",
           mouth="ball_mouth_frown", cheeks="ball_cheeks", fx=k.use("ball_tear", id="tear", x=0.5, y=2, scale=0.3))
    p.pose(126, tween=True, ease=-0.6, fx=k.use("ball_tear", id="tear", x=0.5, y=4, scale=1))
    p.pose(140, tween=True, fx=k.use("ball_tear", id="tear", x=-0.5, y=24, scale=0.9, alpha=0))
    p.pose(141, fx=None)
    # die: a squash, crossed eyes, grey, and the little angel rises
    p.pose(148, tween=True, sx=1.12, sy=0.86, eyes="ball_eyes_x", pupils=None, lids=None, brows=None,
           mouth="ball_mouth_wavy", cheeks=None, tint=tint("ball_tint_grey", 0), fx=None)
    p.pose(152, tween=True, tint=tint("ball_tint_grey", 0.2))
    p.pose(153, tween=True, tint=tint("ball_tint_grey", 0.2),
           fx=k.use("ball_angel", id="angel", y=-4, scale=0.5, alpha=0.2))
    p.pose(162, tween=True, ease=0.5, tint=tint("ball_tint_grey", 0.4),
           fx=k.use("ball_angel", id="angel", x=3, y=-34, scale=0.95, alpha=1))
    p.pose(178, tween=True, tint=tint("ball_tint_grey", 0.4),
           fx=k.use("ball_angel", id="angel", x=-4, y=-66, scale=1))
    p.pose(199, tween=True, tint=tint("ball_tint_grey", 0.4),
           fx=k.use("ball_angel", id="angel", x=3, y=-108, scale=1, alpha=0))
    p.pose(200, fx=None)
    # water: a gulp, then holding its breath, turning blue
    p.pose(201, tween=True, eyes="ball_eyes_wide", pupils=None, lids=None, brows="ball_brows_sad",
           mouth="ball_mouth_o", cheeks="ball_cheeks", tint=tint("ball_tint_water", 0), fx=None)
    p.pose(205, tween=True, sx=1.06, sy=0.96, eyes="ball_eyes_squeeze", mouth="ball_mouth_puff",
           cheeks="ball_cheeks_puff", tint=tint("ball_tint_water", 0.12))
    p.pose(215, tween=True, sx=0.98, sy=1.02, tint=tint("ball_tint_water", 0.3))
    p.pose(225, tween=True, sx=1.04, sy=0.98, tint=tint("ball_tint_water", 0.42))
    p.pose(LAST, sx=1, sy=1, tint=tint("ball_tint_water", 0.45))
    if later_chapters:
        # smile: a little bounce with a grin, both eyes open
        p.pose(LAST + 1, tween=True, sx=0.95, sy=1.07, eyes="ball_whites", pupils=pupils(0, -0.6), lids=None,
               brows="ball_brows_up", mouth="ball_mouth_grin", cheeks="ball_cheeks", tint=None, fx=None)
        p.pose(245, tween=True, sx=1.03, sy=0.97)
        p.pose(252, tween=True, sx=1, sy=1)
        p.pose(258, brows=None, pupils=pupils(), mouth="ball_mouth_smile")
        # afraid: wide eyes, a scream and a shiver, over and over near a machine
        for i, f in enumerate(range(266, LATER_LAST + 1, 3)):
            p.pose(f, x=(1.0 if i % 2 else -1.0), sx=0.97, sy=1.03, eyes="ball_eyes_wide", pupils=None, lids=None,
                   brows="ball_brows_sad", mouth="ball_mouth_scream", cheeks="ball_cheeks", tint=None,
                   fx=k.use("ball_sweat", id="sweat", x=-15, y=-13) if i % 4 < 2 else None)
    pkg.add("PlayerBall", clip)
