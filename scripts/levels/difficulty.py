#!/usr/bin/env python3
"""The level list's difficulty as a person meets it: every level of the list played headless by the player
model (--autoplay=human) over many seeds at several skills, in parallel processes.

Writes a markdown table (difficulty.md beside this script) with, per level: its cones, the completion
rate at each skill, the median cones brought and the share of its cones that a third of the runs at the
middle skill reach (a star threshold to set), and what ended the failed runs (the obstacle that killed the
runner, from the summary's "killed_by", or a row that reached the end empty); and a small PNG chart of
the completion curve (difficulty.png), drawn here without any plotting library.

    python3 scripts/levels/difficulty.py [--game build/app/gelatower] [--seeds 20] [--jobs 2]

About 15 CPU-minutes for the forty levels, three skills and 20 seeds (2,400 runs): some 8 minutes on two
idle cores, 10 minutes with six processes on a loaded machine.
"""

import argparse
import collections
import json
import math
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SKILLS = (0.25, 0.5, 0.75)
MIDDLE = 0.5
# A level is a hard one (a tooth of the curve) when its completion at the middle skill lies this far
# below the running trend there: the mean completion of the levels within TREND_REACH of it, itself
# left out.
HARD = 0.08
TREND_REACH = 4
# The skill every level should be completed at in this share of runs at least, and the share.
SKILLED, SKILLED_SHARE = 0.75, 0.8


def level_list(assets):
    scene = json.load(open(os.path.join(assets, "scenes", "Game.json")))
    for obj in scene["objects"]:
        for component in obj.get("components", []):
            if component["type"] == "LevelManager":
                return component["fields"]["_levels"]
    sys.exit("difficulty: no LevelManager in scenes/Game.json")


def cone_count(assets, level_asset):
    data = json.load(open(os.path.join(assets, level_asset)))
    template = json.load(open(os.path.join(assets, data["fields"]["levelTemplate"])))
    groups = {child["name"]: child for child in template.get("children", [])}
    return len(groups.get("Collectables", {}).get("children", []))


def play(game, assets, level_asset, skill, seed, work):
    """One run of one level: (completed, nodes, cause) where cause says what ended a failed run."""
    tag = f"{os.path.basename(level_asset)}.{skill}.{seed}"
    summary = os.path.join(work, tag + ".json")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
    command = [game, "--headless", "--mute", "--autoplay=human", "--skill", str(skill), "--seed", str(seed),
               "--levels", "1", "--level-file", os.path.join(assets, level_asset), "--assets", assets,
               "--summary", summary, "--data-dir", os.path.join(work, tag)]
    done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if done.returncode != 0 or not os.path.exists(summary):
        sys.exit(f"difficulty: {' '.join(command)} exited with status {done.returncode}")
    levels = json.load(open(summary))["levels"]
    if len(levels) != 1:
        sys.exit(f"difficulty: {tag}: expected one level result, got {levels}")
    entry = levels[0]
    completed = entry["result"] == "completed"
    cause = None
    if not completed:
        cause = entry.get("killed_by", "").split("/")[0] or "row emptied"
    return completed, entry["nodes"], cause


# --- A PNG of the curve: one RGB image, lines drawn by hand -----------------------------------------------

def write_png(path, width, height, pixels):
    rows = b"".join(b"\x00" + bytes(pixels[y * width * 3:(y + 1) * width * 3]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


def chart(path, rates):
    """Completion per level, one line per skill: x the level, y 0 to 100 %; grid lines every 20 %, a
    darker one at the share every level should reach at the high skill; a tick every fifth level."""
    width, height, margin = 640, 320, 24
    pixels = bytearray([255] * (width * height * 3))

    def put(x, y, colour):
        if 0 <= x < width and 0 <= y < height:
            pixels[(y * width + x) * 3:(y * width + x) * 3 + 3] = bytes(colour)

    def line(x0, y0, x1, y1, colour, thick=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dx in range(-(thick // 2), thick - thick // 2):
                for dy in range(-(thick // 2), thick - thick // 2):
                    put(x + dx, y + dy, colour)

    count = len(next(iter(rates.values())))
    plot_w, plot_h = width - 2 * margin, height - 2 * margin

    def at(i, rate):
        x = margin + round(plot_w * i / max(count - 1, 1))
        return x, margin + round(plot_h * (1.0 - rate))

    for k in range(6):
        y = margin + round(plot_h * k / 5)
        line(margin, y, width - margin, y, (225, 225, 225))
    y_hard = at(0, SKILLED_SHARE)[1]
    line(margin, y_hard, width - margin, y_hard, (170, 170, 170))
    for i in range(count):
        x = at(i, 0.0)[0]
        line(x, height - margin, x, height - margin + (6 if (i + 1) % 5 == 0 else 3), (90, 90, 90))
    line(margin, height - margin, width - margin, height - margin, (90, 90, 90))
    line(margin, margin, margin, height - margin, (90, 90, 90))
    colours = {0.25: (214, 60, 60), 0.5: (60, 110, 214), 0.75: (40, 160, 80)}
    for skill, values in sorted(rates.items()):
        colour = colours.get(skill, (0, 0, 0))
        points = [at(i, v) for i, v in enumerate(values)]
        for a, b in zip(points, points[1:]):
            line(a[0], a[1], b[0], b[1], colour, thick=2)
        for x, y in points:
            for dx in range(-2, 3):
                for dy in range(-2, 3):
                    put(x + dx, y + dy, colour)
    write_png(path, width, height, pixels)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "app", "gelatower"))
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--levels", help="only these level numbers of the list, such as 1-8 or 3,5")
    parser.add_argument("--skills", help="only these skills, such as 0.5,0.75 (default: %s)" %
                        ",".join(str(s) for s in SKILLS))
    parser.add_argument("--out", default=os.path.join(HERE, "difficulty.md"))
    parser.add_argument("--chart", default=os.path.join(HERE, "difficulty.png"))
    args = parser.parse_args()

    assets = os.path.abspath(args.assets)
    levels = level_list(assets)
    numbers = list(range(1, len(levels) + 1))
    if args.levels:
        numbers = []
        for part in args.levels.split(","):
            a, _, b = part.partition("-")
            numbers += list(range(int(a), int(b or a) + 1))
    skills = tuple(float(s) for s in args.skills.split(",")) if args.skills else SKILLS
    if MIDDLE not in skills:
        sys.exit(f"difficulty: the skills must include {MIDDLE}")
    runs = [(n, skill, seed) for n in numbers for skill in skills for seed in range(1, args.seeds + 1)]
    with tempfile.TemporaryDirectory(prefix="difficulty.") as work:
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = list(pool.map(lambda r: play(args.game, assets, levels[r[0] - 1], r[1], r[2], work), runs))
    by = collections.defaultdict(list)
    for (n, skill, _), result in zip(runs, results):
        by[(n, skill)].append(result)

    rates = {s: [] for s in skills}
    for n in numbers:
        for s in skills:
            rates[s].append(sum(1 for c, _, _ in by[(n, s)] if c) / len(by[(n, s)]))
    middle = rates[MIDDLE]
    trend = []
    for i in range(len(numbers)):
        near = [middle[j] for j in range(max(i - TREND_REACH, 0), min(i + TREND_REACH + 1, len(numbers)))
                if j != i]
        trend.append(statistics.mean(near) if near else middle[i])
    hard = [middle[i] < trend[i] - HARD for i in range(len(numbers))]

    lines = [
        "# Level difficulty",
        "",
        f"Each level of the list played by the player model (`--autoplay=human`) over {args.seeds} seeds at "
        f"each skill; written by `scripts/levels/difficulty.py`. Completion is the share of runs that "
        f"completed the level; *trend* is the mean completion at skill {MIDDLE} of the {TREND_REACH} "
        f"levels either side, and a level more than {round(HARD * 100)} points below it is marked hard. "
        f"Cones are counted in the row at the level's end (median over the runs at skill {MIDDLE}); "
        f"*stars* are the thresholds to set (shares of the level's cones for the second and the third "
        f"star: that median, at least 0.05 below the third, and the share a third of the runs at skill "
        f"{MIDDLE} bring or beat), and *3 stars* the share of the runs at skill {MIDDLE} that earn three "
        f"stars with them; *ended by* counts what ended the failed runs at every skill (the obstacle that killed the "
        f"runner, or a row emptied before the end).",
        "",
        "| level | cones | " + " | ".join(f"skill {s}" for s in skills) +
        " | trend | median cones | stars | 3 stars | ended by |",
        "|---:|---:|" + "---:|" * len(skills) + "---:|---:|---:|---:|---|",
    ]
    stars = {}
    for i, n in enumerate(numbers):
        cones = cone_count(assets, levels[n - 1])
        row = [str(n), str(cones)]
        for s in skills:
            mark = " (hard)" if s == MIDDLE and hard[i] else ""
            row.append(f"{round(rates[s][i] * 100)} %{mark}")
        row.append(f"{round(trend[i] * 100)} %")
        brought = [nodes for _, nodes, _ in by[(n, MIDDLE)]]
        row.append(str(round(statistics.median(brought))))
        # The third star at the cones brought that the share of completed runs closest to a third reach
        # (as a share of the level's cones, rounded down so that they do; the higher count on a tie), the
        # second at the median share, at least 0.05 below the third.
        completed = [nodes for c, nodes, _ in by[(n, MIDDLE)] if c and nodes > 0]
        best = max(sorted(set(completed)) or [cones],
                   key=lambda c: (-abs(sum(1 for v in completed if v >= c) / len(brought) - 1 / 3), c))
        third = max(math.floor(100 * best / max(cones, 1) + 1e-6) / 100, 0.01)
        second = max(min(round(statistics.median(brought) / max(cones, 1), 2), round(third - 0.05, 2)), 0.0)
        stars[n] = (second, third)
        row.append(f"{second:.2f}, {third:.2f}")
        three = sum(1 for c, nodes, _ in by[(n, MIDDLE)] if c and nodes / max(cones, 1) + 1e-6 >= third)
        row.append(f"{round(100 * three / len(brought))} %")
        causes = collections.Counter(cause for s in skills for _, _, cause in by[(n, s)] if cause)
        row.append(", ".join(f"{name} {count}" for name, count in causes.most_common(4)) or "-")
        lines.append("| " + " | ".join(row) + " |")

    # What the curve should show, checked.
    def share(values):
        return f"{round(100 * min(values))} %" if values else "-"
    first = [middle[i] for i, n in enumerate(numbers) if n <= 3]
    pairs = [f"{numbers[i]}-{numbers[i + 1]}" for i in range(len(numbers) - 1) if hard[i] and hard[i + 1]
             and numbers[i + 1] == numbers[i] + 1]
    lines += ["", f"- Levels 1-3 at skill {MIDDLE}: at least {share(first)}.",
              f"- Every level at skill {MIDDLE}: at least {share(middle)}; the last five levels: "
              f"{round(100 * statistics.mean(middle[-5:]))} % on average.",
              f"- Hard levels: {', '.join(str(numbers[i]) for i in range(len(numbers)) if hard[i]) or 'none'}; "
              f"two in a row: {', '.join(pairs) or 'none'}."]
    if SKILLED in rates:
        low = [str(numbers[i]) for i in range(len(numbers)) if rates[SKILLED][i] < SKILLED_SHARE]
        lines.append(f"- Every level at skill {SKILLED}: at least {share(rates[SKILLED])}; below "
                     f"{round(SKILLED_SHARE * 100)} %: {', '.join(low) or 'none'}.")
    lines += ["", "Star thresholds to set, `{level: (second, third)}`:", "",
              "    " + ", ".join(f"{n}: {v}" for n, v in stars.items())]
    open(args.out, "w").write("\n".join(lines) + "\n")
    chart(args.chart, rates)
    print("\n".join(lines))


if __name__ == "__main__":
    main()
