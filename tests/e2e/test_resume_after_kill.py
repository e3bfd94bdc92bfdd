"""A game in progress survives SIGKILL. Blocktris runs and Tangram maps are killed at random
moments (between any two commands of the bot, so also in the middle of a drag or with a dialog
open, and inside waits, so also while lines clear, a hint sends pieces back or a solved map
sweeps). After each restart the game must show exactly what was on screen after the last
completed move: the same board cells, offered pieces, score and best, the same placed pieces,
and undo takes back the same piece. A run or map that ended (game over, solved) and one left
through the menu leave nothing to resume; nor does a stored state that does not fit the game.

A state is read from the screen right after each move (with a dump that no kill can precede),
so the comparison is exact: never "a half move"."""
import concurrent.futures
import contextlib
import os
import random
import time

import e2e
import journey as j
import test_reliability_blocktris_journey as bot

BLOCKTRIS_TRIALS = 30
TANGRAM_TRIALS = 26
PARALLEL = 6
WORLD, MAP = "Beginner", "1"  # the first entry's first map
RETURNING = dict(bot.RETURNING_PLAYER)
OVER = "over"  # the run or map ended: the title opens next time
ON_GRID = 0.03  # cells: a piece sliding back to the tray is off the grid after a few frames
# The restarted runs end with the leak check of a sanitizer build off: with only the main thread
# left at exit, that check's own thread-stopping tracer still crashes now and then under a loaded
# machine. The runs that leave normally and those given a damaged state keep it.
RESTARTED = ["env", "ASAN_OPTIONS=" + os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"] + e2e.LAUNCH


@contextlib.contextmanager
def unkillable(game):
    """Commands that no planned kill may precede (reading the screen, getting to the game)."""
    budget, waits = game.budget, game.wait_kill
    game.budget = game.wait_kill = None
    try:
        yield
    finally:
        game.budget, game.wait_kill = budget, waits


def peek(game):
    with unkillable(game):
        return game.dump()


def plan_kill(game, rng, number, longest=70):
    """Every third trial is killed inside a wait (splitting frames), the others between commands;
    at most about `longest` commands after the game is on screen."""
    if number % 3 == 0:
        game.wait_kill, game.kill_delay = rng.randint(0, longest // 5), rng.uniform(0.0, 0.06)
        return "in a wait"
    game.budget = rng.randint(0, longest)
    return "between commands"


def first_scene(game):
    """The first scene after start-up: the title or a resumed game."""
    with unkillable(game):
        return j.wait_for(game, lambda t: t["type"] in ("CollectionTitle", "TangramScene")
                          or e2e.find_all(t, type="TenTenScene"), "the first scene", seconds=10)


def is_title(tree):
    return tree["type"] == "CollectionTitle"


def leave_to_title(game):
    game.back(wait=1.6)
    tree = game.dump()
    e2e.check(is_title(tree), f"the back key leads to the title, the screen shows {tree['type']}")


# -- Blocktris --------------------------------------------------------------------------------------

def blocktris_state(tree):
    if j.shown(tree, tag=j.LEVEL_END_TAG):
        return OVER
    state = j.Blocktris.read(None, tree)
    # Right after a drop the lines it completed are still on screen, starting to fly off.
    filled = j.cleared(state["filled"])
    pieces = frozenset((p["slot"], frozenset(p["cells"])) for p in state["pieces"])
    return frozenset(filled), pieces, j.score_of(tree), j.best_of(tree)


class AckingBlocktris(j.Blocktris):
    """The journey bot, with the screen read right after each drop and a drag that can be cut."""

    def __init__(self, game, trial, aim):
        super().__init__(game, aim)
        self.trial = trial

    def drop(self, state, piece, c, r):
        sx, sy = e2e.centre(piece["node"])
        fx, fy = self.finger_for(state, piece, c, r)
        self.game.cmd(f"press {sx:.1f} {sy:.1f}")
        self.game.wait(0.3)
        self.game.cmd(f"move {fx:.1f} {fy:.1f}")
        self.game.wait(0.05)
        self.game.cmd(f"release {fx:.1f} {fy:.1f}")
        self.trial.ack = blocktris_state(peek(self.game))
        self.trial.moves += 1
        self.game.wait(bot.CLEAR_SECONDS)  # lines fly off, the next deal comes in
        after = peek(self.game)
        return not [n for n in e2e.walk(after) if n["type"] == "TenTenTileSeq" and n["shown"]
                    and n["tag"] == piece["node"]["tag"] and n["box"] == piece["node"]["box"]]


class BlocktrisTrial:
    # Every fourth trial fills the board without clearing, so that its kill may come at game over.
    LOSING = 4

    def __init__(self, number):
        self.number, self.rng = number, random.Random(number)
        self.aim = "lose" if number % self.LOSING == self.LOSING - 1 else "score"
        self.name = f"resume_kill/blocktris_{number:02d}"
        self.out = bot.fresh_dir(self.name)
        self.save = os.path.join(self.out, "settings.db")
        self.ack, self.moves, self.how = None, 0, ""

    def play_until_killed(self):
        bot.seed_settings(self.save, RETURNING)
        game = j.Game(self.name, save=self.save, seed=self.number)
        tree = first_scene(game)
        with unkillable(game):
            game.tap(j.shown(tree, tag=j.BLOCKTRIS_CARD)[0], wait=1.2)
        self.ack = blocktris_state(peek(game))
        self.how = plan_kill(game, self.rng, self.number, 250 if self.aim == "lose" else 70)
        player = AckingBlocktris(game, self, self.aim)
        try:
            while True:
                if not player.step():
                    self.ack = blocktris_state(peek(game))
                    game.wait(0.5)
        except j.Killed:
            pass

    def check_restart(self):
        game = j.Game(self.name, save=self.save, seed=1000 + self.number, fresh=False, launch=RESTARTED)
        tree = first_scene(game)
        where = f"Blocktris trial {self.number} (aim {self.aim}, killed {self.how} after {self.moves} moves)"
        if self.ack == OVER:
            e2e.check(is_title(tree), f"{where}: a finished run resumed")
        else:
            e2e.check(e2e.find_all(tree, type="TenTenScene"), f"{where}: the run did not resume ({tree['type']})")
            with unkillable(game):
                game.wait(0.5)  # the resumed pieces fly into their slots
            shown = blocktris_state(peek(game))
            e2e.check(shown == self.ack, f"{where}: after the restart the screen shows\n{shown}\n"
                                         f"before the kill it showed\n{self.ack}")
            leave_to_title(game)
        e2e.check(game.quit() == 0, f"{where}: the restarted game did not end cleanly")


# -- Tangram -----------------------------------------------------------------------------------------

def tangram_state(tree, mapfile):
    if j.shown(tree, tag=j.LEVEL_END_TAG):
        return OVER
    mapnode, tiles = j.tangram_parts(tree)
    mx, my, mw, mh = mapnode["box"]
    cell = mw / mapfile.width  # screen units per grid cell
    placed = set()
    for tile in tiles:
        pictures = [c for c in tile.get("children", []) if c["type"] == "Sprite" and c["z"] == 1]
        if not pictures or not pictures[0]["shown"]:
            continue
        gx = (pictures[0]["box"][0] - mx) / cell
        gy = (pictures[0]["box"][1] - my) / cell
        on_grid = abs(gx - round(gx)) < ON_GRID and abs(gy - round(gy)) < ON_GRID
        if on_grid and not j.is_in_tray(tile, mapnode):
            placed.add((tile["tag"], round(gx), round(gy)))
    return frozenset(placed), j.hint_count(tree)


class TangramTrial:
    ACTIONS = (("drop", 0.55), ("undo", 0.13), ("hint", 0.12), ("restart", 0.1), ("dialog", 0.1))
    # Every fourth trial has the map all but solved before the kills start, so that its kill may
    # come during the last drop, the solve sweep or the level-end panel.
    NEARLY_SOLVED = 4

    def __init__(self, number):
        self.number, self.rng = number, random.Random(5000 + number)
        self.name = f"resume_kill/tangram_{number:02d}"
        self.out = bot.fresh_dir(self.name)
        self.save = os.path.join(self.out, "settings.db")
        self.file = j.MapFile(WORLD, MAP)
        self.ack, self.before_drop, self.last_was_drop = None, None, False
        self.moves, self.how, self.hints_used = 0, "", 0
        self.solver = None  # the solver that laid out a nearly solved map

    def acknowledge(self, game, dropped=False):
        previous = self.ack
        with unkillable(game):
            game.cmd("wait 0.05")  # a piece refused or sent back has left the grid
        self.ack = tangram_state(peek(game), self.file)
        if self.ack != previous:
            # Undo after the restart must take back the last drop, when a drop changed it last.
            self.last_was_drop = dropped
            self.before_drop = previous if dropped else None
        self.moves += 1

    def tap(self, game, tree, tag):
        x, y = e2e.centre(e2e.find(tree, tag=tag))
        game.cmd(f"tap {x:.1f} {y:.1f}")

    def drop(self, game):
        tree = game.dump()
        mapnode, tiles = j.tangram_parts(tree)
        waiting = [t for t in tiles if j.is_in_tray(t, mapnode)]
        if not waiting:
            return
        tile = self.rng.choice(waiting)
        solver = self.solver or j.Tangram(game, WORLD, MAP)
        targets = [p for p in solver.look_alikes(tile, tiles) if p["id"] not in solver.used]
        target = self.rng.choice(targets or solver.look_alikes(tile, tiles))
        sx, sy = e2e.centre(tile)
        tx, ty = solver.screen_point(mapnode, target)
        game.cmd(f"press {sx:.1f} {sy:.1f}")
        game.wait(0.3)  # the piece in the finger
        game.cmd(f"move {(sx + tx) / 2:.1f} {(sy + ty) / 2:.1f}")
        game.cmd(f"move {tx:.1f} {ty:.1f}")
        game.wait(0.05)
        game.cmd(f"release {tx:.1f} {ty:.1f}")
        self.acknowledge(game, dropped=True)

    def answer_dialog(self, game, button, answer):
        """Taps a top-bar button whose dialog asks first; a kill may land while it is open."""
        self.tap(game, game.dump(), button)
        game.wait(0.6)
        if j.shown(game.dump(), tag=j.DIALOG_TAG):
            j.press_text(game, answer, wait=0)
        self.acknowledge(game)

    def act(self, game, action):
        if action == "drop":
            self.drop(game)
        elif action == "undo":
            self.tap(game, game.dump(), j.UNDO_BUTTON)
            self.acknowledge(game)
        elif action == "hint" and self.hints_used < 4:
            self.answer_dialog(game, j.HINT_BUTTON, "Yes")
            self.hints_used += 1
        elif action in ("restart", "dialog"):
            self.answer_dialog(game, j.RESTART_BUTTON, "Yes" if action == "restart" else "No")
        game.wait(0.4)  # pieces slide back, a solved map sweeps

    def play_until_killed(self):
        bot.seed_settings(self.save, RETURNING)
        game = j.Game(self.name, save=self.save, seed=self.number)
        first_scene(game)
        with unkillable(game):
            j.open_map_grid(game)
            j.start_map(game, 0)
            game.wait(0.3)
            if self.number % self.NEARLY_SOLVED == 1:
                self.solver = j.Tangram(game, WORLD, MAP)
                self.solver.solve(leave=1)
            self.acknowledge(game)
        self.moves = 0
        self.how = plan_kill(game, self.rng, self.number, 30 if self.solver else 120)
        names = [a for a, _ in self.ACTIONS]
        weights = [w for _, w in self.ACTIONS] if not self.solver else [1, 0, 0, 0, 0]
        try:
            while True:
                tree = game.dump()
                if j.solved(tree):
                    # Solved: the panel comes after the sweep, and then nothing is left to resume.
                    game.wait(0.5)
                    if j.shown(peek(game), tag=j.LEVEL_END_TAG):
                        self.ack = OVER
                    continue
                self.act(game, self.rng.choices(names, weights)[0])
        except j.Killed:
            pass

    def check_restart(self):
        game = j.Game(self.name, save=self.save, seed=2000 + self.number, fresh=False, launch=RESTARTED)
        tree = first_scene(game)
        where = f"Tangram trial {self.number} (killed {self.how} after {self.moves} moves)"
        solved_before = self.ack != OVER and len(self.ack[0]) == len(self.file.movable)
        if self.ack == OVER or (solved_before and is_title(tree)):
            e2e.check(is_title(tree), f"{where}: a solved map resumed")
            e2e.check(game.quit() == 0, f"{where}: the restarted game did not end cleanly")
            return
        e2e.check(tree["type"] == "TangramScene", f"{where}: the map did not resume ({tree['type']})")
        with unkillable(game):
            game.wait(0.2)
        shown = tangram_state(peek(game), self.file)
        if solved_before and shown == OVER:
            shown = self.ack  # the panel of the solved map came up again while we looked
        e2e.check(shown == self.ack, f"{where}: after the restart the screen shows\n{shown}\n"
                                     f"before the kill it showed\n{self.ack}")
        if self.last_was_drop and not solved_before:
            with unkillable(game):
                game.tap(e2e.find(game.dump(), tag=j.UNDO_BUTTON), wait=0.5)
            undone = tangram_state(peek(game), self.file)
            e2e.check(undone == self.before_drop, f"{where}: undo after the restart gives\n{undone}\n"
                                                  f"undo before it would have given\n{self.before_drop}")
        if not solved_before:
            # The back key undoes what is placed, then leads to the map grid, as always.
            with unkillable(game):
                for _ in range(len(self.file.movable) + 2):
                    game.back(wait=0.4)
                    tree = game.dump()
                    if is_title(tree):
                        break
                tree = j.wait_for(game, j.map_buttons, "the map grid")
            e2e.check(is_title(tree) and j.map_buttons(tree), f"{where}: the back key did not lead to the map grid")
        e2e.check(game.quit() == 0, f"{where}: the restarted game did not end cleanly")


def run(trial):
    trial.play_until_killed()
    trial.check_restart()
    return trial


# -- leaving normally ----------------------------------------------------------------------------------

def left_normally(name, play, leave):
    """Plays a move, leaves as a player would, ends the program; the next start shows the title."""
    out = bot.fresh_dir(f"resume_kill/{name}")
    save = os.path.join(out, "settings.db")
    bot.seed_settings(save, RETURNING)
    game = j.Game(f"resume_kill/{name}", save=save)
    play(game, first_scene(game))
    code = leave(game)
    e2e.check(code == 0, f"{name}: the program ended with {code}")
    again = j.Game(f"resume_kill/{name}", save=save, fresh=False)
    tree = first_scene(again)
    e2e.check(is_title(tree), f"{name}: something was left to resume: {tree['type']}")
    e2e.check(again.quit() == 0, f"{name}: the second start did not end cleanly")


def play_blocktris(game, tree):
    game.tap(j.shown(tree, tag=j.BLOCKTRIS_CARD)[0], wait=1.2)
    e2e.check(j.Blocktris(game).step(), "the first Blocktris move")


def play_tangram(game, tree):
    j.open_map_grid(game)
    j.start_map(game, 0)
    trial = TangramTrial(0)
    while not trial.ack or not trial.ack[0]:
        trial.drop(game)


def menu_then_quit(menu_tag):
    def leave(game):
        game.tap(e2e.find(game.dump(), tag=menu_tag), wait=1.6)
        e2e.check(is_title(game.dump()), "the menu button leads to the title")
        return game.quit()
    return leave


def close_app(game):
    """Back to the title, then "Close App?" answered yes."""
    leave_to_title(game)
    game.back(wait=0.8)
    tree = game.dump()
    yes = [n for n in j.shown(tree, tag=j.DIALOG_OK)]
    e2e.check(yes, "the back key on the title asks \"Close App?\"")
    x, y = e2e.centre(yes[0])
    try:
        game.cmd(f"tap {x:.1f} {y:.1f}")
        game.cmd("wait 0.5")
    except j.GameGone:
        pass
    return game.proc.wait(timeout=60)


def damaged_state_is_dropped(name, rows):
    out = bot.fresh_dir(f"resume_kill/{name}")
    save = os.path.join(out, "settings.db")
    bot.seed_settings(save, {**RETURNING, "resume.version": 1, **rows})
    game = j.Game(f"resume_kill/{name}", save=save)
    tree = first_scene(game)
    e2e.check(is_title(tree), f"{name}: a stored state that does not fit opened {tree['type']}")
    e2e.check(game.quit() == 0, f"{name}: the program did not end cleanly")
    log = open(os.path.join(out, "developer.log"), encoding="utf-8", errors="replace").read()
    e2e.check("the game in progress is dropped" in log, f"{name}: no log line for the dropped state:\n{log}")
    _, stored = bot.read_settings(save)
    e2e.check(stored.get("resume.game") == 0, f"{name}: the state that does not fit is still stored")
    for key, value in RETURNING.items():
        e2e.check(stored.get(key) == value, f"{name}: progress key {key} changed")


started = time.monotonic()
with concurrent.futures.ThreadPoolExecutor(PARALLEL) as pool:
    jobs = [pool.submit(run, BlocktrisTrial(n)) for n in range(BLOCKTRIS_TRIALS)]
    jobs += [pool.submit(run, TangramTrial(n)) for n in range(TANGRAM_TRIALS)]
    jobs.append(pool.submit(left_normally, "blocktris_menu", play_blocktris, menu_then_quit(j.BT_MENU)))
    jobs.append(pool.submit(left_normally, "tangram_menu", play_tangram, menu_then_quit(j.MENU_BUTTON)))
    jobs.append(pool.submit(left_normally, "close_app", play_blocktris, close_app))
    jobs.append(pool.submit(damaged_state_is_dropped, "bad_piece", {"resume.game": 1, "resume.tten.offer.0.type": 99}))
    jobs.append(pool.submit(damaged_state_is_dropped, "bad_map", {"resume.game": 2, "resume.tan.fingerprint": 7}))
    trials = [job.result() for job in jobs[:BLOCKTRIS_TRIALS + TANGRAM_TRIALS]]
    for job in jobs[BLOCKTRIS_TRIALS + TANGRAM_TRIALS:]:
        job.result()

def tally(kind):
    group = [t for t in trials if isinstance(t, kind)]
    ended = sum(1 for t in group if t.ack == OVER)
    in_waits = sum(1 for t in group if t.how == "in a wait")
    return f"{len(group)} kills ({in_waits} inside waits) after {sum(t.moves for t in group)} moves, {ended} after the end"


print(f"{len(trials)} kills in {time.monotonic() - started:.1f} s; Blocktris: {tally(BlocktrisTrial)}; "
      f"Tangram: {tally(TangramTrial)}")
e2e.check(sum(1 for t in trials if t.moves > 0) >= len(trials) // 2, "most kills should land after some moves")
e2e.check(any(t.ack == OVER for t in trials if isinstance(t, BlocktrisTrial)), "some kill should come at game over")
