"""A Blocktris run played to game over by a bot, then back to the title; the program must end
cleanly (under the sanitizer build this is the leak check of a whole journey).

The module is also the bot the storage and soak tests drive: `Game` talks to the program through
`--script -` (one command a line, answered "ok"), `Bot` reads the board and the offered pieces
from `dump -`, keeps its own copy of the board and the score, and places pieces one by one."""
import json
import os
import shutil
import statistics
import sqlite3
import subprocess

import e2e
import tags

# Node tags of the Blocktris screen and the title.
BLOCKTRIS_CARD = tags.BLOCKTRIS_CARD
BOARD = tags.BT_BOARD
BOARD_ONLY_TILE = tags.GHOST_TAG  # tutorial decoration, not a board cell
PIECE_TAGS = tuple(tags.BT_PIECE_BASE + slot for slot in range(3))
LEVEL_END_PANEL = tags.BT_LEVEL_END
PANEL_MENU_BUTTON = tags.BT_PANEL_MENU_BUTTON
REPEAT_BUTTON = tags.BT_REPEAT_BUTTON
LEVEL_UP_DIALOG = tags.LEVEL_UP_DIALOG
DIALOG_BUTTONS = (tags.DIALOG_CANCEL, tags.DIALOG_OK)  # of the shared dialog box

SIDE = 10
CELL = 86.0  # board cell and piece cell in their own units
DRAG_SECONDS = 0.75  # longer than the 0.65 s grab animation, so the piece has its board scale
CLEAR_SECONDS = 1.0  # cleared tiles fly off and fade within this
PANEL_SECONDS = 3.0  # the level-end panel counts its points and fills the experience bar
SETTLE_SECONDS = 0.1

# A returning player who has seen the consent screen and the tutorial: the title comes first.
RETURNING_PLAYER = {"c.kv.tangram.version": 2, "c.kv.wlbc.con.z": 1, "com.kv.tten.tutorial": 0}
BEST_SCORE_KEY = "com.kv.tten.hscore"

# Soak limits: memory after the warm-up grows by less than this, and a drift of the cost of a
# move is a trend, not noise: the late median may not exceed the early one by half, plus a
# floor for timer and pipe jitter.
SOAK_MAX_GROWTH_KB = 5 * 1024
SOAK_MAX_COST_RATIO = 1.5
SOAK_COST_FLOOR_S = 0.002

TABLE = "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"


def fresh_dir(name):
    """An empty output folder (logs append, so a folder of an earlier run would mislead)."""
    shutil.rmtree(os.path.join(e2e.OUT_ROOT, name), ignore_errors=True)
    return e2e.out_dir(name)


def remove_database(path):
    for suffix in ("", "-wal", "-shm", "-journal"):
        if os.path.exists(path + suffix):
            os.remove(path + suffix)


def seed_settings(path, values):
    """A settings database holding `values`, as the game itself would have written them."""
    remove_database(path)
    with sqlite3.connect(path) as db:
        db.execute(TABLE)
        db.executemany("INSERT INTO settings VALUES (?, ?)", values.items())
    db.close()


def resident_kb(pid):
    """Resident memory of a running process (VmRSS)."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError("no VmRSS")


def growth_kb(samples):
    """Growth of resident memory over a run of samples: the median of the last quarter minus the
    median of the first. A leak is a trend; one sample can land beside a passing allocation or
    memory the allocator has just handed back, several megabytes either way."""
    quarter = max(1, len(samples) // 4)
    return statistics.median(samples[-quarter:]) - statistics.median(samples[:quarter])


def sanitizer_build(program):
    """True when the program was built with the address sanitizer (which keeps freed memory)."""
    with open(shutil.which(program) or program, "rb") as f:
        return b"__asan_init" in f.read()


def read_settings(path):
    """(integrity verdict, {key: value}) of a settings database left behind by the program."""
    db = sqlite3.connect(path)
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
        rows = dict(db.execute("SELECT key, value FROM settings").fetchall())
    finally:
        db.close()
    return verdict, rows


class Game:
    """The program under `--script -`; each command returns after the program answered it."""

    def __init__(self, save, seed=1, log=None, args=()):
        self.log = log or save + ".log"
        cmd = [e2e.PROGRAM, "--headless", "--script", "-", "--data", e2e.ASSETS, "--save", save,
               "--seed", str(seed), "--log", self.log] + list(args)
        # Standard error goes to a file: a full pipe would stall the program mid-frame.
        self.stderr_path = self.log + ".stderr"
        with open(self.stderr_path, "w") as err:
            self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=err, text=True, bufsize=1)

    def send(self, line):
        """Runs one command; the node tree when it was a dump."""
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        tree = None
        while True:
            answer = self.proc.stdout.readline()
            if not answer:
                raise AssertionError(f"the program ended during '{line}' (exit {self.proc.wait()}):\n"
                                     f"{self.stderr()[-3000:]}")
            answer = answer.rstrip("\n")
            if answer == "ok":
                return tree
            if answer.startswith("error"):
                raise AssertionError(f"'{line}': {answer}")
            tree = json.loads(answer)

    def dump(self):
        return self.send("dump -")

    def wait_for(self, scene_type, seconds=10.0, step=0.25):
        """The node tree once the running scene is of `scene_type` (the loader polls each second)."""
        for _ in range(int(seconds / step)):
            tree = self.dump()
            if tree["type"] == scene_type:
                return tree
            self.send(f"wait {step}")
        raise AssertionError(f"no {scene_type} after {seconds} s; the screen shows {tree['type']}")

    def tap(self, node, wait=1.0):
        x, y = e2e.centre(node)
        self.send(f"tap {x:.1f} {y:.1f}")
        self.send(f"wait {wait}")

    def stderr(self):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def quit(self, timeout=120):
        """Asks the program to end; (exit code, standard error)."""
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        self.proc.stdout.read()
        return self.proc.wait(timeout=timeout), self.stderr()

    def kill(self):
        """SIGKILL: no clean-up of any kind runs in the program."""
        self.proc.kill()
        self.proc.wait()


def shown(tree, **match):
    return [n for n in e2e.find_all(tree, **match) if n["shown"]]


def cells_of(piece):
    """Cells (column, row) of an offered piece, from its tiles as drawn in the slot."""
    tiles = [t for t in piece["children"] if t["type"] == "TenTenTile"]
    size = tiles[0]["box"][2]
    x0, y0 = piece["box"][0], piece["box"][1]
    return sorted((round((t["box"][0] - x0) / size), round((t["box"][1] - y0) / size)) for t in tiles)


class Bot:
    """Plays Blocktris: greedy placements that clear the most lines, then keep the board low."""

    def __init__(self, game):
        self.game = game
        self.board = set()
        self.score = 0
        self.pending_score = 0  # the score once the placement under way is made
        self.placements = 0

    def open_blocktris(self):
        tree = self.game.wait_for("CollectionTitle")
        self.game.tap(e2e.find(tree, tag=BLOCKTRIS_CARD), wait=1.2)
        self.new_run()
        return self.game.dump()

    def end_run(self, button):
        """At game over: closes a level-up dialog if one is shown, then presses `button` of the
        level-end panel (REPEAT_BUTTON or PANEL_MENU_BUTTON)."""
        self.game.send(f"wait {PANEL_SECONDS}")
        for _ in range(10):
            tree = self.game.dump()
            for dialog in shown(tree, tag=LEVEL_UP_DIALOG):
                okay = [n for n in e2e.walk(dialog) if n["tag"] in DIALOG_BUTTONS and n["shown"]]
                e2e.check(okay, "the level-up dialog has no button")
                self.game.tap(okay[0], wait=1.0)
                break
            else:
                panel = shown(tree, tag=LEVEL_END_PANEL)
                e2e.check(panel, f"no level-end panel after {self.placements} placements")
                pressed = [n for n in e2e.walk(panel[0]) if n["tag"] == button and n["shown"]]
                if pressed:
                    self.game.tap(pressed[0], wait=1.0 if button == REPEAT_BUTTON else 2.0)
                    if button == REPEAT_BUTTON:
                        self.new_run()
                    return
                self.game.send("wait 1")
        raise AssertionError(f"the level-end panel never offered button {button}")

    def new_run(self):
        self.board, self.score, self.pending_score = set(), 0, 0

    def read_board(self, tree):
        board = e2e.find(tree, tag=BOARD)
        bx, by, bw, _ = board["box"]
        cell = bw / SIDE
        filled = set()
        for tile in e2e.walk(board):
            if tile["type"] == "TenTenTile" and tile["tag"] != BOARD_ONLY_TILE and tile["shown"]:
                filled.add((round((tile["box"][0] - bx) / cell), round((tile["box"][1] - by) / cell)))
        return filled, (bx, by, bw / (SIDE * CELL))

    @staticmethod
    def fits(board, cells, c, r):
        return all(0 <= c + x < SIDE and 0 <= r + y < SIDE and (c + x, r + y) not in board for x, y in cells)

    @staticmethod
    def place(board, cells, c, r):
        """The board after the placement and the number of lines it completed."""
        after = board | {(c + x, r + y) for x, y in cells}
        rows = [y for y in range(SIDE) if all((x, y) in after for x in range(SIDE))]
        cols = [x for x in range(SIDE) if all((x, y) in after for y in range(SIDE))]
        after = {(x, y) for x, y in after if y not in rows and x not in cols}
        return after, len(rows) + len(cols)

    def best_move(self, pieces):
        best = None
        for piece in pieces:
            cells = cells_of(piece)
            for r in range(SIDE):
                for c in range(SIDE):
                    if not self.fits(self.board, cells, c, r):
                        continue
                    after, lines = self.place(self.board, cells, c, r)
                    rank = (lines, -sum(y for _, y in after), -len(after))
                    if best is None or rank > best[0]:
                        best = (rank, piece, cells, c, r)
        return best

    def step(self):
        """One placement; False when no offered piece fits (the run is over)."""
        tree = self.game.dump()
        if shown(tree, tag=LEVEL_END_PANEL):
            return False
        seen, (bx, by, scale) = self.read_board(tree)
        e2e.check(seen == self.board, f"board after {self.placements} placements: the game shows "
                                      f"{sorted(seen)}, the bot expects {sorted(self.board)}")
        pieces = [p for tag in PIECE_TAGS for p in shown(tree, tag=tag, type="TenTenTileSeq")]
        move = self.best_move(pieces)
        if move is None:
            return False
        _, piece, cells, c, r = move
        width = (max(x for x, _ in cells) + 1) * CELL
        height = (max(y for _, y in cells) + 1) * CELL
        # Where the finger goes so that the grabbed piece (centred on finger + drag offset, at
        # board scale) has its lower-left corner on cell (c, r).
        fx = bx + scale * (c * CELL + width / 2)
        fy = by + scale * (r * CELL + height / 2) - (height / 2 + CELL)
        sx, sy = e2e.centre(piece)
        after, lines = self.place(self.board, cells, c, r)
        self.pending_score = self.score + len(cells) + 10 * lines * lines
        self.game.send(f"drag {sx:.2f} {sy:.2f} {fx:.2f} {fy:.2f} {DRAG_SECONDS}")
        self.board, self.score = after, self.pending_score
        self.placements += 1
        self.game.send(f"wait {CLEAR_SECONDS if lines else SETTLE_SECONDS}")
        return True


def journey():
    out = fresh_dir("reliability_blocktris_journey")
    save = os.path.join(out, "settings.db")
    seed_settings(save, RETURNING_PLAYER)
    game = Game(save, seed=7, log=os.path.join(out, "developer.log"))
    bot = Bot(game)
    bot.open_blocktris()
    while bot.step():
        e2e.check(bot.placements < 500, "a Blocktris run never ends")
    bot.end_run(PANEL_MENU_BUTTON)
    tree = game.dump()
    e2e.check(tree["type"] == "CollectionTitle", f"the menu button leads to the title, got {tree['type']}")
    code, err = game.quit()
    e2e.check(code == 0 and "Sanitizer" not in err, f"exit code {code} after the journey:\n{err[-4000:]}")
    _, rows = read_settings(save)
    e2e.check(rows.get(BEST_SCORE_KEY) == bot.score,
              f"best score stored {rows.get(BEST_SCORE_KEY)}, the run scored {bot.score}")
    print(f"{bot.placements} placements, score {bot.score}")


if __name__ == "__main__":
    journey()
