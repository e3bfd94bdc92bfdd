"""Helpers for end-to-end tests: run the desktop program on a script and read its dumps.

A test is a few lines:

    import e2e
    run = e2e.play("tap 540 960\ndump {out}/a.json\n", ["--test-scene", "drag"])
    box = e2e.find(run.dump("a.json"), type="ColorLayer", tag=1)
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile

import tags

PROGRAM = os.environ.get("TC_PROGRAM", "tangram-collection")
# The words that start the game: the desktop program, or a JVM with the game library and its
# Java launcher (TC_JAVA_LAUNCH), whose scripted Java host then stands in for the fake host.
NATIVE = [PROGRAM]
JAVA = shlex.split(os.environ.get("TC_JAVA_LAUNCH", ""))
LAUNCH = JAVA if os.environ.get("TC_IN_JVM") and JAVA else NATIVE
ASSETS = os.environ.get("TC_ASSET_DIR", "")
OUT_ROOT = os.environ.get("TC_OUT_DIR", tempfile.gettempdir())


class Run:
    def __init__(self, code, stdout, stderr, out_dir):
        self.code, self.stdout, self.stderr, self.out_dir = code, stdout, stderr, out_dir

    def dump(self, name):
        with open(os.path.join(self.out_dir, name), encoding="utf-8") as f:
            return json.load(f)

    def path(self, name):
        return os.path.join(self.out_dir, name)


def out_dir(test_name):
    path = os.path.join(OUT_ROOT, test_name)
    os.makedirs(path, exist_ok=True)
    return path


def play(script, args=(), name=None, save=None, seed=1, window="540x960", expect_code=0, timeout=300,
         launch=None):
    """Runs the program headless on `script` ({out} is replaced by the test's output folder)."""
    name = name or os.path.splitext(os.path.basename(sys.argv[0]))[0]
    out = out_dir(name)
    script_path = os.path.join(out, "script.txt")
    with open(script_path, "w", encoding="utf-8") as f:
        f.write(script.replace("{out}", out))
    if save is None:
        save = os.path.join(out, "settings.db")
        if os.path.exists(save):
            os.remove(save)
    log = os.path.join(out, "developer.log")
    if os.path.exists(log):
        os.remove(log)  # the program appends: a log of an earlier run would mislead the checks
    cmd = (launch or LAUNCH) + ["--headless", "--window", window, "--script", script_path, "--save", save,
           "--seed", str(seed), "--data", ASSETS, "--log", log] + list(args)
    proc = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout)
    if expect_code is not None and proc.returncode != expect_code:
        raise AssertionError(f"exit code {proc.returncode}, expected {expect_code}\n"
                             f"command: {' '.join(cmd)}\nstdout:\n{proc.stdout}\nstderr:\n{proc.stderr}")
    return Run(proc.returncode, proc.stdout, proc.stderr, out)


def scripted_host_args(script, call_log, launch=None):
    """Options of a host that answers from `script` and logs its calls to `call_log`."""
    if (launch or LAUNCH) != NATIVE:
        return ["--java-host-script", script, "--java-host-log", call_log]
    return ["--host", "fake", "--fake-host-script", script, "--fake-host-log", call_log]


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def find_all(tree, **match):
    """Every node whose fields equal the given values (type, tag, text, shown ...)."""
    return [n for n in walk(tree) if all(n.get(k) == v for k, v in match.items())]


def find(tree, **match):
    found = find_all(tree, **match)
    if not found:
        raise AssertionError(f"no node with {match}")
    return found[0]


def centre(node):
    x, y, w, h = node["box"]
    return x + w / 2, y + h / 2


def check(condition, message):
    if not condition:
        raise AssertionError(message)


# What a player's shell passes on: none of the variables the tests set for the program. The
# sanitizers' settings stay (they are the test run's, not the game's), and so does the sound
# driver: test machines have no sound card.
KEPT_VARIABLES = ("PATH", "HOME", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "SDL_AUDIODRIVER")


def bare_environment(**extra):
    env = {k: v for k, v in os.environ.items() if k in KEPT_VARIABLES}
    env.update(extra)
    return env


def first_screen_from_elsewhere(command, out, env=None):
    """Runs `command` + the options a test needs (headless, a script, a save file) from an empty
    folder with a bare environment and no --data, keeping its files in `out`; returns the node
    tree of the first screen."""
    elsewhere = os.path.join(out, "elsewhere")
    os.makedirs(elsewhere, exist_ok=True)
    script = os.path.join(out, "script.txt")
    first = os.path.join(out, "first.json")
    with open(script, "w", encoding="utf-8") as f:
        f.write(f"wait 2\ndump {first}\nquit\n")
    save = os.path.join(out, "settings.db")
    for stale in (save, first):
        if os.path.exists(stale):
            os.remove(stale)
    cmd = list(command) + ["--headless", "--script", script, "--save", save]
    proc = subprocess.run(cmd, cwd=elsewhere, env=env or bare_environment(), capture_output=True, text=True,
                          timeout=600)
    check(proc.returncode == 0, f"exit code {proc.returncode}\ncommand: {' '.join(cmd)}\n"
                                f"stdout:\n{proc.stdout[-2000:]}\nstderr:\n{proc.stderr[-3000:]}")
    with open(first, encoding="utf-8") as f:
        return json.load(f)


def check_consent_screen(tree):
    """A first start shows the consent box: the layer and its accept button."""
    check(find_all(tree, type="QuorlConsent"), f"no consent screen: {json.dumps(tree)[:500]}")
    check([n for n in find_all(tree, tag=tags.ACCEPT) if n["shown"]], "the consent box's accept button is not shown")
