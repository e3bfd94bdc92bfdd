"""The game library inside a JVM with a Java class as its host: the same journey plays to the same
screens and the same host calls as with the fake host; the Java side records the analytics events
with their names and values; a method the class lacks answers its default; a method that throws
is logged once and play goes on."""
import os
import sqlite3

import e2e
import journey as j

READY = "finishedInit: true\ngetEContUState: 2\n"
GIFT_BOX = 1306
BANNER = 120


def calls(log, method):
    return [line for line in log if line.split(" ", 1)[0] == method]


def developer_log(game):
    with open(f"{game.out}/developer.log", encoding="utf-8") as f:
        return f.read().splitlines()


def java_game(name, **kwargs):
    """A run in the JVM whose developer log holds this run's lines only (the program appends)."""
    log = os.path.join(e2e.out_dir(name), "developer.log")
    if os.path.exists(log):
        os.remove(log)
    return j.Game(name, launch=e2e.JAVA, **kwargs)


def to_first_map(game):
    j.through_consent(game)
    j.open_map_grid(game)
    return j.start_map(game, 0)


# -- one journey, fake host and Java host ---------------------------------------------------------
JOURNEY_HOST = ("getEContUState: 0 0 1\nfinishedInit: false false true\n"
                f"getBannerRatio: {BANNER}\ncallShowInstertial: true\ncanShowVideoRewardedAdOnBoard: true\n")


def journey(name, launch):
    """Consent box, accept, title, map grid, a map below the banner, the Lucky Box's video, the
    map solved, its level end, the next map and back to the grid. Returns the dumps on the way, the host calls and the exit code."""
    game = j.Game(name, host_script=JOURNEY_HOST, launch=launch)
    game.wait(0.5)
    dumps = [game.dump()]
    dumps.append(j.through_consent(game))
    dumps.append(j.open_map_grid(game))
    dumps.append(j.start_map(game, 0))
    game.wait(1.2)
    game.tap(j.shown(game.dump(), tag=GIFT_BOX)[0], wait=0.8)
    dumps.append(game.dump())
    j.press_text(game, "Get Free Hints", wait=0.8)
    j.Tangram(game, "Beginner", "1").solve()
    dumps.append(j.level_end(game))
    j.press_text(game, "Next", wait=1.0)
    game.back(wait=2.0)
    dumps.append(j.wait_for(game, lambda t: j.map_buttons(t), "the map grid again"))
    code = game.quit()
    return game, dumps, game.host_calls(), code


fake, fake_dumps, fake_calls, fake_code = journey("java_host_same_fake", e2e.NATIVE)
java, java_dumps, java_calls, java_code = journey("java_host_same_java", e2e.JAVA)
e2e.check(fake_code == 0 and java_code == 0, f"both runs end normally: {fake_code}, {java_code}")
for step, (a, b) in enumerate(zip(fake_dumps, java_dumps)):
    e2e.check(a == b, f"step {step}: the screens differ between the fake and the Java host")
e2e.check(fake_calls == java_calls, "the Java host saw the same calls as the fake host, in order")

# What the Java side recorded: consent, events with their names, calls with their values.
e2e.check(j.shown(java_dumps[0], tag=j.ACCEPT), "region 1 from Java shows the consent box")
names = [line.split(" ", 1)[0] for line in java_calls]
e2e.check(names.index("requesteu") < names.index("getEContUState") < names.index("initTheAndroidStuff")
          < len(names) - names[::-1].index("finishedInit"), f"consent order: {names[:12]}")
con = sqlite3.connect(java.save)
e2e.check(dict(con.execute("SELECT key, value FROM settings")).get("c.kv.wlbc.con.z") == 1,
          "accepting stored the consent")
con.close()
events = [line.split(" ", 1)[1] for line in calls(java_calls, "sendAEvent")]
e2e.check("Tangram.Home" in events, f"the title's event reached Java by name: {events}")
e2e.check(events[:2] == ["Square.Beginner.1", "Square.Beginner.2"], f"the maps' start events reached Java: {events}")
e2e.check(calls(java_calls, "callShowRewardedVideo") == ["callShowRewardedVideo 1"],
          f"the Lucky Box asked Java for a video with placement 1: {calls(java_calls, 'callShowRewardedVideo')}")
e2e.check(len(calls(java_calls, "callShowInstertial")) == 1, "one interstitial asked at the level end")
tray = e2e.find(java_dumps[3], tag=j.TRAY_TAG)
e2e.check(tray["box"][1] == BANNER, f"Java's banner ratio lifts the tray: {tray['box']}")
e2e.check(j.has_text(java_dumps[-2], "95.83%"), "Java's interstitial makes the share final at once")

# -- a host class that lacks methods --------------------------------------------------------------
game = java_game("java_host_partial", host_script=READY, args=["--java-host-class", "gamehost.PartialHost"])
tree = to_first_map(game)
tray = e2e.find(tree, tag=j.TRAY_TAG)
e2e.check(tray["box"][1] == 50, f"without the banner ratio the default 50 stays reserved: {tray['box']}")
j.Tangram(game, "Beginner", "1").solve()
tree = j.level_end(game)
e2e.check(not j.has_text(tree, "95.83%"), "without the interstitial method none was shown: the share counts down")
e2e.check(game.quit() == 0, "the game ends normally")
log = game.host_calls()
e2e.check(not calls(log, "getBannerRatio") and not calls(log, "callShowInstertial"),
          "the bridge never called what the class lacks")
lacks = [line for line in developer_log(game) if "lacks" in line]
e2e.check(len(lacks) == 1 and all(m in lacks[0] for m in ("getBannerRatio", "callShowInstertial", "sendFBEvent")),
          f"the missing methods are named once: {lacks}")

# -- methods that throw ---------------------------------------------------------------------------
game = java_game("java_host_throwing",
                 host_script=READY + "getBannerRatio: throw\nsendAEvent: throw\ncanShowVideoRewardedAdOnBoard: throw\n")
tree = to_first_map(game)
tray = e2e.find(tree, tag=j.TRAY_TAG)
e2e.check(tray["box"][1] == 50, f"a throwing banner ratio answers the default: {tray['box']}")
e2e.check(not j.shown(tree, tag=GIFT_BOX), "a throwing video offer answers no")
j.Tangram(game, "Beginner", "1").solve()
j.level_end(game)
e2e.check(game.quit() == 0, "play went on to the level end and the game ends normally")
log = game.host_calls()
e2e.check(len(calls(log, "getBannerRatio")) > 10, "the banner ratio was asked every frame all the same")
threw = [line for line in developer_log(game) if " threw " in line]
for method in ("getBannerRatio", "sendAEvent", "canShowVideoRewardedAdOnBoard"):
    named = [line for line in threw if f".{method} threw" in line]
    e2e.check(len(named) == 1 and "ScriptedFailure" in named[0], f"{method}'s exception is logged once: {threw}")

# -- the launcher refuses what it cannot honour ---------------------------------------------------
def script_file(name, text):
    path = os.path.join(e2e.out_dir("java_host_refused"), name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


refused = [
    (["--java-host-class", "gamehost.NoSuchHost"], "cannot load the host class gamehost.NoSuchHost"),
    (["--java-host-script", "/nonexistent/host.txt"], "/nonexistent/host.txt"),
    (["--java-host-script", script_file("missing.txt", "finishedInit: true\nisBannerShowing: missing\n")],
     "line 2: a Java class cannot drop 'isBannerShowing'"),
    # Numbers as the fake host reads them, so one script means the same to both hosts.
    (["--java-host-script", script_file("plus.txt", "getEContUState: +1\n")], "line 1: '+1' is not a valid answer"),
    (["--java-host-script", script_file("hex.txt", "getBannerRatio: 0x1p3\n")], "'0x1p3' is not a valid answer"),
]
for args, words in refused:
    run = e2e.play("quit\n", args, name="java_host_refused", expect_code=1, launch=e2e.JAVA)
    e2e.check(words in run.stderr, f"{args}: {run.stderr[-300:]}")
