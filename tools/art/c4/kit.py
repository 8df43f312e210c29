"""Chapter 1's level kit: GoldStar, CheckFlag, Bubbles, Water, Crate, planks.

    GoldStar   30 px star centred on its registration point; a 40-frame
               loop (bob and twinkle), no labels.
    CheckFlag  registration point at the pole's foot (the flag is placed
               17.5 px below the ball's centre, on the ground); 64 px pole.
               Frame 1 lowered (stop), rises over 2-20, at rest on 20 (stop).
    Bubbles    rises from its registration point (the drowned creature's
               centre) for 2 s: frames 1-60, 60 empty (stop).
    Water      640 x 160, surface on y 0 (the registration line), from x 0.
    Crate      75 x 75 centred, corners cut 6 px.
    Plank100, Plank150, Plank200, Plank300: 15 px high, centred.
"""

import artkit as k

STAR_R = 15


def star_paths():
    d = k.d_star(0, 0, STAR_R, STAR_R * 0.47, 5, 2.2)
    inner = k.d_star(0, -0.6, STAR_R * 0.62, STAR_R * 0.3, 5, 1.4)
    return [k.path(d, fill=k.linear(0, -STAR_R, 0, STAR_R, (0, k.GOLD.light), (0.55, k.GOLD.base), (1, "#e89a00")),
                   stroke=k.GOLD.dark, width=2.5, join="round"),
            k.path(inner, fill=k.WHITE, fill_alpha=0.28),
            k.ellipse(-4.5, -6, 3.2, 1.8, fill=k.WHITE, fill_alpha=0.75),
            k.circle(-7.5, -1.8, 1, fill=k.WHITE, fill_alpha=0.8)]


def build_star(pkg):
    pkg.shape("star_art", *star_paths())
    pkg.shape("star_glint", k.path(k.d_star(0, 0, 6, 1.4, 4, 0.5), fill=k.WHITE, stroke=k.GOLD.light, width=1))
    clip = k.Clip()
    clip.frames = 40
    art = clip.layer("star")
    art.key(1, k.use("star_art", id="s"), tween=True, ease=0.5)
    art.key(20, k.use("star_art", id="s", y=-2.5, scale=1.06), tween=True, ease=0.5)
    art.key(40, k.use("star_art", id="s"))
    glint = clip.layer("glint")
    glint.empty(1)
    glint.key(22, k.use("star_glint", id="g", x=7, y=-8, scale=0.1), tween=True)
    glint.key(27, k.use("star_glint", id="g", x=7, y=-8, scale=1.1, rotation=45), tween=True)
    glint.key(32, k.use("star_glint", id="g", x=7, y=-8, scale=0.1, rotation=90))
    glint.empty(33)
    pkg.add("GoldStar", clip)


POLE_H = 64
CLOTH_H = 22


def cloth_path(wave):
    """A pennant from the pole (x 2) to its tip, its edges waving by `wave`."""
    w = 34
    return ("M 2 0 C %s %s %s %s %s %s C %s %s %s %s 2 %s Z" %
            tuple(k.nums([12, -2 + wave, 22, 4 - wave, w, CLOTH_H / 2 + wave * 0.6,
                          22, CLOTH_H - 3 - wave, 12, CLOTH_H + 1 + wave, CLOTH_H])))


def build_flag(pkg):
    def cloth(wave, droop=False):
        d = cloth_path(wave)
        if droop:
            d = "M 2 0 C 8 2 11 10 10 %s C 7 %s 4 %s 2 %s Z" % tuple(k.nums([CLOTH_H + 6, CLOTH_H + 5, CLOTH_H + 2, CLOTH_H]))
        paths = [k.path(d, fill=k.linear(0, 0, 0, CLOTH_H, (0, k.FLAG.light), (1, k.FLAG.base)), stroke=k.FLAG.dark,
                        width=2.5, join="round")]
        if not droop:
            paths.append(k.path(k.d_star(13, CLOTH_H / 2 + wave * 0.3, 5, 2.2, 5, 0.8), fill=k.WHITE, stroke=k.FLAG.dark, width=1.2))
        return paths

    pkg.shape("flag_cloth_droop", *cloth(0, True))
    for i, wave in enumerate((0, 1.6, 0.4, -1.4)):
        pkg.shape("flag_cloth_%d" % i, *cloth(wave))
    flutter = k.Clip()
    lay = flutter.layer("cloth")
    for i in range(4):
        lay.key(1 + i * 3, k.use("flag_cloth_%d" % i))
    flutter.frames = 12
    pkg.add("flag_cloth", flutter)

    pkg.shape("flag_pole",
              k.ellipse(0, -1.5, 9, 3, fill=k.linear(0, -4.5, 0, 1.5, (0, "#b9b2a6"), (1, "#8c8478")), stroke="#5e5850", width=2),
              k.rect(-2.5, -POLE_H, 5, POLE_H, 2, fill=k.linear(-2.5, 0, 2.5, 0, (0, k.POLE.light), (1, k.POLE.base)),
                     stroke=k.POLE.dark, width=2),
              k.circle(0, -POLE_H - 3, 4.5, fill=k.ball_grad(0, -POLE_H - 3, 4.5, k.GOLD), stroke=k.GOLD.dark, width=2))
    clip = k.Clip()
    clip.stop(1).stop(20)
    clip.frames = 20
    clip.layer("pole").key(1, k.use("flag_pole"))
    cl = clip.layer("cloth")
    low = -CLOTH_H - 4
    top = -POLE_H + 1
    cl.key(1, k.use("flag_cloth_droop", id="droop", y=low))
    cl.key(2, k.use("flag_cloth", id="cloth", y=low, sx=0.5), tween=True, ease=0.8)
    cl.key(14, k.use("flag_cloth", id="cloth", y=top - 3, sx=1.08), tween=True, ease=0.5)
    cl.key(20, k.use("flag_cloth", id="cloth", y=top))
    sp = clip.layer("sparkles")
    sp.empty(1)
    sp.key(13, k.use("star_glint", id="g1", x=-8, y=top + 2, scale=0.2), k.use("star_glint", id="g2", x=40, y=top + 4, scale=0.2),
           k.use("star_glint", id="g3", x=18, y=top - 10, scale=0.2), tween=True)
    sp.key(17, k.use("star_glint", id="g1", x=-14, y=top - 4, scale=1.1, rotation=45),
           k.use("star_glint", id="g2", x=46, y=top, scale=1, rotation=45),
           k.use("star_glint", id="g3", x=18, y=top - 18, scale=1.2, rotation=45), tween=True)
    sp.key(19, k.use("star_glint", id="g1", x=-15, y=top - 5, scale=0.1, rotation=90),
           k.use("star_glint", id="g2", x=47, y=top - 1, scale=0.1, rotation=90),
           k.use("star_glint", id="g3", x=18, y=top - 20, scale=0.1, rotation=90))
    sp.empty(20)
    pkg.add("CheckFlag", clip)


def build_bubbles(pkg):
    pkg.shape("bubble", k.circle(0, 0, 4.8, fill=k.radial(0, 0, 4.8, (0, k.BUBBLE.base, 0.15), (0.8, k.BUBBLE.base, 0.35), (1, k.WHITE, 0.6)),
                                 stroke=k.WHITE, width=1.5, stroke_alpha=0.9),
              k.circle(-1.7, -1.8, 1.2, fill=k.WHITE, fill_alpha=0.95))
    pop = []
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (-0.7, -0.7), (0.7, -0.7), (-0.7, 0.7), (0.7, 0.7)):
        pop.append(k.line([(dx * 3.5, dy * 3.5), (dx * 6, dy * 6)], k.WHITE, 1.4, 0.9))
    pkg.shape("bubble_pop", *pop)
    clip = k.Clip()
    clip.frames = 60
    clip.stop(60)
    # (start frame, x offset, size, sway)
    for i, (start, x0, size, sway) in enumerate(((1, 4, 1.1, 3), (6, -5, 0.8, -2.5), (13, 1, 1.3, 2),
                                                 (21, -3, 0.7, 3), (28, 6, 1, -2), (36, -1, 0.9, 2.5))):
        lay = clip.layer("bubble%d" % (i + 1))
        if start > 1:
            lay.empty(1)
        rise = 22
        lay.key(start, k.use("bubble", id="b", x=x0, y=-6, scale=size * 0.4), tween=True)
        lay.key(start + rise // 3, k.use("bubble", id="b", x=x0 + sway, y=-20, scale=size), tween=True)
        lay.key(start + 2 * rise // 3, k.use("bubble", id="b", x=x0 - sway * 0.5, y=-34, scale=size), tween=True)
        lay.key(start + rise, k.use("bubble", id="b", x=x0 + sway * 0.5, y=-46, scale=size))
        lay.key(start + rise + 1, k.use("bubble_pop", id="p", x=x0 + sway * 0.5, y=-46, scale=size))
        lay.empty(start + rise + 3)
    pkg.add("Bubbles", clip)


def build(pkg):
    build_star(pkg)
    build_flag(pkg)
    build_bubbles(pkg)
    pkg.shape("Water", *k.water(640, 160))
    pkg.shape("Crate", *k.crate(75, 6))
    for w in (100, 150, 200, 300):
        pkg.shape("Plank%d" % w, *k.plank(w, 15))
