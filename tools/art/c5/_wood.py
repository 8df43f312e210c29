"""Chapter 2's wooden props drawn from their outlines: shared by its levels'
pictures, so a post, a shelf and its one-way ledges look alike everywhere."""

import artkit as k

TONE = k.WOOD


def wood_poly(points, width=k.LINE_DETAIL):
    """A wooden piece filled along its own height."""
    ys = [y for _, y in points]
    return k.poly(points, fill=k.vgrad(TONE, min(ys), max(ys)), stroke=TONE.dark, width=width)


def ledge_board(a, b):
    """A board hung just under the ledge's line, so the ball rests on its top edge."""
    return k.plank(b[0] - a[0], 8, left=a[0], top=a[1], nails=False)


def rack(pieces, ledges):
    """A stand of wooden pieces with a one-way ledge's board on each (a, b) line."""
    out = [wood_poly(p) for p in pieces]
    for a, b in ledges:
        out += ledge_board(a, b)
    return out
