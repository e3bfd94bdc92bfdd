"""Window sizes no screen has are refused at once with a message naming the limits; the tallest
narrow window allowed starts, shows its first screen over a bounded backdrop and quits.
The script reader answers a huge line and a shot into a missing folder with short, clear errors."""
import os
import subprocess

import e2e

BACKDROP_BATCH = 8264
MAX_TILES = 4096
HANG_GUARD_S = 120  # far above the few seconds these take: only a hang trips it

for window in ("1x8192", "199x960", "540x16385"):
    proc = subprocess.run(e2e.NATIVE + ["--headless", "--window", window], capture_output=True, text=True,
                          timeout=HANG_GUARD_S)
    e2e.check(proc.returncode == 2 and "from 200 to 16384 pixels" in proc.stderr,
              f"--window {window}: exit {proc.returncode}, {proc.stderr!r}")

run = e2e.play("wait 1.5\ndump {out}/tall.json\nquit\n", window="200x16384", timeout=HANG_GUARD_S)
tree = run.dump("tall.json")
batches = e2e.find_all(tree, tag=BACKDROP_BATCH)
e2e.check(batches, f"the first screen has its backdrop: {tree['type']}")
tiles = len(batches[0].get("children", []))
e2e.check(0 < tiles <= MAX_TILES, f"the backdrop holds {tiles} tiles")

# Interactive scripts: a line far over the limit is refused without being echoed, and the
# program goes on answering.
out = e2e.out_dir("window_limits")
huge = "tap " + "9" * 5_000_000 + " 1"
missing = os.path.join(out, "no", "such", "folder")
proc = subprocess.run(e2e.NATIVE + ["--headless", "--script", "-", "--data", e2e.ASSETS,
                                    "--save", os.path.join(out, "settings.db"),
                                    "--log", os.path.join(out, "developer.log")],
                      input=f"{huge}\nshot {missing}/x.png\nwait 0x10\nwait 0.1\nquit\n",
                      capture_output=True, text=True, timeout=HANG_GUARD_S)
answers = proc.stdout.splitlines()
e2e.check(proc.returncode == 0 and len(answers) == 5, f"exit {proc.returncode}, answers {proc.stdout[:500]!r}")
e2e.check("longer than" in answers[0] and len(answers[0]) < 200, f"the huge line: {answers[0][:300]!r}")
e2e.check(f"folder {missing} does not exist" in answers[1],
          f"the shot names the missing folder: {answers[1]!r}")
e2e.check(answers[2].startswith("error") and answers[3] == "ok", f"'wait 0x10' refused: {answers[2:]!r}")
