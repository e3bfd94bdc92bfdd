"""Progress rows as the game stores them: guarded counters are a value and a check value, whose
formula and per-counter salts are part of the save format (they can never change)."""

CHECK_FACTOR = 0x9E3779B1
COUNTERS = {  # name: (value key, check key, salt, default)
    "hints": ("c.kv.tangram.h.q", "c.kv.tangram.h.p", 0x5A17C3E1, 5),
    "exp": ("c.kv.tangram.ex.q", "c.kv.tangram.ex.p", 0x3C6EF372, 0),
    "level": ("c.kv.tangram.pl.q", "c.kv.tangram.pl.p", 0xA54FF53A, 0),
}


def check_for(value, salt):
    mixed = (((value & 0xFFFFFFFF) ^ salt) * CHECK_FACTOR) & 0xFFFFFFFF
    return mixed - (1 << 32) if mixed >= 1 << 31 else mixed


def counter_rows(**counters):
    """Rows storing the given counters, e.g. counter_rows(hints=12, level=1)."""
    rows = {}
    for name, value in counters.items():
        value_key, check_key, salt, _ = COUNTERS[name]
        rows[value_key] = value
        rows[check_key] = check_for(value, salt)
    return rows


def read_counter(rows, name):
    """(value as the game reads it, whether its pair is whole): a broken pair reads as 0."""
    value_key, check_key, salt, default = COUNTERS[name]
    value = rows.get(value_key, default)
    check = rows.get(check_key, check_for(default, salt))
    whole = check == check_for(value, salt)
    return (value if whole else 0), whole
