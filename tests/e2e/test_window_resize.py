"""A window resized while the game runs: the screen keeps the area it was laid out for, and the
bars beside it show one colour whatever came before (the consent screen on a first start, the
title on a returning one); nothing of the scene, such as its drifting tiles, is drawn there."""
import os
import sqlite3

import e2e
import png

BAR_COLOUR = (245, 233, 202)
LAID_OUT = (540, 960)   # the window the screens were made for
RESIZED = (960, 960)    # the same height: the laid-out area stays in the middle, bars beside it
TOLERANCE = 2


def bars_of(path):
    """Every pixel of the two bars beside the laid-out area, as a set of colours."""
    picture = png.read(path)
    e2e.check((picture.width, picture.height) == RESIZED, f"{path}: {picture.width}x{picture.height}")
    bar = (RESIZED[0] - LAID_OUT[0]) // 2
    colours = set()
    for y in range(0, picture.height, 3):
        for x in list(range(0, bar - 1, 3)) + list(range(RESIZED[0] - bar + 1, RESIZED[0], 3)):
            colours.add(picture.pixel(x, y))
    return colours


def off_colour(colours):
    return [c for c in colours if any(abs(a - b) > TOLERANCE for a, b in zip(c, BAR_COLOUR))]


resize = f"resize {RESIZED[0]} {RESIZED[1]}\nwait 1.0\n"
first = e2e.play("wait 1.5\n" + resize + "shot {out}/consent.png\nwait 4\nshot {out}/consent_later.png\nquit\n",
                 name="window_resize_first")
for shot in ("consent.png", "consent_later.png"):
    wrong = off_colour(bars_of(first.path(shot)))
    e2e.check(not wrong, f"first start, {shot}: the bars show {sorted(wrong)[:5]}")

# A returning start: the store says the consent was given, so the title comes first.
save = os.path.join(e2e.out_dir("window_resize_again"), "returning.db")
if os.path.exists(save):
    os.remove(save)
con = sqlite3.connect(save)
con.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)")
con.executemany("INSERT INTO settings VALUES (?, ?)", [("c.kv.tangram.version", 2), ("c.kv.wlbc.con.z", 1)])
con.commit()
con.close()
returning = e2e.play("wait 2\n" + resize + "wait 4\nshot {out}/title.png\ndump {out}/title.json\nquit\n",
                     name="window_resize_again", save=save)
e2e.check(returning.dump("title.json")["type"] == "CollectionTitle", "the returning start shows the title")
wrong = off_colour(bars_of(returning.path("title.png")))
e2e.check(not wrong, f"returning start: the bars show {sorted(wrong)[:5]}")
print("ok")
