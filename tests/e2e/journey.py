"""Helpers for player journeys: the program driven live by a Python bot, a Tangram solver that
reads a map's solution from its file, and a Blocktris bot that places offered pieces where they fit.

    game = journey.Game("journey_x", save=path)
    tree = game.dump()
    game.tap(e2e.find(tree, tag=TANGRAM_CARD))
    journey.Tangram(game).solve()

The bot talks to `--script -`: each command is answered with "ok" (a `dump -` first prints the
tree as one JSON line), so the bot can look at the screen before each move.
"""
import json
import os
import re
import signal
import subprocess
import time

import e2e

from tags import *  # noqa: E402,F401,F403 -- the scripts reach the tags as journey.NAME too
CELL = 96
DATA = os.environ.get("TC_ASSET_DIR", "")


class GameGone(Exception):
    """The program ended (or was killed) while the bot still talked to it."""


class Killed(GameGone):
    """The bot's command budget ran out and it killed the program (see Game.budget)."""


class Game:
    """One run of the program under the bot's control."""

    def __init__(self, name, save=None, lang="en", window="1080x1920", seed=1, host_script=None,
                 args=(), fresh=True, launch=None):
        self.name, self.lang = name, lang
        self.out = e2e.out_dir(name)
        self.save = save or os.path.join(self.out, "settings.db")
        if fresh and save is None and os.path.exists(self.save):
            os.remove(self.save)
        launch = launch or e2e.LAUNCH
        cmd = launch + ["--headless", "--window", window, "--script", "-", "--save", self.save,
               "--seed", str(seed), "--data", e2e.ASSETS, "--lang", lang,
               "--log", os.path.join(self.out, "developer.log")]
        if host_script is not None:
            script = os.path.join(self.out, "host.txt")
            with open(script, "w", encoding="utf-8") as f:
                f.write(host_script)
            self.host_log = os.path.join(self.out, "host-calls.log")
            cmd += e2e.scripted_host_args(script, self.host_log, launch)
        self.proc = subprocess.Popen(cmd + list(args), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=open(os.path.join(self.out, "stderr.txt"), "a"), text=True,
                                     bufsize=1)
        self.shots = 0
        self.budget = None  # commands left before the bot kills the program with SIGKILL
        self.wait_kill = None  # waits left before the bot kills the program inside one
        self.kill_delay = 0.0  # real seconds into that wait

    def _spend(self, line):
        if self.budget is not None:
            self.budget -= 1
            if self.budget < 0:
                self.kill()
                raise Killed(f"{self.name}: killed before '{line}'")

    # -- raw commands -------------------------------------------------------------------------
    def cmd(self, line):
        self._spend(line)
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
            answer = self.proc.stdout.readline()
        except (BrokenPipeError, OSError) as exc:
            raise GameGone(f"{self.name}: the program is gone at '{line}'") from exc
        if not answer:
            raise GameGone(f"{self.name}: the program ended at '{line}' (code {self.proc.poll()})")
        answer = answer.strip()
        if answer != "ok":
            raise AssertionError(f"{self.name}: '{line}' answered {answer}")

    def dump(self):
        self._spend("dump -")
        try:
            self.proc.stdin.write("dump -\n")
            self.proc.stdin.flush()
            line = self.proc.stdout.readline()
            ok = self.proc.stdout.readline()
        except (BrokenPipeError, OSError) as exc:
            raise GameGone(f"{self.name}: the program is gone at dump") from exc
        if not line or ok.strip() != "ok":
            raise GameGone(f"{self.name}: no dump ({line[:80]!r} {ok!r})")
        return json.loads(line)

    def wait(self, seconds):
        if self.wait_kill is not None:
            self.wait_kill -= 1
            if self.wait_kill < 0:
                # The game is somewhere inside the wait's frames when the signal lands.
                self.proc.stdin.write(f"wait {seconds}\n")
                self.proc.stdin.flush()
                time.sleep(self.kill_delay)
                self.kill()
                raise Killed(f"{self.name}: killed {self.kill_delay:.3f} s into a wait")
        self.cmd(f"wait {seconds}")

    def tap(self, node_or_x, y=None, wait=0.5):
        x, y = e2e.centre(node_or_x) if y is None else (node_or_x, y)
        self.cmd(f"tap {x:.1f} {y:.1f}")
        if wait:
            self.wait(wait)

    def drag(self, x1, y1, x2, y2, seconds=0.3):
        self.cmd(f"drag {x1:.1f} {y1:.1f} {x2:.1f} {y2:.1f} {seconds}")

    def back(self, wait=0.5):
        self.cmd("key back")
        if wait:
            self.wait(wait)

    def shot(self, name):
        path = os.path.join(self.out, name + ".png")
        self.cmd(f"shot {path}")
        return path

    def kill(self):
        """SIGKILL: the process gets no chance to tidy up."""
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()

    def quit(self):
        if self.proc.poll() is None:
            try:
                self.proc.stdin.write("quit\n")
                self.proc.stdin.flush()
            except (BrokenPipeError, OSError):
                pass
        code = self.proc.wait(timeout=60)
        return code

    def host_calls(self):
        with open(self.host_log, encoding="utf-8") as f:
            return f.read().splitlines()


# -- looking at dumps ---------------------------------------------------------------------------

def shown(tree, **match):
    return [n for n in e2e.find_all(tree, **match) if n["shown"]]


def texts(tree):
    return [n["text"] for n in e2e.walk(tree) if n["shown"] and "text" in n]


def has_text(tree, text):
    return any(t == text for t in texts(tree))


def node_with_text(tree, text):
    """The shown label whose text is exactly `text`."""
    for n in e2e.walk(tree):
        if n["shown"] and n.get("text") == text:
            return n
    raise AssertionError(f"no shown text {text!r} in {sorted(set(texts(tree)))[:40]}")


def item_around(tree, node, types=("MenuItemSprite", "MenuItemImage", "MenuItem", "CollectionMenuItem")):
    """The shown menu item whose box holds the centre of `node` (a label inside a button)."""
    cx, cy = e2e.centre(node)
    best = None
    for n in e2e.walk(tree):
        if n["shown"] and n["type"] in types:
            x, y, w, h = n["box"]
            if x <= cx <= x + w and y <= cy <= y + h and (best is None or w * h < best["box"][2] * best["box"][3]):
                best = n
    return best or node


def top_bar_numbers(tree):
    """Title top bar counters: [(done, max) of maps, (stars, max)] read from "a/b" labels."""
    found = []
    for t in texts(tree):
        m = re.fullmatch(r"(\d+)/(\d+)", t)
        if m:
            found.append((int(m.group(1)), int(m.group(2))))
    return found


def visible_size(window):
    """Visible area in design units for a window of pixels (fixed height up to ratio 1.4; a
    landscape window shows the whole design area with margins)."""
    w, h = (int(v) for v in window.split("x"))
    if w > h:
        return 1080.0, 1920.0
    longer, shorter = max(w, h), min(w, h)
    if longer / shorter <= 1.4:
        return 1920 * w / h, 1920.0
    return 1080.0, 1080 * h / w


# -- Tangram ------------------------------------------------------------------------------------

def data_path(*parts):
    """A data file of the built assets (the build flattens the source folder's data/)."""
    for base in (DATA, os.path.join(DATA, "data")):
        path = os.path.join(base, *parts)
        if os.path.exists(path):
            return path
    return os.path.join(DATA, *parts)


def register_worlds(name="tangramReg"):
    """World names and their map names, in register order."""
    with open(data_path(name), encoding="utf-8") as f:
        text = f.read()
    return [(w, re.findall(r'<map n="([^"]*)"', body))
            for w, body in re.findall(r'<world n="([^"]*)">(.*?)</world>', text, re.S)]


class MapFile:
    """The pieces of a map file: their solution corner in grid cells (y down) and sizes."""

    def __init__(self, world, map_name):
        with open(data_path("tangramaps", f"{world}_{map_name}.mdata"), encoding="latin-1") as f:
            text = f.read()
        pieces_part = text[text.index("m") + 1:]
        self.pieces = []
        for chunk in re.split(r"i", pieces_part)[1:]:
            fixed = "w" in chunk
            tri = chunk.split("u")[0].replace("w", " ")
            nums = [int(v) for v in tri.split()]
            pid, coords = nums[0], nums[1:]
            xs, ys = coords[0::2], coords[1::2]
            x0, y0 = min(xs), min(ys)
            w, h = max(xs) - x0, max(ys) - y0
            lean = (sum(xs) / len(xs) - x0) / w if w else 0.5
            self.pieces.append({"id": pid, "x": x0, "y": y0, "w": w, "h": h, "fixed": fixed, "lean": lean})
        min_x = min(p["x"] for p in self.pieces)
        min_y = min(p["y"] for p in self.pieces)
        for p in self.pieces:
            p["x"] -= min_x
            p["y"] -= min_y
        self.width = max(p["x"] + p["w"] for p in self.pieces)
        self.height = max(p["y"] + p["h"] for p in self.pieces)
        self.movable = [p for p in self.pieces if not p["fixed"]]


def tangram_parts(tree):
    """(map node, tray pieces) of a Tangram scene dump; pieces are TangramTile nodes in the tray."""
    maps = e2e.find_all(tree, type="TangramMap")
    tray = e2e.find_all(tree, tag=TRAY_TAG)
    tiles = [n for n in e2e.walk(tray[0]) if n["type"] == "TangramTile"] if tray else []
    return (maps[0] if maps else None), tiles


class Tangram:
    """Solves the map on screen by dragging each tray piece to its solution cell."""

    def __init__(self, game, world, map_name):
        self.game, self.file = game, MapFile(world, map_name)
        self.used = set()  # pieces this solver has put on the map, for a later call to go on

    def screen_point(self, mapnode, piece):
        """Finger position that drops `piece` at its solution: the piece rides one cell above
        the finger, which sits a little toward the piece's centre of mass."""
        mx, my, mw, mh = mapnode["box"]
        s = mw / (self.file.width * CELL)
        left = mx + piece["x"] * CELL * s
        bottom = my + (self.file.height - piece["y"] - piece["h"]) * CELL * s
        lean = (piece["lean"] - 0.5) * 0.5 + 0.5
        return left + lean * piece["w"] * CELL * s, bottom - CELL * s

    def look_alikes(self, tile, tiles):
        """The map file's movable pieces of the tray piece `tile`'s size."""
        # The piece with the largest extent fills its slot; all tray pieces share its scale.
        unit = max(max(t["box"][2], t["box"][3]) for t in tiles) / max(
            max(p["w"], p["h"]) for p in self.file.movable)
        size = (tile["box"][2] / unit, tile["box"][3] / unit)
        return [p for p in self.file.movable
                if abs(size[0] - p["w"]) <= 0.2 and abs(size[1] - p["h"]) <= 0.2]

    def drop(self, tile, piece):
        """Drags a tray piece to the solution cell of `piece`; true when the map took it."""
        tree = self.game.dump()
        mapnode, _ = tangram_parts(tree)
        sx, sy = e2e.centre(tile)
        tx, ty = self.screen_point(mapnode, piece)
        self.game.drag(sx, sy, tx, ty, 0.2)
        self.game.wait(0.35)
        self.moves += 1
        tree = self.game.dump()
        mapnode, tiles = tangram_parts(tree)
        if mapnode is None or solved(tree):
            return True
        now = [t for t in tiles if t["box"] == tile["box"]]
        return bool(now) and not is_in_tray(now[0], mapnode)

    def solve(self, leave=0, max_moves=200):
        """Places every movable piece but `leave` of them. The map accepts any piece wherever it
        fits the silhouette, and pieces of one size look alike in the dump, so a wrong guess is
        taken back with the undo button when it leaves a later piece without a place."""
        self.moves = 0
        self.max_moves = max_moves
        earlier = set(self.used)
        if self._search(set(earlier), leave):
            return self.moves
        if earlier:
            # An earlier partial solve may have put a look-alike piece in the wrong place:
            # take this solver's pieces back and search from the start.
            for _ in earlier:
                self.game.tap(undo_button(self.game.dump()), wait=0.4)
            if self._search(set(), leave):
                return self.moves
        raise AssertionError(f"the map could not be solved in {self.moves} moves")

    def _search(self, used, leave):
        tree = self.game.dump()
        if solved(tree):
            self.used = used
            return True
        mapnode, tiles = tangram_parts(tree)
        if mapnode is None:
            raise AssertionError("no Tangram map on screen")
        waiting = [t for t in tiles if is_in_tray(t, mapnode)]
        if len(waiting) <= leave:
            self.used = used
            return True
        tile = waiting[0]
        for piece in self.look_alikes(tile, tiles):
            if piece["id"] in used:
                continue
            if self.moves >= self.max_moves:
                return False
            if not self.drop(tile, piece):
                continue
            if self._search(used | {piece["id"]}, leave):
                return True
            self.game.tap(undo_button(self.game.dump()), wait=0.4)
        return False


def solved(tree):
    """The solve sweep or the level-end panel is on screen."""
    return bool(e2e.find_all(tree, tag=SHINE_TAG) or e2e.find_all(tree, tag=LEVEL_END_TAG))


def undo_button(tree):
    return e2e.find(tree, tag=UNDO_BUTTON)


def is_in_tray(tile, mapnode):
    """A piece waits in the tray while its map picture (the tile's first sprite) is hidden or
    lies off the map."""
    pictures = [c for c in tile.get("children", []) if c["type"] == "Sprite" and c["z"] == 1]
    if not pictures or not pictures[0]["shown"]:
        return True
    mx, my, mw, mh = mapnode["box"]
    cx, cy = e2e.centre(pictures[0])
    return not (mx <= cx <= mx + mw and my <= cy <= my + mh)


# -- getting around -----------------------------------------------------------------------------

def through_consent(game):
    """From a first start to the title: accepts the consent box when there is one."""
    game.wait(0.5)
    tree = game.dump()
    accept = shown(tree, tag=ACCEPT)
    if accept:
        game.tap(accept[0], wait=1.5)
    else:
        game.wait(1.5)
    wait_for(game, lambda t: t["type"] == "CollectionTitle", "the title scene")
    return close_promo(game)


def close_promo(game):
    """The title may open the cross-promotion a second after it is built: say no to it."""
    game.wait(1.1)
    tree = game.dump()
    promos = shown(tree, type="ZelCrossPromo")
    if promos:
        labels = [n for n in e2e.walk(promos[0]) if n["shown"] and n.get("text") in words(game, "No, Thanks")]
        game.tap(item_around(tree, labels[0]), wait=0.6)
        tree = game.dump()
    return tree


def wait_for(game, test, what, seconds=6.0, step=0.25):
    """Waits in small steps until `test(tree)` holds; returns that tree."""
    waited = 0.0
    while True:
        tree = game.dump()
        if test(tree):
            return tree
        if waited >= seconds:
            raise AssertionError(f"{game.name}: no {what} after {seconds} s (screen: {tree['type']})")
        game.wait(step)
        waited += step


def open_map_grid(game, pack=0, entry=0):
    """Title game list -> pack list -> entry pages -> map grid of the entry; returns the dump."""
    tree = game.dump()
    game.tap(shown(tree, tag=TANGRAM_CARD)[0], wait=0.8)
    tree = game.dump()
    game.tap([n for n in shown(tree, type="MenuItemSprite") if n["tag"] == pack][0], wait=1.5)
    tree = game.dump()
    cards = [n for n in shown(tree, type="MenuItemSprite") if n["tag"] == entry and n["box"][0] >= 0]
    game.tap(cards[0], wait=1.0)
    return wait_for(game, lambda t: shown(t, type="CollectionMenuItem"), "map grid")


def map_buttons(tree):
    return {n["tag"]: n for n in shown(tree, type="CollectionMenuItem")}


SOLVED_TOP, OPEN_TOP = [44, 133, 128], [114, 110, 117]


def map_solved_colour(button):
    """True / False from the grid button's top colour (solved teal, open grey)."""
    colours = [n["color"] for n in e2e.walk(button)]
    if SOLVED_TOP in colours:
        return True
    if OPEN_TOP in colours:
        return False
    raise AssertionError(f"grid button without a known colour: {colours[:6]}")


def start_map(game, index):
    tree = game.dump()
    game.tap(map_buttons(tree)[index], wait=1.5)
    return wait_for(game, lambda t: t["type"] == "TangramScene" and tangram_parts(t)[0] is not None,
                    "Tangram scene")


_languages = {}


def words(game, text):
    """The texts a button named by its English wording may show in the game's language: the
    translation and the English wording (some texts are shown untranslated)."""
    lang = getattr(game, "lang", "en")
    if lang not in _languages:
        try:
            with open(data_path(f"{lang}.json"), encoding="utf-8") as f:
                _languages[lang] = json.load(f)
        except OSError:
            _languages[lang] = {}
    return [t for t in (_languages[lang].get(text), text) if t]


def has_word(game, tree, text):
    return any(has_text(tree, t) for t in words(game, text))


def press_text(game, text, wait=0.6):
    """Taps the button that carries the label `text` (its English wording)."""
    tree = game.dump()
    for t in words(game, text):
        if has_text(tree, t):
            game.tap(item_around(tree, node_with_text(tree, t)), wait=wait)
            return
    node_with_text(tree, text)  # reports what is on screen


def level_end(game):
    """Waits for the level-end panel; closes a level-up dialog first. Returns the dump."""
    # While the bar fills towards a level-up the panel's buttons are hidden.
    tree = wait_for(game, lambda t: shown(t, tag=LEVEL_UP_DIALOG) or (
        shown(t, tag=LEVEL_END_TAG) and (has_word(game, t, "Next") or has_word(game, t, "Title"))),
        "level-end panel", seconds=8)
    if shown(tree, tag=LEVEL_UP_DIALOG):
        game.wait(0.3)
        press_text(game, "Okay")
        tree = wait_for(game, lambda t: shown(t, tag=LEVEL_END_TAG) and (
            has_word(game, t, "Next") or has_word(game, t, "Title")), "panel after the level-up dialog")
    return tree


def solve_current(game, world_name, map_index):
    """Solves the map on screen (map names are their numbers) and waits for its panel."""
    Tangram(game, world_name, str(map_index + 1)).solve()
    return level_end(game)


def hint_count(tree):
    return int(e2e.find(tree, tag=HINT_LABEL)["text"])




# -- Blocktris ----------------------------------------------------------------------------------

BT_CELL = 86


class Blocktris:
    """Reads the board and the offered pieces from the dump and drops pieces where they fit.

    `aim` chooses among the fitting places: "score" clears as many lines as it can and keeps
    the board open; "lose" fills the board without clearing, to reach game over quickly."""

    def __init__(self, game, aim="score"):
        self.game, self.aim, self.placed = game, aim, 0

    def read(self, tree):
        boards = e2e.find_all(tree, type="TenTenMap")
        if not boards:
            return None
        board = boards[0]
        bx, by, bw, _ = board["box"]
        cell = bw / 10
        filled, ghosts = set(), set()
        for n in e2e.walk(board):
            if n["type"] != "TenTenTile" or not n["shown"]:
                continue
            c = round((n["box"][0] - bx) / cell)
            r = round((n["box"][1] - by) / cell)
            if n["tag"] == GHOST_TAG or n["opacity"] < 128:
                ghosts.add((c, r))
            elif 0 <= c < 10 and 0 <= r < 10:
                filled.add((c, r))
        pieces = []
        for n in e2e.walk(tree):
            if n["type"] == "TenTenTileSeq" and n["shown"] and BT_PIECE_BASE <= n["tag"] < BT_PIECE_BASE + 3:
                tiles = [t for t in n["children"] if t["type"] == "TenTenTile"]
                if not tiles:
                    continue
                size = tiles[0]["box"][2]
                px, py = n["box"][0], n["box"][1]
                cells = {(round((t["box"][0] - px) / size), round((t["box"][1] - py) / size)) for t in tiles}
                pieces.append({"node": n, "slot": n["tag"] - BT_PIECE_BASE, "cells": cells})
        return {"box": board["box"], "cell": cell, "filled": filled, "ghosts": ghosts, "pieces": pieces}

    @staticmethod
    def fits(filled, cells, c, r):
        return all(0 <= c + x < 10 and 0 <= r + y < 10 and (c + x, r + y) not in filled for x, y in cells)

    @staticmethod
    def lines_after(filled, cells, c, r):
        after = filled | {(c + x, r + y) for x, y in cells}
        rows = sum(all((i, k) in after for i in range(10)) for k in range(10))
        cols = sum(all((k, i) in after for i in range(10)) for k in range(10))
        return rows + cols, after

    def choices(self, state, piece):
        """Fitting places for `piece`, best first for the bot's aim."""
        out = []
        for r in range(10):
            for c in range(10):
                if not self.fits(state["filled"], piece["cells"], c, r):
                    continue
                lines, after = self.lines_after(state["filled"], piece["cells"], c, r)
                cells = {(c + x, r + y) for x, y in piece["cells"]}
                off_ghosts = bool(state["ghosts"]) and not cells <= state["ghosts"]
                if self.aim == "lose":
                    # No clears, and scattered pieces, so that big pieces soon find no room.
                    key = (off_ghosts, lines, (c * 7 + r * 3) % 10, r, c)
                else:
                    key = (off_ghosts, self.badness(cleared(after), lines), r, c)
                out.append((key, c, r))
        out.sort()
        return [(c, r) for _, c, r in out]

    @classmethod
    def badness(cls, board, lines):
        """Lower is better: clears, a compact board (few free/filled borders) and room left
        for the three largest shapes."""
        edges = 0
        for c in range(10):
            for r in range(10):
                if (c, r) in board:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    n = (c + dx, r + dy)
                    edges += not (0 <= n[0] < 10 and 0 <= n[1] < 10) or n in board
        room = sum(20 for shape in BIG_SHAPES if not any(
            cls.fits(board, shape, c, r) for c in range(10) for r in range(10)))
        return edges + room - 30 * lines

    def finger_for(self, state, piece, c, r):
        """The finger that puts the piece's lower-left cell on (c, r): a carried piece is drawn
        at board scale with its centre half its height plus one cell above the finger."""
        bx, by, _, _ = state["box"]
        cell = state["cell"]
        w = max(x for x, _ in piece["cells"]) + 1
        h = max(y for _, y in piece["cells"]) + 1
        centre_x = bx + c * cell + w * cell / 2
        centre_y = by + r * cell + h * cell / 2
        return centre_x, centre_y - (h * BT_CELL * 0.5 + BT_CELL)

    def step(self):
        """Places one offered piece; false when none fits (or nothing is offered)."""
        tree = self.game.dump()
        state = self.read(tree)
        if state is None or shown(tree, tag=LEVEL_END_TAG):
            return False
        options = []
        for piece in state["pieces"]:
            places = self.choices(state, piece)[:4]
            if not places:
                continue
            if self.aim == "score":
                c, r = places[0]
                lines, after = self.lines_after(state["filled"], piece["cells"], c, r)
                first = self.badness(cleared(after), lines)
            else:
                first = piece["slot"]
            options += [(rank, first, piece["slot"], piece, c, r) for rank, (c, r) in enumerate(places)]
        options.sort(key=lambda o: o[:3])
        for _, _, _, piece, c, r in options:
            if self.drop(state, piece, c, r):
                self.placed += 1
                return True
            self.game.wait(0.3)
        return False

    def drop(self, state, piece, c, r):
        """Carries `piece` to (c, r); true when the board took it (the piece node is gone)."""
        sx, sy = e2e.centre(piece["node"])
        fx, fy = self.finger_for(state, piece, c, r)
        self.game.cmd(f"press {sx:.1f} {sy:.1f}")
        self.game.cmd("wait 0.3")
        self.game.cmd(f"move {fx:.1f} {fy:.1f}")
        self.game.cmd("wait 0.05")
        self.game.cmd(f"release {fx:.1f} {fy:.1f}")
        self.game.wait(0.5)
        after = self.game.dump()
        return not [n for n in e2e.walk(after) if n["type"] == "TenTenTileSeq" and n["shown"]
                    and n["tag"] == piece["node"]["tag"] and n["box"] == piece["node"]["box"]]

    def play_until(self, stop, limit=400):
        """Steps until `stop(tree)` holds or the run ends; returns the last dump."""
        for _ in range(limit):
            tree = self.game.dump()
            if stop(tree) or shown(tree, tag=LEVEL_END_TAG):
                return tree
            if not self.step():
                self.game.wait(0.5)
                tree = self.game.dump()
                if stop(tree) or shown(tree, tag=LEVEL_END_TAG):
                    return tree
                raise AssertionError("no offered piece can be placed, yet the run is not over")
        raise AssertionError(f"still playing after {limit} placements")


BIG_SHAPES = [{(x, y) for x in range(3) for y in range(3)}, {(x, 0) for x in range(5)}, {(0, y) for y in range(5)}]


def cleared(board):
    """The board after its full rows and columns are emptied."""
    rows = [k for k in range(10) if all((i, k) in board for i in range(10))]
    cols = [k for k in range(10) if all((k, i) in board for i in range(10))]
    return {(c, r) for c, r in board if r not in rows and c not in cols}


def score_of(tree):
    return int(e2e.find(tree, tag=BT_SCORE)["text"])


def best_of(tree):
    return int(e2e.find(tree, tag=BT_BEST)["text"])

