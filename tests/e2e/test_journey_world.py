"""A whole Tangram world solved map by map with "Next": the last map's panel turns to "Title" and
the crown, the title reopens the pack on that entry with its completed badge, the star counter
rises by one, and the special entry that needs exactly the new total of stars opens.

The player starts with a Blocktris best of 600 (one Blocktris star), so the first world solved
brings the two stars that the pack's first special entry asks for."""
import os
import sqlite3

import e2e
import journey as j

out = e2e.out_dir("journey_world")
save = os.path.join(out, "settings.db")
if os.path.exists(save):
    os.remove(save)
con = sqlite3.connect(save)
con.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)")
con.execute("INSERT INTO settings VALUES ('com.kv.tten.hscore', 600)")
con.commit()
con.close()

world, maps = j.register_worlds()[2]
e2e.check(world == "Beginner" and len(maps) == 24, f"the first entry's world: {world}, {len(maps)} maps")


def card_named(game, name):
    """The bonus-page card carrying `name`, scrolled onto the screen (the page may show its foot)."""
    for _ in range(6):
        tree = game.dump()
        cards = [n for n in j.shown(tree, type="MenuItemSprite") if n["tag"] < 100 and 0 <= n["box"][0] < 1080
                 and name in card_texts(n)]
        if cards and 300 < e2e.centre(cards[0])[1] < 1600:
            return cards[0]
        below = cards and e2e.centre(cards[0])[1] < 300
        game.drag(540, 500, 540, 1300, 0.3) if below else game.drag(540, 1300, 540, 500, 0.3)
        game.wait(1.0)
    raise AssertionError(f"no bonus card {name!r} on screen")


def card_texts(card):
    return [n["text"] for n in e2e.walk(card) if n["shown"] and "text" in n]


game = j.Game("journey_world", save=save)
tree = j.through_consent(game)
e2e.check((1, 110) in j.top_bar_numbers(tree), f"one Blocktris star to begin with: {j.top_bar_numbers(tree)}")

# Before: the first special entry of the pack ("2 to unlock") is locked.
game.tap(j.shown(tree, tag=j.TANGRAM_CARD)[0], wait=0.8)
game.tap([n for n in j.shown(game.dump(), type="MenuItemSprite") if n["tag"] == 0][0], wait=1.5)
game.tap(j.shown(game.dump(), tag=j.BONUS_TAB)[0], wait=0.8)
tree = game.dump()
game.shot("1_bonus_locked")
game.tap(card_named(game, "Triangles A"), wait=0.8)
e2e.check(not j.map_buttons(game.dump()), "the locked special entry opens no map grid")
game.tap(j.shown(game.dump(), tag=j.BASIC_TAB)[0], wait=0.8)
tree = game.dump()
beginner = [n for n in j.shown(tree, type="MenuItemSprite") if n["tag"] == 0 and n["box"][0] >= 0][0]
e2e.check("0%" in card_texts(beginner), f"the Beginner card shows 0%: {card_texts(beginner)}")
game.tap(beginner, wait=1.0)
j.wait_for(game, lambda t: j.map_buttons(t), "the map grid")

# Every map in turn; "Next" leads from each to the following one.
j.start_map(game, 0)
for index in range(24):
    tree = j.wait_for(game, lambda t: j.has_text(t, f"Beginner - {index + 1}"), f"map {index + 1}")
    tree = j.solve_current(game, world, index)
    if index < 23:
        e2e.check(j.has_text(tree, "Next"), f"map {index + 1}: the panel offers Next")
        j.press_text(game, "Next", wait=0.8)

# The last map: "Title", and the countdown ends on the crown line.
e2e.check(j.has_text(tree, "Title"), f"the last map's panel offers Title: {j.texts(tree)}")
tree = j.wait_for(game, lambda t: j.has_text(t, "Level Pack Completed!") and j.has_text(t, "You got the crown."),
                  "the completed-pack lines", seconds=4)
game.shot("2_world_done")
j.press_text(game, "Title", wait=2.5)

# Title mode 1: the entry pages, scrolled to the entry, whose card now wears the badge.
tree = j.wait_for(game, lambda t: t["type"] == "CollectionTitle" and j.shown(t, tag=j.BASIC_TAB), "the pack pages")
game.wait(2.5)  # the badge grows in after a second
tree = game.dump()
game.shot("3_pack_after")
beginner = [n for n in j.shown(tree, type="MenuItemSprite") if n["tag"] == 0 and n["box"][0] >= 0][0]
e2e.check(not any(t.endswith("%") for t in card_texts(beginner)),
          f"the solved entry shows its badge instead of a share: {card_texts(beginner)}")
e2e.check((24, 2520) in j.top_bar_numbers(tree) and (2, 110) in j.top_bar_numbers(tree),
          f"24 maps and one more star: {j.top_bar_numbers(tree)}")

# Two stars now: the first special entry opens its map grid.
game.tap(j.shown(tree, tag=j.BONUS_TAB)[0], wait=0.8)
tree = game.dump()
game.shot("4_bonus_open")
game.tap(card_named(game, "Triangles A"), wait=1.0)
tree = j.wait_for(game, lambda t: j.map_buttons(t), "the special entry's map grid")
game.shot("5_special_grid")
e2e.check(not any(j.map_solved_colour(b) for b in j.map_buttons(tree).values()), "its maps are all open")
e2e.check(game.quit() == 0, "the program ends normally")
