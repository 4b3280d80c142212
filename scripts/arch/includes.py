#!/usr/bin/env python3
"""The shape of the code as its #include lines draw it, and the process-wide state a newcomer must know.

Usage: scripts/arch/includes.py [--root DIR] [--check]

Reads every #include "..." of the sources under platform/, framework/, game/ and app/ (conditional ones
too: the web and phone builds compile them) and prints, for each of platform/, framework/ and game/:
  - the folder-to-folder include graph (folder -> the folders it includes, with the number of lines);
  - the upward arrows: includes from a folder to one above it in the declared order (FOLDER_ORDER below);
  - the strongly connected folders: the groups of folders that reach each other through includes;
then the includes that go up between the layers (platform -> framework -> game -> app), and the counts of
`current()` globals, of function-static per-kind registries (a function-local static list of the file's
own class, the live instances of one component kind) and of the entries of the tests' reset
(tests/support/FreshState.cpp).

--check exits 1, naming each line, when an include goes up between the layers or inside platform/ (the
folder order is the engine's layering; framework/ and game/ keep the cycles their design names, so their
arrows are reported, not refused). tests/play/layers.sh runs it. --root reads another copy of the tree.
"""
import argparse
import os
import re
import sys

# The layers, bottom to top: each may include only itself and those below it.
LAYERS = ["platform", "framework", "game", "app"]

# The folders of each layer, bottom to top. A folder may include the folders below it. A folder that is not
# listed counts as the top of its layer, so a new one shows up as arrows until it is given its place.
FOLDER_ORDER = {
    "platform": [
        "core",        # objects, components, handles, scenes, the frame loop, frame tasks, log, time
        "json",        # the JSON value, parsing with limits, content errors
        "web",         # the browser's back-end (the web build's storage, canvas and frame loop)
        "storage",     # files replaced atomically, the data folder, preferences, resources
        "reflection",  # registered fields, field codecs, type registry, the data asset base
        "input",
        "render",      # render devices, meshes, shaders, textures, fonts
        "graphics",    # cameras, lights, mesh renderers, particles, the render system
        "physics",     # colliders, rigid bodies, contacts, layer settings
        "assets",      # asset database, templates, instantiation, scene loading, content checks
        "animator",
        "audio",
        "spline",
        "ui",          # canvases, rectangles, widgets, screen and safe area
        "device",      # device information, the Android bridge, haptics back-ends
        "animation",   # property animations and eases, an engine system
        "validation",  # the content validator: every scene, template, data asset and setting
        "app",         # the generic host: systems in order, the frame loop's pacing
    ],
    "framework": ["utility", "core", "data", "device", "localization", "scenes", "audio", "haptics",
                  "cameras", "ui"],
    # shared: what several game folders share (events, data assets, interfaces, kinds); flow is the roof.
    "game": ["utility", "data", "shared", "audio", "stack", "track", "cameras", "runner", "ui", "flow"],
}

# Upward includes inside platform/ that are known and still to be removed; --check lets these through (and
# says they are still there). The list only shrinks.
KNOWN_UPWARD = {
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl", ".mm")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def sources(root):
    """Every source file of the layers, as paths relative to `root`, sorted."""
    found = []
    for layer in LAYERS:
        for folder, dirs, files in os.walk(os.path.join(root, layer)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    found.append(os.path.relpath(os.path.join(folder, name), root))
    return found


def folder_of(path):
    """("platform", "core") for platform/core/Engine.h; ("app", "app") for a file directly in app/."""
    parts = path.split("/")
    return parts[0], parts[1] if len(parts) > 2 else parts[0]


def includes(root, path):
    """(line number, included path relative to `root`) for each #include "..." that names a layer's file."""
    found = []
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if target.split("/")[0] not in LAYERS:
                # Relative to the including file.
                target = os.path.normpath(os.path.join(os.path.dirname(path), target))
            if target.split("/")[0] in LAYERS:
                found.append((number, target))
    return found


def rank(layer, folder):
    order = FOLDER_ORDER.get(layer, [])
    return order.index(folder) if folder in order else len(order)


def strongly_connected(nodes, edges):
    """Tarjan's algorithm: the groups of two or more nodes that reach each other, largest first."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return sorted(groups, key=lambda g: (-len(g), g))


def fewest_upward(nodes, edges):
    """The fewest upward arrows any order of `nodes` allows (what the cycles force), by dynamic programming
    over the sets of folders placed at the bottom: a folder placed on top of set S adds the arrows from S
    up to it."""
    nodes = sorted(nodes)
    bit = {n: 1 << i for i, n in enumerate(nodes)}
    into = [sum(bit[s] for s in nodes if n in edges.get(s, ())) for n in nodes]
    best = [0] + [None] * ((1 << len(nodes)) - 1)
    for placed in range(1 << len(nodes)):
        cost = best[placed]
        if cost is None:
            continue
        for i in range(len(nodes)):
            if not placed >> i & 1:
                grown = placed | 1 << i
                total = cost + bin(into[i] & placed).count("1")
                if best[grown] is None or total < best[grown]:
                    best[grown] = total
    return best[-1]


def read(root, path):
    full = os.path.join(root, path)
    if not os.path.exists(full):
        return ""
    with open(full, encoding="utf-8", errors="replace") as text:
        return text.read()


def current_globals(root, files):
    """The classes that declare a static current(): a process-wide 'the one running' pointer."""
    pattern = re.compile(r"^\s*static\s+[\w:<>\s]+?[&*]\s*current\s*\(\s*\)", re.M)
    found = []
    for path in files:
        if path.endswith((".h", ".hpp")):
            for _ in pattern.finditer(read(root, path)):
                found.append(os.path.splitext(os.path.basename(path))[0])
    return sorted(found)


def per_kind_registries(root, files):
    """Function-local static lists of the live instances of the file's own class (Camera.cpp's cameras)."""
    found = []
    for path in files:
        if not path.endswith((".cpp", ".cc")):
            continue
        kind = os.path.splitext(os.path.basename(path))[0]
        pattern = re.compile(r"^\s+static\s+(?:std::vector<\s*%s\s*\*\s*>|EnabledList<\s*%s\s*>)\s+\w+\s*;"
                             % (kind, kind), re.M)
        if pattern.search(read(root, path)):
            found.append(path)
    return sorted(found)


def reset_entries(root):
    """The statements of resetProcessState() in tests/support/FreshState.cpp, and the classes they reset."""
    text = read(root, "tests/support/FreshState.cpp")
    match = re.search(r"void\s+resetProcessState\s*\(\s*\)\s*\{(.*?)\n\}", text, re.S)
    if not match:
        return [], []
    statements = [s.strip() for s in match.group(1).split(";") if s.strip() and not s.strip().startswith("using")]
    owners = []
    for statement in statements:
        name = re.match(r"([\w:]+?)::\w+\s*(?:[(=]|$)", statement.replace(" ", ""))
        owner = name.group(1).split("::")[-1] if name else statement
        if owner not in owners:
            owners.append(owner)
    return statements, owners


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."),
                        help="the tree to read (default: this one)")
    parser.add_argument("--check", action="store_true",
                        help="exit 1 when an include goes up between the layers or inside platform/")
    args = parser.parse_args()
    root = os.path.abspath(args.root)

    files = sources(root)
    graph = {}     # layer -> source folder -> target folder -> [(file, line)]
    crossing = []  # includes that go up between the layers
    for path in files:
        layer, folder = folder_of(path)
        for number, target in includes(root, path):
            target_layer, target_folder = folder_of(target)
            if LAYERS.index(target_layer) > LAYERS.index(layer):
                crossing.append(f"{path}:{number}: {layer} includes {target_layer} ({target})")
            elif target_layer == layer and target_folder != folder:
                graph.setdefault(layer, {}).setdefault(folder, {}).setdefault(target_folder, []).append(
                    f"{path}:{number}")

    refused = []
    for layer in ["platform", "framework", "game"]:
        edges = graph.get(layer, {})
        folders = sorted({folder_of(p)[1] for p in files if folder_of(p)[0] == layer},
                         key=lambda f: (rank(layer, f), f))
        print(f"{layer}/: {len(folders)} folders, bottom to top: {' '.join(folders)}")
        print("  includes (folder -> folders it includes, lines):")
        for source in folders:
            targets = edges.get(source, {})
            if targets:
                listed = ", ".join(f"{t} ({len(targets[t])})"
                                   for t in sorted(targets, key=lambda t: (rank(layer, t), t)))
                print(f"    {source} -> {listed}")
        upward = [(s, t) for s in folders for t in sorted(edges.get(s, {}), key=lambda t: (rank(layer, t), t))
                  if rank(layer, t) > rank(layer, s)]
        lines = sum(len(edges[s][t]) for s, t in upward)
        fewest = fewest_upward(folders, {s: set(t) for s, t in edges.items()})
        print(f"  upward arrows: {len(upward)} ({lines} include lines); the fewest any order allows: {fewest}")
        for s, t in upward:
            known = " (known, still to remove)" if (s, t) in KNOWN_UPWARD and layer == "platform" else ""
            print(f"    {s} -> {t}{known}: {', '.join(edges[s][t])}")
            if layer == "platform" and (s, t) not in KNOWN_UPWARD:
                refused += [f"{where}: platform/{s} includes platform/{t}, which is above it"
                            for where in edges[s][t]]
        groups = strongly_connected(folders, {s: set(t) for s, t in edges.items()})
        tangled = sum(len(g) for g in groups)
        print(f"  strongly connected: {tangled} of {len(folders)} folders, in {len(groups)} group(s)")
        for group in groups:
            print(f"    {' '.join(group)}")

    print(f"between the layers ({' -> '.join(LAYERS)}): {len(crossing)} upward include lines")
    for line in crossing:
        print(f"    {line}")

    globals_ = current_globals(root, files)
    registries = per_kind_registries(root, files)
    statements, owners = reset_entries(root)
    print("process-wide state:")
    print(f"  current() globals: {len(globals_)} ({', '.join(globals_)})")
    print(f"  function-static per-kind registries: {len(registries)} ({', '.join(registries)})")
    print(f"  tests' reset (tests/support/FreshState.cpp): {len(statements)} statements on {len(owners)} "
          f"classes ({', '.join(owners)})")

    if args.check:
        problems = crossing + refused
        for problem in problems:
            print(f"upward include: {problem}", file=sys.stderr)
        if problems:
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
