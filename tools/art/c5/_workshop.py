"""The workshop's wall, shared by chapter 2's screens, parallax layers and
final movie: warm light on upright plank boards, dark cross beams, bright
windows and the shadows of hanging tools (chapter 2's palette, art-style.md)."""

import artkit as k

C = k.CHAPTERS[2]
BOARD, BEAM = C["far"]
LIGHT_TOP, LIGHT_BOTTOM = C["sky"]


def wall(x0, y0, w, h, board=46, beams=(0.28, 0.72), windows=(), seed=3):
    """A wall from (x0, y0), w x h: boards `board` px wide, beams at those fractions of
    its height, windows as (x, y, w, h) relative to its corner."""
    out = [k.rect(x0, y0, w, h, fill=k.linear(0, y0, 0, y0 + h, (0, LIGHT_TOP), (1, LIGHT_BOTTOM)))]
    x, i = x0, 0
    while x < x0 + w:
        tone = k.mix(BOARD, LIGHT_BOTTOM, 0.12 * ((i * 7 + seed) % 3))
        out.append(k.rect(x + 1, y0, board - 2, h, fill=tone, fill_alpha=0.85))
        out.append(k.line([(x, y0), (x, y0 + h)], BEAM, 2, 0.6))
        for ky in ((i * 53 + seed * 17) % int(h * 0.8) + h * 0.1,):
            out.append(k.ellipse(x + board / 2, y0 + ky, 3.5, 6, fill=BEAM, fill_alpha=0.35))
        x += board
        i += 1
    for wx, wy, ww, wh in windows:
        out += [k.rect(x0 + wx - 5, y0 + wy - 5, ww + 10, wh + 10, 4, fill=BEAM),
                k.rect(x0 + wx, y0 + wy, ww, wh, 2, fill=k.linear(0, y0 + wy, 0, y0 + wy + wh, (0, "#fff8e6"),
                                                                     (1, "#ffe2a8"))),
                k.line([(x0 + wx + ww / 2, y0 + wy), (x0 + wx + ww / 2, y0 + wy + wh)], BEAM, 5),
                k.line([(x0 + wx, y0 + wy + wh / 2), (x0 + wx + ww, y0 + wy + wh / 2)], BEAM, 5),
                k.poly([(x0 + wx, y0 + wy + wh), (x0 + wx + ww, y0 + wy + wh), (x0 + wx + ww * 1.6, y0 + h),
                        (x0 + wx - ww * 0.4, y0 + h)], fill="#fff3d0", fill_alpha=0.16)]
    for f in beams:
        by = y0 + h * f
        out += [k.rect(x0, by - 11, w, 22, fill=BEAM), k.rect(x0, by - 11, w, 4, fill=k.WHITE, fill_alpha=0.15)]
        bx = x0 + 30
        while bx < x0 + w:
            out.append(k.circle(bx, by, 2.5, fill="#5a3a22"))
            bx += 140
    return out


def tools(x, y, s=1.0):
    """Shadows of a saw blade, a wrench and a hammer hung on a peg rail at (x, y)."""
    shade = dict(fill=BEAM, fill_alpha=0.45)
    out = [k.rect(x - 10 * s, y - 3 * s, 170 * s, 6 * s, 2, **shade)]
    out.append(k.path(k.d_star(x + 22 * s, y + 30 * s, 22 * s, 18 * s, n=14, round_by=0.5), **shade))
    out.append(k.rect(x + 62 * s, y, 8 * s, 52 * s, 3, **shade))
    out.append(k.circle(x + 66 * s, y + 58 * s, 9 * s, **shade))
    out.append(k.rect(x + 112 * s, y, 6 * s, 56 * s, 2, **shade))
    out.append(k.rect(x + 100 * s, y + 2 * s, 30 * s, 12 * s, 3, **shade))
    return out
