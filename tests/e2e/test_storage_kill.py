"""SIGKILL at random moments while the game writes progress never corrupts the settings file and
never loses a value the game acknowledged.

Each trial starts a returning player with a fresh store, lets the bot place Blocktris pieces as
fast as the game answers (every placement raises the score past the stored best, so every one
is a write), and kills the program after a random fraction of a second. The best score the bot
saw acknowledged (the "ok" of its drag) must be in the file, which must pass SQLite's integrity
check and open as a returning player's store in the next start."""
import concurrent.futures
import os
import random
import threading
import time

import e2e
import test_reliability_blocktris_journey as bot

TRIALS = 50
PARALLEL = 8
KILL_AFTER = (0.4, 1.6)  # seconds after start; Blocktris is up after about 0.4 s


class Trial:
    def __init__(self, number):
        self.number = number
        self.out = bot.fresh_dir(f"storage_kill/{number:02d}")
        self.save = os.path.join(self.out, "settings.db")
        self.acknowledged = 0  # best score confirmed by an "ok"
        self.in_flight = 0  # best score if the placement under way is made
        self.placements = 0
        self.mid_placement = False  # killed between sending a drag and its "ok"

    def play_until_killed(self):
        bot.seed_settings(self.save, bot.RETURNING_PLAYER)
        game = bot.Game(self.save, seed=self.number, log=os.path.join(self.out, "developer.log"))
        delay = random.Random(self.number).uniform(*KILL_AFTER)
        killed = threading.Event()

        def kill():
            killed.set()
            game.proc.kill()

        timer = threading.Timer(delay, kill)
        timer.start()
        player = bot.Bot(game)
        try:
            player.open_blocktris()
            while True:
                if not player.step():
                    # Game over: the next run starts from 0, the stored best stays.
                    player.end_run(bot.REPEAT_BUTTON)
                    continue
                self.acknowledged = max(self.acknowledged, player.score)
                self.placements += 1
        except (AssertionError, ValueError, OSError):
            if not killed.is_set():
                timer.cancel()
                game.kill()
                raise
            # The kill cut the conversation, maybe in the middle of a dump.
        self.in_flight = max(self.acknowledged, player.pending_score)
        self.mid_placement = player.pending_score > player.score
        timer.join()
        code = game.proc.wait()
        e2e.check(code == -9, f"trial {self.number}: the program ended by itself ({code}) before the kill:\n"
                              f"{game.stderr()[-2000:]}")

    def check_file(self):
        verdict, rows = bot.read_settings(self.save)
        e2e.check(verdict == "ok", f"trial {self.number}: integrity check says {verdict}")
        for key, value in bot.RETURNING_PLAYER.items():
            e2e.check(rows.get(key) == value, f"trial {self.number}: {key} is {rows.get(key)}, was {value}")
        best = rows.get(bot.BEST_SCORE_KEY, 0)
        e2e.check(self.acknowledged <= best <= self.in_flight,
                  f"trial {self.number}: stored best {best}, acknowledged {self.acknowledged}, "
                  f"at most {self.in_flight} after {self.placements} placements")

    def check_reopens(self):
        game = bot.Game(self.save, log=os.path.join(self.out, "reopen.log"))
        game.wait_for("CollectionTitle")  # a returning player: no consent screen
        code, err = game.quit()
        e2e.check(code == 0, f"trial {self.number}: reopening ended with {code}:\n{err[-2000:]}")
        text = open(os.path.join(self.out, "reopen.log"), encoding="utf-8", errors="replace").read()
        e2e.check("moved aside" not in text, f"trial {self.number}: the killed file was moved aside:\n{text}")


def run(number):
    trial = Trial(number)
    trial.play_until_killed()
    trial.check_file()
    trial.check_reopens()
    return trial


started = time.monotonic()
with concurrent.futures.ThreadPoolExecutor(PARALLEL) as pool:
    trials = list(pool.map(run, range(TRIALS)))
placements = sum(t.placements for t in trials)
written = sum(1 for t in trials if t.acknowledged > 0)
mid = sum(1 for t in trials if t.mid_placement)
print(f"{TRIALS} kills in {time.monotonic() - started:.1f} s; {placements} acknowledged placements; "
      f"{written} trials had written a best score before the kill; {mid} kills during a placement")
e2e.check(written >= TRIALS // 2, "most kills should land after some progress was written")
