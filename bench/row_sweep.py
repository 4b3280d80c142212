#!/usr/bin/env python3
"""The row-length sweep: how a frame's cost grows with the row. For each row length it writes a level like
the stress level (data/levels/stress/Stress.json) into a copy of the assets: one long straight road, the
cones in the middle of it, then road enough for a steady run of the whole row before the score platform.
The autopilot plays each level headless; the run summary gives the median frame and the peak resident
memory. Printed per row: the level's result and row, frames, median frame (ms), cost per cone (µs, the
median frame over the cones), memory per cone (KiB, the peak over the smallest row's, over the cones
added), and both per-cone figures as ratios to the 1,000-cone row's from the same run.

The cones lie in clumps of CLUMP at one spot, one clump every CLUMP x 1.8 units (the row's spacing): the
row's front picks up a whole clump in one physics step and reaches the next clump in the next, so a row
of 10,000 is gathered in 20 seconds of play, not 200, and the steady run with the whole row (STEADY
seconds, 80 by default) is most of the level's frames and sets the median.

Usage: bench/row_sweep.py [--game build/app/gelatower] [--assets assets] [--rows 10,100,...]
Run it on a quiet machine, pinned to two cores: taskset -c 0,1 bench/row_sweep.py
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
STRESS = "templates/levels/stress/Stress.json"
SPACING = 1.8      # world units between neighbouring nodes of the row (StackSystem::NODE_Z_OFFSET)
FIRST_CONE = 10.0  # z of the first clump, as in the stress level
SPEED = 12.0       # the runner's speed, units per second (data/flow/CharacterSO.json)
STEPS = 50.0       # physics steps per second: a clump picked up in each


def level(template, count, clump, steady):
    """The stress template with `count` cones in clumps of `clump` and the platform placed so that the
    front reaches it after `steady` seconds of running with the whole row."""
    document = json.loads(json.dumps(template))
    groups = {child["name"]: child for child in document["children"]}
    cone = groups["Collectables"]["children"][0]
    cones = []
    for i in range(count):
        z = FIRST_CONE + SPACING * clump * (i // clump)
        cones.append(dict(cone, name=f"Cone{i + 1:05d}",
                          transform=dict(cone["transform"], position=[0.0, 0.0, round(z, 3)])))
    groups["Collectables"]["children"] = cones
    # The front stands about SPACING x row ahead of the runner; the runner covers SPEED units a second.
    gathered = SPEED * count / (clump * STEPS)
    run = gathered + SPEED * steady
    groups["End"]["children"][0]["transform"]["position"] = [0.0, 0.0, round(FIRST_CONE + SPACING * count + run, 3)]
    # The road runs on beyond where the runner stands when the front arrives (the runner loops on a road
    # shorter than his run).
    roads = groups["Roads"]["children"][0]
    path = next(child for child in roads["children"] if child["name"] == "Path")
    path["components"][0]["fields"]["points"] = [[0.0, 0.0, 0.0], [0.0, 0.0, round(run + 400.0, 3)]]
    document["name"] = f"Row{count}"
    return document


def play(game, assets, data, count, work):
    summary = os.path.join(work, f"row{count}.json")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
    with open(os.path.join(work, f"row{count}.log"), "w") as log:
        status = subprocess.call([game, "--headless", "--autoplay", "--levels", "1", "--mute",
                                  "--level-file", os.path.join(assets, data), "--assets", assets,
                                  "--data-dir", os.path.join(work, f"data{count}"), "--summary", summary],
                                 stdout=subprocess.DEVNULL, stderr=log, env=env)
    if status != 0:
        sys.exit(f"row_sweep: gelatower exited with status {status} on the row of {count} "
                 f"(log in {work}/row{count}.log)")
    return json.load(open(summary))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "app", "gelatower"))
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    parser.add_argument("--rows", default="10,100,500,1000,2000,5000,10000")
    parser.add_argument("--clump", type=int, default=10)
    parser.add_argument("--steady", type=float, default=80.0)
    parser.add_argument("--keep", action="store_true", help="keep the work folder (levels, logs, summaries)")
    args = parser.parse_args()
    rows = [int(n) for n in args.rows.split(",")]
    if 1000 not in rows:
        sys.exit("row_sweep: the rows must include 1000, the reference of the ratios")

    work = tempfile.mkdtemp(prefix="row_sweep.")
    try:
        assets = os.path.join(work, "assets")
        shutil.copytree(args.assets, assets)
        template = json.load(open(os.path.join(assets, STRESS)))
        data = json.load(open(os.path.join(assets, "data/levels/stress/Stress.json")))
        results = {}
        for count in rows:
            name = f"Row{count}"
            with open(os.path.join(assets, f"templates/levels/stress/{name}.json"), "w") as out:
                json.dump(level(template, count, args.clump, args.steady), out)
            data["fields"]["levelTemplate"] = f"templates/levels/stress/{name}.json"
            with open(os.path.join(assets, f"data/levels/stress/{name}.json"), "w") as out:
                json.dump(data, out)
            s = play(args.game, assets, f"data/levels/stress/{name}.json", count, work)
            results[count] = s
            print(f"  row of {count}: {s['levels'][0]['result']}, median frame {s['frame_ms']['median']} ms",
                  file=sys.stderr, flush=True)
    finally:
        if args.keep:
            print(f"row_sweep: work folder {work}", file=sys.stderr)
        else:
            shutil.rmtree(work)

    smallest = min(rows)
    base_rss = results[smallest]["peak_rss_mb"]

    def per_cone(count):
        s = results[count]
        cost = s["frame_ms"]["median"] * 1000.0 / count
        memory = (s["peak_rss_mb"] - base_rss) * 1024.0 / (count - smallest) if count > smallest else None
        return cost, memory

    ref_cost, ref_memory = per_cone(1000)
    print(f"{'cones':>6} {'result':>10} {'row':>6} {'frames':>7} {'median ms':>10} {'p99 ms':>8} "
          f"{'us/cone':>8} {'x1000':>6} {'RSS MiB':>8} {'KiB/cone':>9} {'x1000':>6}")
    for count in rows:
        s = results[count]
        cost, memory = per_cone(count)
        level_result = s["levels"][0]
        memory_text = f"{memory:9.2f} {memory / ref_memory:6.2f}" if memory is not None else f"{'-':>9} {'-':>6}"
        print(f"{count:6d} {level_result['result']:>10} {level_result['nodes']:6d} {s['frames']:7d} "
              f"{s['frame_ms']['median']:10.3f} {s['frame_ms']['p99']:8.3f} {cost:8.3f} {cost / ref_cost:6.2f} "
              f"{s['peak_rss_mb']:8.1f} {memory_text}")


if __name__ == "__main__":
    main()
