"""A missing, truncated or garbage copy of any shipped file never crashes the game: it runs on,
shows what it can, and the developer log names what was missing. When a file that no screen can
do without is missing (a sprite sheet, the register, the fallback language), the program refuses
the folder at once and names the file."""
import os
import random
import shutil

import e2e

# (case name, asset to break, how, read on the screens this script visits) — one row per kind
# of file the game reads. Files read later (in a game) are covered by the journeys.
CASES = [
    ("missing-sheet", "interface-0001-default.png", "delete", True),
    ("garbage-sheet-index", "col_title-0001-default.plist", "garbage", True),
    ("truncated-sheet-image", "mtangram-0001-default.png", "truncate", True),
    ("missing-image", "BGTopStretchY.png", "delete", False),
    ("missing-font", "fonts/TitilliumWeb-Bold.ttf", "delete", False),
    ("garbage-font", "fonts/Quicksand_Bold.ttf", "garbage", False),
    ("missing-bitmap-font", "till64.fnt", "delete", False),
    ("garbage-bitmap-font", "quicks_bold_80_num.fnt", "garbage", False),
    ("missing-sound", "buttonPress.mp3", "delete", True),
    ("truncated-sound", "levelUp.mp3", "truncate", True),
    ("missing-language", "en.json", "delete", True),
    ("garbage-language", "de.json", "garbage", True),
    ("missing-register", "tangramReg", "delete", True),
    ("garbage-register", "tangramReg2", "garbage", True),
]

# Files the start refuses to go without.
REQUIRED = {"interface-0001-default.png", "en.json", "tangramReg"}

SCRIPT = "wait 2.5\ntap 540 960\nwait 1\nkey back\nwait 1\nshot {out}/screen.png\ndump {out}/screen.json\n"


def broken_copy(case, target, how):
    """A folder of links to the built assets with one file replaced as `how` says."""
    folder = os.path.join(e2e.out_dir("broken_assets"), case, "assets")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "fonts"))
    for name in os.listdir(e2e.ASSETS):
        if name == "fonts":
            for font in os.listdir(os.path.join(e2e.ASSETS, "fonts")):
                os.symlink(os.path.join(e2e.ASSETS, "fonts", font), os.path.join(folder, "fonts", font))
        else:
            os.symlink(os.path.join(e2e.ASSETS, name), os.path.join(folder, name))
    path = os.path.join(folder, target)
    original = os.path.join(e2e.ASSETS, target)
    if os.path.lexists(path):
        os.remove(path)
    if how == "garbage":
        rng = random.Random(case)
        with open(path, "wb") as f:
            f.write(bytes(rng.randrange(256) for _ in range(4096)))
    elif how == "truncate" and os.path.exists(original):
        with open(original, "rb") as src, open(path, "wb") as dst:
            dst.write(src.read()[: max(1, os.path.getsize(original) // 3)])
    return folder


failures = []
for case, target, how, read_at_start in CASES:
    folder = broken_copy(case, target, how)
    for language in ("en", "de"):
        run = e2e.play(SCRIPT, ["--data", folder, "--lang", language], name=f"broken_assets/{case}-{language}",
                       expect_code=None)
        if how == "delete" and target in REQUIRED:
            if run.code != 1 or target not in run.stderr:
                failures.append(f"{case} ({language}): not refused naming {target}: exit code {run.code}\n"
                                f"{run.stderr[-2000:]}")
            continue
        log = open(run.path("developer.log"), encoding="utf-8", errors="replace").read()
        if run.code != 0:
            failures.append(f"{case} ({language}): exit code {run.code}\n{run.stderr[-2000:]}")
        elif how == "delete" and read_at_start and os.path.basename(target) not in log and language == "en":
            failures.append(f"{case}: the developer log does not name {target}:\n{log[-1500:]}")
e2e.check(not failures, "\n\n".join(failures))
