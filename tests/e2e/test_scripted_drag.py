"""A drag across the engine's drag scene leaves the box at the drop point; bad lines are reported."""
import e2e

# The box starts centred at (300, 300) of the visible area.
run = e2e.play("dump {out}/before.json\n"
               "drag 300 300 700 1200 0.5\n"
               "dump {out}/after.json\n"
               "shot {out}/after.png\n", ["--test-scene", "drag"])
box = e2e.find(run.dump("before.json"), tag=1)
e2e.check(e2e.centre(box) == (300.0, 300.0), f"box starts at {e2e.centre(box)}")
box = e2e.find(run.dump("after.json"), tag=1)
cx, cy = e2e.centre(box)
e2e.check(abs(cx - 700) < 0.5 and abs(cy - 1200) < 0.5, f"box ends at {cx, cy}")
e2e.check(box["shown"] and box["type"] == "ColorLayer", str(box))

# A malformed line stops the run with its line number and a non-zero exit code.
bad = e2e.play("wait 0.1\ntap 10\n", ["--test-scene", "drag"], name="scripted_drag_bad", expect_code=2)
e2e.check("script.txt:2:" in bad.stderr and "tap" in bad.stderr, bad.stderr)

# The same script gives the same dump twice.
script = "drag 300 300 500 600 0.3\nwait 0.2\ndump {out}/d.json\n"
first = e2e.play(script, ["--test-scene", "drag"], name="scripted_drag_a").dump("d.json")
second = e2e.play(script, ["--test-scene", "drag"], name="scripted_drag_b").dump("d.json")
e2e.check(first == second, "two runs of one script differ")

# Commands from standard input are answered one by one; standard output holds only answers.
import json, subprocess
proc = subprocess.run([e2e.PROGRAM, "--headless", "--script", "-", "--test-scene", "drag", "--data", e2e.ASSETS,
                       "--save", e2e.out_dir("scripted_drag_stdin") + "/s.db"],
                      input="tap 300 300\ndump -\nbogus\nquit\n", capture_output=True, text=True, timeout=120)
lines = proc.stdout.splitlines()
e2e.check(proc.returncode == 0, proc.stderr)
e2e.check(lines[0] == "ok" and lines[2] == "ok" and lines[3].startswith("error: line 3") and lines[4] == "ok", lines)
e2e.check(json.loads(lines[1])["type"] == "Scene", lines[1][:80])
