"""Drawing helpers shared by the chapter 1 screens and movies (screens.py,
movies.py): the cast at any size (the hero ball, its friends, the box
enemies, their boss), the achievement icons, a few props and the meadow
scenery. Everything answers path lists in the house style; sizes are the
ones the picture shows, so outlines keep their weights in close-ups too."""

import math

import artkit as k

# Colours of the screens and movies beyond the shared palette.
BOSS = k.Tone("#8f74e0", "#5a3fb0", "#2a1a5e")
CROWN = k.TRIM
FRIENDS = [k.Tone("#fff2a0", "#ffd23f", "#8a6212"),   # sunny yellow
           k.Tone("#b9f08a", "#5cc44a", "#2f6a22"),   # leaf green
           k.Tone("#a8e4ff", "#3aa6e0", "#1d5fa8")]   # sky blue
SUNSET_SKY = ("#ff9b6b", "#ffe2a8")
NIGHT = "#2b2233"
MEADOW = k.CHAPTERS[1]


# ---------------------------------------------------------------------------
# The cast: the game's characters' own parts (ball.py, boxes.py) placed larger


def parts(symbols, scale=1.0):
    """Items showing the given part symbols (names or use() items) about the
    character's centre, `scale` times larger."""
    out = []
    for p in symbols:
        it = k.use(p) if isinstance(p, str) else dict(p)
        s = it.pop("scale", 1)
        sx, sy = it.pop("scaleX", s), it.pop("scaleY", s)
        x, y = it.pop("x", 0) * scale, it.pop("y", 0) * scale
        if x:
            it["x"] = k.num(x)
        if y:
            it["y"] = k.num(y)
        it["scaleX"] = k.num(sx * scale)
        it["scaleY"] = k.num(sy * scale)
        out.append(it)
    return out


def ball_body(r, tone, line=k.LINE):
    """A ball's body of another colour (the hero's friends), lit like the hero's."""
    return [k.circle(0, 0, r, fill=k.ball_grad(0, 0, r, tone), stroke=tone.dark, width=line),
            k.ellipse(-r * 0.4, -r * 0.55, r * 0.33, r * 0.21, fill=k.WHITE, fill_alpha=0.55),
            k.circle(-r * 0.66, -r * 0.23, r * 0.085, fill=k.WHITE, fill_alpha=0.85)]


def boss_body(s):
    """The boss's body: the box s px square in the boss's deep violet, 4 px outline."""
    h = s / 2
    d = k.d_rounded(box_outline(s, s * 0.1), s * 0.06)
    return [k.path(d, fill=k.vgrad(BOSS, -h, h), stroke=BOSS.dark, width=4, join="round"),
            k.rect(-h * 0.82, h * 0.6, s * 0.82, s * 0.14, s * 0.07, fill=BOSS.dark, fill_alpha=0.2),
            k.rect(-h * 0.8, -h * 0.86, s * 0.8, s * 0.12, s * 0.06, fill=k.WHITE, fill_alpha=0.22),
            k.ellipse(-h * 0.52, -h * 0.64, s * 0.13, s * 0.065, fill=k.WHITE, fill_alpha=0.5)]


def box_outline(s, cut):
    h = s / 2
    return [(-h + cut, -h), (h - cut, -h), (h, -h + cut), (h, h - cut), (h - cut, h), (-h + cut, h),
            (-h, h - cut), (-h, -h + cut)]


def crown(s, y):
    """The boss's crown-like helmet sitting on a box s px wide whose top is y."""
    h = s * 0.3
    x0, x1 = -s * 0.42, s * 0.42
    pts = [(x0, y + h * 0.25), (x0, y - h * 0.55), (x0 + s * 0.2, y - h * 0.1), (0, y - h),
           (x1 - s * 0.2, y - h * 0.1), (x1, y - h * 0.55), (x1, y + h * 0.25)]
    out = [k.poly(pts, fill=k.vgrad(CROWN, y - h, y + h * 0.25), stroke=CROWN.dark, width=3)]
    out.append(k.rect(x0 - 2, y - h * 0.05, x1 - x0 + 4, h * 0.32, h * 0.12, fill=k.STEEL.base, stroke=k.STEEL.dark,
                      width=2))
    for cx in (x0 + s * 0.14, 0, x1 - s * 0.14):
        out.append(k.circle(cx, y + h * 0.11, s * 0.035, fill=k.HERO.base, stroke=k.HERO.dark, width=1.5))
    out.append(k.circle(0, y - h, s * 0.05, fill=CROWN.light, stroke=CROWN.dark, width=2))
    return out


def cage(w, h):
    """A wooden cage w x h with its floor on y 0, bars and a carrying beam."""
    out = [k.rect(-w / 2, -h, w, h, 6, fill=k.INK, fill_alpha=0.12)]
    bars = 6
    for i in range(bars + 1):
        x = -w / 2 + 6 + (w - 12) * i / bars
        out.append(k.rect(x - 3, -h + 6, 6, h - 10, 3, fill=k.vgrad(k.WOOD, -h, 0), stroke=k.WOOD.dark, width=2))
    out += k.plank(w + 12, 14, -(w + 12) / 2, -h - 7)
    out += k.plank(w + 12, 14, -(w + 12) / 2, -10)
    return out


def sack(r):
    """A star-stuffed sack: a round bag tied at the top."""
    d = "M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % tuple(k.nums([
        -r * 0.3, -r, -r * 1.3, -r * 0.4, -r * 1.1, r, 0, r, r * 1.1, r, r * 1.3, -r * 0.4, r * 0.3, -r]))
    cloth = k.Tone("#e9d3a8", "#c9a66b", "#6b4a22")
    return [k.path(d, fill=k.vgrad(cloth, -r, r), stroke=cloth.dark, width=3),
            k.rect(-r * 0.4, -r * 1.12, r * 0.8, r * 0.22, r * 0.1, fill=k.HERO.base, stroke=k.HERO.dark, width=2),
            k.path(k.d_star(r * 0.05, r * 0.25, r * 0.38, r * 0.18, round_by=2), fill=k.GOLD.base, stroke=k.GOLD.dark,
                   width=2),
            k.highlight(-r * 0.5, -r * 0.3, r * 0.22, r * 0.14, 0.35)]


def puff(r, alpha=0.8):
    """A cloud of dust."""
    return [k.circle(x * r, y * r, rr * r, fill=k.WHITE, fill_alpha=alpha)
            for x, y, rr in ((-0.6, 0.1, 0.5), (0, -0.2, 0.65), (0.6, 0.1, 0.5), (0.1, 0.35, 0.5))]


def spark(r, colour=k.GOLD.light):
    """A four-pointed twinkle."""
    return [k.path(k.d_star(0, 0, r, r * 0.28, n=4, round_by=1), fill=colour, stroke=k.GOLD.dark, width=1.5)]


def heart(w):
    return k.heart(0, 0, w)


# ---------------------------------------------------------------------------
# Scenery (movie pictures are drawn about the view's centre: x -320..320, y -240..240)


def sky(top, bottom, w=640, h=480):
    return [k.rect(-w / 2, -h / 2, w, h, fill=k.linear(0, -h / 2, 0, h / 2, (0, top), (1, bottom)))]


def sun(cx, cy, r, colour="#fff3b0"):
    out = [k.circle(cx, cy, r * 1.7, fill=colour, fill_alpha=0.25), k.circle(cx, cy, r * 1.3, fill=colour,
                                                                              fill_alpha=0.35)]
    out.append(k.circle(cx, cy, r, fill=k.radial(cx - r * 0.3, cy - r * 0.3, r * 1.2, (0, "#ffffff"), (1, colour))))
    return out


def cloud(cx, cy, s, colour=k.WHITE, alpha=1.0):
    return [k.ellipse(cx + x * s, cy + y * s, rx * s, ry * s, fill=colour, fill_alpha=alpha)
            for x, y, rx, ry in ((-1.1, 0.15, 0.8, 0.5), (0, -0.2, 1.0, 0.75), (1.1, 0.1, 0.85, 0.55),
                                 (0, 0.3, 1.6, 0.4))]


def hills(y, colour, bumps, w=660):
    """A flat band of round hills whose foot is at y, painted to the bottom of the view."""
    x0 = -w / 2
    d = ["M %s 260" % k.num(x0), "L %s %s" % tuple(k.nums([x0, y]))]
    for (cx, r) in bumps:
        d.append("L %s %s" % tuple(k.nums([cx - r, y])))
        d.append("A %s %s 0 0 1 %s %s" % tuple(k.nums([r, r * 0.55, cx + r, y])))
    d.append("L %s %s L %s 260 Z" % tuple(k.nums([-x0, y, -x0])))
    return [k.path(" ".join(d), fill=colour)]


def meadow_ground(y, w=680, colours=MEADOW):
    """The meadow's ground from y down: soil, a grass cap and a few tufts."""
    x0 = -w / 2
    out = [k.rect(x0, y, w, 260 - y, fill=k.linear(0, y, 0, 240, (0, colours["fill"]), (1, colours["inner"])))]
    out.append(k.rect(x0, y - 6, w, 22, 8, fill=colours["cap"], stroke=colours["cap_dark"], width=3))
    out.append(k.rect(x0, y - 5, w, 5, 3, fill=colours["cap_light"], fill_alpha=0.9))
    for i in range(12):
        x = x0 + 30 + i * 56 + (i * 13) % 20
        out.append(k.path(k.d_curve(x - 6, y + 26 + (i % 3) * 14, x, y + 20 + (i % 3) * 14, x + 6,
                                    y + 26 + (i % 3) * 14), stroke=colours["inner"], width=2, cap="round"))
    return out


def flower(cx, cy, colour):
    out = [k.line([(cx, cy), (cx, cy + 14)], "#3e6e26", 2)]
    for a in range(0, 360, 72):
        out.append(k.circle(cx + 4.5 * math.cos(math.radians(a)), cy + 4.5 * math.sin(math.radians(a)), 3.6,
                            fill=colour))
    out.append(k.circle(cx, cy, 2.8, fill="#fff27a"))
    return out


def tree(cx, y, s=1.0):
    trunk = k.Tone("#c98b4e", "#8c5a31", "#5a3a22")
    out = [k.rect(cx - 9 * s, y - 70 * s, 18 * s, 72 * s, 6 * s, fill=k.vgrad(trunk, y - 70 * s, y), stroke=trunk.dark,
                  width=3)]
    leaf = k.Tone("#a6e26a", "#5fae3f", "#3e6e26")
    for x, yy, r in ((-28, -78, 30), (26, -80, 32), (0, -112, 38)):
        out.append(k.circle(cx + x * s, y + yy * s, r * s, fill=k.ball_grad(cx + x * s, y + yy * s, r * s, leaf),
                            stroke=leaf.dark, width=3))
    out.append(k.highlight(cx - 12 * s, y - 128 * s, 12 * s, 7 * s, 0.35))
    return out


def signpost(cx, y, s=1.0):
    out = [k.rect(cx - 5 * s, y - 64 * s, 10 * s, 66 * s, 4, fill=k.vgrad(k.WOOD, y - 64 * s, y), stroke=k.WOOD.dark,
                  width=3)]
    pts = [(cx - 34 * s, y - 70 * s), (cx + 26 * s, y - 70 * s), (cx + 42 * s, y - 57 * s), (cx + 26 * s, y - 44 * s),
           (cx - 34 * s, y - 44 * s)]
    out.append(k.poly(pts, fill=k.vgrad(k.WOOD, y - 70 * s, y - 44 * s), stroke=k.WOOD.dark, width=3))
    out.append(k.line([(cx - 24 * s, y - 57 * s), (cx + 18 * s, y - 57 * s)], k.GRAIN, 2, 0.8))
    return out


def castle(cx, y, s=1.0):
    """The boxes' fort on the horizon: a dark violet keep of stacked boxes."""
    stone = k.Tone("#8a78c9", "#5b4a99", "#2a1a5e")
    out = []
    for bx, by, bs in ((-40, -30, 60), (20, -30, 60), (-10, -88, 60), (-70, -24, 48), (62, -24, 48)):
        x, yy, ss = cx + bx * s, y + by * s, bs * s
        out.append(k.rect(x - ss / 2, yy - ss / 2, ss, ss, 6 * s, fill=k.vgrad(stone, yy - ss / 2, yy + ss / 2),
                          stroke=stone.dark, width=3))
    out.append(k.line([(cx - 10 * s, y - 118 * s), (cx - 10 * s, y - 150 * s)], stone.dark, 3))
    out.append(k.poly([(cx - 10 * s, y - 150 * s), (cx + 18 * s, y - 142 * s), (cx - 10 * s, y - 134 * s)],
                      fill=BOSS.base, stroke=BOSS.dark, width=2))
    return out


# ---------------------------------------------------------------------------
# Achievement icons: drawn in a 56 px box centred on (0, 0)


def cup(tone, gem=None):
    out = [k.path("M -16 -16 Q -26 -16 -24 -6 Q -22 2 -12 4", stroke=tone.dark, width=6, cap="round"),
           k.path("M 16 -16 Q 26 -16 24 -6 Q 22 2 12 4", stroke=tone.dark, width=6, cap="round"),
           k.path("M -16 -16 Q -26 -16 -24 -6 Q -22 2 -12 4", stroke=tone.base, width=3, cap="round"),
           k.path("M 16 -16 Q 26 -16 24 -6 Q 22 2 12 4", stroke=tone.base, width=3, cap="round"),
           k.path("M -18 -20 L 18 -20 Q 18 8 0 10 Q -18 8 -18 -20 Z", fill=k.vgrad(tone, -20, 10), stroke=tone.dark,
                  width=3),
           k.rect(-4, 9, 8, 8, fill=tone.base, stroke=tone.dark, width=2.5),
           k.rect(-13, 16, 26, 7, 3, fill=k.vgrad(tone, 16, 23), stroke=tone.dark, width=2.5),
           k.highlight(-9, -12, 4, 7, 0.6)]
    if gem:
        out.append(k.path(k.d_star(0, -6, 7, 3.5, n=4, round_by=1), fill=gem, stroke=tone.dark, width=1.5))
    return out


def diamond():
    tone = k.Tone("#e6fbff", "#7fd8f5", "#1d5fa8")
    top, mid, bot = -14, -4, 22
    out = [k.poly([(-12, top), (12, top), (24, mid), (0, bot), (-24, mid)], fill=k.vgrad(tone, top, bot),
                  stroke=tone.dark, width=3),
           k.line([(-24, mid), (24, mid)], tone.dark, 2),
           k.line([(-12, top), (-8, mid), (0, bot)], tone.dark, 1.5, 0.7),
           k.line([(12, top), (8, mid), (0, bot)], tone.dark, 1.5, 0.7),
           k.line([(-8, mid), (0, top), (8, mid)], tone.dark, 1.5, 0.7),
           k.highlight(-10, -8, 5, 3, 0.8)]
    for x, y, r in ((-20, -20, 5), (22, -16, 4), (18, 18, 3.5)):
        out.append(k.path(k.d_star(x, y, r, r * 0.28, n=4, round_by=1), fill=k.WHITE, stroke=tone.dark, width=1.2))
    return out
