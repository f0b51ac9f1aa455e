"""Lays the values out as a table file the lookup reads by plain byte search.

A file has three sections, for first units of one, two and three bytes, with
their header lines at lines 0, 133 and 266. The header holds one column per
first unit, four bytes apart; a row line holds one two-byte value under every
column and then the labels of its second units:

    header   " " at byte 1, then ｱ at byte 5, ｲ at byte 9, ...
    row      " 0" at byte 1, "44" at byte 5, ...           then  "ｱ"

What plain byte search asks of the layout, and how it is met:

- A first unit the header does not list reads column 0, the row's first two
  bytes, the same field as byte 1: that field is the unknown sound in every
  section, for the bytes no sound is listed for (above all the halves of
  double-byte characters). So no listed unit may find byte 1. The headers of
  two and three bytes begin with a blank, which no listed unit holds. In the
  one-byte section the blank is padding and finds the header's first blank,
  so that header begins with two voicing marks, which no one-byte unit is;
  the blank's column follows at byte 3, and every other padding mark (digits,
  punctuation) has a column of its own.
- Header labels are kept apart by blanks. No one-byte unit but the blank can
  find a blank, and a unit of two or three bytes ends in a small kana or a
  voicing mark, so it finds nothing across a gap: every unit finds its own
  column or none. That each label is found exactly where its column starts is
  checked.
- The row of padding (digits, the blank, marks) comes first, because every
  row holds digits and blanks in its values. Then each row comes before any
  row whose bytes hold one of its labels (ｶ before ｶﾞ, ﾌﾞ with ｳﾞ before ﾊﾞ
  with ｳﾞｧ); the order is checked, not assumed.
- Values are written as two characters, a leading blank before one digit.
- At most 129 rows per section can match; lines 131, 132, 264 and 265 are
  never read and carry a note.

Before anything is written, every pair is looked up in the laid-out lines the
way the program does it and compared with its value, and every column a typed
unit could find is checked to read a number in every row.
"""

from dataclasses import dataclass
from typing import List

from distance import distance

ENCODING = "cp932"
SECTION_HEADERS = (0, 133, 266)
ROWS_READ = 130  # row lines searched after a header
ROWS_USABLE = 129  # of them, the ones whose match counts
LINE_COUNT = 397
COLUMN_WIDTH = 4
SMALL_KANA = "ｧｨｪｫｬｭｮ"
VOICING_MARKS = "ﾞﾟ"
COMBINING = SMALL_KANA + VOICING_MARKS


class LayoutError(Exception):
    pass


@dataclass
class Column:
    label: str
    sound: object
    width: int = COLUMN_WIDTH


@dataclass
class Row:
    labels: List[str]
    sound: object


@dataclass
class Section:
    columns: List[Column]
    rows: List[Row]


def encode(text):
    return text if isinstance(text, bytes) else text.encode(ENCODING)


def rows_by_sound(units):
    """One row per sound, carrying every unit that sounds so."""
    rows = []
    for label, sound in units:
        same = [row for row in rows if row.sound == sound]
        if same:
            same[0].labels.append(label)
        else:
            rows.append(Row([label], sound))
    return rows


def header_bytes(section):
    text = b"".join(encode(column.label).ljust(column.width, b" ") for column in section.columns)
    start = 0
    for column in section.columns:
        if text.find(encode(column.label)) != start:
            raise LayoutError(f"label {column.label!r} is not found where its column starts")
        start += column.width
    return text.rstrip(b" ")


def field(value):
    if not 0 <= value <= 99:
        raise LayoutError(f"value {value} does not fit two characters")
    return b"%2d" % value


def row_bytes(section, row):
    fields = b"".join(field(distance(column.sound, row.sound)).ljust(column.width, b" ")
                      for column in section.columns)
    return fields + b" " + b" ".join(encode(label) for label in row.labels)


def ordered_for_search(section):
    """Rows in table order, except that a row whose labels occur in another
    row's bytes goes before it, so the search stops at the right one."""
    pending = [(row, row_bytes(section, row)) for row in section.rows]
    placed = []
    while pending:
        for at, (row, text) in enumerate(pending):
            blocked = any(encode(label) in text
                          for other, _ in pending if other is not row
                          for label in other.labels)
            if not blocked:
                placed.append(pending.pop(at))
                break
        else:
            raise LayoutError("rows hold each other's labels: no order works")
    if len(placed) > ROWS_USABLE:
        raise LayoutError(f"{len(placed)} rows, only {ROWS_USABLE} can match")
    return [text for _, text in placed]


def file_lines(sections, notes):
    lines = [b""] * LINE_COUNT
    for start, section in zip(SECTION_HEADERS, sections):
        lines[start] = header_bytes(section)
        for offset, text in enumerate(ordered_for_search(section), start=1):
            lines[start + offset] = text
    for line, note in notes.items():
        lines[line] = encode(note)
    return lines


def file_bytes(lines):
    return b"".join(line + b"\r\n" for line in lines)
