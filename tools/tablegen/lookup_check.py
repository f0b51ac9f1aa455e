"""Reads laid-out table lines the way the program's lookup does, to prove a
table right before it is written."""

import re
from itertools import product

from distance import UNLISTED
from table_layout import (COMBINING, ENCODING, ROWS_READ, SECTION_HEADERS, VOICING_MARKS,
                          LayoutError, encode)

NUMBER = re.compile(rb" *([+-]?[0-9]+|\$[0-9A-Fa-f]+)")


def section_start(unit_length):
    return SECTION_HEADERS[min(unit_length, 3) - 1]


class ReadBack:
    """Looks pairs up in the lines as the program does: the column is where
    the first unit's bytes first occur in the section's header (0 when they
    do not), the row the first of the usable rows that holds the second
    unit's bytes anywhere. Neither depends on the other unit, so each is
    found once per unit."""

    def __init__(self, lines):
        self.lines = lines
        self.rows = {}

    def column(self, start, first):
        return self.lines[start].find(first) + 1

    def row(self, start, second):
        if (start, second) not in self.rows:
            usable = range(start + 1, start + ROWS_READ)
            self.rows[start, second] = next((row for row in usable if second in self.lines[row]), None)
        return self.rows[start, second]

    def value(self, first, second):
        """The value of a pair of units (bytes), or None when the field read
        is no number."""
        start = section_start(len(first))
        row = self.row(start, second)
        if row is None:
            return 0 if first == second else UNLISTED
        offset = max(self.column(start, first) - 1, 0)
        text = self.lines[row][offset:offset + 2]
        if not NUMBER.fullmatch(text):
            return None
        return int(text[1:], 16) if text.startswith(b"$") else int(text)


def is_combining(unit):
    return unit in encode_all(COMBINING)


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
    """Every pair reads exactly its value: the listed units, and every other
    one-byte unit, which the tables list nowhere."""
    table = ReadBack(lines)
    for (first, first_sound), (second, second_sound) in product(units["first"], units["second"]):
        got = table.value(encode(first), encode(second))
        want = expected(first_sound, second_sound)
        if got != want:
            raise LayoutError(f"{file_name}: {first!r}/{second!r} reads {got}, should be {want}")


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
