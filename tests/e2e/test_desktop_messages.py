"""On the desktop the title's leaderboard button answers with a short message in the player's
language, and the privacy button, with no browser to open the notice in (a headless run has none),
says where the notice file is."""
import os

import e2e
import journey as j

LEADERBOARD_BUTTON, PRIVACY_BUTTON = 1302, 1304

for lang, leaderboards in (("en", "Leaderboards"), ("de", "Bestenlisten")):
    g = j.Game(f"desktop_messages_{lang}", lang=lang)
    tree = j.through_consent(g)
    g.tap(j.shown(tree, tag=LEADERBOARD_BUTTON)[0], wait=0.5)
    g.tap(j.shown(g.dump(), tag=PRIVACY_BUTTON)[0], wait=0.5)
    g.quit()
    log = open(os.path.join(g.out, "developer.log"), encoding="utf-8").read()
    notice = os.path.join(os.path.abspath(e2e.ASSETS), f"privacy-{lang}.html")
    e2e.check(f"message box: {leaderboards}:" in log, f"no leaderboard message ({lang}):\n{log[-1500:]}")
    e2e.check(notice in log, f"the privacy message does not name {notice}:\n{log[-1500:]}")
