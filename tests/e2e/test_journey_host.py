"""The game with a scripted host: a banner that shows up 3 s into a map moves the tray up and
shrinks the map, and on the title lifts the bottom bar; a rewarded video finished on board gives
2 hints with the reward pop-up; an interstitial reported shown makes the level-end panel show the
remaining share at once; consent region 1 shows the consent box, and accept waits for the host.

The fake host answers call by call, so a first run counts the calls made before the moment of
interest and the second run scripts the answer for the call that comes 3 s (180 frames) later."""
import sqlite3

import e2e
import journey as j

READY = "finishedInit: true\ngetEContUState: 2\n"
BANNER = 150


def calls(game, method):
    return sum(1 for line in game.host_calls() if line.split(" ", 1)[0] == method)


def to_first_map(game):
    j.through_consent(game)
    j.open_map_grid(game)
    return j.start_map(game, 0)


# -- banner ---------------------------------------------------------------------------------------
probe = j.Game("journey_host_banner_probe", host_script=READY + "getBannerRatio: 0\n")
to_first_map(probe)
before = calls(probe, "getBannerRatio")
probe.quit()

answers = " ".join(["0"] * (before + 180) + [str(BANNER)])
game = j.Game("journey_host_banner", host_script=READY + f"getBannerRatio: {answers}\n")
tree = to_first_map(game)
tray, mapnode = e2e.find(tree, tag=j.TRAY_TAG), e2e.find(tree, tag=j.MAP_TAG)
e2e.check(tray["box"][1] == 0, f"no banner yet: the tray sits at the foot ({tray['box']})")
game.shot("1_no_banner")
game.wait(3.5)
tree = game.dump()
game.shot("2_banner")
tray2, map2 = e2e.find(tree, tag=j.TRAY_TAG), e2e.find(tree, tag=j.MAP_TAG)
e2e.check(tray2["box"][1] == BANNER, f"the banner lifts the tray by its height: {tray2['box']}")
e2e.check(map2["box"][3] < mapnode["box"][3] and map2["box"][1] >= tray2["box"][1] + tray2["box"][3],
          f"the map shrinks above the raised tray: {mapnode['box']} -> {map2['box']}")
bar = e2e.find(tree, tag=j.TOP_BAR_TAG)
e2e.check(map2["box"][1] + map2["box"][3] <= bar["box"][1] - 100, "the map stays below the top bar's buttons")
# Pieces still drop where they belong on the smaller map.
j.Tangram(game, "Beginner", "1").solve()
j.level_end(game)
j.press_text(game, "Next", wait=1.0)
game.back(wait=2.0)
tree = j.wait_for(game, lambda t: j.map_buttons(t), "the map grid")
game.wait(0.5)
tree = game.dump()
game.shot("3_title_banner")
backdrop = e2e.find(tree, tag=j.BANNER_BACKDROP)
e2e.check(backdrop["box"][3] == BANNER + 6, f"the title keeps {BANNER} + 6 for the banner: {backdrop['box']}")
bottom = [n for n in tree["children"] if n["type"] == "Node" and n["z"] == 300 and n["box"][1] < 960]
e2e.check(bottom and bottom[0]["box"][1] == BANNER + 6, f"the bottom bar sits on the banner: {bottom}")
game.quit()

# -- rewarded video on board ----------------------------------------------------------------------
probe = j.Game("journey_host_video_probe", host_script=READY)
to_first_map(probe)
probe.wait(0.5)
before = calls(probe, "getVideoRewardStatusOnBoard")
probe.quit()

answers = " ".join(["false"] * (before + 30) + ["true", "false"])
game = j.Game("journey_host_video", host_script=READY + f"getVideoRewardStatusOnBoard: {answers}\n"
              "canShowVideoRewardedAdOnBoard: true\n")
tree = to_first_map(game)
e2e.check(j.hint_count(tree) == 5, "5 hints before the video")
game.wait(0.5)
game.wait(1.0)
tree = game.dump()
game.shot("4_reward")
e2e.check(j.hint_count(tree) == 7, f"the video on board gives 2 hints: {j.hint_count(tree)}")
popup = j.shown(tree, tag=j.POPUP_TAG)
e2e.check(popup and j.has_text(popup[0], "Your Reward!") and j.has_text(popup[0], "+2"),
          f"the reward pop-up says so: {j.texts(tree)}")
e2e.check(j.shown(tree, tag=j.FREE_HINTS_BUTTON), "the gift box shows while the host offers videos")
game.tap(540, 960, wait=0.6)
e2e.check(not j.shown(game.dump(), tag=j.POPUP_TAG), "a tap closes the pop-up")
game.quit()
con = sqlite3.connect(game.save)
e2e.check(dict(con.execute("SELECT key, value FROM settings"))["c.kv.tangram.h.q"] == 7, "7 hints are stored")
con.close()

# -- interstitial ---------------------------------------------------------------------------------
game = j.Game("journey_host_interstitial", host_script=READY + "callShowInstertial: true\n")
to_first_map(game)
j.Tangram(game, "Beginner", "1").solve()
tree = j.wait_for(game, lambda t: j.shown(t, tag=j.LEVEL_END_TAG), "the level-end panel", seconds=4)
e2e.check(j.has_text(tree, "95.83%"), f"with an interstitial shown the share is final at once: {j.texts(tree)}")
game.wait(0.3)
e2e.check(j.has_text(game.dump(), "95.83%"), "and it does not count")
game.shot("5_interstitial")
e2e.check(calls(game, "callShowInstertial") == 1, "the scene asked for one interstitial")
game.quit()

# -- consent --------------------------------------------------------------------------------------
game = j.Game("journey_host_consent", host_script="getEContUState: 0 0 0 1\nfinishedInit: false false false true\n")
game.wait(0.5)
tree = game.dump()
game.shot("6_consent_box")
accept = j.shown(tree, tag=j.ACCEPT)
e2e.check(len(accept) == 1, "region 1 shows the consent box with its accept button")
e2e.check(calls(game, "getEContUState") == 4, "polling stops once the region is known")
game.tap(accept[0], wait=0.5)
tree = j.wait_for(game, lambda t: t["type"] == "CollectionTitle", "the title after the host is ready")
log = game.host_calls()
e2e.check(any(line.split(" ")[0] == "initTheAndroidStuff" for line in log), "accept starts the host services")
e2e.check(calls(game, "finishedInit") >= 4, "the hand-over waited for the host")
game.quit()

game = j.Game("journey_host_no_consent", host_script="getEContUState: 2\nfinishedInit: true\n")
game.wait(0.3)
e2e.check(not j.shown(game.dump(), tag=j.ACCEPT), "region 2 shows no consent box")
j.wait_for(game, lambda t: t["type"] == "CollectionTitle", "the title without a box")
game.quit()
