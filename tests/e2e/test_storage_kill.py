"""SIGKILL at random moments while the game writes progress never corrupts the settings file and
never loses a value the game acknowledged.

Each Blocktris trial starts a returning player with a fresh store, lets the bot place pieces as
fast as the game answers (every placement raises the score past the stored best, so every one
is a write), and kills the program after a random fraction of a second. The best score the bot
saw acknowledged (the "ok" of its drag) must be in the file. Each Tangram trial solves maps of
the first world one after another until the kill; every map whose level-end panel was shown
must be stored as solved, and the world's solved count must match the maps stored as solved. Every file must pass
SQLite's integrity check and open as a returning player's store in the next start."""
import concurrent.futures
import os
import random
import threading
import time

import e2e
import journey as j
import test_reliability_blocktris_journey as bot

TRIALS = 50
TANGRAM_TRIALS = 16
PARALLEL = 8
# Seconds of play before the kill, counted from the moment the game's screen is up (start-up
# takes longer in a sanitizer build).
KILL_AFTER = (0.0, 1.2)
TANGRAM_KILL_AFTER = (0.0, 2.5)
TANGRAM_WORLD = 2  # the first entry's world in register order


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
        player = bot.Bot(game)
        try:
            player.open_blocktris()
            timer.start()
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
        # A returning player: no consent screen, but the title or the run the kill cut short.
        for _ in range(40):
            tree = game.dump()
            if tree["type"] == "CollectionTitle" or e2e.find_all(tree, type="TenTenScene"):
                break
            game.send("wait 0.25")
        else:
            raise AssertionError(f"trial {self.number}: reopening shows {tree['type']}")
        code, err = game.quit()
        e2e.check(code == 0, f"trial {self.number}: reopening ended with {code}:\n{err[-2000:]}")
        text = open(os.path.join(self.out, "reopen.log"), encoding="utf-8", errors="replace").read()
        e2e.check("moved aside" not in text, f"trial {self.number}: the killed file was moved aside:\n{text}")


class TangramTrial:
    def __init__(self, number):
        self.number = number
        self.name = f"storage_kill/tangram_{number:02d}"
        self.out = bot.fresh_dir(self.name)
        self.save = os.path.join(self.out, "settings.db")
        self.world, self.maps = j.register_worlds()[TANGRAM_WORLD]
        self.acknowledged = []  # map names whose level-end panel was shown

    def play_until_killed(self):
        bot.seed_settings(self.save, bot.RETURNING_PLAYER)
        game = j.Game(self.name, save=self.save, seed=self.number)
        killed = threading.Event()

        def kill():
            killed.set()
            game.proc.kill()

        timer = threading.Timer(random.Random(1000 + self.number).uniform(*TANGRAM_KILL_AFTER), kill)
        try:
            tree = j.wait_for(game, lambda t: t["type"] == "CollectionTitle", "the title")
            game.tap(j.shown(tree, tag=j.TANGRAM_CARD)[0], wait=0.8)
            game.tap([n for n in j.shown(game.dump(), type="MenuItemSprite") if n["tag"] == 0][0], wait=1.5)
            entry = [n for n in j.shown(game.dump(), type="MenuItemSprite") if n["tag"] == 0 and n["box"][0] >= 0]
            game.tap(entry[0], wait=1.0)
            j.wait_for(game, lambda t: j.map_buttons(t), "the map grid")
            j.start_map(game, 0)
            timer.start()
            # Every map but the world's last, which would leave the game for the title.
            for index, name in enumerate(self.maps[:-1]):
                j.wait_for(game, lambda t: j.has_text(t, f"{self.world} - {index + 1}"), f"map {name}")
                j.solve_current(game, self.world, index)
                self.acknowledged.append(name)
                j.press_text(game, "Next", wait=0.8)
            while True:
                game.wait(0.5)
        except (AssertionError, ValueError, OSError, j.GameGone):
            if not killed.is_set():
                timer.cancel()
                game.kill()
                raise
        timer.join()
        code = game.proc.wait()
        e2e.check(code == -9, f"tangram trial {self.number}: the program ended by itself ({code})")

    def check_file(self):
        verdict, rows = bot.read_settings(self.save)
        e2e.check(verdict == "ok", f"tangram trial {self.number}: integrity check says {verdict}")
        for name in self.acknowledged:
            key = f"tangram.{self.world}.m.d.{name}"
            e2e.check(rows.get(key) == 1, f"tangram trial {self.number}: map {name} was solved, {key} is {rows.get(key)}")
        # A map's flag and its world's count are written together: they always agree.
        count = rows.get(f"tangram.w.c.{self.world}", 0)
        flags = sum(1 for name in self.maps if rows.get(f"tangram.{self.world}.m.d.{name}") == 1)
        e2e.check(count == flags and len(self.acknowledged) <= count <= len(self.acknowledged) + 1,
                  f"tangram trial {self.number}: solved count {count}, {flags} maps stored as solved, "
                  f"{len(self.acknowledged)} acknowledged")


def run(number):
    trial = Trial(number)
    trial.play_until_killed()
    trial.check_file()
    trial.check_reopens()
    return trial


def run_tangram(number):
    trial = TangramTrial(number)
    trial.play_until_killed()
    trial.check_file()
    return trial


started = time.monotonic()
with concurrent.futures.ThreadPoolExecutor(PARALLEL) as pool:
    trials = list(pool.map(run, range(TRIALS)))
    tangram = list(pool.map(run_tangram, range(TANGRAM_TRIALS)))
placements = sum(t.placements for t in trials)
written = sum(1 for t in trials if t.acknowledged > 0)
mid = sum(1 for t in trials if t.mid_placement)
solved = sum(len(t.acknowledged) for t in tangram)
print(f"{TRIALS + TANGRAM_TRIALS} kills in {time.monotonic() - started:.1f} s; Blocktris: {placements} "
      f"acknowledged placements, {written} trials had written a best score before the kill, {mid} kills "
      f"during a placement; Tangram: {solved} acknowledged solved maps")
e2e.check(written >= TRIALS // 2, "most Blocktris kills should land after some progress was written")
e2e.check(sum(1 for t in tangram if t.acknowledged) >= TANGRAM_TRIALS // 2,
          "most Tangram kills should land after a solved map")
