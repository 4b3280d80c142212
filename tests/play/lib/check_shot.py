"""Checks a 540 x 960 PNG of the game at the start of the first level: opaque, several colours, the first level's
sky at the top (on its way from the horizon colour, which is its fog colour, to the blue overhead), green ground at the left, the pale pink road at the bottom (right of the runner, clear of
the shadow he casts to his left) and the runner's blue shirt in the
middle; the road across the lower part of the picture is even, with no line across it (such as the kerb seen
through a step where the road starts). Usage: check_shot.py <png> <label>; exits non-zero with the reason."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
from png_read import read_png
label = sys.argv[2]
try:
    width, height, channels, rows = read_png(sys.argv[1])
except ValueError as error:
    sys.exit(f"{label}: {error}")
if (width, height) != (540, 960):
    sys.exit(f"{label}: {width} x {height}, expected 540 x 960")
def pixel(x, y):  # y from the top
    return tuple(rows[y][x * channels:x * channels + channels])
samples = {name: pixel(x, y) for name, (x, y) in
           {"sky": (10, 10), "road": (400, 780), "runner": (270, 730), "grass": (10, 400)}.items()}
if channels == 4 and any(p[3] != 255 for p in samples.values()):
    sys.exit(f"{label}: not opaque: {samples}")
if len({p[:3] for p in samples.values()}) < 4:
    sys.exit(f"{label}: too few colours: {samples}")
sky, road, runner, grass = samples["sky"], samples["road"], samples["runner"], samples["grass"]
horizon, overhead = (242, 219, 242), (107, 168, 245)
if min(max(abs(c - (h + (o - h) * t / 20)) for c, h, o in zip(sky[:3], horizon, overhead))
       for t in range(21)) > 12:
    sys.exit(f"{label}: the sky at the top is not between the horizon's colour and the blue above: {sky}")
if not (grass[1] > grass[0] and grass[1] > grass[2]):
    sys.exit(f"{label}: no green ground at the left: {grass}")
if not (road[0] > 180 and road[0] > road[1]):
    sys.exit(f"{label}: no pink road at the bottom: {road}")
if not (runner[2] > 150 and runner[2] > runner[0] + 60):
    sys.exit(f"{label}: no runner in the middle: {runner}")
# The road fills the width between x = 40 and x = 500 from y = 780 down to the tutorial, whose hand and
# label keep below y = 880. Along a column at each side, neighbouring rows may differ only by shading (at
# most 24, summed over red, green and blue), not by a line of another colour (the kerb's shows as about
# 130), such as the road's start seen through a step.
for x in (40, 500):
    for y in range(781, 880):
        above, here = pixel(x, y - 1)[:3], pixel(x, y)[:3]
        if sum(abs(a - b) for a, b in zip(above, here)) > 24:
            sys.exit(f"{label}: a line across the road at y = {y} (x = {x}): {above} above, {here} on it")
