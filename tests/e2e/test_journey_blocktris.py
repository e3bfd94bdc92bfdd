"""Blocktris as a new player meets it: the three tutorial steps, a free run played well past 1000
points and then to game over, the level-up that its experience brings, Continue for a hint, a
second game over without Continue, and the best score still there after a restart."""
import e2e
import journey as j

game = j.Game("journey_blocktris")
tree = j.through_consent(game)
game.tap(j.shown(tree, tag=j.BLOCKTRIS_CARD)[0], wait=2.0)
bot = j.Blocktris(game)

# Tutorial: three prepared boards, each solved by dropping the dealt pieces on their ghosts.
expected = [12, 58, 156]  # 2 + 10, then 3 + 3 + 40, then 4 + 4 + 90
for step, total in enumerate(expected, 1):
    tree = j.wait_for(game, lambda t: bot.read(t)["ghosts"] and bot.read(t)["pieces"], f"tutorial step {step}")
    game.shot(f"1_tutorial_{step}")
    e2e.check(j.shown(tree, tag=j.BT_HAND), f"step {step}: the hand shows the move")
    while bot.read(game.dump())["ghosts"]:
        e2e.check(bot.step(), f"step {step}: a dealt piece goes onto its ghost")
    e2e.check(j.score_of(game.dump()) == total, f"step {step}: score {j.score_of(game.dump())}, expected {total}")

# The tutorial ends with a clean board and a normal deal; the hand is gone.
tree = j.wait_for(game, lambda t: len(bot.read(t)["pieces"]) == 3 and not bot.read(t)["filled"]
                  and not j.shown(t, tag=j.BT_HAND), "the first free deal", seconds=5)
e2e.check(j.score_of(tree) == 0, "the free run starts at 0")
best_after_tutorial = j.best_of(tree)
game.shot("2_free_run")

# A good run past 1000 points (10 experience: level 1 to 2 at the panel), then let it end.
tree = bot.play_until(lambda t: j.score_of(t) >= 1000, limit=600)
e2e.check(not j.shown(tree, tag=j.LEVEL_END_TAG), f"the good run ended early at {j.score_of(tree)}")
bot.aim = "lose"
tree = bot.play_until(lambda t: False)
score = j.score_of(tree)
tree = j.wait_for(game, lambda t: j.shown(t, tag=j.LEVEL_UP_DIALOG), "the level-up dialog", seconds=4)
game.shot("3_level_up")
e2e.check(j.has_text(tree, "Level Up!"), "the level-up dialog says so")
j.press_text(game, "Okay", wait=0.5)
tree = game.dump()
game.shot("4_game_over")
for text in ("Game Over", "Your Score", str(score), "Repeat", "Continue", f"+{score // 100}XP"):
    e2e.check(j.has_text(tree, text), f"the panel shows {text!r}: {j.texts(tree)}")
e2e.check(j.best_of(tree) == max(score, best_after_tutorial), f"best {j.best_of(tree)} after a run of {score}")

# Continue: one hint, the board stays (less four lines), the score stays, three new pieces.
filled_before = len(bot.read(tree)["filled"])
j.press_text(game, "Continue", wait=1.0)
tree = game.dump()
state = bot.read(tree)
e2e.check(not j.shown(tree, tag=j.LEVEL_END_TAG), "Continue closes the panel")
e2e.check(j.score_of(tree) == score, "Continue keeps the score")
e2e.check(len(state["pieces"]) == 3, "Continue deals three pieces")
e2e.check(0 < len(state["filled"]) < filled_before, f"Continue empties lines: {filled_before} -> {len(state['filled'])}")
game.shot("5_continued")

tree = bot.play_until(lambda t: False)
second = j.score_of(tree)
tree = j.wait_for(game, lambda t: j.shown(t, tag=j.LEVEL_END_TAG) and j.has_text(t, "Repeat"), "second game over")
game.wait(1.0)
tree = game.dump()
game.shot("6_second_game_over")
e2e.check(not j.has_text(tree, "Continue"), f"no second Continue: {j.texts(tree)}")
best = j.best_of(tree)
e2e.check(best == max(second, best_after_tutorial), f"best {best} after runs of {score} and {second}")

# Repeat starts a new run from 0 and keeps the best.
j.press_text(game, "Repeat", wait=1.0)
tree = game.dump()
e2e.check(j.score_of(tree) == 0 and j.best_of(tree) == best, "Repeat: score 0, best kept")
e2e.check(game.quit() == 0, "the program ends normally")

# A later start: the best score, level and the finished tutorial are still there.
again = j.Game("journey_blocktris", save=game.save)
tree = j.wait_for(again, lambda t: t["type"] == "CollectionTitle", "the title on a returning start")
e2e.check(j.has_text(tree, "2"), "the player level 2 is shown")
again.tap(j.shown(tree, tag=j.BLOCKTRIS_CARD)[0], wait=2.0)
tree = again.dump()
e2e.check(j.best_of(tree) == best, f"best score {j.best_of(tree)} after a restart, expected {best}")
e2e.check(not j.shown(tree, tag=j.BT_HAND) and not bot.read(tree)["ghosts"], "no tutorial on a later visit")
again.shot("7_after_restart")
e2e.check(again.quit() == 0, "the second run ends normally")
