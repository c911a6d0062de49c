"""Writes data files the way a person would lay them out: short lists and small objects on one line,
numbers rounded to what the eye can tell apart, keys in the order they were built."""

import json
import math

INLINE_WIDTH = 100


def number(value):
    if isinstance(value, bool) or isinstance(value, int):
        return value
    rounded = round(value, 4)
    if rounded == 0:
        return 0
    if rounded == math.floor(rounded) and abs(rounded) < 1e9:
        return int(rounded)
    return rounded


def clean(value):
    if isinstance(value, float):
        return number(value)
    if isinstance(value, dict):
        return {key: clean(item) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [clean(item) for item in value]
    return value


def _inline(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def _small(value):
    """Numbers, strings and short lists of numbers: packed several to a line in a long list."""
    if isinstance(value, list):
        return all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in value) and len(value) <= 4
    return isinstance(value, (int, float, str)) and not isinstance(value, bool)


def _fill(parts, pad):
    lines, line = [], ""
    for part in parts:
        if line and len(pad) + len(line) + len(part) + 2 > INLINE_WIDTH:
            lines.append(pad + line + ",")
            line = ""
        line = part if not line else line + ", " + part
    lines.append(pad + line)
    return "\n".join(lines)


def _layout(value, indent, used):
    """`indent` is the block's indentation, `used` the columns already taken on the value's first line."""
    flat = _inline(value)
    if not isinstance(value, (dict, list)) or used + len(flat) <= INLINE_WIDTH:
        return flat
    inner = indent + 2
    pad = " " * inner
    if isinstance(value, list):
        if all(_small(item) for item in value):
            return "[\n" + _fill([_inline(item) for item in value], pad) + "\n" + " " * indent + "]"
        items = [pad + _layout(item, inner, inner) for item in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = []
    for key, item in value.items():
        head = pad + json.dumps(key, ensure_ascii=False) + ": "
        items.append(head + _layout(item, inner, len(head)))
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def dumps(value):
    return _layout(clean(value), 0, 0) + "\n"
