"""A window resized while a screen runs: what that screen builds afterwards is laid out for the
area it was drawn for, not for the new window. The map grid opened after a resize fits the
title's area, and the map that "Next" lays out after a resize fits the Tangram screen's area,
tray pieces included. Boxes in a dump count from the running screen's area."""
import e2e
import journey as j

SLACK = 0.5


def outside(nodes, made_at):
    """The nodes whose box leaves the area of a screen made in a window of `made_at` pixels."""
    width, height = j.visible_size(made_at)
    return [(n["tag"], n["box"]) for n in nodes
            if n["box"][0] < -SLACK or n["box"][1] < -SLACK
            or n["box"][0] + n["box"][2] > width + SLACK or n["box"][1] + n["box"][3] > height + SLACK]


world, maps = j.register_worlds()[2]
START, TANGRAM_MADE = "540x960", "768x1024"
game = j.Game("window_resize_same_screen", window=START)
j.through_consent(game)
game.cmd("resize " + TANGRAM_MADE.replace("x", " "))
game.wait(1.0)
tree = j.open_map_grid(game)
game.wait(1.5)  # every button grown in
tree = game.dump()
buttons = list(j.map_buttons(tree).values())
e2e.check(len(buttons) == len(maps), f"the grid shows {len(buttons)} of {len(maps)} maps")
e2e.check(not outside(buttons, START), f"grid buttons outside the title's area: {outside(buttons, START)[:5]}")
game.shot("grid")

j.start_map(game, 0)  # a new screen: it takes the resized window's shape
j.solve_current(game, world, 0)
game.cmd("resize 960 960")
game.wait(1.0)
j.press_text(game, "Next", wait=0.8)
tree = j.wait_for(game, lambda t: j.has_text(t, f"{world} - 2"), "the second map")
game.wait(1.0)
tree = game.dump()
mapnode, tiles = j.tangram_parts(tree)
e2e.check(mapnode is not None and tiles, "the next map and its tray")
wrong = outside([mapnode] + tiles, TANGRAM_MADE)
e2e.check(not wrong, f"outside the Tangram screen's area: {wrong}")
game.shot("next_map")
game.quit()
print("ok")
