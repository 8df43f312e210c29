#!/usr/bin/env python3
"""The outline helpers keep the convention every level relies on: pieces that
the physics takes as they are (convex, at most 15 points, clockwise on the
screen), in the counts their docstrings state, where their origins say."""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import outlines as o  # noqa: E402


def signed_area(piece):
    return sum(piece[i - 1][0] * piece[i][1] - piece[i][0] * piece[i - 1][1] for i in range(len(piece))) / 2


def is_convex(piece):
    n = len(piece)
    for i in range(n):
        (ax, ay), (bx, by), (cx, cy) = piece[i], piece[(i + 1) % n], piece[(i + 2) % n]
        if (bx - ax) * (cy - by) - (by - ay) * (cx - bx) < -1e-9:
            return False
    return True


def bounds(pieces):
    xs = [x for p in pieces for x, _ in p]
    ys = [y for p in pieces for _, y in p]
    return min(xs), min(ys), max(xs), max(ys)


class PiecesTest(unittest.TestCase):
    CASES = [
        ("crate", [o.crate()], 1),
        ("plank", [o.plank(87, 15, left=-5)], 1),
        ("cog of 12", o.cog(12, 12.5, 9, 3), 13),
        ("cog of 20, hub capped at 15 corners", o.cog(20, 30, 24, 4), 21),
        ("toothed strip with its bar", o.toothed_strip(48, 3.45, 5, bar=6), 49),
        ("toothed strip without a bar", o.toothed_strip(5, 10, 4), 5),
        ("rack facing left", o.rack(30, 9.7, 5, bar=6), 31),
        ("rack facing right", o.rack(30, 9.7, 5, bar=6, facing="right"), 31),
        ("paddle wheel with a hub", o.wheel(4, 10, 90, 15, turn=45, hub=12), 5),
        ("water mill", o.wheel(8, 124.8, 169.85, 15), 8),
        ("cross", o.cross(45, 10), 5),
        ("capstan cross with its drum", o.cross(45, 10, hub=9), 6),
    ]

    def test_every_piece_is_convex_clockwise_and_small_enough(self):
        for name, pieces, count in self.CASES:
            with self.subTest(name):
                self.assertEqual(len(pieces), count)
                for piece in pieces:
                    self.assertLessEqual(len(piece), o.MAX_POINTS)
                    self.assertGreater(signed_area(piece), 0, "clockwise on the screen")
                    self.assertTrue(is_convex(piece))


class PlacesTest(unittest.TestCase):
    def test_plank_origins(self):
        for args, kw, top_left in [((150, 15), {}, (-75, -7.5)),
                                   ((140, 15), {"origin": "top-left"}, (0, 0)),
                                   ((105, 15), {"origin": "top"}, (-52.5, 0)),
                                   ((150, 15), {"origin": "right"}, (-150, -7.5)),
                                   ((87, 15), {"left": -5}, (-5, -7.5)),
                                   ((12, 65), {"top": -9.9}, (-6, -9.9))]:
            with self.subTest(kw):
                self.assertEqual(o.plank(*args, **kw)[0], top_left)

    def test_crate_fills_its_75_px_square(self):
        self.assertEqual(bounds([o.crate()]), (-37.5, -37.5, 37.5, 37.5))

    def test_cog_teeth_reach_the_tip_radius(self):
        hub, *teeth = o.cog(12, 12.5, 9, 3)
        self.assertAlmostEqual(max(math.hypot(x, y) for x, y in hub), 9)
        for t in teeth:
            self.assertAlmostEqual(max(math.hypot(x, y) for x, y in t), math.hypot(12.5, 0.75))

    def test_rack_rises_from_its_origin_with_teeth_on_the_named_side(self):
        for facing, sign in (("left", -1), ("right", 1)):
            with self.subTest(facing):
                bar, *teeth = o.rack(30, 9.7, 5, bar=6, facing=facing)
                x0, y0, x1, y1 = bounds(teeth)
                self.assertAlmostEqual(y0, -291)
                self.assertAlmostEqual(y1, 0)
                self.assertAlmostEqual(x0 if sign < 0 else x1, 5 * sign)
                self.assertAlmostEqual(bounds([bar])[0 if sign > 0 else 2], -6 * sign)

    def test_rack_faces_only_left_or_right(self):
        with self.assertRaises(ValueError):
            o.rack(3, 10, 5, facing="up")


if __name__ == "__main__":
    unittest.main()
