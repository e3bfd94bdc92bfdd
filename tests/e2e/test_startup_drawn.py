"""A returning start that draws its frames (as in a window): the sheets decode on worker threads
from launch and go up while the loader waits, and the title's first frame is drawn with no
image reported broken or missing."""
import os
import subprocess

import e2e

first = e2e.play("wait 1\ntap 540 720\nwait 2\n", window="1080x1920")
save = first.path("settings.db")
log = first.path("drawn.log")
if os.path.exists(log):
    os.remove(log)
for run in range(2):
    proc = subprocess.run([e2e.PROGRAM, "--headless", "--startup-report", "--window", "1080x1920", "--save", save,
                           "--data", e2e.ASSETS, "--log", log], capture_output=True, text=True, timeout=120)
    assert proc.returncode == 0, proc.stderr
    assert any(line.startswith("startup-report ") for line in proc.stdout.splitlines()), proc.stdout
text = open(log, encoding="utf-8").read() if os.path.exists(log) else ""
for complaint in ("cannot be decoded", "image not found", "sheet index not found"):
    assert complaint not in text, text
print("ok")
