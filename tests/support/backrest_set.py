#!/usr/bin/env python3
"""Writes BACKREST's data files, back-up pieces and the files expected from
them, for the BACKREST scenarios, kill steps and fault tests.

    backrest_set.py DESCRIPTION

Run in the data directory. Each line of DESCRIPTION (blank lines and lines
starting with # are skipped) is one command, its words separated by blanks:

    file PATH NAME FIRST THROUGH TAG
        records FIRST to THROUGH of data file NAME (ZKR04001.DAT, ...,
        HSTY4004.DAT) as the whole file PATH (none when THROUGH is below
        FIRST)
    piece DIR NAME SET_DATE NUMBER LAST FIRST THROUGH TAG
        DIR/NAME with NAME's extension BUP: one piece of a back-up set, the
        header (SET_DATE as mmddyy, diskette NUMBER, flagged as the last
        piece when LAST is "last"), then records FIRST to THROUGH of NAME
    index PATH NAME FIRST THROUGH TAG
        the sorted index of records FIRST to THROUGH of NAME, entry n naming
        record n: what the restore and its sort run leave
    counts PATH V1 V2 V3 V4
        PATH, an EOD04.DAT, with values 1 to 4 of record 1 set as given; the
        other values, bytes and records stay
    handoff PATH NEXT POINT FILE LENGTH
        PATH as a sort hand-off file (ZKSORTK.DAT): the program to run next,
        its restart point, the file to sort and its record length

Record i of a file named NAME, with tag TAG, is the text "i:TAG:NAME:"
repeated to the record length of NAME, so that the first characters, the
key, of records 2 to 9 sort after those of 10 and more. Directories are
created as needed.
"""
import os
import sys

from diskette_set_files import mbf_single, piece, tagged_records, write

# Record length and index key length of each file BACKREST copies.
FILES = {
    "ZKR04001.DAT": (450, 8), "ZKR04002.DAT": (110, 11), "ZKR04003.DAT": (1430, 11),
    "ZKR04004.DAT": (100, 11), "ZKR04010.DAT": (90, 0), "HSTY4001.DAT": (450, 8),
    "HSTY4002.DAT": (110, 11), "HSTY4004.DAT": (100, 11),
}


def record_list(name, first, through, tag):
    return tagged_records(name, FILES[name][0], first, through, tag)


def main(description):
    with open(description) as lines:
        for line in lines:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            command = words[0]
            if command == "file":
                path, name, first, through, tag = words[1:]
                write(path, b"".join(record_list(name, first, through, tag)))
            elif command == "piece":
                directory, name, set_date, number, last, first, through, tag = words[1:]
                body = b"".join(record_list(name, first, through, tag))
                write(os.path.join(directory, name[: name.rindex(".")] + ".BUP"),
                      piece(FILES[name][0], set_date, number, last, body))
            elif command == "index":
                path, name, first, through, tag = words[1:]
                key_length = FILES[name][1]
                entries = [r[:key_length] + b"%06d  " % n
                           for n, r in enumerate(record_list(name, first, through, tag), start=1)]
                write(path, b"".join(sorted(entries)))
            elif command == "counts":
                path = words[1]
                with open(path, "rb") as eod04:
                    data = eod04.read()
                counts = b"".join(mbf_single(int(v)) for v in words[2:6])
                write(path, counts + data[len(counts):])
            elif command == "handoff":
                path, next_program, point, file_name, length = words[1:]
                record = next_program.ljust(10).encode("ascii") + point.encode("ascii")
                record += file_name.ljust(14).encode("ascii") + mbf_single(int(length))
                write(path, record + b" " * 21)
            else:
                sys.exit(f"backrest_set.py: unknown command {command!r}")


if __name__ == "__main__":
    main(sys.argv[1])
