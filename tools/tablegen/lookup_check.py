"""Reads laid-out table lines the way the program's lookup does, to prove a
table right before it is written."""

import re
from itertools import product

from distance import UNLISTED
from table_layout import COMBINING, ENCODING, ROWS_READ, SECTION_HEADERS, VOICING_MARKS, LayoutError

NUMBER = re.compile(rb" *([+-]?[0-9]+|\$[0-9A-Fa-f]+)")


def section_start(unit_length):
    return SECTION_HEADERS[min(unit_length, 3) - 1]


def lookup(lines, first, second):
    """The value of a pair of units (bytes), or None when the field read is
    no number."""
    start = section_start(len(first))
    found = lines[start].find(first)
    column = found + 1 if found >= 0 else 0
    for row in range(start + 1, start + ROWS_READ):
        if second in lines[row]:
            offset = column - 1 if column else 0
            text = lines[row][offset:offset + 2]
            if not NUMBER.fullmatch(text):
                return None
            return int(text[1:], 16) if text.startswith(b"$") else int(text)
    return 0 if first == second else UNLISTED


def possible_units(length, first_bytes):
    """Every unit of that many bytes a cut of a typed name can give."""
    combining = encode_all(COMBINING)
    voicing = encode_all(VOICING_MARKS)
    if length == 1:
        return [bytes([b]) for b in first_bytes if bytes([b]) not in combining]
    if length == 2:
        return [bytes([b]) + c for b, c in product(first_bytes, combining)
                if bytes([b]) not in voicing]
    return [bytes([b]) + v + c for b, v, c in product(first_bytes, voicing, combining)]


def encode_all(text):
    return [char.encode(ENCODING) for char in text]


def check_pairs(lines, units, expected, file_name):
    """Every listed pair reads exactly its value."""
    for (first, first_sound), (second, second_sound) in product(units["first"], units["second"]):
        got = lookup(lines, first.encode(ENCODING), second.encode(ENCODING))
        want = expected(first_sound, second_sound)
        if got != want:
            raise LayoutError(f"{file_name}: {first}/{second} reads {got}, should be {want}")


def check_every_column_reads_a_number(lines, first_bytes, file_name):
    """Whatever unit a user types finds a column that holds a number in every
    row that can match, so no lookup fails on the shipped tables."""
    for length in (1, 2, 3):
        start = section_start(length)
        columns = {lines[start].find(unit) for unit in possible_units(length, first_bytes)}
        for found, row in product(columns, range(start + 1, start + ROWS_READ)):
            if not lines[row]:
                continue
            offset = found if found >= 0 else 0
            if not NUMBER.fullmatch(lines[row][offset:offset + 2]):
                raise LayoutError(f"{file_name}: line {row} has no number at byte {offset + 1}")
