"""Every screen the gallery reaches, in English and in Polish (among the longest translations):
no two texts overlap, none is cut by the screen's edge and every one stands at least 3:1
against what borders its glyphs (the Blocktris card's score line among them).
scripts/textcheck runs all seven languages."""
import glob
import json
import os
import subprocess
import sys

import e2e
import textcheck

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.dirname(os.path.dirname(os.path.abspath(e2e.PROGRAM)))

for lang in ("en", "pl"):
    folder = os.path.join(e2e.out_dir("gallery_text"), lang)
    subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "gallery"), folder, "--lang", lang, "--no-build"],
                   check=True, stdout=subprocess.DEVNULL, env=dict(os.environ, BUILD_DIR=BUILD), timeout=600)
    shots = sorted(glob.glob(os.path.join(folder, "*.png")))
    e2e.check(len(shots) >= 30, f"{lang}: the gallery took {len(shots)} pictures")
    found = []
    for shot in shots:
        found += [f"{os.path.basename(shot)}: {p}" for p in textcheck.problems(shot, shot[:-4] + ".json")]
    e2e.check(not found, f"{lang}: " + "\n".join(found))

    game_list = next(s for s in shots if s.endswith("_game_list.png"))
    picture = textcheck.png.read(game_list)
    size = textcheck._visible_size(picture)
    with open(os.path.join(e2e.ASSETS, f"{lang}.json"), encoding="utf-8") as f:
        score_word = json.load(f)["Score"]
    with open(game_list[:-4] + ".json", encoding="utf-8") as f:
        score_line = [n for n, _ in textcheck.texts(json.load(f), size) if n["text"] == score_word]
    e2e.check(score_line, f"{lang}: the Blocktris card's score line is shown")
    for node in score_line:
        ratio = textcheck.text_contrast(picture, node, size)
        e2e.check(ratio >= textcheck.MIN_CONTRAST, f"{lang}: the score line stands {ratio:.2f}:1")
print("ok")
