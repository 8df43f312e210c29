"""Chapter 1's screens: the level selector (`aLevelSelector`, its level
buttons and `Medal`), the achievements screen (`aAchievements` and its
badges), the achievement banner `achiAnim` with `pictogram` and
`px4_achiv_name`, and the achievement icons they share.

Screens are drawn in view coordinates (0..640, 0..480); the banner about
the point 2 px beyond the view's right edge where the overlay puts it."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artkit as k  # noqa: E402
import _screens_cast as cast  # noqa: E402

ACHIEVEMENTS = 16
LEVELS = 15
BADGE_LOCKED = 17


def build(pkg):
    add_icons(pkg)
    add_backdrop(pkg)
    add_medal(pkg)
    add_level_buttons(pkg)
    add_selector(pkg)
    add_badges(pkg)
    add_achievements(pkg)
    add_banner(pkg)


# ---------------------------------------------------------------------------
# Icons (56 px, centred): one per achievement and a padlock


def add_icons(pkg, icons=None):
    """The chapter's sixteen achievement icons (chapter 1's by default) and the padlock."""
    icons = icons or [icon_jump_star(), icon_pitfall(), icon_laid_out(), icon_hammer(), icon_risky_star(), icon_dead_loop(),
             icon_at_a_blow(), icon_clever(), icon_boss_loss(), icon_gored(), icon_scuba(), icon_hold_on(),
             cast.cup(k.MEDALS["bronze"]), cast.cup(k.MEDALS["silver"]), cast.cup(k.MEDALS["gold"]),
             cast.cup(k.Tone("#e6fbff", "#7fd8f5", "#1d5fa8"), gem=k.WHITE)]
    for n, icon in enumerate(icons, 1):
        if isinstance(icon, dict):
            pkg.add("AchIcon%d" % n, icon)
        else:
            pkg.shape("AchIcon%d" % n, *icon)
    pkg.shape("ScrPadlock", *padlock(1.0))


def padlock(s):
    steel = k.STEEL
    return [k.path("M %s %s L %s %s A %s %s 0 0 1 %s %s L %s %s" % tuple(k.nums([-9 * s, -2 * s, -9 * s, -9 * s,
                                                                              9 * s, 9 * s, 9 * s, -9 * s, 9 * s,
                                                                              -2 * s])),
                   stroke=steel.dark, width=7 * s),
            k.path("M %s %s L %s %s A %s %s 0 0 1 %s %s L %s %s" % tuple(k.nums([-9 * s, -2 * s, -9 * s, -9 * s,
                                                                              9 * s, 9 * s, 9 * s, -9 * s, 9 * s,
                                                                              -2 * s])),
                   stroke=steel.light, width=3 * s),
            k.rect(-14 * s, -3 * s, 28 * s, 22 * s, 5 * s, fill=k.vgrad(k.TRIM, -3 * s, 19 * s), stroke=k.TRIM.dark,
                   width=2.5),
            k.circle(0, 5 * s, 3.5 * s, fill=k.TRIM.dark),
            k.rect(-1.5 * s, 6 * s, 3 * s, 8 * s, 1.5 * s, fill=k.TRIM.dark),
            k.highlight(-7 * s, 1 * s, 4 * s, 2 * s, 0.6)]


def springboard():
    return [k.rect(-26, 18, 30, 6, 3, fill=k.vgrad(k.STEEL, 18, 24), stroke=k.STEEL.dark, width=2),
            k.line([(-22, 18), (-16, 12), (-10, 18), (-4, 12), (0, 18)], k.STEEL.dark, 2.5),
            k.rect(-28, 6, 34, 7, 3, fill=k.vgrad(k.HERO, 6, 13), stroke=k.HERO.dark, width=2)]


def star_at(cx, cy, r, width=2):
    return [k.path(k.d_star(cx, cy, r, r * 0.48, round_by=r * 0.12),
                   fill=k.radial(cx - r * 0.2, cy - r * 0.3, r * 1.3, (0, k.GOLD.light), (1, k.GOLD.base)),
                   stroke=k.GOLD.dark, width=width)]


def box_at(cx, cy, s, rot=False):
    h = s / 2
    pts = cast.box_outline(s, s * 0.14)
    pts = [(cx + x, cy + y) for x, y in pts]
    out = [k.poly(pts, fill=k.vgrad(k.ENEMY, cy - h, cy + h), stroke=k.ENEMY.dark, width=2)]
    out += [k.circle(cx - s * 0.12 + (0.0 if not rot else 0), cy - s * 0.08, s * 0.11, fill=k.WHITE, stroke=k.INK,
                     width=1.2),
            k.circle(cx + s * 0.16, cy - s * 0.08, s * 0.11, fill=k.WHITE, stroke=k.INK, width=1.2),
            k.circle(cx - s * 0.09, cy - s * 0.06, s * 0.05, fill=k.INK),
            k.circle(cx + s * 0.19, cy - s * 0.06, s * 0.05, fill=k.INK),
            k.line([(cx - s * 0.08, cy + s * 0.2), (cx + s * 0.14, cy + s * 0.2)], k.INK, 1.5)]
    return out


def ball_at(cx, cy, r, tone=k.HERO):
    return [k.circle(cx, cy, r, fill=k.ball_grad(cx, cy, r, tone), stroke=tone.dark, width=2),
            k.highlight(cx - r * 0.4, cy - r * 0.45, r * 0.3, r * 0.18),
            k.ellipse(cx + r * 0.15, cy - r * 0.15, r * 0.18, r * 0.26, fill=k.WHITE, stroke=k.INK, width=1),
            k.ellipse(cx + r * 0.6, cy - r * 0.15, r * 0.18, r * 0.26, fill=k.WHITE, stroke=k.INK, width=1),
            k.circle(cx + r * 0.2, cy - r * 0.12, r * 0.1, fill=k.INK),
            k.circle(cx + r * 0.65, cy - r * 0.12, r * 0.1, fill=k.INK)]


def soil(x, y, w, h, chapter=1):
    c = k.CHAPTERS[chapter]
    return [k.rect(x, y, w, h, 3, fill=k.linear(0, y, 0, y + h, (0, c["fill"]), (1, c["inner"])), stroke=c["outline"],
                   width=2),
            k.rect(x - 1, y - 2, w + 2, 6, 3, fill=c["cap"], stroke=c["cap_dark"], width=1.5)]


def icon_jump_star():
    arc = k.path("M -14 4 Q -6 -24 12 -12", stroke=k.WHITE, width=3, cap="round")
    dots = [k.circle(-10, -6, 2, fill=k.INK, fill_alpha=0.5), k.circle(-3, -14, 2, fill=k.INK, fill_alpha=0.5)]
    return springboard() + dots + [arc] + star_at(14, -12, 13)


def icon_pitfall():
    return soil(-28, 6, 16, 20) + soil(12, 6, 16, 20) + [
        k.rect(-12, 12, 24, 14, fill="#5a3a22", fill_alpha=0.6)] + box_at(0, -2, 20) + [
        k.line([(-6, -22), (-6, -15)], k.INK, 2, 0.5), k.line([(6, -24), (6, -17)], k.INK, 2, 0.5)]


def icon_laid_out():
    flat = [k.rect(-24, 14, 48, 10, 4, fill=k.vgrad(k.ENEMY, 14, 24), stroke=k.ENEMY.dark, width=2)]
    for x in (-8, 4):
        flat += [k.line([(x - 3, 17), (x + 3, 21)], k.INK, 1.5), k.line([(x - 3, 21), (x + 3, 17)], k.INK, 1.5)]
    cart = [k.rect(-22, -20, 44, 20, 4, fill=k.vgrad(k.WOOD, -20, 0), stroke=k.WOOD.dark, width=2.5),
            k.line([(-16, -10), (16, -10)], k.GRAIN, 1.5, 0.8)]
    for x in (-12, 12):
        cart += [k.circle(x, 5, 8, fill=k.vgrad(k.STEEL, -3, 13), stroke=k.STEEL.dark, width=2.5),
                 k.circle(x, 5, 2.5, fill=k.STEEL.dark)]
    return flat + cart + [k.line([(-26, -14), (-32, -16)], k.WHITE, 2.5), k.line([(-26, -6), (-32, -6)], k.WHITE, 2.5)]


def _turned(points, deg, cx=0, cy=0):
    a = math.radians(deg)
    return [(cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)) for x, y in points]


def icon_hammer():
    turn = -40
    handle = [k.poly(_turned([(-3, 0), (3, 0), (3, 36), (-3, 36)], turn, 2, -10), fill=k.WOOD.base, stroke=k.WOOD.dark,
                     width=2)]
    head = [k.poly(_turned([(-16, -9), (16, -9), (16, 9), (-16, 9)], turn, 2, -12), fill=k.vgrad(k.WOOD, -26, 2),
                   stroke=k.WOOD.dark, width=2.5),
            k.poly(_turned([(-16, -9), (-11, -9), (-11, 9), (-16, 9)], turn, 2, -12), fill=k.STEEL.base,
                   stroke=k.STEEL.dark, width=2),
            k.poly(_turned([(11, -9), (16, -9), (16, 9), (11, 9)], turn, 2, -12), fill=k.STEEL.base,
                   stroke=k.STEEL.dark, width=2)]
    bang = [k.path(k.d_star(-16, -20, 10, 4.5, n=7, round_by=1), fill=k.GOLD.light, stroke=k.GOLD.dark, width=1.5)]
    return bang + handle + head


def icon_risky_star():
    return soil(-28, 14, 14, 14) + soil(14, 14, 14, 14) + [
        k.path("M -14 14 Q 0 -8 14 14", stroke=k.WHITE, width=2.5, cap="round")] + star_at(0, -12, 14)


def icon_dead_loop():
    track = k.Tone("#f0a0a0", "#e8453c", "#8c1f22")
    return [k.circle(0, -2, 18, stroke=track.dark, width=8),
            k.circle(0, -2, 18, stroke=track.base, width=4),
            k.line([(-28, 16), (0, 16), (28, 16)], track.dark, 8),
            k.line([(-28, 16), (0, 16), (28, 16)], track.base, 4)] + ball_at(-13, -17, 7)


def icon_at_a_blow():
    stone = k.Tone("#d9d4cc", "#9d968b", "#5e5850")
    return box_at(-14, 16, 18) + box_at(12, 16, 18) + [
        k.circle(0, -10, 16, fill=k.ball_grad(0, -10, 16, stone), stroke=stone.dark, width=2.5),
        k.line([(-4, -16), (2, -12)], stone.dark, 1.5), k.line([(5, -6), (9, -2)], stone.dark, 1.5),
        k.line([(-24, 0), (-20, 4)], k.WHITE, 2.5), k.line([(24, 0), (20, 4)], k.WHITE, 2.5)]


def icon_clever():
    glass = k.Tone("#fffbd0", "#ffe45a", "#a86a00")
    out = []
    for a in range(-150, -20, 32):
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        out.append(k.line([(c * 22, -6 + s * 22), (c * 28, -6 + s * 28)], k.GOLD.base, 3))
    return out + [
        k.circle(0, -6, 15, fill=k.ball_grad(0, -6, 15, glass), stroke=glass.dark, width=2.5),
        k.path("M -5 -4 L -2 2 L 2 -4 L 5 2", stroke=glass.dark, width=1.5),
        k.rect(-7, 8, 14, 12, 3, fill=k.vgrad(k.STEEL, 8, 20), stroke=k.STEEL.dark, width=2),
        k.line([(-7, 12), (7, 12)], k.STEEL.dark, 1.5), k.line([(-7, 16), (7, 16)], k.STEEL.dark, 1.5),
        k.highlight(-6, -12, 4, 6, 0.7)]


def icon_boss_loss():
    tone = cast.BOSS
    s = 34
    pts = [(x, y + 6) for x, y in cast.box_outline(s, 5)]
    return [k.poly(pts, fill=k.vgrad(tone, -11, 23), stroke=tone.dark, width=2.5)] + \
        [k.line([(x - 4, 0), (x + 4, 8)], k.INK, 2.5) for x in (-6, 8)] + \
        [k.line([(x - 4, 8), (x + 4, 0)], k.INK, 2.5) for x in (-6, 8)] + \
        [k.ellipse(1, 15, 4, 3, fill="#7a1420", stroke=k.INK, width=1.5)] + \
        [k.poly([(-18, -8), (-18, -20), (-9, -13), (0, -24), (9, -13), (18, -20), (18, -8)],
                fill=k.vgrad(cast.CROWN, -24, -8), stroke=cast.CROWN.dark, width=2, ),
         k.circle(0, -14, 2.5, fill=k.HERO.base)] + \
        [k.path(k.d_star(x, y, 4, 1.6, round_by=0.5), fill=k.GOLD.light, stroke=k.GOLD.dark, width=1)
         for x, y in ((-24, -22), (24, -26), (22, -4))]


def icon_gored():
    """The charging box's own helmet (boxes.py) and the blow it struck."""
    return k.still(k.use("helmet_art", x=-2, y=26, scale=1.15),
                   k.inline([k.path(k.d_star(22, 16, 10, 4, n=6, round_by=1), fill=k.HERO.light, stroke=k.HERO.dark,
                                    width=1.5)]))


def icon_scuba():
    return [k.rect(-27, -4, 54, 30, 6, fill=k.linear(0, -4, 0, 26, (0, k.WATER_TOP), (1, k.WATER_MID)))] + \
        ball_at(-2, 8, 13) + [k.rect(-27, -6, 54, 4, 2, fill=k.WATER_LINE, fill_alpha=0.9)] + \
        [k.circle(x, y, r, fill=k.BUBBLE.base, fill_alpha=0.5, stroke=k.WHITE, width=1.5)
         for x, y, r in ((14, -14, 4), (19, -23, 3), (11, -27, 2.5))]


def icon_hold_on():
    return soil(-28, -8, 24, 34) + ball_at(10, 8, 12) + [
        k.line([(6, -18), (6, -10)], k.INK, 2.5, 0.45), k.line([(14, -20), (14, -12)], k.INK, 2.5, 0.45),
        k.rect(19, -26, 5, 14, 2, fill=k.HERO.base, stroke=k.HERO.dark, width=1.5),
        k.circle(21.5, -7, 2.5, fill=k.HERO.base, stroke=k.HERO.dark, width=1.5)]


# ---------------------------------------------------------------------------
# The screens' backdrop: the chapter's meadow behind a panel


def add_backdrop(pkg, chapter=1):
    c = k.CHAPTERS[chapter]
    paths = [k.rect(0, 0, 640, 480, fill=k.linear(0, 0, 0, 480, (0, c["sky"][0]), (1, c["sky"][1])))]
    paths += _shifted_sun(86, 70)
    for cx, cy, s in ((200, 60, 26), (470, 46, 20), (590, 120, 16)):
        paths += cast.cloud(cx, cy, s)
    paths += _band(300, c["far"][0], [(110, 110), (330, 110), (540, 100)])
    paths += _band(350, c["far"][1], [(90, 90), (290, 100), (500, 110)])
    paths += _ground(420, chapter)
    pkg.shape("ScrMeadow", *paths)


def _shifted_sun(cx, cy):
    return cast.sun(cx, cy, 34)


def _band(y, colour, bumps):
    d = ["M -10 490 L -10 %s" % k.num(y)]
    for cx, r in bumps:
        d.append("L %s %s" % tuple(k.nums([cx - r, y])))
        d.append("A %s %s 0 0 1 %s %s" % tuple(k.nums([r, r * 0.5, cx + r, y])))
    d.append("L 650 %s L 650 490 Z" % k.num(y))
    return [k.path(" ".join(d), fill=colour)]


def _ground(y, chapter=1):
    c = k.CHAPTERS[chapter]
    out = [k.rect(-10, y, 660, 70, fill=k.linear(0, y, 0, 480, (0, c["fill"]), (1, c["inner"]))),
           k.rect(-10, y - 8, 660, 20, 8, fill=c["cap"], stroke=c["cap_dark"], width=3),
           k.rect(-10, y - 7, 660, 5, 3, fill=c["cap_light"], fill_alpha=0.9)]
    for x in range(24, 640, 64):
        yy = y + 30 + (x * 7) % 20
        out.append(k.path(k.d_curve(x - 6, yy + 4, x, yy - 2, x + 6, yy + 4), stroke=c["inner"], width=2, cap="round"))
    return out


def title_items(txt, cx, y, size=34, width=420):
    return k.shadow_text(txt, cx - width / 2, y, size=size, width=width)


# ---------------------------------------------------------------------------
# Level selector


def add_medal(pkg):
    """`Medal`: frame 1 gold, 2 silver, 3 bronze; drawn at a level button's upper right corner."""
    clip = k.Clip(cls=None)
    clip.stop(1)
    lay = clip.layer("medal")
    for frame, name in ((1, "gold"), (2, "silver"), (3, "bronze")):
        pkg.shape("MedalFace_" + name, *medal_face(k.MEDALS[name]))
        lay.key(frame, k.use("MedalFace_" + name, x=26, y=-24))
    pkg.add("Medal", clip)


def medal_face(tone, r=13):
    ribbon = [k.poly([(-9, 2), (-3, 2), (-7, 22), (-11, 17), (-15, 19)], fill=k.HERO.base, stroke=k.HERO.dark,
                     width=2),
              k.poly([(3, 2), (9, 2), (15, 19), (11, 17), (7, 22)], fill=k.HERO.base, stroke=k.HERO.dark, width=2)]
    return ribbon + [
        k.circle(0, 0, r, fill=k.radial(-r * 0.3, -r * 0.35, r * 1.3, (0, tone.light), (0.6, tone.base),
                                         (1, k.mix(tone.base, tone.dark, 0.3))),
                 stroke=tone.dark, width=2.5),
        k.circle(0, 0, r * 0.62, stroke=tone.dark, width=1.5, stroke_alpha=0.6),
        k.path(k.d_star(0, 0.5, r * 0.45, r * 0.2, round_by=0.8), fill=tone.light, stroke=tone.dark, width=1.2),
        k.highlight(-r * 0.45, -r * 0.5, r * 0.25, r * 0.14, 0.7)]


def level_face(style):
    up, _over, _down, outline = k.BUTTONS[style]
    s, r = 66, 18
    return [k.rect(-s / 2, -s / 2 + 5, s, s, r, fill=outline, fill_alpha=0.6),
            k.rect(-s / 2, -s / 2, s, s, r, fill=k.linear(0, -s / 2, 0, s / 2, (0, up[0]), (1, up[1])),
                   stroke=outline, width=k.LINE),
            k.rect(-s / 2 + 8, -s / 2 + 4, s - 16, s * 0.26, 8, fill=k.WHITE, fill_alpha=0.35)]


def add_level_buttons(pkg):
    """Level button n: frame 1 open, frame 2 locked; its text child `num`, which code
    sets to n, lies over a shadow baked for the same number."""
    pkg.shape("LevelFaceOpen", *level_face("primary"))
    pkg.shape("LevelFaceLocked", *level_face("locked"))
    for n in range(1, LEVELS + 1):
        clip = k.Clip()
        clip.stop(1)
        clip.layer("face").key(1, k.use("LevelFaceOpen")).key(2, k.use("LevelFaceLocked"))
        shadow = k.text_item(k.text(str(n), size=30, width=66, color=k.INK), x=-33, y=-19, alpha=0.55)
        num = k.text_item(k.text(str(n), size=30, width=66), name="num", x=-33, y=-21)
        clip.layer("number").key(1, shadow, num)
        clip.layer("lock").key(1).key(2, k.use("ScrPadlock", x=20, y=18, scale=0.72))
        pkg.add("LevelButton%d" % n, clip)


def add_selector(pkg, title="CHAPTER 1"):
    k.add_round_button(pkg, "BtnBackSel", k.icon_arrow(1.5, 180), d=52)
    k.add_button(pkg, "BtnAchievements", "ACHIEVEMENTS", w=230, h=48)
    k.add_button(pkg, "BtnMoreGamesSel", "MORE GAMES", w=200, h=48, style="green", size=20)
    items = [k.use("ScrMeadow"),
             k.inline(k.panel(560, 372, title_h=58, x=40, y=14))]
    items += title_items(title, 320, 24, size=32)
    for n in range(1, LEVELS + 1):
        col, row = (n - 1) % 5, (n - 1) // 5
        items.append(k.use("LevelButton%d" % n, name="btn_%d" % n, x=136 + col * 92, y=140 + row * 94))
    items += [k.use("BtnBackSel", name="backSel", x=52, y=446),
              k.use("BtnAchievements", name="achievements", x=262, y=446),
              k.use("BtnMoreGamesSel", name="more_games", x=520, y=446)]
    pkg.add("aLevelSelector", k.still(*items, cls="LevelSelector"))


# ---------------------------------------------------------------------------
# Achievements screen


def badge_disc(tone, inner):
    r = 32
    return [k.circle(0, 4, r, fill="#000000", fill_alpha=0.2),
            k.circle(0, 0, r, fill=k.radial(-r * 0.3, -r * 0.4, r * 1.4, (0, tone.light), (0.55, tone.base),
                                             (1, k.mix(tone.base, tone.dark, 0.35))),
                     stroke=tone.dark, width=3),
            k.circle(0, 0, r - 7, fill=k.linear(0, -r, 0, r, (0, inner[0]), (1, inner[1])), stroke=tone.dark,
                     width=2)]


def add_badges(pkg):
    """Badge n: frame n shows achievement n won, frame 17 a locked badge."""
    pkg.shape("AchBadgeWon", *badge_disc(k.GOLD, (k.PANEL_TOP, k.PANEL_FILL)))
    pkg.shape("AchBadgeLocked", *badge_disc(k.Tone("#d9d4cc", "#9d968b", "#5e5850"), ("#e4e0d8", "#c9c3b8")))
    for n in range(1, ACHIEVEMENTS + 1):
        clip = k.Clip()
        clip.stop(1)
        disc = clip.layer("disc")
        icon = clip.layer("icon")
        for f in range(1, ACHIEVEMENTS + 1):
            disc.key(f, k.use("AchBadgeWon"))
            icon.key(f, k.use("AchIcon%d" % f, scale=0.78))
        disc.key(BADGE_LOCKED, k.use("AchBadgeLocked"))
        icon.key(BADGE_LOCKED, k.use("AchIcon%d" % n, scale=0.78, alpha=0.22),
                 k.use("ScrPadlock", x=14, y=14, scale=0.7))
        pkg.add("AchBadge%d" % n, clip)


def add_achievements(pkg):
    k.add_round_button(pkg, "BtnBackAch", k.icon_arrow(1.5, 180), d=52)
    items = [k.use("ScrMeadow"),
             k.inline(k.panel(580, 380, title_h=58, x=30, y=10))]
    items += title_items("ACHIEVEMENTS", 320, 20, size=32)
    for n in range(1, ACHIEVEMENTS + 1):
        col, row = (n - 1) % 4, (n - 1) // 4
        items.append(k.use("AchBadge%d" % n, name="btn_%d" % n, x=170 + col * 100, y=114 + row * 76))
    items.append(k.inline(k.panel(512, 60, radius=14, x=104, y=408)))
    items.append(k.text_item(k.text("", size=14, width=484, height=50, color=k.BODY_TEXT, wrap=True),
                             name="description", x=118, y=418))
    items.append(k.use("BtnBackAch", name="backAch", x=52, y=438))
    pkg.add("aAchievements", k.still(*items, cls="Achievements"))


# ---------------------------------------------------------------------------
# Achievement banner


BANNER_W, BANNER_H = 292, 68
IN_X = -BANNER_W - 6     # where the banner rests, relative to the overlay's point
OUT_X = 12               # beyond the view's right edge


def add_banner(pkg):
    pic = k.Clip()
    pic.stop(1)
    lay = pic.layer("icon")
    for n in range(1, ACHIEVEMENTS + 1):
        lay.key(n, k.use("AchIcon%d" % n, scale=0.82))
    pkg.add("AchPictogram", pic)

    name = k.still(k.text_item(k.text("NEW ACHIEVEMENT", size=11, width=200, height=16, color=k.TITLE.dark,
                                      align="left"), y=-24),
                   k.text_item(k.text("ACHIEVEMENT", size=17, width=206, height=44, color=k.BODY_TEXT, align="left",
                                      wrap=True), name="title", y=-8))
    pkg.add("AchiName", name)

    h = BANNER_H
    panel = k.panel(BANNER_W, h, radius=16, x=0, y=-h / 2)
    panel += [k.circle(40, 0, 28, fill=k.radial(30, -10, 36, (0, k.GOLD.light), (1, k.GOLD.base)),
                       stroke=k.GOLD.dark, width=3),
              k.circle(40, 0, 22, fill=k.PANEL_TOP, stroke=k.GOLD.dark, width=2)]
    pkg.shape("AchiPanel", *panel)

    clip = k.Clip(frames=28, cls="achiAnim")
    layers = [(clip.layer("panel"), lambda x: k.use("AchiPanel", id="panel", x=x)),
              (clip.layer("pictogram"), lambda x: k.use("AchPictogram", name="pictogram", x=x + 40)),
              (clip.layer("name"), lambda x: k.use("AchiName", name="px4_achiv_name", x=x + 78, y=-2))]
    # In with a slow end, a small settle, the hold at 15, out with a slow start; 26 to 28 lie
    # beyond the edge, so a banner started there runs out unseen.
    for lay, item in layers:
        lay.key(1, item(OUT_X), tween=True, ease=1)
        lay.key(11, item(IN_X - 8), tween=True)
        lay.key(14, item(IN_X))
        lay.key(16, item(IN_X), tween=True, ease=-1)
        lay.key(25, item(OUT_X))
    pkg.add("achiAnim", clip)
