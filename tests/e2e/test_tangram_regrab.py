"""A piece grabbed again while it still slides back from a refused drop, and dropped on its place,
shows there at once; with the rest of the pieces placed the whole silhouette is covered on
screen: every piece's map picture is shown over its own cells at the map's scale."""
import e2e
import journey as j

CELL = 96.0


def picture(tile):
    """The piece's map picture (its first sprite), as journey.is_in_tray reads it."""
    return [c for c in tile.get("children", []) if c["type"] == "Sprite" and c["z"] == 1][0]


def check_covers(tree, solver, what):
    """Each piece's picture is shown, one cell of the map per 96 units, on its solution cells."""
    mapnode, tiles = j.tangram_parts(tree)
    mx, my, mw, _ = mapnode["box"]
    scale = mw / (solver.file.width * CELL)
    wanted = [(mx + p["x"] * CELL * scale, my + (solver.file.height - p["y"] - p["h"]) * CELL * scale,
               p["w"] * CELL * scale, p["h"] * CELL * scale) for p in solver.file.movable]
    for tile in tiles:
        pic = picture(tile)
        e2e.check(pic["shown"], f"{what}: a placed piece is hidden: {tile['box']}")
        x, y, w, h = pic["box"]
        e2e.check(any(abs(x - a) < 2 and abs(y - b) < 2 and abs(w - c) < 2 and abs(h - d) < 2
                      for a, b, c, d in wanted),
                  f"{what}: a piece shows at {pic['box']}, on no place of the map at its scale")


game = j.Game("tangram_regrab")
j.through_consent(game)
game.tap(j.shown(game.dump(), tag=j.TANGRAM_CARD)[0], wait=0.8)
game.tap(j.node_with_text(game.dump(), "Square"), wait=1.5)
game.tap(j.node_with_text(game.dump(), "5 Pieces"), wait=1.0)
j.wait_for(game, lambda t: j.shown(t, type="CollectionMenuItem"), "map grid")
tree = j.start_map(game, 0)
solver = j.Tangram(game, "Square5", "1")

# Refused (dropped left of the map), then taken again at once, within the 0.3 s slide back.
mapnode, tiles = j.tangram_parts(tree)
tile = tiles[0]
sx, sy = e2e.centre(tile)
tx, ty = solver.screen_point(mapnode, solver.look_alikes(tile, tiles)[0])
game.drag(sx, sy, mapnode["box"][0] - 200, ty, 0.3)
game.drag(sx, sy, tx, ty, 0.1)
game.wait(0.6)
tree = game.dump()
mapnode, tiles = j.tangram_parts(tree)
e2e.check(sum(not j.is_in_tray(t, mapnode) for t in tiles) == 1, "the piece taken again lies on the map")
game.shot("regrabbed")

solver.used = set()
solver.solve()
game.wait(0.3)
tree = game.dump()
e2e.check(j.solved(tree), "the map is solved")
game.shot("solved")
check_covers(tree, solver, "solved")
e2e.check(game.quit() == 0, "the program ends normally")
