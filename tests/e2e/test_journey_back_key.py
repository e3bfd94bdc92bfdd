"""The back key from every screen leads where it should, and going to the background and back at
any moment freezes the game and resumes it where it was.

Tangram: a dialog closes first; then each press undoes a placed piece; with nothing placed the
key leads to the map grid; on a level-end panel it loads the next map; over the level-up dialog
it brings the panel back. Title: map grid -> entry pages -> pack list -> game list -> "Close
App?" (a second press closes it). Blocktris: the gift dialog closes first, else the game list."""
import e2e
import journey as j


def screen(tree):
    """A name for what the dump shows."""
    if tree["type"] == "TangramScene":
        if j.shown(tree, tag=j.LEVEL_UP_DIALOG):
            return "level-up"
        if j.shown(tree, tag=j.LEVEL_END_TAG):
            return "level-end"
        return "dialog" if j.shown(tree, tag=j.DIALOG_TAG) else "tangram"
    if any(n["type"] == "TenTenScene" for n in e2e.walk(tree)):
        return "blocktris"
    if tree["type"] != "CollectionTitle":
        return tree["type"]
    if j.shown(tree, tag=j.DIALOG_TAG):
        return "close-app"
    if j.map_buttons(tree):
        return "map-grid"
    if j.shown(tree, tag=j.BASIC_TAB):
        return "entry-pages"
    if j.shown(tree, tag=j.TANGRAM_CARD):
        return "game-list"
    if [n for n in j.shown(tree, type="MenuItemSprite") if n["tag"] == 0 and n["box"][2] > 800]:
        return "pack-list"
    return "title?"


def back_to(game, expected, wait=1.5):
    game.back(wait=wait)
    tree = game.dump()
    e2e.check(screen(tree) == expected, f"back key: expected {expected}, got {screen(tree)}")
    return tree


def frozen(game, what):
    """Background, a while away, foreground: the screen is just as it was left."""
    before = game.dump()
    game.cmd("background")
    game.wait(2.0)
    during = game.dump()
    game.cmd("foreground")
    after = game.dump()
    e2e.check(during == before, f"{what}: the game moved on in the background")
    e2e.check(screen(after) == screen(before), f"{what}: {screen(before)} became {screen(after)}")
    return after


def placed(tree):
    mapnode, tiles = j.tangram_parts(tree)
    return sum(not j.is_in_tray(t, mapnode) for t in tiles)


game = j.Game("journey_back_key")
game.wait(0.3)
e2e.check(screen(frozen(game, "consent screen")) == "Scene", "the consent screen survives the background")
tree = j.through_consent(game)
frozen(game, "game list")

# Title: down to the grid, then climb with the key.
tree = j.open_map_grid(game)
frozen(game, "map grid")
back_to(game, "entry-pages")
back_to(game, "pack-list")
tree = back_to(game, "game-list")
e2e.check(j.shown(tree, tag=j.PRIVACY_BUTTON), "the privacy button is back on the game list")
back_to(game, "close-app", wait=0.6)
frozen(game, "Close App? dialog")
back_to(game, "game-list", wait=0.6)

# Tangram: dialogs, undo, level end, level-up, grid.
j.open_map_grid(game)
j.start_map(game, 0)
solver = j.Tangram(game, "Beginner", "1")
solver.solve(leave=len(solver.file.movable) - 2)
e2e.check(placed(game.dump()) == 2, "two pieces placed")
tree = frozen(game, "Tangram with two pieces placed")
e2e.check(placed(tree) == 2, "still two pieces after the background")
game.tap(e2e.find(tree, tag=j.HINT_BUTTON), wait=0.8)
e2e.check(screen(game.dump()) == "dialog", "the hint dialog is open")
back_to(game, "tangram", wait=0.6)
tree = game.dump()
e2e.check(placed(tree) == 2 and j.hint_count(tree) == 5, "closing the dialog undid nothing and spent no hint")
game.tap(e2e.find(tree, tag=j.HINT_BUTTON), wait=0.8)  # the buttons work again after the key
e2e.check(screen(game.dump()) == "dialog", "the buttons are enabled after the key closed the dialog")
game.back(wait=0.6)
back_to(game, "tangram", wait=0.6)
e2e.check(placed(game.dump()) == 1, "the key undid one piece")
back_to(game, "tangram", wait=0.6)
e2e.check(placed(game.dump()) == 0, "the key undid the other piece")

# Away in the middle of a drag: leaving the screen cancels it, so the piece goes back to the
# tray even though the finger lifts, after coming back, over a place that would take it.
tree = game.dump()
mapnode, tiles = j.tangram_parts(tree)
solver = j.Tangram(game, "Beginner", "1")
x, y = e2e.centre(tiles[0])
tx, ty = solver.screen_point(mapnode, solver.look_alikes(tiles[0], tiles)[0])
game.cmd(f"press {x:.1f} {y:.1f}")
game.cmd(f"move {(x + tx) / 2:.1f} {(y + ty) / 2:.1f}")
game.cmd(f"move {tx:.1f} {ty:.1f}")
game.wait(0.3)
game.cmd("background")
game.wait(2.0)
game.cmd("foreground")
game.cmd(f"release {tx:.1f} {ty:.1f}")
game.wait(0.6)
e2e.check(placed(game.dump()) == 0, "the piece held over the background went back to the tray")

# Solve it; the key on the panel loads map 2 (solved map 1 stays solved).
j.Tangram(game, "Beginner", "1").solve()
game.wait(2.1)
tree = frozen(game, "solve sweep and level end")
j.level_end(game)
back_to(game, "tangram", wait=1.0)
e2e.check(j.has_text(game.dump(), "Beginner - 2"), "the key on the panel loads the next map")

# Maps 2 to 4 bring 12 experience: a level-up. The key over its dialog brings the panel back.
for index in (1, 2, 3):
    j.Tangram(game, "Beginner", str(index + 1)).solve()
    tree = j.wait_for(game, lambda t: screen(t) in ("level-end", "level-up") and (
        j.has_text(t, "Next") or screen(t) == "level-up"), "level end", seconds=8)
    if screen(tree) == "level-up":
        break
    j.press_text(game, "Next", wait=1.0)
e2e.check(screen(tree) == "level-up", "a level-up dialog came")
game.shot("level_up")
frozen(game, "level-up dialog")
tree = back_to(game, "level-end", wait=0.6)
e2e.check(j.has_text(tree, "Next"), "the panel and its buttons are back")
back_to(game, "tangram", wait=1.0)
back_to(game, "map-grid", wait=2.0)
tree = game.dump()
buttons = j.map_buttons(tree)
e2e.check([i for i in buttons if j.map_solved_colour(buttons[i])] == [0, 1, 2, 3], "maps 1-4 solved")

# Blocktris: the key leads to the game list.
back_to(game, "entry-pages")
back_to(game, "pack-list")
tree = back_to(game, "game-list")
game.tap(j.shown(tree, tag=j.BLOCKTRIS_CARD)[0], wait=2.0)
bot = j.Blocktris(game)
e2e.check(bot.step(), "a tutorial piece is placed")
tree = frozen(game, "Blocktris tutorial")
e2e.check(j.score_of(tree) == 12, "the first tutorial step scored")
state = bot.read(j.wait_for(game, lambda t: bot.read(t)["pieces"], "the second tutorial step"))
# Away while carrying the first corner over its place (4, 4): it goes back to its slot.
first = [p for p in state["pieces"] if p["slot"] == 0][0]
x, y = e2e.centre(first["node"])
fx, fy = bot.finger_for(state, first, 4, 4)
game.cmd(f"press {x:.1f} {y:.1f}")
game.wait(0.3)
game.cmd(f"move {fx:.1f} {fy:.1f}")
game.wait(0.1)
game.cmd("background")
game.wait(1.0)
game.cmd("foreground")
game.cmd(f"release {fx:.1f} {fy:.1f}")
game.wait(0.5)
tree = game.dump()
e2e.check(j.score_of(tree) == 12 and len(bot.read(tree)["pieces"]) == len(state["pieces"]),
          "the held piece went back to its slot and nothing was scored")
back_to(game, "game-list", wait=2.0)
e2e.check(game.quit() == 0, "the program ends normally")
