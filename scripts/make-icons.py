#!/usr/bin/env python3
"""Draws the game's icon, a cone with its scoops and a cherry, with the game's own renderer and writes it
in the sizes of the hicolor theme to app/install/icons/gelatower-<size>.png (committed; the install puts
them in share/icons/hicolor/<size>x<size>/apps/gelatower.png, and the web page's manifest names the 192
and 512 pixel ones).

The executable renders scripts/icon/Icon.json, which nests the game's templates, headlessly at 1536 x 1536
in place of the first scene, on a pure green sky that nothing in the picture has. Each icon pixel is a box
of rendered pixels: its alpha is the share of them that is not sky and its colour their mean, so the edges
come out smooth and the background transparent.

Usage: scripts/make-icons.py [gelatower executable, default build/app/gelatower]"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

from png_read import read_png

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RENDER = 1536  # pixels; a multiple of every size below but 48, which is made from a box of 32
SIZES = (32, 48, 64, 128, 192, 256, 512)  # 192 and 512 are the web page's (its manifest)
SKY = (0, 255, 0)


def render(game, work):
    """The icon scene rendered at RENDER x RENDER, as rows of RGB bytes from the top."""
    assets = os.path.join(work, "assets")
    shutil.copytree(os.path.join(ROOT, "assets"), assets)
    scenes = os.path.join(assets, "scenes")
    for name in os.listdir(scenes):
        if name != "Boot.json":
            os.remove(os.path.join(scenes, name))
    shutil.copy(os.path.join(ROOT, "scripts", "icon", "Icon.json"), os.path.join(scenes, "Game.json"))
    shot = os.path.join(work, "icon.png")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
    # The boot scene brings the first scene in behind its loading transition: about a second of frames.
    subprocess.run([game, "--headless", "--frames", "150", "--size", f"{RENDER}x{RENDER}", "--screenshot", shot,
                    "--assets", assets, "--data-dir", os.path.join(work, "data")],
                   env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return read_rgb(shot)


def read_rgb(path):
    """The rows of the rendered RGBA picture, as RGB."""
    try:
        width, height, channels, rows = read_png(path)
    except ValueError as error:
        sys.exit(f"{path}: {error}")
    if (width, height, channels) != (RENDER, RENDER, 4):
        sys.exit(f"{path}: {width} x {height} with {channels} channels: not the picture asked for")
    return [bytes(row[j] for j in range(len(row)) if j % 4 != 3) for row in rows]


def coverage(rows):
    """Premultiplied (r, g, b, a) floats per pixel, a row at a time: a is 1 where the picture is, 0 on sky."""
    out = []
    for row in rows:
        line = []
        for x in range(0, len(row), 3):
            pixel = tuple(row[x:x + 3])
            line.append((0.0, 0.0, 0.0, 0.0) if pixel == SKY else (*(v / 255 for v in pixel), 1.0))
        out.append(line)
    return out


def shrink(image, factor):
    """Each factor x factor box of premultiplied pixels averaged into one."""
    size, area = len(image) // factor, factor * factor
    out = []
    for by in range(size):
        line = []
        for bx in range(size):
            r = g = b = a = 0.0
            for y in range(by * factor, by * factor + factor):
                for pr, pg, pb, pa in image[y][bx * factor:bx * factor + factor]:
                    r, g, b, a = r + pr, g + pg, b + pb, a + pa
            line.append((r / area, g / area, b / area, a / area))
        out.append(line)
    return out


def write_png(path, image):
    raw = bytearray()
    for line in image:
        raw.append(0)
        for r, g, b, a in line:
            colour = (r / a, g / a, b / a) if a > 0 else (0.0, 0.0, 0.0)
            raw += bytes(min(255, round(v * 255)) for v in (*colour, a))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    size = len(image)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    game = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "app", "gelatower"))
    with tempfile.TemporaryDirectory() as work:
        full = coverage(render(game, work))
    icons = {size: shrink(full, RENDER // size) for size in (512, 256, 192, 48)}
    for size in (128, 64, 32):
        icons[size] = shrink(icons[size * 2], 2)
    folder = os.path.join(ROOT, "app", "install", "icons")
    os.makedirs(folder, exist_ok=True)
    for size in SIZES:
        path = os.path.join(folder, f"gelatower-{size}.png")
        write_png(path, icons[size])
        print(path)


if __name__ == "__main__":
    main()
