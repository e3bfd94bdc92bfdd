"""First start as a player meets it: consent, title, the first Tangram map solved, its level end,
"Next", the second map with undo, the restart dialog and a hint, then back to the map grid where
both solved maps wear the solved colour and the title counts them."""
import e2e
import journey as j

game = j.Game("journey_first_start")
tree = j.through_consent(game)
e2e.check((0, 2520) in j.top_bar_numbers(tree), f"fresh maps counter: {j.top_bar_numbers(tree)}")
game.shot("1_title")
j.open_map_grid(game)
game.shot("2_grid")
tree = j.start_map(game, 0)
e2e.check(j.has_text(tree, "Beginner - 1"), f"top bar names the map: {j.texts(tree)}")
e2e.check(j.hint_count(tree) == 5, "a new player owns 5 hints")

# First map: solved, the panel gives its piece count as experience.
pieces = len(j.MapFile("Beginner", "1").movable)
tree = j.solve_current(game, "Beginner", 0)
game.shot("3_level_end")
for text in ("Well Done!", "Next", f"+{pieces}XP", "left to", "get the crown."):
    e2e.check(j.has_text(tree, text), f"level-end panel shows {text!r}: {j.texts(tree)}")
j.wait_for(game, lambda t: j.has_text(t, "95.83%"), "the countdown to 95.83% (1 of 24 solved)", seconds=3)
j.press_text(game, "Next", wait=1.0)

# Second map: place one piece, undo takes it back.
tree = j.wait_for(game, lambda t: j.has_text(t, "Beginner - 2"), "second map")
solver = j.Tangram(game, "Beginner", "2")
solver.solve(leave=len(solver.file.movable) - 1)
tree = game.dump()
mapnode, tiles = j.tangram_parts(tree)
e2e.check(sum(not j.is_in_tray(t, mapnode) for t in tiles) == 1, "one piece lies on the map")
game.tap(j.undo_button(tree), wait=0.6)
tree = game.dump()
mapnode, tiles = j.tangram_parts(tree)
e2e.check(all(j.is_in_tray(t, mapnode) for t in tiles), "undo sent the piece back to the tray")
game.shot("4_after_undo")

# Restart dialog: "No" keeps the pieces, "Yes" sends every placed piece back.
solver.solve(leave=len(solver.file.movable) - 2)
game.tap(e2e.find(game.dump(), tag=j.RESTART_BUTTON), wait=0.8)
tree = game.dump()
e2e.check(j.has_text(tree, "Restart?") and j.shown(tree, tag=j.DIALOG_TAG), "the restart dialog opens")
game.shot("5_restart_dialog")
j.press_text(game, "No")
tree = game.dump()
mapnode, tiles = j.tangram_parts(tree)
e2e.check(sum(not j.is_in_tray(t, mapnode) for t in tiles) == 2, "\"No\" leaves both pieces on the map")
game.tap(e2e.find(tree, tag=j.RESTART_BUTTON), wait=0.8)
j.press_text(game, "Yes", wait=0.8)
tree = game.dump()
mapnode, tiles = j.tangram_parts(tree)
e2e.check(all(j.is_in_tray(t, mapnode) for t in tiles), "\"Yes\" sent every piece back")
e2e.check(not j.shown(tree, tag=j.DIALOG_TAG), "the dialog is gone")

# A hint: confirmed, it places one piece and costs one hint.
game.tap(e2e.find(tree, tag=j.HINT_BUTTON), wait=0.8)
tree = game.dump()
e2e.check(j.has_text(tree, "Use Hint?"), f"the hint dialog asks: {j.texts(tree)}")
game.shot("6_hint_dialog")
j.press_text(game, "Yes", wait=0.8)
tree = game.dump()
mapnode, tiles = j.tangram_parts(tree)
e2e.check(j.hint_count(tree) == 4, f"one hint spent: {j.hint_count(tree)}")
e2e.check(sum(not j.is_in_tray(t, mapnode) for t in tiles) == 1 or j.solved(tree), "the hint placed a piece")
game.shot("7_after_hint")
j.Tangram(game, "Beginner", "2").solve()
tree = j.level_end(game)
game.shot("8_second_level_end")

# The panel's "Next" opens map 3; with nothing placed the back key leads to the map grid.
j.press_text(game, "Next", wait=1.0)
j.wait_for(game, lambda t: j.has_text(t, "Beginner - 3"), "third map")
game.back(wait=1.5)
tree = j.wait_for(game, lambda t: t["type"] == "CollectionTitle" and j.map_buttons(t), "map grid after back")
game.wait(0.5)
tree = game.dump()
game.shot("9_grid_after")
buttons = j.map_buttons(tree)
e2e.check(j.map_solved_colour(buttons[0]) and j.map_solved_colour(buttons[1]), "maps 1 and 2 are solved")
e2e.check(not j.map_solved_colour(buttons[2]), "map 3 is still open")
e2e.check((2, 2520) in j.top_bar_numbers(tree), f"the title counts 2 solved maps: {j.top_bar_numbers(tree)}")
e2e.check(game.quit() == 0, "the program ends normally")
