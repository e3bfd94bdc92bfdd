"""Effects through the game's own audio path, on SDL's disk driver, which writes what the
speaker would get. A player opens Blocktris with its card and places a piece, then leaves the
screen while the praise chime sounds and comes back. With the audio trace (--audio-trace)
giving the output frame each effect was queued at, every effect that starts in silence must
begin within one output buffer of it, and nothing sounds while the game is away. With the
sound switched off nothing plays.

The disk driver runs in real time while headless frames do not, so the bot sleeps between
moves: each effect then starts after the previous one has ended."""
import array
import os
import time

import e2e
import journey as j
import tags

AUDIBLE = 328  # 1 % of full scale
LATEST_MS = 2.0  # an effect's own first audible sample, after loading
MOST_BUFFER = 512  # output frames
QUIET = 2.0  # real seconds, longer than any effect
AWAY = 1.0  # real seconds in the background
SOUND_BUTTON = tags.SOUND_BUTTON


class SoundRun:
    def __init__(self, name):
        out = e2e.out_dir(name)
        self.raw, self.trace = os.path.join(out, "output.raw"), os.path.join(out, "audio-trace.txt")
        for path in (self.raw, self.trace):
            if os.path.exists(path):
                os.remove(path)
        os.environ["SDL_AUDIODRIVER"] = "disk"
        os.environ["SDL_DISKAUDIOFILE"] = self.raw
        self.game = j.Game(name, args=["--audio-trace", self.trace])
        self.bot = j.Blocktris(self.game)

    def lines(self):
        with open(self.trace, encoding="utf-8") as f:
            return [parse(line) for line in f.read().splitlines()]

    def frames_written(self, channels=2):
        return os.path.getsize(self.raw) // (2 * channels)

    def open_blocktris(self, tree):
        self.game.tap(j.shown(tree, tag=j.BLOCKTRIS_CARD)[0], wait=0)

    def place_piece(self):
        j.wait_for(self.game, lambda t: self.bot.read(t) and self.bot.read(t)["pieces"], "a piece to place")
        e2e.check(self.bot.step(), "a dealt piece goes onto the board")


def parse(line):
    op, *words = line.split()
    fields = {"op": op}
    for word in words:
        key, equals, value = word.partition("=")
        if equals:
            fields[key] = int(value) if value.lstrip("-").isdigit() else value
        else:
            fields["file"] = word
    return fields


def read_output(path, channels):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    # Loudest channel of each frame.
    return [max(abs(samples[i + c]) for c in range(channels)) for i in range(0, len(samples) - channels + 1, channels)]


def first_audible(levels, start, end=None):
    for i in range(start, min(end or len(levels), len(levels))):
        if levels[i] >= AUDIBLE:
            return i
    return None


# -- sound on: each effect lands within one buffer of its frame; the background stops it ------
run = SoundRun("sound_timing")
tree = j.through_consent(run.game)
run.open_blocktris(tree)  # the card's button press
time.sleep(QUIET)
run.place_piece()  # the first tutorial piece fills a row: placing, clearing and praise effects
time.sleep(0.1)
run.game.cmd("background")
time.sleep(AWAY)
run.game.cmd("foreground")
time.sleep(QUIET)
e2e.check(run.game.quit() == 0, "the program ends normally")

trace = run.lines()
plays = [t for t in trace if t["op"] == "play"]
e2e.check(plays, "effects were played")
channels, rate = plays[0]["channels"], plays[0]["rate"]
levels = read_output(run.raw, channels)
ms = lambda frames: 1000.0 * frames / rate
checked = set()
for play in plays:
    at, buffer = play["queued_at"], play["buffer"]
    e2e.check(0 < buffer <= MOST_BUFFER, f"output buffer of {buffer} frames at {play}")
    if first_audible(levels, max(0, at - rate // 10), at) is not None:
        continue  # another effect still sounds: this one's start cannot be told apart
    start = first_audible(levels, at)
    e2e.check(start is not None, f"{play['file']} is heard: {play}")
    late = ms(start - at)
    e2e.check(late <= ms(buffer) + LATEST_MS,
              f"{play['file']} (frame {play['frame']}) begins {late:.1f} ms after it was queued; "
              f"one buffer is {ms(buffer):.1f} ms")
    checked.add(play["file"])
for effect in ("buttonPress.mp3", "placePipe.mp3"):
    e2e.check(effect in checked, f"{effect} was played in silence and checked: {sorted(checked)}")

# In the background the output is silent from the next buffer on; the rest of the praise
# chime plays on return.
pause = next(t for t in trace if t["op"] == "pause")
resume = next(t for t in trace if t["op"] == "resume")
buffer = plays[0]["buffer"]
# The device's clock runs on while the game is away (slower on a loaded machine, never faster).
e2e.check(ms(resume["at"] - pause["at"]) >= 0.25 * AWAY * 1000, f"away for {AWAY} s: {pause} {resume}")
loud = first_audible(levels, pause["at"] + buffer, resume["at"])
e2e.check(loud is None, f"sound at {ms(loud or 0):.0f} ms, while the game was in the background")
chime = next(p for p in plays if p["file"].startswith("1010Text"))
if ms(pause["at"] - chime["queued_at"]) < 600:  # cut well before its end
    back = first_audible(levels, resume["at"], resume["at"] + 2 * buffer)
    e2e.check(back is not None, "the praise chime goes on after the return")

# -- sound off: the title's switch silences every effect -------------------------------------
run = SoundRun("sound_timing_off")
tree = j.through_consent(run.game)
switch = j.shown(tree, tag=SOUND_BUTTON)[0]
before = len(run.lines())
run.game.tap(switch, wait=0.5)  # off: silent
time.sleep(QUIET)
run.game.tap(switch, wait=0.5)  # on: its press is heard
time.sleep(QUIET)
run.game.tap(switch, wait=0.5)  # off again
silent_from = run.frames_written()
run.open_blocktris(run.game.dump())
run.game.wait(2.0)
run.place_piece()
time.sleep(0.5)
e2e.check(run.game.quit() == 0, "the program ends normally")
played = [t["file"] for t in run.lines()[before:] if t["op"] == "play"]
e2e.check(played == ["buttonPress.mp3"], f"only switching the sound on is heard: {played}")
levels = read_output(run.raw, channels)
loud = first_audible(levels, silent_from)
e2e.check(loud is None, f"sound {ms(loud or 0) - ms(silent_from):.0f} ms after the switch was turned off")
