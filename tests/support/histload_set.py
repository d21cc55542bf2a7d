#!/usr/bin/env python3
"""Writes history diskette sets, and the files expected from them, for the
HISTLOAD scenarios.

    histload_set.py DESCRIPTION

Run in the data directory. Each line of DESCRIPTION (blank lines and lines
starting with # are skipped) is one command, its words separated by blanks:

    piece DIR NAME SET_DATE NUMBER LAST FIRST THROUGH TAG
        DIR/NAME as one piece of a diskette set: the header (SET_DATE as
        mmddyy, diskette NUMBER, flagged as the last piece when LAST is
        "last"), then records FIRST to THROUGH of NAME's records (none when
        THROUGH is below FIRST)
    file PATH NAME FIRST THROUGH TAG
        the same records as a plain file at PATH: what a restored file holds
    counts PATH V1 V2 V3 V4
        a 75-byte entry-count record at PATH (EODH04.DAT): values 1 to 4 as
        given, 5 to 10 zero, then 35 blanks
    bytes PATH COUNT
        COUNT bytes of "?" at PATH: a file cut short

Record i of a data file named NAME, with tag TAG, is the text "i:TAG:NAME:"
repeated to the record length of NAME, so that every record of every file
and month differs. Entries FIRST to THROUGH of an index (HST04001.IDX, ...)
with tag TAG name records FIRST to THROUGH of its data file with that tag,
each under that record's key (its first 8 or 11 characters), in the order of
their keys, as HISTLOAD's check of a set wants them (an index in one piece
is then sorted whole).
Directories are created as needed.
"""
import os
import sys

from diskette_set_files import mbf_single, piece, tagged_records, write

RECORD_LENGTHS = {
    "HST04001.DAT": 450, "HST04001.IDX": 16,
    "HST04002.DAT": 110, "HST04002.IDX": 19,
    "HST04003.DAT": 1430, "HST04003.IDX": 19,
    "HST04004.DAT": 100, "HST04004.IDX": 19,
}


def records(name, first, through, tag):
    if name.endswith(".IDX"):
        data = name[:-4] + ".DAT"
        key_length = RECORD_LENGTHS[name] - 8
        return b"".join(sorted(r[:key_length] + b"%06d  " % n
                               for n, r in enumerate(tagged_records(data, RECORD_LENGTHS[data], first, through, tag),
                                                     start=int(first))))
    return b"".join(tagged_records(name, RECORD_LENGTHS[name], first, through, tag))


def main(description):
    with open(description) as lines:
        for line in lines:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            command = words[0]
            if command == "piece":
                directory, name, set_date, number, last, first, through, tag = words[1:]
                write(os.path.join(directory, name),
                      piece(RECORD_LENGTHS[name], set_date, number, last, records(name, first, through, tag)))
            elif command == "file":
                path, name, first, through, tag = words[1:]
                write(path, records(name, first, through, tag))
            elif command == "counts":
                path = words[1]
                values = [int(v) for v in words[2:6]] + [0] * 6
                write(path, b"".join(mbf_single(v) for v in values) + b" " * 35)
            elif command == "bytes":
                write(words[1], b"?" * int(words[2]))
            else:
                sys.exit(f"histload_set.py: unknown command {command!r}")


if __name__ == "__main__":
    main(sys.argv[1])
