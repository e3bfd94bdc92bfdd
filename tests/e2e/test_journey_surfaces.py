"""Every screen fits its visible area on a tablet (1536x2048), a phone (1080x1920) and a wide
window (1920x1080): no button, card, piece or map lies outside it, and each list's view does not
reach past it (the items of a list may scroll out of view, the list itself may not).

Usage: test_journey_surfaces.py [WxH ...]; the default run takes all three. A landscape window
shows the whole portrait design area with margins at the sides."""
import sys

import e2e
import journey as j

INTERACTIVE = ("MenuItemSprite", "MenuItemImage", "MenuItemLabel", "MenuItem", "CollectionMenuItem",
               "TangramTile", "TenTenTileSeq")


def overhang(box, width, height):
    """Share of the box's width and height that lies outside the visible area (the larger)."""
    x, y, w, h = box
    out_x = max(0.0, -x) + max(0.0, x + w - width)
    out_y = max(0.0, -y) + max(0.0, y + h - height)
    return max(out_x / w if w else 0, out_y / h if h else 0)


def outside(tree, width, height, screen):
    """Descriptions of the interactive nodes of `tree` that reach outside the visible area by
    more than a tenth of their size (the title's back button reaches 12 units over the top
    edge with its touch box; its picture is inside). Lists are checked by their foot: their
    items scroll out of view by design, and a second page waits beside the first."""
    faults = []

    def visit(node, in_list):
        if not node["shown"]:
            return
        x, y, w, h = node["box"]
        if node["type"] == "CollectionScrollMenu":
            if not 0 <= y < height:
                faults.append(f"{screen}: list starting at y {y}")
            items = [n for n in e2e.walk(node) if n is not node and n["shown"] and n["type"] in INTERACTIVE]
            beside = x >= width - 1 or x + w <= 1  # the other entry page, waiting to slide in
            if items and not beside and not any(0 <= e2e.centre(n)[0] <= width and 0 <= e2e.centre(n)[1] <= height
                                 and overhang(n["box"], width, height) == 0 for n in items):
                faults.append(f"{screen}: a list without one whole item in view")
            in_list = True
        elif (node["type"] in INTERACTIVE or node["type"] == "TangramMap") and not in_list and w * h > 0:
            if overhang(node["box"], width, height) > 0.1:
                faults.append(f"{screen}: {node['type']} tag {node['tag']} at {node['box']}")
        for child in node.get("children", []):
            visit(child, in_list)

    visit(tree, False)
    return faults


def tour(window):
    """Visits every screen and dialog on one surface; returns the faults found."""
    game = j.Game("journey_surfaces_" + window, window=window)
    faults = []
    try:
        visit_all(game, window, faults)
    except (AssertionError, IndexError, KeyError) as exc:
        faults.append(f"the tour stops after {game.seen[-1] if game.seen else 'the start'}: {exc!r}"[:300])
        game.kill()
    return faults


def visit_all(game, window, faults):
    width, height = j.visible_size(window)
    game.seen = []

    def look(screen):
        game.seen.append(screen)
        game.shot(screen)
        tree = game.dump()
        faults.extend(outside(tree, width, height, screen))
        return tree

    game.wait(0.5)
    look("consent")
    tree = j.through_consent(game)
    look("game_list")
    game.back(wait=0.6)
    look("close_app")
    game.back(wait=0.6)
    game.tap(j.shown(tree, tag=j.TANGRAM_CARD)[0], wait=0.8)
    tree = look("pack_list")
    game.tap([n for n in j.shown(tree, type="MenuItemSprite") if n["tag"] == 0][0], wait=1.5)
    tree = look("entry_pages")
    game.tap(j.shown(tree, tag=j.BONUS_TAB)[0], wait=0.8)
    tree = look("bonus_page")
    game.tap(j.shown(tree, tag=j.BASIC_TAB)[0], wait=0.8)
    tree = game.dump()
    cards = [n for n in j.shown(tree, type="MenuItemSprite") if n["tag"] == 0 and n["box"][0] >= 0]
    game.tap(cards[0], wait=1.0)
    look("map_grid")
    tree = j.start_map(game, 0)
    look("tangram")
    solver = j.Tangram(game, "Beginner", "1")
    solver.solve(leave=len(solver.file.movable) - 1)  # restart is off while nothing is placed
    game.tap(e2e.find(game.dump(), tag=j.RESTART_BUTTON), wait=0.8)
    look("restart_dialog")
    game.back(wait=0.5)
    solver.solve()
    j.level_end(game)
    game.wait(1.0)
    look("level_end")
    for index in (1, 2, 3):
        j.press_text(game, "Next", wait=1.0)
        j.Tangram(game, "Beginner", str(index + 1)).solve()
        tree = j.wait_for(game, lambda t: j.shown(t, tag=j.LEVEL_UP_DIALOG) or j.has_text(t, "Next"),
                          "level end", seconds=8)
        if j.shown(tree, tag=j.LEVEL_UP_DIALOG):
            look("level_up")
            break
    game.back(wait=0.5)
    game.back(wait=1.0)
    game.back(wait=2.0)
    tree = j.wait_for(game, lambda t: j.map_buttons(t), "the map grid")
    for _ in range(3):
        game.back(wait=1.0)
    tree = game.dump()
    game.tap(j.shown(tree, tag=j.BLOCKTRIS_CARD)[0], wait=2.0)
    look("blocktris_tutorial")
    bot = j.Blocktris(game)
    for _ in range(3):
        j.wait_for(game, lambda t: bot.read(t)["ghosts"] and bot.read(t)["pieces"], "a tutorial step")
        while bot.read(game.dump())["ghosts"]:
            e2e.check(bot.step(), f"{window}: a tutorial piece finds its ghost")
    j.wait_for(game, lambda t: len(bot.read(t)["pieces"]) == 3 and not bot.read(t)["filled"], "a free deal")
    look("blocktris")
    bot.aim = "lose"
    bot.play_until(lambda t: False)
    game.wait(1.5)
    look("blocktris_game_over")
    e2e.check(game.quit() == 0, f"{window}: the program ends normally")


found = []
for surface in sys.argv[1:] or ["1080x1920", "1536x2048", "1920x1080"]:
    found += [f"{surface} {f}" for f in tour(surface)]
e2e.check(not found, "interactive nodes outside the visible area:\n" + "\n".join(found))
