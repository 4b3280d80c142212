#!/usr/bin/env python3
"""The game's level set, written into assets/ (templates/levels/LevelN.json and data/levels/LevelN.json),
and the stress level kept out of the list (data/levels/stress/Stress.json with its template).

Run it after changing a design: `python3 scripts/levels/levels.py`. It also writes the level list, the
level manager's `_levels` in assets/scenes/Game.json: Level1 to Level40 in order. How hard each level is
for a person is measured by difficulty.py beside it (difficulty.md, difficulty.png).

Levels 1 to 8 teach one thing each: 1 steering with cones only; 2 adds topping machines; 3 the evolve
gate; 4 the choice between an evolve gate and a sell gate; 5 spikes; 6 wheel saws; 7 the swinging
guillotine; 8 everything together. Levels 9 to 40 are made of patterns in four stretches of eight (see
`designed` below). Every level can be completed by steering onto the cones and around the
hazards; none of them rewards running straight ahead: in levels 1 to 4 no cone lies in the middle of the
road, in 4 the last sell gate stands in the middle, and from 5 on an obstacle does (from 9 on a spike in
the middle near the start).

Distances `s` run along the whole track from the first road's start (the runner starts at 3); `lat` is the
offset to the right, the road reaching 3.5 either side. See track.py.
"""

import math
import os
import random

from track import ASSETS, LevelBuilder

MACHINES = {
    "Cream": "templates/track/CreamMachine.json",
    "Chocolate": "templates/track/ChocolateMachine.json",
    "Particle": "templates/track/ParticleMachine.json",
}
EVOLVE_GATE = "templates/track/EvolveGate.json"
SELL_GATE = "templates/track/SellGate.json"
SPIKES = "templates/track/Spikes.json"
WHEELSAW = "templates/track/Wheelsaw.json"
GUILLOTINE = "templates/track/Guillotine.json"
SCORE_PLATFORM = "templates/end/ScorePlatform.json"

# Half a road: a gate scaled to half its width, centred on one side.
HALF = [0.5, 1.0, 1.0]
SIDE = 1.85


def machine(level, kind, s):
    level.add("Track", MACHINES[kind], kind + "Machine", s)


def gate_pair(level, s, sell_side):
    """An evolve gate and a sell gate side by side; `sell_side` -1 puts the sell gate on the left."""
    level.add("Track", EVOLVE_GATE, "EvolveGate", s, -SIDE * sell_side, scale=HALF)
    level.add("Track", SELL_GATE, "SellGate", s, SIDE * sell_side, scale=HALF)


def spikes(level, s, lat):
    level.add("Track", SPIKES, "Spikes", s, lat)


def saw(level, s, lat):
    level.add("Track", WHEELSAW, "Wheelsaw", s, lat)


def guillotine(level, s):
    level.add("Track", GUILLOTINE, "Guillotine", s)


def finish(level):
    """The score platform where the last road ends."""
    if os.path.exists(os.path.join(ASSETS, SCORE_PLATFORM)):
        level.add("End", SCORE_PLATFORM, "ScorePlatform", level.length)
    else:
        level.add("End", "templates/levels/props/FinishLine.json", "Finish", level.length - 1.0)


def dress(level, seed):
    """Trees and the score platform; the star thresholds of level number `seed` from STARS."""
    level.stars = level.stars or STARS.get(seed)
    level.trees(seed=seed)
    finish(level)
    return level.write()


def level1():
    lvl = LevelBuilder("Level1", [[(0, 0), (0, 40)],
                                  [(0, 40), (0, 70), (3, 110), (0, 150), (0, 170)],
                                  [(0, 170), (0, 230)]],
                       sky_top=(0.42, 0.66, 0.96, 1), sky_bottom=(0.95, 0.86, 0.95, 1), fog=(0.95, 0.86, 0.95, 1))
    lvl.cone_line(12, 27, -2.2)
    lvl.cone_line(36, 51, 2.2)
    for i, s in enumerate(range(60, 100, 10)):
        lvl.cone_line(s, s + 5, 2.1 if i % 2 else -2.1)
    lvl.cone_line(108, 126, -2.6, -1.4, step=3.0)
    lvl.cone_line(132, 150, 1.4, 2.6, step=3.0)
    lvl.cone_line(158, 180, -2.2)
    lvl.cone_line(158, 180, 2.2)
    lvl.cone_line(188, 206, -1.6, step=3.0)
    lvl.cone_line(188, 206, 2.4, step=3.0)
    return dress(lvl, 1)


def level2():
    lvl = LevelBuilder("Level2", [[(0, 0), (0, 50)],
                                  [(0, 50), (0, 80), (-4, 130), (0, 180), (0, 200)],
                                  [(0, 200), (0, 250)]],
                       sky_top=(0.55, 0.5, 0.92, 1), sky_bottom=(0.99, 0.82, 0.78, 1), fog=(0.99, 0.84, 0.8, 1))
    lvl.cone_line(12, 30, -2.0)
    lvl.cone_line(34, 46, 2.0)
    machine(lvl, "Cream", 58)
    lvl.cone_line(66, 84, 1.8, step=3.0)
    lvl.cone_line(90, 108, -2.4)
    machine(lvl, "Chocolate", 118)
    for i, s in enumerate(range(128, 168, 8)):
        lvl.cone_line(s, s + 4, -2.2 if i % 2 else 2.2)
    machine(lvl, "Cream", 176)
    lvl.cone_line(184, 204, -1.5, -2.6, step=2.5)
    lvl.cone_line(208, 224, 2.0)
    return dress(lvl, 2)


def level3():
    lvl = LevelBuilder("Level3", [[(0, 0), (0, 60)],
                                  [(0, 60), (0, 90), (5, 140), (0, 190), (0, 210)],
                                  [(0, 210), (0, 270)]],
                       sky_top=(0.36, 0.72, 0.9, 1), sky_bottom=(0.93, 0.95, 0.84, 1), fog=(0.92, 0.94, 0.85, 1))
    lvl.cone_line(12, 32, 2.1)
    lvl.cone(38, -2.0, "Evolve1")
    lvl.cone_line(42, 56, -2.0)
    machine(lvl, "Cream", 66)
    lvl.cone_line(74, 92, -2.4, -1.4, step=3.0)
    lvl.cone_line(96, 110, 2.3)
    lvl.add("Track", EVOLVE_GATE, "EvolveGate", 120)
    lvl.cone(130, 1.8, "Evolve1")
    lvl.cone_line(134, 150, 1.8)
    machine(lvl, "Particle", 160)
    lvl.cone_line(168, 186, -2.2)
    lvl.cone(190, 2.4, "Evolve2")
    machine(lvl, "Chocolate", 200)
    lvl.add("Track", EVOLVE_GATE, "EvolveGate", 212)
    lvl.cone_line(222, 244, 2.0, step=3.0)
    return dress(lvl, 3)


def level4():
    lvl = LevelBuilder("Level4", [[(0, 0), (0, 50)],
                                  [(0, 50), (0, 80), (4, 130), (-2, 180), (0, 210), (0, 230)],
                                  [(0, 230), (0, 280)]],
                       sky_top=(0.86, 0.52, 0.7, 1), sky_bottom=(0.99, 0.88, 0.72, 1), fog=(0.99, 0.88, 0.74, 1))
    lvl.cone_line(12, 30, -2.2)
    lvl.cone_line(34, 48, 2.2)
    machine(lvl, "Cream", 58)
    lvl.cone_line(66, 80, 2.4)
    gate_pair(lvl, 92, sell_side=1)
    lvl.cone_line(102, 120, -2.2, -1.5, step=3.0)
    machine(lvl, "Chocolate", 130)
    lvl.cone_line(138, 156, 1.8)
    gate_pair(lvl, 168, sell_side=-1)
    lvl.cone_line(176, 196, 2.2)
    machine(lvl, "Particle", 206)
    lvl.cone_line(212, 226, -2.0)
    # The last sell gate takes the middle and the right; the evolve gate beside it is narrow.
    lvl.add("Track", EVOLVE_GATE, "EvolveGate", 238, -2.6, scale=[0.25, 1.0, 1.0])
    lvl.add("Track", SELL_GATE, "SellGate", 238, 0.9, scale=[0.7, 1.0, 1.0])
    lvl.cone_line(246, 262, -2.4)
    return dress(lvl, 4)


def level5():
    lvl = LevelBuilder("Level5", [[(0, 0), (0, 50)],
                                  [(0, 50), (0, 80), (-4, 130), (2, 180), (0, 210), (0, 230)],
                                  [(0, 230), (0, 285)]],
                       sky_top=(0.3, 0.56, 0.86, 1), sky_bottom=(0.86, 0.92, 0.98, 1), fog=(0.86, 0.92, 0.98, 1))
    lvl.cone_line(12, 28, 2.2)
    lvl.cone_line(12, 28, -2.2)
    spikes(lvl, 36, 0.0)
    lvl.cone_line(44, 60, -2.3)
    spikes(lvl, 68, -1.8)
    lvl.cone_line(72, 88, 2.2)
    machine(lvl, "Cream", 96)
    spikes(lvl, 106, 1.8)
    lvl.cone_line(110, 126, -2.0)
    spikes(lvl, 136, -1.8)
    spikes(lvl, 150, 1.8)
    lvl.cone_line(140, 146, 2.2)
    lvl.cone_line(154, 160, -2.2)
    lvl.add("Track", EVOLVE_GATE, "EvolveGate", 172)
    lvl.cone_line(180, 198, 2.4)
    spikes(lvl, 206, 0.0)
    machine(lvl, "Chocolate", 216)
    lvl.cone_line(224, 240, -2.2)
    spikes(lvl, 250, 1.8)
    lvl.cone_line(254, 268, -2.4)
    return dress(lvl, 5)


def level6():
    lvl = LevelBuilder("Level6", [[(0, 0), (0, 60)],
                                  [(0, 60), (0, 90), (5, 140), (-2, 190), (0, 220), (0, 240)],
                                  [(0, 240), (0, 295)]],
                       sky_top=(0.98, 0.6, 0.48, 1), sky_bottom=(0.99, 0.9, 0.7, 1), fog=(0.99, 0.9, 0.72, 1))
    lvl.cone_line(12, 28, -2.0)
    saw(lvl, 36, 0.0)
    lvl.cone_line(40, 56, 2.3)
    saw(lvl, 64, 1.2)
    saw(lvl, 64, 2.8)
    # The cones lead over to the side the next wall of saws leaves open, well before it.
    lvl.cone_line(68, 84, -2.0, 2.2, step=2.0)
    machine(lvl, "Cream", 92)
    saw(lvl, 102, -3.0)
    saw(lvl, 102, -1.4)
    saw(lvl, 102, 0.2)
    lvl.cone_line(106, 122, 2.6)
    spikes(lvl, 132, 1.8)
    lvl.cone_line(136, 152, -2.2)
    lvl.add("Track", EVOLVE_GATE, "EvolveGate", 162)
    saw(lvl, 172, 0.0)
    saw(lvl, 172, 1.6)
    lvl.cone_line(176, 194, -2.4)
    machine(lvl, "Particle", 202)
    # Open on the side the runner comes from (the cones before it).
    saw(lvl, 214, 0.0)
    saw(lvl, 214, 2.0)
    lvl.cone_line(218, 236, -2.4)
    spikes(lvl, 246, 0.0)
    lvl.cone_line(250, 268, -2.3)
    return dress(lvl, 6)


def level7():
    lvl = LevelBuilder("Level7", [[(0, 0), (0, 60)],
                                  [(0, 60), (0, 90), (-4, 140), (3, 200), (0, 230), (0, 250)],
                                  [(0, 250), (0, 305)]],
                       sky_top=(0.28, 0.42, 0.78, 1), sky_bottom=(0.94, 0.76, 0.86, 1), fog=(0.93, 0.78, 0.86, 1))
    lvl.cone_line(12, 30, 2.2)
    guillotine(lvl, 40)
    lvl.cone_line(48, 64, -2.2)
    machine(lvl, "Cream", 72)
    lvl.cone_line(80, 96, 2.0)
    guillotine(lvl, 106)
    spikes(lvl, 116, -1.8)
    lvl.cone_line(120, 136, 2.2)
    gate_pair(lvl, 146, sell_side=1)
    lvl.cone_line(154, 170, -2.2)
    guillotine(lvl, 180)
    machine(lvl, "Chocolate", 190)
    lvl.cone_line(196, 214, 2.4)
    saw(lvl, 222, 0.0)
    lvl.cone_line(226, 242, -2.2)
    guillotine(lvl, 252)
    lvl.cone_line(260, 280, 2.0)
    return dress(lvl, 7)


def level8():
    lvl = LevelBuilder("Level8", [[(0, 0), (0, 60)],
                                  [(0, 60), (0, 90), (5, 140), (-3, 200), (2, 250), (0, 280), (0, 300)],
                                  [(0, 300), (0, 340)]],
                       sky_top=(0.5, 0.35, 0.8, 1), sky_bottom=(0.99, 0.8, 0.66, 1), fog=(0.98, 0.8, 0.7, 1))
    lvl.cone_line(12, 30, -2.2)
    lvl.cone_line(12, 30, 2.2)
    spikes(lvl, 38, 0.0)
    lvl.cone(44, 2.2, "Evolve1")
    lvl.cone_line(46, 60, 2.2)
    machine(lvl, "Cream", 68)
    saw(lvl, 78, -2.6)
    saw(lvl, 78, -1.0)
    lvl.cone_line(82, 98, 1.9)
    guillotine(lvl, 108)
    gate_pair(lvl, 118, sell_side=1)
    lvl.cone_line(126, 142, -2.3)
    machine(lvl, "Chocolate", 150)
    spikes(lvl, 160, 1.8)
    lvl.cone_line(164, 180, -2.0)
    saw(lvl, 188, 0.0)
    saw(lvl, 188, -1.6)
    lvl.cone_line(192, 208, 2.4)
    lvl.add("Track", EVOLVE_GATE, "EvolveGate", 216)
    guillotine(lvl, 226)
    lvl.cone(232, -2.2, "Evolve2")
    lvl.cone_line(236, 252, -2.2)
    machine(lvl, "Particle", 260)
    spikes(lvl, 270, -1.8)
    saw(lvl, 270, 0.9)
    lvl.cone_line(274, 290, 2.6)
    gate_pair(lvl, 300, sell_side=-1)
    lvl.cone_line(306, 324, 2.2)
    return dress(lvl, 8)


# --- Levels 9 to 40: designs made of patterns, each level a difficulty on a saw-tooth curve ---------------
#
# From level 9 on a level is a rhythm of patterns along its roads: runs of cones in lane patterns, machines
# and gates, and hazards: a wall of spikes or saws across the road with a gap to pass through, a slalom of
# such walls whose gaps change side, a swinging guillotine. A level's difficulty d (0 easy .. 1 hard) sets
# the gaps' width, the room between patterns, the slaloms' pace and the bends. Each stretch of eight
# levels starts with the pattern it brings taught alone on an easy level, then combines it with the
# earlier ones.
#
# On top of that a level's place on the curve is set by its share of fast slaloms (walls 10 apart, gaps
# far out to alternate sides, where a lifted finger or an overshoot on the way across kills) and by
# sharper bends the more of them it holds: each level holds as many of their walls as an estimated cost
# per wall says bring the middling player's completion to the level's target (TARGET_TOOTH below, a
# saw-tooth in which no two hard levels follow each other). The first fast slalom (level 11) is two walls
# of spikes, the hazard stretch one teaches; saws join them from level 17. Measured with the player model
# (difficulty.md), a wall costs the middling player far less than FAST_WALL_LOSS, and narrow gaps hardly
# tell it from a skilled one (both pass a gap of 1.9 with a steady finger): the measured curve stays
# above the target.

# The road reaches 3.5 either side; the runner's centre too, its body 0.4 beyond.
ROAD_HALF = 3.5
BODY = 0.4
# The narrowest gap in a wall, world units: the careful autopilot keeps its centre 0.85 from each side
# (the runner's reach and a margin for its steering), so a gap of 1.9 leaves it a lane or two.
MIN_GAP = 1.9
# A spike plate's trigger width across the road, and a saw blade's as it turns (its 2 x 2 square's
# diagonal), world units.
PIECE = {"spikes": 2.0, "saws": 2.83}
SKIES = [
    ((0.42, 0.66, 0.96, 1), (0.95, 0.86, 0.95, 1)), ((0.55, 0.5, 0.92, 1), (0.99, 0.82, 0.78, 1)),
    ((0.36, 0.72, 0.9, 1), (0.93, 0.95, 0.84, 1)), ((0.86, 0.52, 0.7, 1), (0.99, 0.88, 0.72, 1)),
    ((0.3, 0.56, 0.86, 1), (0.86, 0.92, 0.98, 1)), ((0.98, 0.6, 0.48, 1), (0.99, 0.9, 0.7, 1)),
    ((0.28, 0.42, 0.78, 1), (0.94, 0.76, 0.86, 1)), ((0.5, 0.35, 0.8, 1), (0.99, 0.8, 0.66, 1)),
]


def wall(level, s, gap, width, kind):
    """Hazard pieces across the whole road but a gap `width` wide centred at offset `gap`."""
    place, piece = (spikes if kind == "spikes" else saw), PIECE[kind]
    edge = gap - width / 2
    while edge > -ROAD_HALF - BODY:
        place(level, s, round(edge - piece / 2, 3))
        edge -= piece
    edge = gap + width / 2
    while edge < ROAD_HALF + BODY:
        place(level, s, round(edge + piece / 2, 3))
        edge += piece


class Rhythm:
    """A level written pattern by pattern from the start of the road; `d` is its difficulty."""

    def __init__(self, number, d, length, seed, sharp=0.0):
        """`sharp` (0 .. 1) makes the bends sharper than the difficulty alone would."""
        self.d = d
        self.rng = random.Random(seed)
        bend = 2.0 + 3.0 * max(d, sharp)
        mid = [(0, 60), (0, 90)]
        z = 90
        side = self.rng.choice((-1, 1))
        # Bends every 50 to 70 units, the last one at least 30 before the straight end.
        while True:
            z += 50 + self.rng.randrange(0, 20)
            if z > length - 90:
                break
            mid.append((round(side * bend * self.rng.uniform(0.6, 1.0), 1), z))
            side = -side
        mid += [(0, length - 60), (0, length - 40)]
        top, bottom = SKIES[number % len(SKIES)]
        self.level = LevelBuilder(f"Level{number}", [[(0, 0), (0, 60)], mid, [(0, length - 40), (0, length)]],
                                  sky_top=top, sky_bottom=bottom, fog=bottom)
        self.s = 12.0
        self.end = self.level.length - 16.0
        self.lane = 0.0

    def room(self, easy, hard):
        return easy + (hard - easy) * self.d

    def fits(self, length):
        return self.s + length < self.end

    def cones(self, length, lat1=None, step=2.5):
        lat1 = self.lane if lat1 is None else lat1
        self.level.cone_line(self.s, self.s + length, self.lane, lat1, step=step)
        self.lane = lat1
        self.s += length + 4.0

    def gap_wall(self, kind, gap=None):
        """A wall with one gap, cones leading into it. The harder the level, the narrower the gap, the more
        often it lies on the other side of the road from the runner's lane and the steeper the cones
        lead across to it (lead: the track distance over which they cross)."""
        width = max(self.room(3.4, 2.1), MIN_GAP)
        if gap is None:
            gap = self.rng.choice((1.2, 2.0))
            # Across the road from the lane (a crossing) in a share d of the walls, on the lane's side else.
            same = 1 if self.lane >= 0 else -1
            gap *= -same if self.rng.random() < min(self.d, 1.0) else same
        lead = max(self.room(14, 6), 7.0)
        self.level.cone_line(self.s, self.s + lead, self.lane, gap, step=2.5)
        wall(self.level, self.s + lead + 4, gap, width, kind)
        self.level.cone_line(self.s + lead + 8, self.s + lead + 14, gap, step=3.0)
        self.lane = gap
        self.s += lead + 18 + self.room(8, 2)

    def slalom(self, kind, walls, pace=None):
        """Walls whose gaps change side: the harder (`pace`, the level's difficulty unless given), the
        closer the walls, the narrower the gaps and the further out to the sides they lie (the runner
        crosses more road between two walls). At pace 1, walls 10 apart with gaps of 2.3 at 2.0 either
        side, a person's every lifted finger or overshoot on the way across counts."""
        pace = self.d if pace is None else pace
        width = 3.6 + (2.3 - 3.6) * pace
        spacing = 16 + (10 - 16) * pace
        side = self.rng.choice((-1, 1))
        gap_at = 1.4 + (2.0 - 1.4) * pace
        for i in range(walls):
            gap = side * gap_at
            wall(self.level, self.s + spacing * (i + 1), gap, width, kind)
            # Cones on the way through the gap: what the row loses to the walls it gains back there.
            self.level.cone_line(self.s + spacing * (i + 1) - 6, self.s + spacing * (i + 1) - 2, gap, step=2.0)
            self.level.cone_line(self.s + spacing * (i + 1) + 2, self.s + spacing * (i + 1) + 4, gap, step=2.0)
            side = -side
        self.lane = -side * gap_at
        self.s += spacing * (walls + 1) + 4

    def blade(self):
        # Room before and after: the runner may go either side as the blade swings.
        self.level.cone_line(self.s, self.s + 8, self.lane, 0.0, step=2.5)
        guillotine(self.level, self.s + 20)
        self.lane = self.rng.choice((-2.0, 2.0))
        self.level.cone_line(self.s + 28, self.s + 38, self.lane, step=2.5)
        self.s += 44

    def middle_spike(self):
        """A spike in the middle: a runner going straight ahead meets it."""
        # On the side the runner is already on, so that no late change of side crosses the spike.
        self.lane = 2.2 if self.lane > 0 else -2.2
        self.level.cone_line(self.s, self.s + 10, self.lane, step=2.5)
        spikes(self.level, self.s + 6, 0.0)
        self.s += 16

    def machine(self):
        machine(self.level, self.rng.choice(("Cream", "Chocolate", "Particle")), self.s + 4)
        self.s += 12

    def gates(self):
        gate_pair(self.level, self.s + 4, sell_side=self.rng.choice((-1, 1)))
        self.s += 12

    def evolve(self):
        self.level.add("Track", EVOLVE_GATE, "EvolveGate", self.s + 4)
        self.s += 12

    def done(self, seed, stars):
        self.level.stars = stars
        return dress(self.level, seed)


# Each stretch of eight levels brings one pattern: taught alone on its first (easy) level, then mixed in.
STRETCHES = [
    ("spike walls", ["spikes"]),
    ("saw walls", ["spikes", "saws"]),
    ("slaloms", ["spikes", "saws", "slalom"]),
    ("guillotines", ["spikes", "saws", "slalom", "blade"]),
]
# The saw-tooth over one stretch of eight: added to the stretch's climbing base.
TOOTH = [-0.35, 0.0, 0.25, -0.1, 0.3, -0.05, 0.35, -0.2]


def difficulty(number):
    """Level 9 .. 40: a base climbing from 0.2 to 0.6 with the stretch's saw-tooth on it, kept in 0..0.75:
    the gaps' width, the slaloms' pace, the room between patterns and the bends (beyond 0.75 the slaloms
    stop telling a skilled player from a middling one: both fail them alike)."""
    base = 0.2 + 0.4 * (number - 9) / 31
    return min(max(base + TOOTH[(number - 9) % 8], 0.0), 0.75)


# What sets a level's place on the curve: the share of runs a middling player (the player model at skill
# 0.5) should complete, a trend falling from 97 % at level 9 to 65 % at level 40 with a saw-tooth on it
# per stretch of eight (the first level of a stretch, which teaches its pattern, is an easy one; the
# third, fifth and seventh are hard ones, each followed by an easier one).
TARGET_TOOTH = [0.03, -0.03, -0.11, 0.0, -0.11, 0.02, -0.12, 0.03]
# What a wall of a fast slalom (pace 1) was estimated to cost a middling player: the share of runs lost
# per wall (from an early measure, half of the runs lost over about ten of them, on levels whose every
# pattern was at difficulty 1; the final report shows far less), and what the rest of a level costs (the
# walls, slaloms and blades between: about 4 % of runs).
FAST_WALL_LOSS = 0.07
REST = 0.96


def target(number):
    trend = 0.97 - 0.32 * (number - 9) / 31
    return min(trend + TARGET_TOOTH[(number - 9) % 8], 0.99)


def fast_walls(number):
    """The walls of fast slaloms a level holds in all: what brings the middling player's completion from
    the rest of the level's down to the level's target."""
    walls = math.log(REST / target(number)) / FAST_WALL_LOSS if target(number) < REST else 0.0
    return max(round(walls), 0)


def designed(number):
    d = difficulty(number)
    stretch = (number - 9) // 8
    name, kinds = STRETCHES[stretch]
    first = (number - 9) % 8 == 0
    rng = random.Random(number * 7919)
    fast = fast_walls(number)
    # Longer where the fast slaloms need the room, 400 units (about 42 s) at most.
    length = min(300 + rng.randrange(0, 60) + 8 * max(fast - 4, 0), 400)
    # A fast slalom on a bend is what a middling player meets hardest (the walls stand turned with the
    # road): the more of them, the sharper the level's bends.
    r = Rhythm(number, d, length, number * 104729, sharp=min(0.25 * fast, 1.0))
    r.cones(14, r.rng.choice((-2.2, 2.2)))
    r.middle_spike()
    # Fast slaloms are walls of the hazards the stretches so far have taught.
    walls = [kind for kind in kinds if kind in ("spikes", "saws")]
    kinds = [kinds[-1]] if first else kinds
    extras = ["machine", "gates", "evolve"]
    k = 0
    while r.fits(50):
        kind = kinds[k % len(kinds)] if k % 2 == 0 or len(kinds) == 1 else r.rng.choice(kinds)
        part = min(fast, 4) if fast != 5 else 3
        if k > 0 and (k % 2 == 1 or fast >= 3) and fast > 0 and r.fits(10 * (part + 1) + 40):
            # Every other pattern a fast slalom (every one while three walls or more are left) while the
            # level's share of their walls lasts.
            r.slalom(r.rng.choice(walls), part, pace=1.0)
            fast -= part
        elif kind in ("spikes", "saws"):
            r.gap_wall(kind)
        elif kind == "slalom":
            r.slalom(r.rng.choice(("spikes", "saws")), 3 if d < 0.5 else 4)
        elif kind == "blade" and r.fits(60):
            r.blade()
        if r.fits(30):
            extra = extras[k % len(extras)]
            if extra != "gates" or number % 2 == 0:
                getattr(r, extra)()
        if r.fits(30):
            r.cones(r.room(18, 10), r.rng.choice((-2.2, -1.0, 1.0, 2.2)))
        k += 1
    return r.done(number, STARS[number])


LEVEL_COUNT = 40
# The star thresholds of every level, shares of its cones for the second and the third star: the median
# share the player model brings at skill 0.5, and the share a third of its runs reach or beat, at least
# 0.05 above (scripts/levels/difficulty.md, 20 seeds), so that about a third of a middling player's runs
# earn three stars.
STARS = {
    1: (0.95, 1.00),
    2: (0.85, 0.90),
    3: (0.75, 0.80),
    4: (0.42, 0.48),
    5: (0.32, 0.41),
    6: (0.37, 0.42),
    7: (0.30, 0.35),
    8: (0.31, 0.36),
    9: (0.43, 0.48),
    10: (0.32, 0.37),
    11: (0.31, 0.36),
    12: (0.57, 0.62),
    13: (0.39, 0.44),
    14: (0.40, 0.45),
    15: (0.15, 0.20),
    16: (0.64, 0.69),
    17: (0.45, 0.50),
    18: (0.32, 0.37),
    19: (0.24, 0.29),
    20: (0.24, 0.29),
    21: (0.21, 0.26),
    22: (0.35, 0.40),
    23: (0.18, 0.23),
    24: (0.41, 0.46),
    25: (0.08, 0.13),
    26: (0.21, 0.26),
    27: (0.07, 0.12),
    28: (0.14, 0.19),
    29: (0.00, 0.05),
    30: (0.20, 0.25),
    31: (0.00, 0.05),
    32: (0.05, 0.10),
    33: (0.25, 0.30),
    34: (0.13, 0.18),
    35: (0.17, 0.22),
    36: (0.16, 0.21),
    37: (0.16, 0.21),
    38: (0.16, 0.21),
    39: (0.08, 0.13),
    40: (0.06, 0.11),
}


def stress():
    """Out of the level list: 2,000 cones in the middle of one long straight road, one every 1.8 units, so
    the row's front picks them up as fast as the physics steps come; then road enough for a steady run of
    the whole row. Played with --level-file to measure the engine with a row of 2,000 nodes."""
    lvl = LevelBuilder("Stress", [[(0, 0), (0, 1400)]],
                       sky_top=(0.42, 0.66, 0.96, 1), sky_bottom=(0.95, 0.86, 0.95, 1), fog=(0.95, 0.86, 0.95, 1))
    for i in range(2000):
        lvl.add("Collectables", "templates/track/CornetCollectable.json", "Cone", 0, at=(0.0, 10 + 1.8 * i))
    # The row reaches 3,600 units ahead of the runner and its front sets off the platform's trigger: the
    # platform stands beyond the front's reach for the first 100 seconds.
    lvl.add("End", SCORE_PLATFORM, "ScorePlatform", 0, at=(0.0, 5200.0))
    return lvl.write(template_dir="templates/levels/stress", data_dir="data/levels/stress")


def write_list():
    """The level manager's list in the game scene: every level, in play order."""
    path = os.path.join(ASSETS, "scenes", "Game.json")
    text = open(path).read()
    start = text.index('"_levels": [')
    end = text.index("]", start)
    names = ", ".join(f'"data/levels/Level{n}.json"' for n in range(1, LEVEL_COUNT + 1))
    with open(path, "w") as out:
        out.write(text[:start] + '"_levels": [' + names + text[end:])


if __name__ == "__main__":
    makers = [level1, level2, level3, level4, level5, level6, level7, level8]
    makers += [lambda n=n: designed(n) for n in range(9, LEVEL_COUNT + 1)]
    for make in makers + [stress]:
        level = make()
        print(f"{level.name}: {level.length:.1f} units, {level.counts}")
    write_list()
