#!/usr/bin/env python3
"""Fails when a source file includes a folder its layer may not depend on.

    check_layering.py [ROOT]

Every target gets the repository root as include path, so a wrong include would otherwise
compile; this check makes the layering a build fact. It also keeps headers under an
engine `internal/` folder to the engine's own sources, and SDL and GL headers out of the
engine's public headers."""
import os
import re
import sys

ENGINE_CORE = {"engine/core", "engine/actions", "engine/input"}
ENGINE_PLATFORM = ENGINE_CORE | {"engine/platform"}
ENGINE = ENGINE_PLATFORM | {"engine/render", "engine/ui"}


def game(*folders):
    return ENGINE | {"game/" + f for f in folders}


# Which folders each folder may include, besides itself. A folder that is not listed may
# include nothing of engine/, game/ or app/.
ALLOWED = {
    "engine/core": ENGINE_CORE,
    "engine/actions": ENGINE_CORE,
    "engine/input": ENGINE_CORE,
    "engine/platform": ENGINE_PLATFORM,
    "engine/render": ENGINE,
    "engine/ui": ENGINE,
    "game/i18n": game(),
    "game/progress": game("i18n", "host"),
    "game/host": game("i18n"),
    "game/tangram": game("i18n", "progress", "host", "ui"),
    "game/blocktris": game("i18n", "progress", "host", "ui"),
    "game/ui": game("i18n", "progress", "host"),
    # The shell fills the scene-flow table and connects the register to the progress store, so
    # it alone names every screen.
    "game/shell": game("i18n", "progress", "host", "ui", "tangram", "blocktris"),
    "app": game("i18n", "progress", "host", "tangram", "blocktris", "ui", "shell") | {"app"},
    # The map generator checks maps with the game's own placement rule.
    "tools/mapgen": {"game/tangram"},
    # The sheet packer finds a frame's opaque part with the engine's own search.
    "tools/artpack": {"engine/render"},
}

SCANNED = ("engine", "game", "app", "tools")
INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^>"]+)[>"]', re.MULTILINE)
LAYERED = re.compile(r"^(engine|game|tools)/[^/]+|^app(?=/)")
# Headers that pull in the platform's C interfaces; only engine .cpp files and internal
# headers may include them.
PLATFORM_HEADER = re.compile(r"^(SDL[^/]*|GLES\d?|EGL|GL|KHR)(/|\.h$)|^SDL")


def folder_of(rel):
    """The layer folder a repository path belongs to (engine/core, game/ui, app, ...)."""
    match = LAYERED.match(rel)
    return match.group(0) if match else None


def is_internal(rel):
    """Whether a path names a header of an engine `internal/` folder."""
    parts = rel.split("/")
    return parts[0] == "engine" and "internal" in parts[1:-1]


def check_file(rel, text):
    faults = []
    here = folder_of(rel)
    allowed = ALLOWED.get(here, set()) | {here}
    is_public_engine_header = (rel.startswith("engine/") and rel.endswith(".h")
                               and not is_internal(rel))
    for bracket, target in INCLUDE.findall(text):
        if bracket == "<":
            if is_public_engine_header and PLATFORM_HEADER.match(target):
                faults.append(f"{rel}: public engine header includes <{target}>")
            continue
        there = folder_of(target)
        if there is None:
            continue
        if there not in allowed:
            faults.append(f"{rel}: {here} may not include {target}")
        if is_internal(target) and not (rel.startswith("engine/") and
                                        (rel.endswith(".cpp") or is_internal(rel))):
            faults.append(f"{rel}: {target} is internal to the engine's sources")
    return faults


def game_folder_edges(root):
    """The include graph between game folders: folder -> folders it includes."""
    edges = {}
    for rel, path in source_files(root):
        here = folder_of(rel)
        if not here or not here.startswith("game/"):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            for bracket, target in INCLUDE.findall(f.read()):
                there = folder_of(target)
                if bracket == '"' and there and there.startswith("game/") and there != here:
                    edges.setdefault(here, set()).add(there)
    return edges


def cycles_in(edges):
    """Each cycle of the graph once, as the tuple of its folders from the smallest."""
    found = set()

    def walk(start, node, path):
        for nxt in sorted(edges.get(node, ())):
            if nxt == start:
                found.add(tuple(path))
            elif nxt not in path and nxt > start:
                walk(start, nxt, path + [nxt])

    for start in sorted(edges):
        walk(start, start, [start])
    return found




def source_files(root):
    for top in SCANNED:
        for base, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith((".h", ".cpp")):
                    path = os.path.join(base, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/"), path


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), "..", ".."))
    faults = []
    count = 0
    for rel, path in source_files(root):
        count += 1
        with open(path, encoding="utf-8", errors="replace") as f:
            faults += check_file(rel, f.read())
    for cycle in sorted(cycles_in(game_folder_edges(root))):
        faults.append("game folders include each other in a cycle: " + " -> ".join(cycle + (cycle[0],)))
    for fault in faults:
        print(fault)
    print(f"{count} files checked, {len(faults)} wrong includes")
    return 1 if faults or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
