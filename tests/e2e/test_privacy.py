"""The program opens no network connection of its own: every connect() it makes, watched with
strace through a whole start and a few screens, is to a local socket."""
import os
import re
import shutil
import subprocess

import e2e

if shutil.which("strace") is None:
    raise SystemExit("strace is missing: scripts/install-deps installs it")

out = e2e.out_dir("privacy")
trace = os.path.join(out, "trace.txt")
script = os.path.join(out, "script.txt")
with open(script, "w") as f:
    f.write("wait 2\ntap 540 960\nwait 1\nkey back\nwait 1\nquit\n")
events = os.path.join(out, "events.log")
cmd = ["strace", "-f", "-qq", "-e", "trace=connect,sendto,sendmsg", "-o", trace, e2e.PROGRAM, "--headless",
       "--script", script, "--save", os.path.join(out, "s.db"), "--data", e2e.ASSETS, "--events", events]
# The leak checker cannot run under ptrace; leaks are checked by the other tests.
env = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
proc = subprocess.run(cmd, capture_output=True, text=True, timeout=300, env=env)
e2e.check(proc.returncode == 0, proc.stderr[-2000:])
network = [line for line in open(trace) if re.search(r"AF_INET6?\b", line)]
e2e.check(not network, "network traffic:\n" + "".join(network[:20]))
