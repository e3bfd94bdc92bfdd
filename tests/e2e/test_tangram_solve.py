"""A player opens the first "5 Pieces" map of the Square pack from the title, drags every piece
from the tray onto its place in the silhouette, watches the light sweep and gets the level-end
panel with "Well Done!" and the map's experience; the second map brings the level-up dialog;
the top bar's dialogs open and close. Screenshots of each step land in the test's folder.

The program is driven line by line through standard input, so that each drag is computed from
the node tree the program reports: the map node's box turns grid cells into screen units.
"""
import json
import os
import subprocess

import e2e
import tags
from tags import (DIALOG_CANCEL as DIALOG_CANCEL_TAG, DIALOG_OK as DIALOG_CONFIRM_TAG,
                  DIALOG_TAG, LEVEL_END_TAG, LEVEL_UP_DIALOG as LEVEL_UP_TAG, MAP_TAG as MAP_NODE_TAG,
                  NEXT_BUTTON as NEXT_BUTTON_TAG, TILE_TAG_BASE, TOP_BAR_TAG, XP_LABEL as XP_LABEL_TAG)

BAR_BUTTONS = {"menu": tags.MENU_BUTTON, "undo": tags.UNDO_BUTTON, "restart": tags.RESTART_BUTTON,
               "hint": tags.HINT_BUTTON, "magnet": tags.MAGNET_BUTTON, "gift": tags.FREE_HINTS_BUTTON}
CELL = 96.0
LEAN = 0.5               # how far the held piece leans toward its centre of gravity


class Live:
    """The desktop program reading its script from standard input, one answer per command."""

    def __init__(self, name, extra=()):
        self.out = e2e.out_dir(name)
        save = os.path.join(self.out, "settings.db")
        if os.path.exists(save):
            os.remove(save)
        host = os.path.join(self.out, "host.txt")
        with open(host, "w", encoding="utf-8") as f:
            # Consent already settled; a rewarded video to offer.
            f.write("finishedInit: true\ncanShowVideoRewardedAdOnBoard: true\n")
        cmd = [e2e.PROGRAM, "--headless", "--window", "540x960", "--script", "-", "--save", save,
               "--seed", "1", "--data", e2e.ASSETS, "--host-script", host,
               "--log", os.path.join(self.out, "developer.log")] + list(extra)
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def cmd(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = []
        while True:
            got = self.proc.stdout.readline()
            e2e.check(got != "", f"the program ended during '{line}'")
            got = got.rstrip("\n")
            if got == "ok":
                return answer
            e2e.check(not got.startswith("error"), f"'{line}': {got}")
            answer.append(got)

    def dump(self):
        return json.loads(self.cmd("dump -")[0])

    def shot(self, name):
        self.cmd(f"shot {os.path.join(self.out, name)}")

    def wait(self, seconds):
        self.cmd(f"wait {seconds}")

    def tap_node(self, node):
        x, y = e2e.centre(node)
        self.cmd(f"tap {x} {y}")

    def tap_text(self, text):
        self.tap_node(e2e.find(self.dump(), text=text, shown=True))

    def close(self):
        self.cmd("quit")
        self.proc.wait(timeout=60)


def read_map(path):
    """Pieces of a map file: id -> (solution cell, size in cells, centre of gravity x share)."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    body = text[text.index("m") + 1:]
    pieces = {}
    for chunk in body.split("i")[1:]:
        fixed = "w" in chunk
        head, hull = chunk.replace("w", "").split("u")
        numbers = [int(v) for v in head.split()]
        pid, points = numbers[0], numbers[1:]
        xs, ys = points[0::2], points[1::2]
        pieces[pid] = {"x": min(xs), "y": min(ys), "w": max(xs) - min(xs), "h": max(ys) - min(ys),
                       "cx": (sum(xs) / len(xs) - min(xs)) / (max(xs) - min(xs)), "fixed": fixed}
    left = min(p["x"] for p in pieces.values())
    top = min(p["y"] for p in pieces.values())
    height = max(p["y"] + p["h"] for p in pieces.values()) - top
    for p in pieces.values():
        p["x"] -= left
        p["y"] -= top
    return pieces, height


def finger_for(map_box, map_height, piece):
    """Where the finger lets go so that the piece, held one cell above it, covers its place."""
    x0, y0, w, _ = map_box
    scale = w / (max(p["x"] + p["w"] for p in PIECES.values()) * CELL)
    corner_x = x0 + piece["x"] * CELL * scale
    corner_y = y0 + (map_height - piece["y"] - piece["h"]) * CELL * scale
    lean = (piece["cx"] - 0.5) * LEAN + 0.5
    return corner_x + lean * piece["w"] * CELL * scale, corner_y - CELL * scale


def open_first_map(live, entry):
    live.wait(1)
    if e2e.find_all(live.dump(), text="Accept", shown=True):
        live.tap_text("Accept")
        live.wait(2)
    live.tap_text("Tangram")
    live.wait(2)
    live.tap_text("Square")
    live.wait(2)
    live.tap_text(entry)
    live.wait(2)
    # Map 1 of the grid: the "1" next to the "2" (the level badge shows a "1" too).
    tree = live.dump()
    two = e2e.centre(e2e.find(tree, text="2", shown=True))
    ones = e2e.find_all(tree, text="1", shown=True)
    live.tap_node(min(ones, key=lambda n: (e2e.centre(n)[0] - two[0]) ** 2 + (e2e.centre(n)[1] - two[1]) ** 2))
    live.wait(2)


def solve(live, shots, after_first=None):
    """Drags every movable piece onto its place; shots of the map in play and of the marker."""
    tree = live.dump()
    map_box = e2e.find(tree, tag=MAP_NODE_TAG)["box"]
    movable = [pid for pid, p in PIECES.items() if not p["fixed"]]
    for n, pid in enumerate(movable):
        tile = e2e.find(live.dump(), tag=TILE_TAG_BASE + pid)
        sx, sy = e2e.centre(tile)
        fx, fy = finger_for(map_box, MAP_HEIGHT, PIECES[pid])
        if shots and n == len(movable) - 1:
            # The last piece held over its place: the marker shows the landing cells.
            # Held a third of a cell off: the marker shows the cells it would land on.
            off = (map_box[2] / (max(p["x"] + p["w"] for p in PIECES.values()))) / 3
            live.cmd(f"press {sx} {sy}")
            live.wait(0.3)
            live.cmd(f"move {fx + off} {fy + off}")
            live.wait(0.2)
            live.shot("marker.png")
            live.cmd(f"move {fx} {fy}")
            live.cmd(f"release {fx} {fy}")
        else:
            live.cmd(f"drag {sx} {sy} {fx} {fy} 0.4")
        live.wait(0.3)
        if n == 0 and after_first:
            after_first()
        if shots and n == 2:
            live.shot("in_play.png")


def bar_button(tree, name):
    return e2e.find(tree, tag=BAR_BUTTONS[name])


def dialog_title(tree):
    dialog = e2e.find(tree, tag=DIALOG_TAG)
    return [n["text"] for n in e2e.walk(dialog) if n.get("text")][0]


live = Live("tangram_solve")
try:
    open_first_map(live, "5 Pieces")
    PIECES, MAP_HEIGHT = read_map(os.path.join(e2e.ASSETS, "tangramaps", "Square5_1.mdata"))
    tree = live.dump()
    e2e.check(e2e.find_all(tree, text="5 Pieces - 1"), "the top bar names the map")
    e2e.check(len(e2e.find_all(tree, type="TangramTile")) == len(PIECES), "every piece is in the tray")
    live.shot("start.png")

    def confirmation(name, title):
        """Opens the top bar's dialog `name`, checks its title, and cancels it."""
        live.tap_node(bar_button(live.dump(), name))
        live.wait(1.2)
        tree = live.dump()
        e2e.check(dialog_title(tree) == title, f"{name} opens '{title}'")
        live.shot(f"dialog_{name}.png")
        live.tap_node(e2e.find(tree, tag=DIALOG_CANCEL_TAG))
        live.wait(0.2)
        e2e.check(not e2e.find_all(live.dump(), tag=DIALOG_TAG), f"{name} dialog closed")

    confirmation("hint", "Use Hint?")

    # The gift box offers free hints while the host has a video.
    gift = bar_button(live.dump(), "gift")
    e2e.check(gift["shown"], "the gift box shows")
    live.tap_node(gift)
    live.wait(1.2)
    e2e.check(dialog_title(live.dump()) == "Lucky Box", "gift box opens Lucky Box")
    live.shot("dialog_lucky_box.png")
    live.cmd("key back")
    live.wait(0.2)
    e2e.check(not e2e.find_all(live.dump(), tag=DIALOG_TAG), "back closes the Lucky Box")

    # Restart needs a piece on the map.
    solve(live, shots=True, after_first=lambda: confirmation("restart", "Restart?"))
    live.wait(0.5)
    live.shot("sweep.png")
    e2e.check(e2e.find_all(live.dump(), tag=tags.SHINE_TAG), "the light band sweeps over the silhouette")
    live.wait(2.5)
    tree = live.dump()
    panel = e2e.find(tree, tag=LEVEL_END_TAG)
    e2e.check(e2e.find_all(panel, text="Well Done!"), "the panel says Well Done!")
    e2e.check(e2e.find(panel, tag=XP_LABEL_TAG)["text"] == "+5XP", "five pieces are worth 5 XP")
    e2e.check(e2e.find_all(panel, text="Next"), "the panel leads on to the next map")
    live.shot("level_end.png")

    # The second map: 5 more experience fill level 1, so "Level Up!" interrupts the panel.
    live.tap_node(e2e.find(panel, tag=NEXT_BUTTON_TAG))
    live.wait(1)
    e2e.check(e2e.find_all(live.dump(), text="5 Pieces - 2"), "the next map is shown")
    PIECES, MAP_HEIGHT = read_map(os.path.join(e2e.ASSETS, "tangramaps", "Square5_2.mdata"))
    solve(live, shots=False)
    live.wait(4)
    tree = live.dump()
    level_up = e2e.find(tree, tag=LEVEL_UP_TAG)
    e2e.check(e2e.find_all(level_up, text="Level Up!"), "the level-up dialog opens")
    live.shot("level_up.png")
    live.tap_node(e2e.find(level_up, tag=DIALOG_CONFIRM_TAG))
    live.wait(0.3)
    tree = live.dump()
    e2e.check(not e2e.find_all(tree, tag=LEVEL_UP_TAG), "Okay closes it")
    e2e.check(e2e.find(tree, tag=LEVEL_END_TAG)["shown"], "the panel is back")
    e2e.check(e2e.find_all(tree, text="2", tag=tags.LEVEL_LABEL), "the badge shows level 2")
    live.shot("level_end_after_level_up.png")

    # The third map with hints: five confirmed hints solve it; then none are left.
    live.tap_node(e2e.find(tree, tag=NEXT_BUTTON_TAG))
    live.wait(1)
    for _ in range(5):
        live.tap_node(bar_button(live.dump(), "hint"))
        live.wait(1.2)
        confirm = e2e.find_all(live.dump(), tag=DIALOG_CONFIRM_TAG)
        if not confirm:
            break
        live.tap_node(confirm[0])
        live.wait(0.5)
    live.wait(3)
    tree = live.dump()
    e2e.check(e2e.find_all(tree, tag=LEVEL_END_TAG), "hints alone solve the map")
    live.tap_node(e2e.find(tree, tag=NEXT_BUTTON_TAG))
    live.wait(1)
    live.tap_node(bar_button(live.dump(), "hint"))
    live.wait(1.2)
    tree = live.dump()
    e2e.check(dialog_title(tree) == "No Hints Left", "no hints left")
    e2e.check(not e2e.find_all(tree, tag=DIALOG_CONFIRM_TAG), "only Back is offered")
    live.shot("dialog_no_hints.png")
    live.tap_node(e2e.find(tree, tag=DIALOG_CANCEL_TAG))
finally:
    live.close()
