"""Checks a 540 x 960 PNG of the game at the start of the first level: opaque, several colours, a blue sky
at the top, green ground at the left, the pale pink road at the bottom and the runner's blue shirt in the
middle; the road across the bottom of the picture is even, with no line across it (such as the kerb seen
through a step where the road starts). Usage: check_shot.py <png> <label>; exits non-zero with the reason."""
import struct, sys, zlib
label = sys.argv[2]
data = open(sys.argv[1], "rb").read()
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit(f"{label}: not a PNG file")
pos, chunks = 8, {}
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    chunks.setdefault(kind, []).append(data[pos + 8:pos + 8 + length])
    pos += 12 + length
width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][0][:10])
if (width, height) != (540, 960):
    sys.exit(f"{label}: {width} x {height}, expected 540 x 960")
if (depth, colour) not in ((8, 6), (8, 2)):
    sys.exit(f"{label}: bit depth {depth}, colour type {colour}")
channels = 4 if colour == 6 else 3
raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
stride = width * channels
rows, previous = [], bytearray(stride)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - channels] if i >= channels else 0
        b, c = previous[i], previous[i - channels] if i >= channels else 0
        if kind == 1: line[i] = (line[i] + a) & 255
        elif kind == 2: line[i] = (line[i] + b) & 255
        elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(bytes(line))
    previous = line
def pixel(x, y):  # y from the top
    return tuple(rows[y][x * channels:x * channels + channels])
samples = {name: pixel(x, y) for name, (x, y) in
           {"sky": (10, 10), "road": (270, 780), "runner": (270, 560), "grass": (10, 400)}.items()}
if channels == 4 and any(p[3] != 255 for p in samples.values()):
    sys.exit(f"{label}: not opaque: {samples}")
if len({p[:3] for p in samples.values()}) < 4:
    sys.exit(f"{label}: too few colours: {samples}")
sky, road, runner, grass = samples["sky"], samples["road"], samples["runner"], samples["grass"]
if not sky[2] > sky[0]:
    sys.exit(f"{label}: the sky is not blue at the top: {sky}")
if not (grass[1] > grass[0] and grass[1] > grass[2]):
    sys.exit(f"{label}: no green ground at the left: {grass}")
if not (road[0] > 180 and road[0] > road[1]):
    sys.exit(f"{label}: no pink road at the bottom: {road}")
if not (runner[2] > 150 and runner[2] > runner[0] + 60):
    sys.exit(f"{label}: no runner in the middle: {runner}")
# The road fills the whole width below y = 700 at the start. Along a column at each side (clear of the
# tutorial's hand, which sweeps over x = 58 .. 525, and of its text), neighbouring rows may differ only by
# shading (at most 24, summed over red, green and blue), not by a line of another colour (the kerb's
# shows as about 130).
for x in (6, 534):
    for y in range(701, height):
        above, here = pixel(x, y - 1)[:3], pixel(x, y)[:3]
        if sum(abs(a - b) for a, b in zip(above, here)) > 24:
            sys.exit(f"{label}: a line across the road at y = {y} (x = {x}): {above} above, {here} on it")
