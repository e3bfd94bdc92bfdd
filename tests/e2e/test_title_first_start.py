"""A first start as a player meets it, in English, German and Polish: the consent box, the
title, the Tangram pack list, a pack with its bonus page, a locked card, an open entry, its map
grid and a map; then the back key climbs to the game list and "Close App?" is answered "No".

Each step finds what to tap in a node-tree dump of the run so far (runs are deterministic),
and every screen is kept as a screenshot."""
import json
import os
import re
import sys

import e2e

TANGRAM_CARD, ACCEPT, BASIC_TAB, BONUS_TAB, DIALOG = 1101, 1402, 1305, 1306, 60432
DIALOG_CANCEL, DIALOG_CONFIRM = 600, 601
MISSING_KEY = re.compile(r"language\.key|INVALID_KEY|missing key", re.I)


def shown(tree, **match):
    return [n for n in e2e.find_all(tree, **match) if n["shown"]]


def on_screen(node):
    x, y, w, h = node["box"]
    return w > 0 and h > 0 and 0 <= x + w / 2 <= 1080 and 260 <= y + h / 2 <= 1700


class Player:
    """Builds the script step by step; each look replays it from the start and dumps the tree."""

    def __init__(self, lang):
        self.lang, self.script, self.looks = lang, "", 0

    def run(self, extra, name):
        return e2e.play(self.script + extra, ["--lang", self.lang], name=name)

    def look(self):
        self.looks += 1
        run = self.run("dump {out}/look.json\n", f"title_first_start_{self.lang}_look")
        return run.dump("look.json")

    def tap(self, node, wait=1.0):
        x, y = e2e.centre(node)
        self.script += f"tap {x:.1f} {y:.1f}\nwait {wait}\n"

    def then(self, line):
        self.script += line + "\n"

    def shot(self, name):
        self.script += f"shot {{out}}/{name}.png\ndump {{out}}/{name}.json\n"


def first_start(lang):
    p = Player(lang)
    p.then("wait 0.5")
    p.shot("1_consent")
    tree = p.look()
    accept = shown(tree, tag=ACCEPT)
    e2e.check(len(accept) == 1, f"{lang}: one accept button on the consent box")
    p.tap(accept[0], wait=1.5)
    p.shot("2_title")

    tree = p.look()
    e2e.check(tree["type"] == "CollectionTitle", f"{lang}: the title follows consent, got {tree['type']}")
    p.tap(shown(tree, type="MenuItemSprite", tag=TANGRAM_CARD)[0])
    p.shot("3_packs")

    tree = p.look()
    packs = [n for n in shown(tree, type="MenuItemSprite", tag=0) if on_screen(n)]
    e2e.check(packs, f"{lang}: the first pack card is on screen")
    top_pack = max(packs, key=lambda n: n["box"][1])
    p.tap(top_pack, wait=1.5)
    p.shot("4_entries")

    tree = p.look()
    e2e.check(shown(tree, tag=BONUS_TAB), f"{lang}: the first pack has a bonus tab")
    p.tap(shown(tree, tag=BONUS_TAB)[0], wait=0.8)
    p.shot("5_bonus")

    tree = p.look()
    # Fresh progress: every special entry is locked; its tap plays the back sound only.
    bonus_cards = [n for n in e2e.find_all(tree, type="MenuItemSprite") if n["shown"] and on_screen(n)
                   and n["tag"] < 100 and n["box"][0] >= 0]
    e2e.check(bonus_cards, f"{lang}: bonus cards on screen")
    p.tap(bonus_cards[0], wait=0.5)
    p.shot("6_after_locked")
    after = p.look()
    e2e.check(after["type"] == "CollectionTitle" and shown(after, tag=BONUS_TAB),
              f"{lang}: a locked card leaves the bonus page on screen")
    e2e.check(not shown(after, type="CollectionMenuItem"), f"{lang}: a locked card opens no map grid")

    p.tap(shown(after, tag=BASIC_TAB)[0], wait=0.8)
    tree = p.look()
    entries = [n for n in e2e.find_all(tree, type="MenuItemSprite") if n["shown"] and on_screen(n)
               and n["tag"] < 100 and n["box"][0] >= 0]
    top_entry = max(entries, key=lambda n: n["box"][1])
    p.tap(top_entry, wait=1.0)
    p.shot("7_maps")

    tree = p.look()
    maps = shown(tree, type="CollectionMenuItem")
    e2e.check(len(maps) > 0, f"{lang}: the open entry shows its map grid")
    first_map = [n for n in maps if n["tag"] == 0][0]
    # A map: back climbs from the grid, so look at the scene that started, then come back.
    map_run = p.run(f"tap {e2e.centre(first_map)[0]:.1f} {e2e.centre(first_map)[1]:.1f}\nwait 2\n"
                    "shot {out}/8_map.png\ndump {out}/8_map.json\n"
                    "key back\nwait 2.5\nshot {out}/8_back_from_map.png\ndump {out}/8_back_from_map.json\n",
                    f"title_first_start_{lang}_map")
    played = map_run.dump("8_map.json")
    e2e.check(played["type"] != "CollectionTitle", f"{lang}: choosing a map leaves the title ({played['type']})")
    back = map_run.dump("8_back_from_map.json")
    e2e.check(back["type"] == "CollectionTitle" and len(shown(back, type="CollectionMenuItem")) == len(maps),
              f"{lang}: the back key in a map returns to its grid")

    # The back key climbs: map grid -> entry pages -> pack list -> game list -> "Close App?".
    for step in ("9_back_entries", "10_back_packs", "11_back_games"):
        p.then("key back\nwait 0.6")
        p.shot(step)
    p.then("key back\nwait 0.6")
    p.shot("12_close_app")
    tree = p.look()
    dialog = shown(tree, tag=DIALOG)
    e2e.check(len(dialog) == 1, f"{lang}: the back key on the game list asks \"Close App?\"")
    no = [n for n in e2e.walk(dialog[0]) if n["tag"] == DIALOG_CANCEL and n["shown"]]
    e2e.check(no, f"{lang}: the dialog has a No button")
    p.tap(no[0], wait=0.5)
    p.shot("13_after_no")

    final = p.run("", f"title_first_start_{lang}")
    e2e.check(final.code == 0, f"{lang}: the run ends normally")
    trees = {name: final.dump(name + ".json") for name in
             ("2_title", "3_packs", "4_entries", "7_maps", "9_back_entries", "10_back_packs", "11_back_games",
              "13_after_no")}
    e2e.check(len(shown(trees["3_packs"], type="MenuItemSprite", tag=TANGRAM_CARD)) == 0,
              f"{lang}: the game list is hidden on the pack list")
    e2e.check(shown(trees["9_back_entries"], tag=BASIC_TAB), f"{lang}: back from the grid shows the entry pages")
    e2e.check(not shown(trees["10_back_packs"], tag=BASIC_TAB), f"{lang}: back from the pages hides the tabs")
    e2e.check(shown(trees["11_back_games"], type="MenuItemSprite", tag=TANGRAM_CARD),
              f"{lang}: back from the pack list shows the game list")
    e2e.check(not shown(trees["13_after_no"], tag=DIALOG), f"{lang}: \"No\" closes the dialog")
    e2e.check(shown(trees["13_after_no"], type="MenuItemSprite", tag=TANGRAM_CARD),
              f"{lang}: the game list stays after \"No\"")
    for name, tree in trees.items():
        texts = [n.get("text", "") for n in e2e.walk(tree)]
        e2e.check(not any("INVALID_KEY" in t for t in texts), f"{lang}: INVALID_KEY on screen {name}")
    # Where the dumps carry the labels' texts, the screens speak the chosen language.
    with open(os.path.join(e2e.ASSETS, lang + ".json"), encoding="utf-8") as f:
        words = json.load(f)
    close_app = final.dump("12_close_app.json")
    if any("text" in n for n in e2e.walk(close_app)):
        e2e.check(shown(close_app, text=words["Close App?"]), f"{lang}: the dialog asks {words['Close App?']!r}")
        e2e.check(shown(trees["4_entries"], text=words["Basic Levels"]), f"{lang}: the tabs are translated")
    with open(final.path("developer.log"), encoding="utf-8") as f:
        log = f.read()
    e2e.check(not MISSING_KEY.search(log), f"{lang}: missing language keys reported:\n{log}")
    for shot in ("1_consent", "2_title", "3_packs", "4_entries", "5_bonus", "7_maps", "12_close_app"):
        e2e.check(os.path.getsize(final.path(shot + ".png")) > 0, f"{lang}: screenshot {shot}")


def close_app_yes_ends_the_program():
    """Accept, back key on the game list, "Yes": the program ends before the rest of the script."""
    p = Player("en")
    p.then("wait 0.5")
    p.tap(shown(p.look(), tag=ACCEPT)[0], wait=1.5)
    p.then("key back\nwait 0.5")
    dialog = shown(p.look(), tag=DIALOG)[0]
    yes = [n for n in e2e.walk(dialog) if n["tag"] == DIALOG_CONFIRM and n["shown"]][0]
    p.tap(yes, wait=1.0)
    p.then("shot {out}/after_yes.png")
    stale = os.path.join(e2e.out_dir("title_close_app_yes"), "after_yes.png")
    if os.path.exists(stale):
        os.remove(stale)
    run = p.run("", "title_close_app_yes")
    e2e.check(run.code == 0, "ending through \"Yes\" is a normal exit")
    e2e.check(not os.path.exists(run.path("after_yes.png")), "the script went on after \"Yes\"")


for language in (sys.argv[1:] or ["en", "de", "pl"]):
    first_start(language)
if not sys.argv[1:]:
    close_app_yes_ends_the_program()
