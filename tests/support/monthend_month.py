#!/usr/bin/env python3
"""Writes a month closed by the month-end edit list, for MONTHEND's tests,
into the current directory (an installation made by `firedesk init`), and
the files MONTHEND is expected to leave from it.

    monthend_month.py month MONTH CARRIED [YEAR]
        MONTH and CARRIED: four record counts "incidents,civilian,comments,
        fire service", of the month's edited copies ZKR06401 to ZKR06404 and
        of the records carried to next month ZKR06501 to ZKR06504; the
        working files ZKR04001 to ZKR04004 hold both. YEAR: three counts
        "incidents,civilian,fire service" of the year-to-date history
        HSTY4001, HSTY4002 and HSTY4004 (none when left out). EOD04.DAT
        records 1 to 3 count them; ZKR04901.DAT holds a transfer line per
        incident of the month.
    monthend_month.py diskette FILE SET_DATE NUMBER LAST [FIRST COUNT]
        prints the piece of FILE (a month file, ZKR06401.DAT ...) that a
        history diskette holds: a header (set date mmddyy, piece number,
        -1 when LAST is 1 else 0) and records FIRST to FIRST + COUNT - 1
        (from 1; all of them when left out).
    monthend_month.py year-to-date FILE
        prints a year-to-date file (HSTY4001.DAT, HSTY4001.IDX, ...) with the
        month appended: the data records after the year's, the index entries
        after the year's, each month entry's record number raised by the
        records the year held before.

Records are readable text: each starts with its index key, then says what
it is; index entries are key, six-digit record number and two blanks.
"""
import math
import os
import sys

MONTH = ["ZKR06401", "ZKR06402", "ZKR06403", "ZKR06404"]
CARRIED = ["ZKR06501", "ZKR06502", "ZKR06503", "ZKR06504"]
WORKING = ["ZKR04001", "ZKR04002", "ZKR04003", "ZKR04004"]
YEAR = {"HSTY4001": 0, "HSTY4002": 1, "HSTY4004": 3}
LENGTHS = [450, 110, 1430, 100]
KEYS = [8, 11, 11, 11]
KINDS = ["INCIDENT", "CIVILIAN CASUALTY", "COMMENT PAGE", "FIRE SERVICE CASUALTY"]


def mbf(value):
    """MBF single: three mantissa bytes low first (the sign in the top bit of
    the highest), then the exponent byte; zero is four zero bytes."""
    if value == 0:
        return bytes(4)
    fraction, exponent = math.frexp(abs(value))
    mantissa = round(fraction * (1 << 24)) & 0x7FFFFF
    if value < 0:
        mantissa |= 0x800000
    return mantissa.to_bytes(3, "little") + bytes([exponent + 128])


def records(kind, count, what, first_report, incidents=None):
    """`count` records of file kind 0 to 3; the key is the report number
    (and for casualties and comments a sequence of three digits). Casualty
    reports and comment pages belong to the `incidents` incidents of their
    set, one each in turn: those beyond the first `incidents` go round them
    again with the next sequence number."""
    out = []
    rounds = incidents if kind and incidents else count
    for i in range(count):
        key = "%06d00" % (first_report + i % rounds)
        if KEYS[kind] == 11:
            key += "%03d" % (i // rounds + 1)
        text = "%s%s %d OF THE %s" % (key, KINDS[kind], i + 1, what)
        out.append(text.ljust(LENGTHS[kind]).encode("ascii"))
    return out


def index(kind, recs):
    """The entries of `recs` sorted by key, as the sort leaves them."""
    keyed = sorted((r[: KEYS[kind]], n + 1) for n, r in enumerate(recs))
    return [k + b"%06d  " % n for k, n in keyed]


def counts(values):
    return [int(v) for v in values.split(",")]


def month_files(month_counts):
    return {kind: records(kind, n, "MONTH", 860301, month_counts[0]) for kind, n in enumerate(month_counts)}


def year_files(year_counts):
    return {kind: records(kind, year_counts[i], "YEAR SO FAR", 860001, year_counts[0]) for i, kind in enumerate([0, 1, 3])}


def write(name, recs):
    with open(name, "wb") as out:
        out.write(b"".join(recs))


def entry_counts_record(old, values):
    return b"".join(mbf(v) for v in values) + old[16:75]


def make_month(month_arg, carried_arg, year_arg=None):
    month_counts, carried_counts = counts(month_arg), counts(carried_arg)
    month = month_files(month_counts)
    carried = {kind: records(kind, n, "NEXT MONTH", 860401, carried_counts[0]) for kind, n in enumerate(carried_counts)}
    for kind in range(4):
        write(MONTH[kind] + ".DAT", month[kind])
        write(MONTH[kind] + ".IDX", index(kind, month[kind]))
        write(CARRIED[kind] + ".DAT", carried[kind])
        write(CARRIED[kind] + ".IDX", index(kind, carried[kind]))
        working = month[kind] + carried[kind]
        write(WORKING[kind] + ".DAT", working)
        write(WORKING[kind] + ".IDX", index(kind, working))
    if year_arg:
        year = year_files(counts(year_arg))
        for name, kind in YEAR.items():
            write(name + ".DAT", year[kind])
            write(name + ".IDX", index(kind, year[kind]))
    with open("EOD04.DAT", "rb") as eod04:
        old = eod04.read()
    working_counts = [m + c for m, c in zip(month_counts, carried_counts)]
    new = b"".join(
        entry_counts_record(old[75 * r : 75 * r + 75], values)
        for r, values in enumerate([working_counts, month_counts, carried_counts])
    )
    with open("EOD04.DAT", "wb") as eod04:
        eod04.write(new + old[225:])
    write("ZKR04901.DAT", [("10%08d03" % (860301 + i)).ljust(82).encode("ascii") for i in range(month_counts[0])])


def month_from_directory(name):
    """The records of a month file as the directory holds them."""
    with open(name, "rb") as source:
        data = source.read()
    length = LENGTHS[MONTH.index(name[:8])] if name.endswith(".DAT") else KEYS[MONTH.index(name[:8])] + 8
    return [data[i : i + length] for i in range(0, len(data) - length + 1, length)], length


def diskette(name, set_date, number, last, first=1, count=None):
    recs, length = month_from_directory(name)
    if count is None:
        count = len(recs)
    header = (mbf(int(set_date)) + mbf(int(number)) + mbf(-1 if last == "1" else 0)).ljust(length, b" ")
    sys.stdout.buffer.write(header + b"".join(recs[int(first) - 1 : int(first) - 1 + int(count)]))


def year_to_date(name):
    base = name[:8]
    kind = YEAR[base]
    with open(base + ".DAT", "rb") as year_data:
        before = len(year_data.read()) // LENGTHS[kind]
    recs, length = month_from_directory(MONTH[kind] + name[8:])
    with open(name, "rb") as year_file:
        out = year_file.read()
    if name.endswith(".DAT"):
        out += b"".join(recs)
    else:
        key = KEYS[kind]
        out += b"".join(r[:key] + b"%06d  " % (int(r[key : key + 6]) + before) for r in recs)
    sys.stdout.buffer.write(out)


if __name__ == "__main__":
    command, arguments = sys.argv[1], sys.argv[2:]
    {"month": make_month, "diskette": diskette, "year-to-date": year_to_date}[command](*arguments)
