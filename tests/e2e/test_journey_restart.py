"""Progress survives SIGKILL: the program is killed again and again at random moments while a
player solves Tangram maps (hints, magnet, level ends) or plays Blocktris (tutorial, runs), and
started again on the same settings file. After every kill the file is a sound database, and all
that the screen had acknowledged before the kill is still there, on screen and in the file.

Of the 60 kills 50 come during Tangram play and 10 during Blocktris. Most kills land between two commands of the bot; the rest land in the middle of a running wait,
so that they can split the frames of the game at any point."""
import os
import random
import sqlite3
import sys
import time

import e2e
import journey as j

# 50 kills in Tangram play; every sixth run plays Blocktris, for the tutorial step (the storage
# test kills Blocktris runs 50 times for the best score).
KILLS = int(sys.argv[1]) if len(sys.argv) > 1 else 60
rng = random.Random(20261231)
out = e2e.out_dir("journey_restart")
save = os.path.join(out, "settings.db")
for name in os.listdir(out):
    if name.startswith("settings.db"):
        os.remove(os.path.join(out, name))

# What the screen has acknowledged so far (and the in-flight change a kill may or may not keep).
ack = {"solved": set(), "hints": 5, "best": 0, "tutorial": 1, "magnet": False, "level": 0}
in_flight = {}


def read_store():
    """Every key of the settings file, after checking that it is a sound database."""
    con = sqlite3.connect(f"file:{save}?mode=ro", uri=True)
    try:
        check = con.execute("PRAGMA integrity_check").fetchone()[0]
        e2e.check(check == "ok", f"settings file damaged: {check}")
        return dict(con.execute("SELECT key, value FROM settings").fetchall())
    finally:
        con.close()


def check_store(kill_no):
    if not os.path.exists(save):
        e2e.check(not ack["solved"] and ack["best"] == 0, f"kill {kill_no}: the settings file vanished")
        return {}
    store = read_store()
    siblings = sorted(n for n in os.listdir(out) if n.startswith("settings.db") and n not in
                      ("settings.db", "settings.db-journal", "settings.db-wal", "settings.db-shm"))
    e2e.check(not siblings, f"kill {kill_no}: the game put the settings file aside: {siblings}")
    solved = {int(k.rsplit(".", 1)[1]) - 1 for k, v in store.items()
              if k.startswith("tangram.Beginner.m.d.") and v}
    where = f"kill {kill_no}"
    e2e.check(ack["solved"] <= solved <= ack["solved"] | in_flight.get("solved", set()),
              f"{where}: solved maps {sorted(solved)}, acknowledged {sorted(ack['solved'])}")
    e2e.check(store.get("tangram.w.c.Beginner", 0) == len(solved),
              f"{where}: world count {store.get('tangram.w.c.Beginner', 0)} but {len(solved)} maps solved")
    hints = store.get("c.kv.tangram.h.q", 5)
    e2e.check(hints in (ack["hints"], in_flight.get("hints", ack["hints"])),
              f"{where}: hints {hints}, acknowledged {ack['hints']}")
    best = store.get("com.kv.tten.hscore", 0)
    e2e.check(best >= ack["best"], f"{where}: best score {best} below the acknowledged {ack['best']}")
    tutorial = store.get("com.kv.tten.tutorial", 1)
    e2e.check(tutorial >= ack["tutorial"], f"{where}: tutorial step {tutorial} below {ack['tutorial']}")
    magnet = bool(store.get("c.kv.tangram.conf.magnet", 0))
    e2e.check(magnet in (ack["magnet"], in_flight.get("magnet", ack["magnet"])), f"{where}: magnet lost")
    level = store.get("c.kv.tangram.pl.q", 0)
    e2e.check(level >= ack["level"], f"{where}: level {level} below the acknowledged {ack['level']}")
    # What the file kept is now the acknowledged state.
    ack.update(solved=solved, hints=hints, best=best, tutorial=tutorial, level=level, magnet=magnet)
    in_flight.clear()
    return store


def forget_game_in_progress():
    """This test follows the progress keys from one session to the next, each starting at the
    title; that a killed game comes back as it was is test_resume_after_kill's to show."""
    if not os.path.exists(save):
        return
    con = sqlite3.connect(save)
    try:
        con.execute("DELETE FROM settings WHERE key LIKE 'resume.%'")
        con.commit()
    finally:
        con.close()


def tangram_session(game):
    tree = j.open_map_grid(game)
    e2e.check((len(ack["solved"]), 2520) in j.top_bar_numbers(tree), "the title counts the solved maps")
    while True:
        buttons = j.map_buttons(tree)
        e2e.check(all(j.map_solved_colour(buttons[i]) == (i in ack["solved"]) for i in buttons),
                  f"the grid shows the solved maps {sorted(ack['solved'])}")
        index = ([i for i in sorted(buttons) if i not in ack["solved"]] or [0])[0]
        tree = j.start_map(game, index)
        e2e.check(j.hint_count(tree) == ack["hints"], f"hints on screen {j.hint_count(tree)}, stored {ack['hints']}")
        if rng.random() < 0.3:
            in_flight["magnet"] = not ack["magnet"]
            game.tap(e2e.find(game.dump(), tag=j.MAGNET_BUTTON), wait=0.1)
            ack["magnet"] = in_flight.pop("magnet")
        if ack["hints"] > 0 and rng.random() < 0.3:
            game.tap(e2e.find(game.dump(), tag=j.HINT_BUTTON), wait=0.6)
            in_flight["hints"] = ack["hints"] - 1
            j.press_text(game, "Yes", wait=0.2)
            if j.hint_count(game.dump()) == ack["hints"] - 1:
                ack["hints"] -= 1
        in_flight["solved"] = {index}
        tree = j.solve_current(game, "Beginner", index)
        ack["solved"].add(index)
        ack["level"] = int(e2e.find(tree, tag=j.LEVEL_LABEL)["text"]) - 1
        if j.has_text(tree, "Title"):
            # The world is complete: the title opens on the pack's entries.
            j.press_text(game, "Title", wait=2.5)
            tree = game.dump()
            cards = [n for n in j.shown(tree, type="MenuItemSprite") if n["tag"] == 0 and n["box"][0] >= 0]
            game.tap(cards[0], wait=1.0)
        else:
            j.press_text(game, "Next", wait=0.8)
            game.back(wait=1.5)  # nothing placed on the next map: back to the grid
        tree = j.wait_for(game, lambda t: j.map_buttons(t), "the map grid")


def blocktris_session(game):
    tree = game.dump()
    game.tap(j.shown(tree, tag=j.BLOCKTRIS_CARD)[0], wait=1.5)
    bot = j.Blocktris(game)
    tree = j.wait_for(game, lambda t: bot.read(t) and bot.read(t)["pieces"], "Blocktris pieces")
    e2e.check(j.best_of(tree) == ack["best"], f"best on screen {j.best_of(tree)}, stored {ack['best']}")
    tutorial = ack["tutorial"]
    e2e.check(bool(bot.read(tree)["ghosts"]) == (tutorial < 4), f"tutorial shown for stored step {tutorial}")
    while True:
        tree = game.dump()
        state = bot.read(tree)
        if j.shown(tree, tag=j.LEVEL_END_TAG):
            j.press_text(game, "Repeat", wait=0.8)
            continue
        if state["ghosts"] and len(state["pieces"]) == 1:
            in_flight["tutorial"] = tutorial + 1
        if not bot.step():
            game.wait(1.0)
            continue
        after = game.dump()
        state = bot.read(after)
        if tutorial < 4 and not state["pieces"] and not state["ghosts"]:
            tutorial += 1
            ack["tutorial"] = tutorial
        ack["best"] = max(ack["best"], j.best_of(after))


start = time.time()
mid_wait_kills = 0
for kill in range(1, KILLS + 1):
    game = j.Game("journey_restart", save=save, seed=kill)
    if kill % 4 == 0:
        game.wait_kill, game.kill_delay = rng.randint(0, 25), rng.uniform(0.0, 0.08)
        mid_wait_kills += 1
    else:
        game.budget = rng.randint(4, 90)
    session = blocktris_session if kill % 6 == 2 else tangram_session
    try:
        j.through_consent(game)
        session(game)
        raise AssertionError("the session ended without a kill")
    except j.Killed:
        pass
    check_store(kill)
    forget_game_in_progress()

# After all the kills the game still starts and shows what the file says.
game = j.Game("journey_restart", save=save)
tree = j.through_consent(game)
e2e.check((len(ack["solved"]), 2520) in j.top_bar_numbers(tree), f"final counter {j.top_bar_numbers(tree)}")
e2e.check(game.quit() == 0, "a run after the kills ends normally")
check_store("final")
print(f"{KILLS} kills ({mid_wait_kills} inside waits) in {time.time() - start:.0f} s; solved "
      f"{len(ack['solved'])}, best {ack['best']}, tutorial {ack['tutorial']}, hints {ack['hints']}, "
      f"level {ack['level']}")
