"""What the diskette-set writers of the scenarios share (backrest_set.py,
histload_set.py): MBF singles, the tagged records of a file, whole files
written with their directories, and a piece of a diskette set."""
import math
import os


def mbf_single(value):
    """Microsoft Binary Format single: three mantissa bytes low first (the
    sign in the top bit of the highest), then the exponent byte, 0 for 0."""
    if value == 0:
        return bytes(4)
    fraction, exponent = math.frexp(abs(value))
    mantissa = round(fraction * (1 << 24))
    if mantissa == 1 << 24:
        mantissa >>= 1
        exponent += 1
    mantissa &= (1 << 23) - 1
    if value < 0:
        mantissa |= 1 << 23
    return mantissa.to_bytes(3, "little") + bytes([exponent + 128])


def tagged_records(name, length, first, through, tag):
    """Records FIRST to THROUGH of a file named NAME: record i is the text
    "i:TAG:NAME:" repeated to the record length, so that every record of
    every file and set differs (none when THROUGH is below FIRST)."""
    out = []
    for i in range(int(first), int(through) + 1):
        unit = f"{i}:{tag}:{name}:"
        out.append((unit * (length // len(unit) + 1))[:length].encode("ascii"))
    return out


def piece(length, set_date, number, last, body):
    """One piece of a file on a diskette set: the header (SET_DATE as mmddyy,
    diskette NUMBER, flagged as the last piece when LAST is "last"), then
    the records."""
    header = mbf_single(int(set_date)) + mbf_single(int(number))
    header += mbf_single(-1 if last == "last" else 0)
    return header + b" " * (length - len(header)) + body


def write(path, data):
    directory = os.path.dirname(path)
    if directory:
        os.makedirs(directory, exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)
