"""The tags the end-to-end scripts look for are the ones the game's headers give its nodes."""
import os
import re

import e2e
import tags

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MIRROR = re.compile(r"^([A-Z0-9_]+) = (\d+)\s+# (\w+)::(\w+)$")
HEADER = re.compile(r"^# (game/\S+\.h)$")

header, checked = None, 0
with open(tags.__file__, encoding="utf-8") as f:
    for line in f:
        line = line.rstrip("\n")
        if m := HEADER.match(line):
            header = m.group(1)
            with open(os.path.join(ROOT, header), encoding="utf-8") as h:
                text = h.read()
            continue
        if m := MIRROR.match(line):
            name, value, cls, constant = m.groups()
            found = re.search(rf"\b{constant}\s*=\s*(\d+)\s*;", text)
            e2e.check(found is not None, f"{header} has no {cls}::{constant}")
            e2e.check(int(found.group(1)) == int(value),
                      f"tags.{name} is {value} but {cls}::{constant} is {found.group(1)}")
            checked += 1
e2e.check(checked > 0, "no tag checked")
print(f"{checked} tags match their headers")
