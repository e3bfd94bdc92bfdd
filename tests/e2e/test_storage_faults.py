"""A damaged settings database is moved aside and every row still readable in it is kept in the new
one; a save folder that cannot be written keeps the game playable and is reported once.

Each case runs the real program on its own save file and plays as a player would."""
import glob
import os
import random
import re
import sqlite3

import e2e
import journey as j
import progress_rows
import tags
import test_reliability_blocktris_journey as bot

CONSENT_SCREEN = "QuorlConsent"
MOVED_ASIDE = re.compile(r"not a usable database .*moved aside to (\S+); (\d+) readable values kept")
CANNOT_WRITE = re.compile(r"Settings: cannot write ")
# A player with progress worth keeping: hints, experience, a best score.
PROGRESS = dict(bot.RETURNING_PLAYER, **{"com.kv.tten.hscore": 1234, "c.kv.tangram.stats.pt": 77})


def read_log(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def garbage(path):
    with open(path, "wb") as f:
        f.write(bytes(random.Random(path).randrange(256) for _ in range(4096)))


def truncated_game_file(path):
    """A database the game wrote itself (a whole returning start), its last 2 KB cut off: an index
    page is damaged, every row of the table is still readable."""
    bot.seed_settings(path, PROGRESS)
    game = bot.Game(path, log=path + ".first.log")
    game.wait_for("CollectionTitle")
    code, err = game.quit()
    e2e.check(code == 0, f"first run ended with {code}:\n{err[-2000:]}")
    e2e.check(not os.path.exists(path + "-wal") or os.path.getsize(path + "-wal") == 0,
              "a clean exit leaves everything in the main file")
    data = open(path, "rb").read()
    e2e.check(len(data) > 4096, f"the game's database is only {len(data)} bytes")
    with open(path, "wb") as f:
        f.write(data[:-2048])


def first_screen(game):
    """The scene's first child once the loader is past (the consent box on a first start)."""
    game.send("wait 1.5")
    tree = game.dump()
    return tree["type"] if tree["type"] != "Scene" else tree["children"][0]["type"]


def check_moved_aside(case, damage, kept=None):
    """`kept`: the rows the new file must still hold (None: nothing is readable, a first start)."""
    out = bot.fresh_dir(f"storage_faults/{case}")
    save = os.path.join(out, "settings.db")
    damage(save)
    damaged = open(save, "rb").read()
    log = os.path.join(out, "developer.log")
    game = bot.Game(save, log=log)
    screen = first_screen(game)
    code, err = game.quit()
    e2e.check(code == 0, f"{case}: exit code {code}\n{err[-3000:]}")
    expected_screen = CONSENT_SCREEN if kept is None else "CollectionTitle"
    e2e.check(screen == expected_screen, f"{case}: expected the {expected_screen} first, got {screen}")
    text = read_log(log)
    found = MOVED_ASIDE.search(text)
    e2e.check(found, f"{case}: the developer log does not say the file was moved aside:\n{text}")
    aside = found.group(1)
    e2e.check(os.path.exists(aside), f"{case}: {aside} named in the log does not exist")
    e2e.check(open(aside, "rb").read() == damaged, f"{case}: the file moved aside is not the damaged file")
    verdict, rows = bot.read_settings(save)
    e2e.check(verdict == "ok", f"{case}: the new database fails its check: {verdict}")
    if kept is None:
        e2e.check(rows.get("com.kv.tten.hscore") is None, f"{case}: defaults expected, got {rows}")
    else:
        lost = {k: (v, rows.get(k)) for k, v in kept.items() if rows.get(k) != v}
        e2e.check(not lost, f"{case}: values lost in the salvage (kept, now): {lost}")
    # The next start reads the new file and is not moved aside again.
    second_log = os.path.join(out, "second.log")
    game = bot.Game(save, log=second_log)
    first_screen(game)
    game.quit()
    e2e.check(not MOVED_ASIDE.search(read_log(second_log)), f"{case}: the new database was moved aside too")
    e2e.check(len(glob.glob(save + ".corrupt-*")) == 1, f"{case}: more than one file moved aside")


def check_unwritable_folder():
    """A plain file where the save folder should be: the game runs a whole journey and logs once."""
    out = bot.fresh_dir("storage_faults/unwritable")
    blocker = os.path.join(out, "not-a-folder")
    with open(blocker, "w") as f:
        f.write("a file, not a folder\n")
    log = os.path.join(out, "developer.log")
    game = bot.Game(os.path.join(blocker, "settings.db"), log=log)
    tree = game.dump()
    accept = bot.shown(tree, tag=tags.ACCEPT)
    if not accept:  # the consent box needs a frame or two
        game.send("wait 1")
        accept = bot.shown(game.dump(), tag=tags.ACCEPT)
    e2e.check(accept, "the consent screen is shown on an unwritable store")
    game.tap(accept[0], wait=1.5)
    bot.Bot(game).open_blocktris()  # the tutorial starts and stores its step
    game.send("wait 2")
    game.send("key back")
    game.send("wait 2")
    tree = game.dump()
    code, err = game.quit()
    e2e.check(code == 0, f"unwritable store: exit code {code}\n{err[-3000:]}")
    e2e.check(tree["type"] == "CollectionTitle", f"back from Blocktris leads to the title, got {tree['type']}")
    text = read_log(log)
    e2e.check(len(CANNOT_WRITE.findall(text)) == 1, f"the write failure is logged once:\n{text}")
    e2e.check(os.path.isfile(blocker) and open(blocker).read() == "a file, not a folder\n",
              "the file in the folder's place is left alone")


def check_unreadable_then_readable():
    """A save that exists but cannot be opened at start-up (its log's place is taken, as on a full
    or read-only disk): the player is told, plays a map on defaults, the file becomes readable,
    and the real progress is still all there after the run."""
    out = bot.fresh_dir("storage_faults/unreadable")
    save = os.path.join(out, "settings.db")
    world, maps = j.register_worlds()[2]
    stored = dict(PROGRESS, **progress_rows.counter_rows(hints=12, exp=8, level=1))
    stored[f"tangram.w.c.{world}"] = 6
    stored.update({f"tangram.{world}.m.d.{name}": 1 for name in maps[:6]})
    bot.seed_settings(save, stored)
    blocker = save + "-wal"
    os.mkdir(blocker)

    game = j.Game("storage_faults/unreadable", save=save)
    tree = j.through_consent(game)  # read as a first start: the consent box comes back
    notice = j.shown(tree, tag=j.DIALOG_TAG)
    e2e.check(notice and j.has_text(tree, "Progress Cannot Be Saved"),
              f"the title tells the player that progress cannot be saved: {j.texts(tree)}")
    game.shot("notice")
    game.tap(j.shown(tree, tag=j.DIALOG_OK)[0], wait=0.5)
    e2e.check(not j.shown(game.dump(), tag=j.DIALOG_TAG), "Okay closes the notice")
    j.open_map_grid(game)
    j.start_map(game, 0)
    j.solve_current(game, world, 0)  # a solved flag, its count and experience, all on defaults
    os.rmdir(blocker)  # the disk is writable again
    code = game.quit()
    e2e.check(code == 0, f"unreadable store: exit code {code}")

    verdict, rows = bot.read_settings(save)
    e2e.check(verdict == "ok", f"unreadable store: the file fails its check: {verdict}")
    changed = {k: (v, rows.get(k)) for k, v in stored.items() if rows.get(k) != v}
    e2e.check(not changed, f"values written over (stored, now): {changed}")
    flags = sum(1 for name in maps if rows.get(f"tangram.{world}.m.d.{name}") == 1)
    e2e.check(flags == rows[f"tangram.w.c.{world}"], f"{flags} solved flags, count {rows[f'tangram.w.c.{world}']}")
    log = read_log(os.path.join(game.out, "developer.log"))
    e2e.check("kept apart" in log, f"the log says which values were kept apart:\n{log}")


check_moved_aside("garbage", garbage)
check_moved_aside("truncated", truncated_game_file, kept=PROGRESS)
check_moved_aside("zero-length-header", lambda p: open(p, "wb").write(b"SQLite format 3\0" + bytes(84)))
check_unwritable_folder()
check_unreadable_then_readable()
