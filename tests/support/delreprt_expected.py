#!/usr/bin/env python3
"""Writes what DELREPRT should leave after deleting reports of the current
month and compacting every file it marked a record in, for its scenarios.

    delreprt_expected.py OUT_DIR REPORT...

reads the working files of the current directory (ZKR04001.DAT to
ZKR04004.DAT, EOD04.DAT) and writes into OUT_DIR, for the reports named
(incident-exposure, "1038-00"): each of the four files without the records
that carry one of those report numbers, where it held one (a file nothing
was marked in stays as it is, with its index), its index of key and new
record number sorted as the sort run sorts it, EOD04.DAT record 1 with each
count lowered by the records dropped, and DLTFLAG.DAT naming the files.
Records that came marked deleted are dropped from a file that is compacted.
"""
import math
import os
import sys

FILES = ["ZKR04001", "ZKR04002", "ZKR04003", "ZKR04004"]
LENGTHS = [450, 110, 1430, 100]
KEYS = [8, 11, 11, 11]
# Where the report number and the status mark stand in each record.
REPORT_AT = [0, 11, 11, 11]
MARK_AT = [438, 103, 1422, 97]
MARKS = [b"X", b"D", b"D", b"D"]


def mbf(value):
    if value == 0:
        return bytes(4)
    fraction, exponent = math.frexp(abs(value))
    mantissa = round(fraction * (1 << 24)) & 0x7FFFFF
    if value < 0:
        mantissa |= 0x800000
    return mantissa.to_bytes(3, "little") + bytes([exponent + 128])


def from_mbf(b):
    if b[3] == 0:
        return 0.0
    mantissa = int.from_bytes(b[:3], "little")
    sign = -1 if mantissa & 0x800000 else 1
    return sign * math.ldexp((mantissa | 0x800000) / (1 << 24), b[3] - 128)


def report_number(text):
    incident, exposure = text.split("-")
    return (incident.ljust(6) + exposure.zfill(2)).encode()


def main(out_dir, reports):
    deleted = {report_number(r) for r in reports}
    eod04 = bytearray(open("EOD04.DAT", "rb").read())
    flags = []
    for n, name in enumerate(FILES):
        length = LENGTHS[n]
        data = open(name + ".DAT", "rb").read()
        records = [data[i:i + length] for i in range(0, len(data) - len(data) % length, length)]
        hit = [r for r in records if r[REPORT_AT[n]:REPORT_AT[n] + 8] in deleted
               and r[MARK_AT[n]:MARK_AT[n] + 1] != MARKS[n]]
        flags.append(1 if hit else 0)
        if not hit:
            continue
        kept = [r for r in records if r[REPORT_AT[n]:REPORT_AT[n] + 8] not in deleted
                and r[MARK_AT[n]:MARK_AT[n] + 1] != MARKS[n]]
        index = sorted(r[:KEYS[n]] + b"%06d  " % (w + 1) for w, r in enumerate(kept))
        open(os.path.join(out_dir, name + ".DAT"), "wb").write(b"".join(kept))
        open(os.path.join(out_dir, name + ".IDX"), "wb").write(b"".join(index))
        count = from_mbf(eod04[4 * n:4 * n + 4]) - len(hit)
        eod04[4 * n:4 * n + 4] = mbf(count)
    open(os.path.join(out_dir, "EOD04.DAT"), "wb").write(bytes(eod04))
    open(os.path.join(out_dir, "DLTFLAG.DAT"), "wb").write(
        b"".join(b" %d " % f for f in flags) + b"\r\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
