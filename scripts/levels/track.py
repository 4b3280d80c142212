"""Road geometry and the writer of level files, for the level designs in levels.py.

A level is a list of roads, each a list of (x, z) control points on the ground (y = 0) that the game joins
with a uniform Catmull-Rom spline (the ends continue the first and last chord, as platform/spline/Spline
does). Track objects are placed by road distance and sideways offset: `s` is the distance in world units
along all the roads one after the other from the first road's start, `lat` the offset to the right of the
direction of travel (world units; the road is 7 wide, so -3.5 .. 3.5 is on it). Each object is turned to
face along the road at its place.

LevelBuilder collects a level and writes two files: the level template (assets/templates/levels/NAME.json)
and its level data asset (assets/data/levels/NAME.json).
"""

import bisect
import json
import math
import os

ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))

ROAD_WIDTH = 7.0
KERB_WIDTH = 8.2
ROAD_COLOR = [0.78, 0.7, 0.76, 1.0]
KERB_COLOR = [0.86, 0.36, 0.55, 1.0]
# Heights above the ground's top, world units: the road surface at 0 (its spline's height), the kerb
# ribbon below it, the start pad between the two.
KERB_HEIGHT = -0.03
START_PAD_HEIGHT = -0.02
# The start pad's length behind the first road's start, and how far it reaches under the road, world units.
START_PAD_BEHIND = 30.0
START_PAD_OVERLAP = 0.5
START_PAD_LENGTH = START_PAD_BEHIND + START_PAD_OVERLAP


def _bezier_segments(points):
    """The cubic Bezier segments of a uniform Catmull-Rom curve through `points` (3-tuples)."""
    n = len(points)

    def at(i):
        if i < 0:
            return tuple(2 * a - b for a, b in zip(points[0], points[1]))
        if i >= n:
            return tuple(2 * a - b for a, b in zip(points[n - 1], points[n - 2]))
        return points[i]

    segments = []
    for i in range(n - 1):
        m1 = [(a - b) * 0.5 for a, b in zip(at(i + 1), at(i - 1))]
        m2 = [(a - b) * 0.5 for a, b in zip(at(i + 2), at(i))]
        p0, p3 = points[i], points[i + 1]
        p1 = tuple(p + m / 3.0 for p, m in zip(p0, m1))
        p2 = tuple(p - m / 3.0 for p, m in zip(p3, m2))
        segments.append((p0, p1, p2, p3))
    return segments


def _bezier_point(b, t):
    u = 1.0 - t
    return tuple(u * u * u * b[0][k] + 3 * u * u * t * b[1][k] + 3 * u * t * t * b[2][k] + t * t * t * b[3][k]
                 for k in range(3))


class Road:
    """One road's spline, sampled by arc length (400 samples per segment: placement to about 1 mm)."""

    SAMPLES = 400

    def __init__(self, points):
        self.points = [(float(x), 0.0, float(z)) for x, z in points]
        self._dist = [0.0]
        self._pos = [self.points[0]]
        for seg in _bezier_segments(self.points):
            for k in range(1, self.SAMPLES + 1):
                p = _bezier_point(seg, k / self.SAMPLES)
                q = self._pos[-1]
                self._dist.append(self._dist[-1] + math.dist(p, q))
                self._pos.append(p)
        self.length = self._dist[-1]

    def position(self, d):
        d = min(max(d, 0.0), self.length)
        i = min(max(bisect.bisect_right(self._dist, d) - 1, 0), len(self._dist) - 2)
        span = self._dist[i + 1] - self._dist[i]
        f = (d - self._dist[i]) / span if span > 0 else 0.0
        a, b = self._pos[i], self._pos[i + 1]
        return tuple(a[k] + (b[k] - a[k]) * f for k in range(3))

    def tangent(self, d):
        a = self.position(max(d - 0.05, 0.0))
        b = self.position(min(d + 0.05, self.length))
        length = math.dist(a, b) or 1.0
        return tuple((b[k] - a[k]) / length for k in range(3))


def _round(values, digits=3):
    return [round(v, digits) + 0.0 for v in values]


class LevelBuilder:
    """A level being written: its roads, the scenery and the track objects placed along the roads."""

    def __init__(self, name, roads, sky_top, sky_bottom, fog, ground=(0.5, 0.74, 0.54, 1.0),
                 evolve_table="data/track/EvolveGateSO.json", item_table="data/levels/ItemTable.json"):
        for a, b in zip(roads, roads[1:]):
            if tuple(a[-1]) != tuple(b[0]):
                raise ValueError(f"{name}: a road must start where the one before it ends ({a[-1]} / {b[0]})")
        self.name = name
        self.roads = [Road(points) for points in roads]
        self.sky = (list(sky_top), list(sky_bottom))
        self.fog = list(fog)
        self.ground = list(ground)
        self.evolve_table = evolve_table
        self.item_table = item_table
        self.groups = {}  # group name -> list of child objects, in the order placed
        self.counts = {}
        # The level's star thresholds (second and third star, shares of its cones), or None to keep what
        # its data asset has.
        self.stars = None

    # --- Places along the roads ------------------------------------------------------------------------

    @property
    def length(self):
        return sum(r.length for r in self.roads)

    def locate(self, s):
        """(road, distance along it) of track distance s."""
        for road in self.roads:
            if s <= road.length or road is self.roads[-1]:
                return road, min(s, road.length)
            s -= road.length
        raise AssertionError

    def place(self, s, lat=0.0):
        """World position and heading (degrees about y) at track distance s, `lat` to the right."""
        road, d = self.locate(s)
        p = road.position(d)
        t = road.tangent(d)
        right = (t[2], 0.0, -t[0])
        pos = (p[0] + right[0] * lat, 0.0, p[2] + right[2] * lat)
        return pos, math.degrees(math.atan2(t[0], t[2]))

    # --- Objects ---------------------------------------------------------------------------------------

    def add(self, group, template, prefix, s, lat=0.0, y=0.0, scale=None, yaw=0.0, extra=None, at=None):
        """One nested template at (s, lat), facing along the road (plus `yaw` degrees); `at`, a world
        (x, z), places it there instead, facing +z."""
        pos, heading = self.place(s, lat) if at is None else ((at[0], 0.0, at[1]), 0.0)
        self.counts[prefix] = self.counts.get(prefix, 0) + 1
        transform = {"position": _round([pos[0], y, pos[2]]), "rotation": _round([0.0, heading + yaw, 0.0])}
        if scale is not None:
            transform["scale"] = _round(scale)
        obj = {"template": template, "name": f"{prefix}{self.counts[prefix]:02d}", "transform": transform}
        if extra:
            obj.update(extra)
        self.groups.setdefault(group, []).append(obj)
        return obj

    def cone(self, s, lat, kind="Cornet"):
        template = {"Cornet": "templates/track/CornetCollectable.json",
                    "Evolve1": "templates/track/Evolve1Collectable.json",
                    "Evolve2": "templates/track/Evolve2Collectable.json"}[kind]
        return self.add("Collectables", template, "Cone", s, lat)

    def cone_line(self, s0, s1, lat0, lat1=None, step=2.5, kind="Cornet"):
        """Cones every `step` from s0 to s1 (both included), the offset moving evenly from lat0 to lat1."""
        lat1 = lat0 if lat1 is None else lat1
        count = max(int(round((s1 - s0) / step)), 0) + 1
        for i in range(count):
            f = i / (count - 1) if count > 1 else 0.0
            self.cone(s0 + (s1 - s0) * f, lat0 + (lat1 - lat0) * f, kind)

    def cone_wave(self, s0, s1, amplitude, period, step=2.5, centre=0.0, phase=0.0):
        """Cones on a sine wave across the road."""
        count = int(round((s1 - s0) / step)) + 1
        for i in range(count):
            s = s0 + i * step
            self.cone(s, centre + amplitude * math.sin(2 * math.pi * (s - s0) / period + phase))

    def prop(self, template, s, lat, scale=1.0, yaw=0.0):
        return self.add("Props", template, os.path.splitext(os.path.basename(template))[0], s, lat,
                        scale=[scale, scale, scale], yaw=yaw)

    def trees(self, every=18.0, side=9.0, start=6.0, seed=1):
        """Trees on both sides of the whole track, alternating, sizes varying."""
        s, i = start, seed
        while s < self.length - 4:
            for sign in (-1, 1):
                wobble = ((i * 37) % 7) / 3.0
                self.prop("templates/levels/props/Tree.json", s + sign * 4.0, sign * (side + wobble),
                          scale=1.0 + ((i * 13) % 5) / 10.0)
                i += 1
            s += every

    # --- Output ----------------------------------------------------------------------------------------

    def _road_object(self, index, road):
        name = f"Road{index + 1}"
        path = f"Roads/{name}/Path"

        def surface(part, width, color, extra):
            return {"name": part, "components": [
                {"type": "MeshRenderer", "fields": {"color": color}},
                {"type": "RoadSurface", "fields": {"_spline": path, "width": width, "uvLength": 6.0, **extra}}]}

        return {"name": name, "components": [{"type": "RoadGenerator"}], "children": [
            {"name": "Path", "components": [
                {"type": "Spline", "fields": {"points": [_round(p) for p in road.points]}}]},
            surface("Surface", ROAD_WIDTH, ROAD_COLOR, {}),
            surface("Kerb", KERB_WIDTH, KERB_COLOR, {"height": KERB_HEIGHT})]}

    def template(self):
        xs = [p[0] for r in self.roads for p in r.points]
        zs = [p[2] for r in self.roads for p in r.points]
        # The ground: a plane (10 x 10 units at scale 1) under the whole track and well beyond its sides.
        cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
        sx, sz = (max(xs) - min(xs) + 120) / 10, (max(zs) - min(zs) + 160) / 10
        start, heading = self.place(0.0)
        # The start pad: road-coloured ground behind the first road's start, which the camera sees at the
        # start of the level. It lies between the kerb and the surface in height and runs START_PAD_OVERLAP
        # under the surface's start, so a view just past the surface's near edge meets the pad; abutting it
        # there instead would leave a step through which the kerb shows as a line across the road.
        back = START_PAD_LENGTH / 2 - START_PAD_OVERLAP
        rad = math.radians(heading)
        pad = (start[0] - math.sin(rad) * back, START_PAD_HEIGHT, start[2] - math.cos(rad) * back)
        children = [
            {"name": "Ground", "transform": {"position": _round([cx, -0.08, cz]), "scale": _round([sx, 1.0, sz])},
             "components": [{"type": "MeshRenderer", "fields": {"shape": "Plane", "color": self.ground}}]},
            {"name": "StartPad",
             "transform": {"position": _round(pad), "rotation": _round([0.0, heading, 0.0]),
                           "scale": _round([KERB_WIDTH / 10, 1.0, START_PAD_LENGTH / 10])},
             "components": [{"type": "MeshRenderer", "fields": {"shape": "Plane", "color": ROAD_COLOR}}]},
            {"name": "Roads", "children": [self._road_object(i, r) for i, r in enumerate(self.roads)]},
        ]
        for group in ("Collectables", "Track", "Props", "End"):
            if group in self.groups:
                children.append({"name": group, "children": self.groups[group]})
        return {"name": self.name,
                "components": [{"type": "Level", "fields": {
                    "_roadsParent": "Roads",
                    "_skybox": {"top": self.sky[0], "bottom": self.sky[1]},
                    "_fogColor": self.fog}}],
                "children": children}

    def data(self, template_dir="templates/levels"):
        return {"type": "LevelSO", "fields": {
            "levelTemplate": f"{template_dir}/{self.name}.json",
            "collectableSO": "data/track/collectables/Cornet.json",
            "evolveGateSO": self.evolve_table,
            "levelDataSO": self.item_table}}

    def write(self, template_dir="templates/levels", data_dir="data/levels"):
        data = self.data(template_dir)
        if self.stars is not None:
            data["fields"]["starThresholds"] = list(self.stars)
        # Fields set by hand on a level's data asset (its star thresholds) are kept.
        kept = os.path.join(ASSETS, data_dir, self.name + ".json")
        if os.path.exists(kept):
            for field, value in json.load(open(kept)).get("fields", {}).items():
                data["fields"].setdefault(field, value)
        for folder, content in ((template_dir, self.template()), (data_dir, data)):
            path = os.path.join(ASSETS, folder, self.name + ".json")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as out:
                json.dump(content, out, indent=1)
                out.write("\n")
        return self
