"""Soak: one process solves 200 Tangram maps (the first world, map after map with "Next", then
again from its map grid). After the first world its resident memory grows by less than 5 MB;
a piece's drag cost at the start and at the end is reported, not judged (wall-clock figures in a
test depend on the machine's load; speed goals live in the benchmarks).

Memory is read from /proc/PID/status (VmRSS). In a sanitizer build a quarter of the maps are
solved (leaks and faults of a long session show up) and memory and cost are not judged."""
import os
import statistics
import time

import e2e
import journey as j
import test_reliability_blocktris_journey as bot

SANITIZED = bot.sanitizer_build(e2e.PROGRAM)
MAPS = int(os.environ.get("TC_SOAK_MAPS", "50" if SANITIZED else "200"))  # a quarter when sanitized
WORLD_INDEX = 2  # the first entry's world ("Beginner") in register order


class TimedGame(j.Game):
    """Records the wall time of every drag command."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.drag_seconds = []

    def drag(self, *args, **kwargs):
        start = time.perf_counter()
        super().drag(*args, **kwargs)
        self.drag_seconds.append(time.perf_counter() - start)


def open_world(game, tree):
    """From the title (game list, pack pages or map grid) to the first map of the first entry."""
    if j.shown(tree, tag=j.TANGRAM_CARD):
        game.tap(j.shown(tree, tag=j.TANGRAM_CARD)[0], wait=0.8)
        game.tap([n for n in j.shown(game.dump(), type="MenuItemSprite") if n["tag"] == 0][0], wait=1.5)
        tree = game.dump()
    if not j.map_buttons(tree):
        entry = [n for n in j.shown(tree, type="MenuItemSprite") if n["tag"] == 0 and n["box"][0] >= 0][0]
        game.tap(entry, wait=1.0)
        j.wait_for(game, lambda t: j.map_buttons(t), "the map grid")
    j.start_map(game, 0)


world, maps = j.register_worlds()[WORLD_INDEX]
save = os.path.join(bot.fresh_dir("soak_tangram"), "settings.db")
game = TimedGame("soak_tangram", save=save)
tree = j.through_consent(game)
solved, samples, warm_up = 0, [], None
while solved < MAPS:
    open_world(game, tree)
    for index in range(len(maps)):
        tree = j.wait_for(game, lambda t: j.has_text(t, f"{world} - {index + 1}"), f"map {index + 1}")
        tree = j.solve_current(game, world, index)
        solved += 1
        samples.append(bot.resident_kb(game.proc.pid))
        if solved == len(maps):
            warm_up = len(game.drag_seconds)
        if solved == MAPS:
            break
        if index + 1 < len(maps):
            j.press_text(game, "Next", wait=0.8)
    if solved < MAPS:
        # The world's last map leads back to the title: "Title" when it completes the world,
        # "Next" when it was complete before.
        j.press_text(game, "Title" if j.has_text(tree, "Title") else "Next", wait=2.5)
        tree = j.wait_for(game, lambda t: t["type"] == "CollectionTitle", "the title")
        game.wait(1.0)
        tree = game.dump()
code = game.quit()
e2e.check(code == 0, f"exit code {code} after {solved} maps")

first_world = min(len(maps), len(samples)) - 1
growth = bot.growth_kb(samples[first_world:])
window = max(1, warm_up or 1)
early = statistics.median(game.drag_seconds[:window])
late = statistics.median(game.drag_seconds[-window:])
print(f"{solved} maps; resident memory (KB) after each world: {samples[len(maps) - 1::len(maps)]} "
      f"and at the end {samples[-1]}; growth after the first world {growth:.0f} KB (median of the last quarter of samples minus the first); "
      f"drag median {early * 1000:.2f} ms early, {late * 1000:.2f} ms late")
if SANITIZED:
    print("sanitizer build: memory growth and frame cost are not judged")
    raise SystemExit(0)
e2e.check(growth < bot.SOAK_MAX_GROWTH_KB, f"resident memory grew by {growth} KB after the first world")
