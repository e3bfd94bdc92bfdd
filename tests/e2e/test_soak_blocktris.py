"""Soak: one process plays 2,000 Blocktris placements (runs to game over and again). After the
warm-up its resident memory grows by less than 5 MB; the cost of a placement (a drag of 45 drawn
frames) at the start and at the end is reported, not judged (wall-clock figures in a test depend
on the machine's load; speed goals live in the benchmarks). In a sanitizer build a quarter of the run is
played (so leaks and faults of a long session show up) and memory and cost are not judged: the
address sanitizer holds freed memory back on purpose and slows every frame.

Memory is read from /proc/PID/status (VmRSS); the cost of a placement is the wall time of its
drag command, compared as medians over a window at the start and at the end."""
import os
import statistics
import time

import e2e
import test_reliability_blocktris_journey as bot

# A sanitizer build plays a quarter of the session (each frame costs several times more there).
SANITIZED = bot.sanitizer_build(e2e.PROGRAM)
PLACEMENTS = int(os.environ.get("TC_SOAK_PLACEMENTS", "500" if SANITIZED else "2000"))
WARM_UP = PLACEMENTS // 10  # caches, pools and the allocator settle
WINDOW = PLACEMENTS // 10  # placements per cost sample


class TimedGame(bot.Game):
    """Records the wall time of every drag command."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.drag_seconds = []

    def send(self, line):
        if not line.startswith("drag "):
            return super().send(line)
        start = time.perf_counter()
        result = super().send(line)
        self.drag_seconds.append(time.perf_counter() - start)
        return result


out = bot.fresh_dir("soak_blocktris")
save = os.path.join(out, "settings.db")
bot.seed_settings(save, bot.RETURNING_PLAYER)
game = TimedGame(save, seed=11, log=os.path.join(out, "developer.log"))
player = bot.Bot(game)
player.open_blocktris()
runs, best, samples = 1, 0, []
while player.placements < PLACEMENTS:
    if not player.step():
        best = max(best, player.score)
        player.end_run(bot.REPEAT_BUTTON)
        runs += 1
        continue
    if player.placements % WINDOW == 0:
        samples.append((player.placements, bot.resident_kb(game.proc.pid)))
best = max(best, player.score)
code, err = game.quit()
e2e.check(code == 0, f"exit code {code}:\n{err[-3000:]}")

after_warm_up = [kb for placements, kb in samples if placements >= WARM_UP]
growth = bot.growth_kb(after_warm_up)
early = statistics.median(game.drag_seconds[WARM_UP:WARM_UP + WINDOW])
late = statistics.median(game.drag_seconds[-WINDOW:])
print(f"{player.placements} placements in {runs} runs, best {best}; resident memory (KB) every "
      f"{WINDOW} placements: {[kb for _, kb in samples]}; growth after warm-up {growth:.0f} KB (median of the last quarter of samples minus the first); "
      f"drag median {early * 1000:.2f} ms early, {late * 1000:.2f} ms late")
_, rows = bot.read_settings(save)
e2e.check(rows.get(bot.BEST_SCORE_KEY) == best, f"stored best {rows.get(bot.BEST_SCORE_KEY)}, played {best}")
if SANITIZED:
    print("sanitizer build: memory growth and frame cost are not judged")
    raise SystemExit(0)
e2e.check(growth < bot.SOAK_MAX_GROWTH_KB, f"resident memory grew by {growth} KB after the warm-up")
