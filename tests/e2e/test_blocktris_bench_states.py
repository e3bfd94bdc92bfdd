"""The frame-benchmark scripts of Blocktris reach the screens they claim to measure: the prepared
full board clears four rows with praise, and the prepared last move opens the level-end panel.
The scripts are played as the benchmark plays them (same test scene, window and seed)."""
import os
import re

import e2e

BOARD_TAG, SCORE_LABEL_TAG, LEVEL_END_TAG = 1260, 1231, 44739
BANNER_Z, PRAISE_Z = 100, 101
SCENES = os.path.join(os.environ.get("TC_E2E_DIR", os.path.dirname(__file__)), "..", "..", "bench", "scenes")


def play_bench_script(name, tail):
    with open(os.path.join(SCENES, name + ".script"), encoding="utf-8") as f:
        script = f.read()
    scene = re.search(r"^# test-scene (\w+)", script, re.M)
    e2e.check(scene is not None, f"{name}: no test scene named")
    return e2e.play(script + tail, ["--test-scene", scene.group(1)], name=name, window="1080x1920")


def board_tiles(tree):
    return len(e2e.find_all(e2e.find(tree, tag=BOARD_TAG), type="TenTenTile"))


def score(tree):
    return e2e.find(tree, tag=SCORE_LABEL_TAG)["text"]


def layer_children(tree, z):
    layer = tree["children"][0]
    return [n for n in layer["children"] if n["z"] == z and n["shown"]]


# Four rows of the full board go: 4 tiles + 10 x 4 x 4 points, banner and praise while the
# tiles fly off, then 90 - 40 tiles stay.
run = play_bench_script("blocktris_clear", "dump {out}/during.json\nshot {out}/during.png\n"
                        "wait 1.5\ndump {out}/after.json\n")
during = run.dump("during.json")
e2e.check(score(during) == "164", f"score during the clear: {score(during)}")
e2e.check(layer_children(during, BANNER_Z) and layer_children(during, PRAISE_Z), "no praise during the clear")
after = run.dump("after.json")
e2e.check(board_tiles(after) == 50, f"{board_tiles(after)} tiles left after the clear, expected 50")
e2e.check(not layer_children(after, PRAISE_Z), "the praise is still shown after the clear")

# The last move fits, completes nothing, and leaves no room for the other two pieces.
run = play_bench_script("blocktris_levelend", "dump {out}/panel.json\nshot {out}/panel.png\n")
panel = run.dump("panel.json")
e2e.check(score(panel) == "1", f"score at the level end: {score(panel)}")
e2e.check([n for n in e2e.find_all(panel, tag=LEVEL_END_TAG) if n["shown"]], "no level-end panel")
e2e.check(any(n.get("text") == "Game Over" and n["shown"] for n in e2e.walk(panel)), "the panel has no title")
