"""A damaged Tangram map file (garbage, cut short, empty, missing) never crashes the game: the
player who taps that map stays on the map grid and is told the level cannot be played, and the
next map of the same grid starts and plays as usual. A damaged bitmap font (the map grid's
numbers, the level-end panel's share) leaves its texts out but the journey goes on."""
import os
import random
import shutil

import e2e
import journey as j
import test_reliability_blocktris_journey as bot

WORLD, BROKEN, NEXT = "Beginner", "Beginner_1.mdata", "2"
MESSAGE = "message box: Error loading level!"


def assets_with(folder, target, content):
    """Links to the built assets with `target` (a path inside them) replaced by `content`
    (None: left out)."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "tangramaps"))
    for name in os.listdir(e2e.ASSETS):
        if name != "tangramaps":
            os.symlink(os.path.join(e2e.ASSETS, name), os.path.join(folder, name))
    maps = os.path.join(e2e.ASSETS, "tangramaps")
    for name in os.listdir(maps):
        os.symlink(os.path.join(maps, name), os.path.join(folder, "tangramaps", name))
    os.remove(os.path.join(folder, target))
    if content is not None:
        with open(os.path.join(folder, target), "wb") as f:
            f.write(content)
    return folder


def open_grid(game):
    tree = j.wait_for(game, lambda t: t["type"] == "CollectionTitle", "the title")
    game.tap(j.shown(tree, tag=j.TANGRAM_CARD)[0], wait=0.8)
    game.tap([n for n in j.shown(game.dump(), type="MenuItemSprite") if n["tag"] == 0][0], wait=1.5)
    entry = [n for n in j.shown(game.dump(), type="MenuItemSprite") if n["tag"] == 0 and n["box"][0] >= 0]
    game.tap(entry[0], wait=1.0)
    return j.wait_for(game, lambda t: j.map_buttons(t), "the map grid")


def garbage(seed):
    return bytes(random.Random(seed).randrange(256) for _ in range(3000))


MAP = os.path.join("tangramaps", BROKEN)
original = open(os.path.join(e2e.ASSETS, MAP), "rb").read()
MAP_CASES = [
    ("garbage", garbage(7)),
    ("truncated", original[: len(original) // 3]),
    ("empty", b""),
    ("missing", None),
]
FONT_CASES = [
    ("garbage-grid-font", "quicks_bold_80_num.fnt", garbage(8)),
    ("missing-grid-font", "quicks_bold_80_num.fnt", None),
    ("garbage-panel-font", "till64.fnt", garbage(9)),
    ("missing-panel-font", "till64.fnt", None),
]


def broken_map(case, content):
    game, out = start(case, MAP, content)
    tree = open_grid(game)
    game.tap(j.map_buttons(tree)[0], wait=2.0)
    tree = game.dump()
    e2e.check(tree["type"] == "CollectionTitle" and j.map_buttons(tree),
              f"{case}: the broken map leaves the player on the map grid, got {tree['type']}")
    log = open(os.path.join(out, "developer.log"), encoding="utf-8", errors="replace").read()
    e2e.check(MESSAGE in log, f"{case}: the player is told the level cannot be played:\n{log[-1500:]}")
    # The next map of the grid plays as usual.
    j.start_map(game, 1)
    tree = j.wait_for(game, lambda t: j.has_text(t, f"{WORLD} - {NEXT}"), f"{case}: map {NEXT}")
    j.solve_current(game, WORLD, 1)
    finish(case, game, out)


def broken_font(case, target, content):
    game, out = start(case, target, content)
    open_grid(game)
    j.start_map(game, 0)  # the grid's buttons are there, with or without their numbers
    j.wait_for(game, lambda t: j.has_text(t, f"{WORLD} - 1"), f"{case}: the first map")
    tree = j.solve_current(game, WORLD, 0)
    e2e.check(j.has_text(tree, "Well Done!"), f"{case}: the level-end panel shows")
    log = open(os.path.join(out, "developer.log"), encoding="utf-8", errors="replace").read()
    e2e.check(target in log, f"{case}: the developer log names {target}:\n{log[-1500:]}")
    finish(case, game, out)


def start(case, target, content):
    name = f"reliability_broken_tangram_data/{case}"
    out = bot.fresh_dir(name)
    save = os.path.join(out, "settings.db")
    bot.seed_settings(save, bot.RETURNING_PLAYER)
    folder = assets_with(os.path.join(out, "assets"), target, content)
    return j.Game(name, save=save, args=["--data", folder]), out


def finish(case, game, out):
    code = game.quit()
    stderr = open(os.path.join(out, "stderr.txt"), encoding="utf-8", errors="replace").read()
    e2e.check(code == 0 and "Sanitizer" not in stderr, f"{case}: exit code {code}\n{stderr[-3000:]}")


for case, content in MAP_CASES:
    broken_map(case, content)
for case, target, content in FONT_CASES:
    broken_font(case, target, content)
