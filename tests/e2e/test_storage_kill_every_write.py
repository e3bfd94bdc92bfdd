"""A kill at every durable write of one journey never resets a counter. The journey spends hints,
solves maps and levels up; the program runs under strace, which kills it at the Nth disk sync
(fdatasync), for every N the journey reaches, and then at the Nth page write (pwrite64). After each kill the file must be a sound database
whose hints, experience and level pairs are whole, whose hints are the last count shown or the
one being written, and, kill after kill, the counters only move along the journey: hints never
come back, level and experience never fall back."""
import concurrent.futures
import os
import shutil

import e2e
import journey as j
import progress_rows
import test_reliability_blocktris_journey as bot

# The leak checker cannot run under ptrace; leaks are checked by the other tests.
os.environ["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
PARALLEL = 8
WORLD_INDEX = 2  # the first entry's world in register order
# Two experience short of the first level: the first solved map levels up.
START = dict(bot.RETURNING_PLAYER, **progress_rows.counter_rows(hints=5, exp=8, level=0))  # START_*
# Each durable write ends in a disk sync; the writes of pages before it can be cut short too.
SYSCALLS = ("fdatasync", "pwrite64")
START_HINTS, START_PROGRESS = 5, (0, 8)


def journey(game, world, shown_hints):
    """Two maps, each started with a hint, the second after "Next". `shown_hints` receives each
    hint count the top bar shows: the game had stored it before it drew it."""
    j.through_consent(game)
    j.open_map_grid(game)
    j.start_map(game, 0)
    for index in range(2):
        j.wait_for(game, lambda t: j.has_text(t, f"{world} - {index + 1}"), f"map {index + 1}")
        game.tap(e2e.find(game.dump(), tag=j.HINT_BUTTON), wait=0.8)
        j.press_text(game, "Yes", wait=0.8)
        shown_hints.append(j.hint_count(game.dump()))
        j.solve_current(game, world, index)
        if index == 0:
            j.press_text(game, "Next", wait=0.8)


def state(save):
    """(hints, (level, experience)) as the next start reads them, after checking the file."""
    verdict, rows = bot.read_settings(save)
    e2e.check(verdict == "ok", f"{save}: integrity check says {verdict}")
    counters = {}
    for name in progress_rows.COUNTERS:
        value, whole = progress_rows.read_counter(rows, name)
        e2e.check(whole, f"{save}: the {name} pair is broken, so it reads as 0: {rows}")
        counters[name] = value
    return counters["hints"], (counters["level"], counters["exp"])


def run(name, world, syscall, kill_at=None):
    """Plays the journey on a fresh save under strace, killed at the `kill_at`th call of
    `syscall` (None: not killed); (exit code, calls seen, save path, last hint count shown)."""
    out = bot.fresh_dir(f"storage_kill_every_write/{name}")
    save = os.path.join(out, "settings.db")
    bot.seed_settings(save, START)
    trace = os.path.join(out, "strace.txt")
    wrapper = ["strace", "-f", "-qq", "-o", trace, "-e", f"trace={syscall}"]
    if kill_at is not None:
        wrapper += ["-e", f"inject={syscall}:signal=KILL:when={kill_at}"]
    game = j.Game(f"storage_kill_every_write/{name}", save=save, launch=wrapper + e2e.NATIVE)
    shown_hints = [START_HINTS]
    try:
        journey(game, world, shown_hints)
        code = game.quit()
    except (AssertionError, j.GameGone):
        if kill_at is None:
            raise
        code = game.proc.wait(timeout=60)
    with open(trace, encoding="utf-8", errors="replace") as f:
        calls = sum(1 for line in f if f"{syscall}(" in line)
    return code, calls, save, shown_hints[-1]


# The leak checker of a sanitizer build cannot run under ptrace; the other tests check leaks.
os.environ["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
if not shutil.which("strace"):
    raise SystemExit("strace is needed (scripts/install-deps installs it)")
def kill_at_every(syscall):
    code, total, reference_save, _ = run(f"{syscall}_reference", world, syscall)
    e2e.check(code == 0, f"the journey ended with {code}")
    final = state(reference_save)
    e2e.check(final[0] == START_HINTS - 2, f"two hints spent: {final}")
    e2e.check(final[1][0] >= 1, f"the journey levels up: {final}")
    e2e.check(total >= 10, f"only {total} calls of {syscall}: is the store writing its commits?")

    with concurrent.futures.ThreadPoolExecutor(PARALLEL) as pool:
        runs = list(pool.map(lambda n: (n, run(f"{syscall}_{n:03d}", world, syscall, kill_at=n)),
                             range(1, total + 1)))
    previous = (START_HINTS, START_PROGRESS)
    seen = []
    for n, (code, _, save, acknowledged) in runs:
        e2e.check(code != 0, f"kill at {syscall} {n}: the program was not killed (exit {code})")
        now = state(save)
        # The last count on screen, or the next one when the kill came during its write.
        e2e.check(now[0] in (acknowledged, acknowledged - 1),
                  f"kill at {syscall} {n}: {now[0]} hints stored, {acknowledged} shown last")
        e2e.check(now[0] <= previous[0], f"kill at {syscall} {n}: hints came back, {previous[0]} -> {now[0]}")
        e2e.check(now[1] >= previous[1],
                  f"kill at {syscall} {n}: (level, experience) fell back, {previous[1]} -> {now[1]}")
        previous = now
        seen.append(now)
    e2e.check(previous == final, f"the last kill keeps the journey's end: {previous}, reference {final}")
    print(f"{total} kills, one at each {syscall} of the journey; counters along the way: "
          f"{sorted(set(seen), key=lambda s: (s[1], -s[0]))}")


# The leak checker of a sanitizer build cannot run under ptrace; the other tests check leaks.
os.environ["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
if not shutil.which("strace"):
    raise SystemExit("strace is needed (scripts/install-deps installs it)")
world, _ = j.register_worlds()[WORLD_INDEX]
for syscall in SYSCALLS:
    kill_at_every(syscall)
