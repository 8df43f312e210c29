"""The level-map writer: a level module's calls become a Tiled map
(docs/art-format.md, "Level maps (Tiled)" and "The level generator").

    def build(m):                       # m: LevelMap, made by make_levels.py
        art = m.art_layer()
        art.frame("mainFrame", -1480, -240, 3240, 800)
        art.land("land1", -1480, 380, LAND1)
        art.symbol("box1", "c4/Crate", 260, 192.5)
        data = m.data_layer()
        data.polygons("box1", [o.crate()])       # in box1's frame, where box1 stands
        data.point("bridgeEnd", 1065, 192)       # level coordinates
        m.expect(m.points("land1") == 49)

Objects are numbered in layer order, then in the order they were added, so a
map's ids change only where objects are added or taken away before them.
"""

import importlib.util
import inspect
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART_TOOLS = os.path.join(os.path.dirname(HERE), "art")
sys.path.insert(0, ART_TOOLS)

import artkit  # noqa: E402

TILE = 32


class LevelError(Exception):
    """A level module asked for something the map cannot hold, or a stated count failed
    (then `line` is the module's line that stated it)."""

    def __init__(self, text, line=None):
        super().__init__(text)
        self.line = line


def art_module(name):
    """The art generator's module tools/art/<name>.py (e.g. "c4/level01"), so that an
    outline its picture is drawn along has that one source."""
    path = os.path.join(ART_TOOLS, name + ".py")
    found = importlib.util.spec_from_file_location("art_" + name.replace("/", "_"), path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


class Check:
    """The answer of comparing a count: true or false, with what was found."""

    def __init__(self, ok, text):
        self.ok = ok
        self.text = text

    def __bool__(self):
        return self.ok


class Count(int):
    """A number of points or pieces that knows what it counts, so that a failed
    `m.expect(count == n)` can say what it found."""

    def __new__(cls, value, subject, what):
        self = super().__new__(cls, value)
        self.subject = subject
        self.what = what
        return self

    def __eq__(self, other):
        return Check(int(self) == other, "%s has %d %s, not %s" % (self.subject, int(self), self.what, other))

    __hash__ = int.__hash__


def _called(name, group):
    return name if not group else "%s (group %d)" % (name, group)


def _object(name, x, y, rotation=0, width=0, height=0):
    return {"id": 0, "name": name, "type": "", "x": artkit.num(x), "y": artkit.num(y), "width": artkit.num(width),
            "height": artkit.num(height), "rotation": artkit.num(rotation), "visible": True}


def _points(points):
    return [{"x": artkit.num(x), "y": artkit.num(y)} for x, y in points]


class _Layer:
    def __init__(self, level, lid, name):
        self.level = level
        self.id = lid
        self.name = name
        self.objects = []

    def to_json(self):
        out = {"id": self.id, "name": self.name, "type": "objectgroup", "draworder": "index", "opacity": 1,
               "visible": True, "x": 0, "y": 0}
        if isinstance(self, DataLayer):
            out["properties"] = [{"name": "data", "type": "bool", "value": True}]
        out["objects"] = self.objects
        return out


class ArtLayer(_Layer):
    """An object layer: every object becomes a child of the level clip, in this order."""

    def symbol(self, name, symbol, x, y, rotation=0):
        """An instance of `symbol` ("package/Symbol") named `name` ("" for none)."""
        o = _object(name, x, y, rotation)
        o["point"] = True
        o["properties"] = [{"name": "symbol", "type": "string", "value": symbol}]
        self._add(o, x, y, rotation)

    def frame(self, name, x, y, w, h):
        """The level frame: a rectangle that draws nothing; it also sizes the map."""
        self.level.size = (w, h)
        self._add(_object(name, x, y, width=w, height=h), x, y, 0)

    def backdrop(self, frame, package="c4"):
        """The two backgrounds at the frame's top and bottom left corners, then the
        frame "mainFrame" itself: what every level's art begins with."""
        x, y, w, h = frame
        self.symbol("background1", package + "/Background1", x, y)
        self.symbol("background2", package + "/Background2", x, y + h)
        self.frame("mainFrame", x, y, w, h)

    def land(self, name, x, y, outline, chapter=1):
        """A land polygon (its picture and its edge loop) and the caps along its walkable
        tops, which are derived from the outline here and never written by hand."""
        objects, _ = artkit.tiled_land_objects(0, name, x, y, outline, chapter)
        self._add(objects[0], x, y, 0)
        self.objects += objects[1:]
        self.level.record(name, 0, "loop", [outline])

    def _add(self, o, x, y, rotation):
        if o["name"]:
            self.level.place(o["name"], x, y, rotation)
        self.objects.append(o)


class DataLayer(_Layer):
    """The level data: outlines read by name, no children. An outline named like a
    child placed before it is written in that child's frame (at its origin, turned
    with it) and given here relative to the child's origin; any other outline is in
    level coordinates."""

    def loop(self, name, points, group=0):
        """One closed loop (an edge loop)."""
        self._outline(name, group, "loop", [points])

    def polygons(self, name, pieces, group=0):
        """A piece list: one convex polygon per fixture."""
        self._outline(name, group, "polygons", pieces)

    def points(self, name, points, group=0):
        """One open list of points."""
        self._outline(name, group, "points", [points])

    def point(self, name, x, y):
        """One named point in level coordinates."""
        if self.level.placement(name):
            raise LevelError("the point %s is named like a child, so it would be read in that child's frame" % name)
        self.points(name, [(x, y)])

    def fall_zone(self, name, pieces):
        """A fall zone: a piece list in level coordinates."""
        if self.level.placement(name):
            raise LevelError("the fall zone %s is named like a child, so it would be read in that child's frame" % name)
        self.polygons(name, pieces)

    def _outline(self, name, group, kind, pieces):
        self.level.record(name, group, kind, pieces)
        for piece in pieces:
            self.objects.append(self._piece(name, group, kind, piece))

    def _piece(self, name, group, kind, piece):
        at = self.level.placement(name)
        if not at:
            self.level.in_level_space.add(name)
        # A level-coordinate piece stands at its first point, as Tiled places a polygon drawn by hand.
        x, y, rotation = at if at else (piece[0][0], piece[0][1], 0)
        local = [(px - x, py - y) for px, py in piece] if not at else piece
        o = _object(name, x, y, rotation)
        if kind == "points" and len(piece) == 1:
            o["point"] = True
            if local != [(0, 0)]:
                raise LevelError("the one-point outline %s lies at its child's origin, (0, 0)" % name)
        elif kind == "points":
            o["polyline"] = _points(local)
        else:
            o["polygon"] = _points(local)
        props = []
        if kind == "polygons":
            props.append({"name": "outline", "type": "string", "value": "polygons"})
        if group:
            props.append({"name": "group", "type": "int", "value": group})
        if props:
            o["properties"] = props
        return o


class LevelMap:
    """One map, assets/levels/<name>.tmj, whose symbols without a package are `package`'s."""

    def __init__(self, name, package):
        self.name = name
        self.package = package
        self.layers = []
        self.size = None
        self.placed = {}
        self.in_level_space = set()
        self.outlines = {}

    def art_layer(self, name="art"):
        return self._layer(ArtLayer, name)

    def data_layer(self, name="level data"):
        return self._layer(DataLayer, name)

    def _layer(self, cls, name):
        layer = cls(self, len(self.layers) + 1, name)
        self.layers.append(layer)
        return layer

    def place(self, name, x, y, rotation):
        # The loader takes a child's frame from the first object of that name.
        self.placed.setdefault(name, (x, y, rotation))

    def placement(self, name):
        return self.placed.get(name)

    def record(self, name, group, kind, pieces):
        key = (name, group)
        if key in self.outlines and (kind != "polygons" or self.outlines[key][0] != kind):
            raise LevelError("the outline %s is written twice" % _called(name, group))
        old = self.outlines.get(key, (kind, []))[1]
        self.outlines[key] = (kind, old + [list(p) for p in pieces])

    def _outline(self, name, group):
        if (name, group) not in self.outlines:
            raise LevelError("no outline %s" % _called(name, group))
        return self.outlines[(name, group)][1]

    def points(self, name, group=0):
        """The number of points of an outline (of all its pieces together)."""
        return Count(sum(len(p) for p in self._outline(name, group)), _called(name, group), "points")

    def pieces(self, name, group=0):
        """The number of pieces of an outline."""
        return Count(len(self._outline(name, group)), _called(name, group), "pieces")

    def expect(self, check):
        """Stops the generator when a count the level states does not hold."""
        if check:
            return
        caller = inspect.stack()[1]
        text = check.text if isinstance(check, Check) else "%s does not hold" % (caller.code_context or ["?"])[0].strip()
        raise LevelError(text, caller.lineno)

    def to_json(self):
        if not self.size:
            raise LevelError("%s has no frame" % self.name)
        # The loader reads an outline named like a child in that child's frame, wherever the child comes.
        early = sorted(self.in_level_space & set(self.placed))
        if early:
            raise LevelError("the outline %s was written before its child: place the child first" % early[0])
        next_id = 1
        for layer in self.layers:
            for o in layer.objects:
                o["id"] = next_id
                next_id += 1
        w, h = self.size
        return {"compressionlevel": -1, "height": math.ceil(h / TILE), "width": math.ceil(w / TILE),
                "infinite": False, "nextlayerid": len(self.layers) + 1, "nextobjectid": next_id,
                "orientation": "orthogonal", "renderorder": "right-down", "tiledversion": "1.8.2",
                "tileheight": TILE, "tilewidth": TILE, "tilesets": [], "type": "map", "version": "1.8",
                "properties": [{"name": "package", "type": "string", "value": self.package}],
                "layers": [layer.to_json() for layer in self.layers]}

    def dumps(self):
        return json.dumps(self.to_json(), indent=1) + "\n"
