#!/usr/bin/env python3
"""Writes summary files for the scenarios from a readable description.

    summary_files.py DESCRIPTION

Each line of DESCRIPTION (blank lines and lines starting with # are skipped)
is one record, its fields separated by "|":

    work|KEY|TABLE_KEY|SECOND_TABLE_KEY|AMOUNT|V1|V2|V3|V4|V5
        a work record, appended to ZKR04007.DAT; ZKR04007.RDX is written
        with one entry per work record, sorted by key and record number as
        the sort program leaves it
    FILE|KEY|TABLE_KEY|SECOND_TABLE_KEY|D1|D2|D3|D4|S1|S2|S3|S4|S5|S6|S7|S8
        a report summary record appended to FILE (ZKR04008.DAT,
        ZKR04010.DAT, ...)

Texts are blank-padded to their widths; empty numbers are 0. The unused
bytes of every record are blanks. Files named in the description are
written afresh in the current directory.
"""
import math
import sys


def mbf(value, mantissa_bytes):
    """Microsoft Binary Format: mantissa bytes low first (the sign in the top
    bit of the highest), then the exponent byte, 0 for zero."""
    if value == 0:
        return bytes(mantissa_bytes + 1)
    bits = mantissa_bytes * 8
    fraction, exponent = math.frexp(abs(value))
    mantissa = round(fraction * (1 << bits))
    if mantissa == 1 << bits:
        mantissa >>= 1
        exponent += 1
    mantissa &= (1 << (bits - 1)) - 1
    if value < 0:
        mantissa |= 1 << (bits - 1)
    return mantissa.to_bytes(mantissa_bytes, "little") + bytes([exponent + 128])


def text(value, width):
    return value.ljust(width)[:width].encode("ascii")


def number(field):
    return float(field) if field.strip() else 0.0


def main(description):
    files = {}
    work = []
    with open(description) as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("|")
            fields += [""] * (4 - len(fields))
            kind, texts, numbers = fields[0], fields[1:4], fields[4:]
            head = text(texts[0], 9) + text(texts[1], 7) + text(texts[2], 7)
            if kind == "work":
                numbers += [""] * (6 - len(numbers))
                record = head + mbf(number(numbers[0]), 7) + b"".join(mbf(number(n), 3) for n in numbers[1:6])
                record += b" " * 4
                assert len(record) == 55
                work.append(record)
                files.setdefault("ZKR04007.DAT", b"")
            else:
                numbers += [""] * (12 - len(numbers))
                record = head + b"".join(mbf(number(n), 7) for n in numbers[0:4])
                record += b"".join(mbf(number(n), 3) for n in numbers[4:12]) + b" " * 3
                assert len(record) == 90
                files[kind] = files.get(kind, b"") + record
    if "ZKR04007.DAT" in files:
        files["ZKR04007.DAT"] = b"".join(work)
        entries = sorted(record[0:9] + b"%06d" % (n + 1) for n, record in enumerate(work))
        files["ZKR04007.RDX"] = b"".join(entry + b"  " for entry in entries)
    for name, contents in files.items():
        with open(name, "wb") as out:
            out.write(contents)


if __name__ == "__main__":
    main(sys.argv[1])
