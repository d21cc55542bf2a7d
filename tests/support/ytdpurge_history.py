#!/usr/bin/env python3
"""Writes a year of year-to-date history for YTDPURGE's tests into the
current directory, or the history YTDPURGE is expected to leave of it.

    ytdpurge_history.py year
        HSTY4001, HSTY4002 and HSTY4004 (.DAT and .IDX, the index sorted)
        for March 1988 to February 1989: four incidents a month, dated the
        1st, the 10th, the 20th and the last day, with a civilian and a
        fire service casualty for some of them; a change report of
        incident 18 (January 1989, the same report number, status "C");
        a casualty of incident 41 filed late, after those of later
        incidents; and the casualties of a report number that has no
        incident at all.
    ytdpurge_history.py after MMDDYY DIRECTORY [UNSORTED...]
        the same six files in DIRECTORY as YTDPURGE leaves them when it
        deletes through MMDDYY and ZKSORT has sorted the three indexes: the
        records kept in file order, each casualty once, the indexes in key
        order pointing at the new record numbers. The indexes of the files
        named UNSORTED (HSTY4002 ...) are left as the purge writes them,
        before their sort: in record order.

The records are valid as the suite reads them and already normalised: every
field holds "0" digits except the texts set here (report number, date,
address, names, an ordinary or "C" status mark), so that a kept record comes back byte for byte.
"""
import calendar
import os
import sys

DATA = {"HSTY4001": 450, "HSTY4002": 110, "HSTY4004": 100}
KEYS = {"HSTY4001": 8, "HSTY4002": 11, "HSTY4004": 11}
ORPHAN = 990


def report_number(incident):
    return ("%-6d00" % incident).encode("ascii")


def put(record, offset, text):
    record[offset : offset + len(text)] = text


def incident(number, month, day, year, status=b" "):
    record = bytearray(b"0" * 450)
    put(record, 0, report_number(number))
    put(record, 10, b"%02d%02d%02d" % (month, day, year))
    put(record, 38, (b"%d %02d-%02d-%02d MAIN ST" % (number, month, day, year)).ljust(40))
    put(record, 438, status)
    return bytes(record)


def casualty(length, name_offset, number, sequence, what):
    record = bytearray(b"0" * length)
    put(record, 0, report_number(number) + b"%03d" % sequence)
    put(record, 11, report_number(number))
    put(record, 19, b"%03d" % sequence)
    put(record, name_offset, b"%-10s" % what)
    return bytes(record)


def history():
    """The records of the three files, in file order."""
    incidents, civilian, fire_service = [], [], []
    number = 0
    for month, year in [(m, 88) for m in range(3, 13)] + [(1, 89), (2, 89)]:
        last = calendar.monthrange(1900 + year, month)[1]
        for day in (1, 10, 20, last):
            number += 1
            incidents.append(incident(number, month, day, year))
            if number % 3 == 0:
                civilian.append(casualty(110, 22, number, 1, b"CIVILIAN"))
            if number % 4 == 0:
                fire_service.append(casualty(100, 32, number, 2, b"FIREFIGHTR"))
    # Incident 40 is dated 12-31-88 and 41 is 01-01-89; 42 (01-10-89, with a
    # civilian casualty) has a change report filed at the end of the file
    # with the same number, and a fire service casualty that both share.
    incidents.append(incident(42, 1, 12, 89, b"C"))
    fire_service.append(casualty(100, 32, 42, 2, b"SHARED"))
    # A casualty of incident 41 filed late, out of key order.
    civilian.append(casualty(110, 22, 41, 1, b"LATE"))
    # A report number without any incident report.
    civilian.append(casualty(110, 22, ORPHAN, 1, b"ORPHAN"))
    fire_service.append(casualty(100, 32, ORPHAN, 2, b"ORPHAN"))
    return {"HSTY4001": incidents, "HSTY4002": civilian, "HSTY4004": fire_service}


def write(directory, files, unsorted=()):
    for name, records in files.items():
        key = KEYS[name]
        with open(os.path.join(directory, name + ".DAT"), "wb") as out:
            out.write(b"".join(records))
        entries = [r[:key] + b"%06d  " % (n + 1) for n, r in enumerate(records)]
        if name not in unsorted:
            entries.sort()
        with open(os.path.join(directory, name + ".IDX"), "wb") as out:
            out.write(b"".join(entries))


def date_number(record):
    return int(record[14:16] + record[10:12] + record[12:14])


def after(mmddyy, directory, *unsorted):
    purge_date = int(mmddyy[4:6] + mmddyy[0:2] + mmddyy[2:4])
    files = history()
    kept = [r for r in files["HSTY4001"] if date_number(r) > purge_date]
    numbers = [r[:8] for r in kept]
    result = {"HSTY4001": kept}
    for name in ("HSTY4002", "HSTY4004"):
        result[name] = [r for r in files[name] if r[:8] in numbers]
    os.makedirs(directory, exist_ok=True)
    write(directory, result, unsorted)


if __name__ == "__main__":
    if sys.argv[1] == "year":
        write(".", history())
    else:
        after(*sys.argv[2:])
