#!/usr/bin/env python3
"""A damage campaign: every step of the cycle run with one of its inputs damaged.

    campaign.py [--full] [-j N] [-v] [--timeout S] [--only STEP[:FILE[:DAMAGE]]] [--keep] FIREDESK

Each step of the cycle is a folder in the format of the kill tests (setup,
keys, args: see tests/kill/run_kill_test.sh); the table STEPS below names
them. The setup makes the state before the step once; the step runs once on
it undamaged (the reference: exit status, every file of the data directory
and the drives, and the printer output) and then once for each damaged
case, each in a fresh copy of the state before with one input damaged in
one way (DAMAGES below). The inputs of a step are every regular file of its
state before but the printer output; a step may limit the damages of some of
them (Step.limits). Beside the programs of the cycle, two steps stand for
what every start does first: a pending sort request carried out, and a
commit that a kill interrupted finished. A damaged run is
  crash    killed by a signal, a sanitizer report on standard error, or an
           exit status other than 0, 1 and 3
  hang     still running at the time limit (then killed, with its children)
  changed  an error exit (1) that changed a file of the damaged state
  silent   exit 0 or 3 with a result (files or printer output) other than
           the reference's; the damaged file itself counts as the
           reference's while the step leaves it as it was damaged. A run
           that changed no file and printed nothing refused the step (on its
           screen) and is not silent
  carried  the reference's result, but the damaged file, which the step
           rewrote, keeps the damaged bytes as they were: damage the step
           passed on, unread or unchecked, to the programs after it (shown
           apart, not a failure of the short form)
  handled  anything else: an error exit that changed nothing (or that came,
           from a later program of the chain, after the reference's files),
           or the reference's result
The tool opens only regular files: a FIFO in the damaged file's place would
block it.

Forms:
  short (default, as `make test` runs it, label damage): the files SHORT
        names, each with the damages of SHORT_DAMAGES and SHORT_EXTRA;
        exits 1 on any crash, hang, changed or silent case among them but
        those of EXPECTED_FAILURES, which it names when they pass.
  --full (by hand): every step, every input, every damage that applies; the
        summary by step, and with -v every silent and changed case with its
        standard error line and a command that runs it again. Exits 0.
        From the worktree, after a build:
          tests/damage/campaign.py --full -j 8 -v build/release/firedesk
--only runs the cases that match (the step's name as in the summary, the
file as a path in the data directory, the damage's name), in either form;
--keep leaves each case's copy, with a script `run` that repeats the run.
"""
import argparse
import concurrent.futures
import fnmatch
import hashlib
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from diskette_set_files import mbf_single  # noqa: E402

KILL_STEPS = os.path.normpath(os.path.join(HERE, "..", "kill", "steps"))
OWN_STEPS = os.path.join(HERE, "steps")


@dataclass(frozen=True)
class Layout:
    """What the damages need to know of a file: its record length (None for
    a text file), where in a record a flipped byte breaks a field's rules
    (None where every byte may hold anything, as in records of MBF numbers
    alone), and, for an index, its key length."""
    record_length: int | None
    flip_at: int | None = None
    key_length: int | None = None


def index(key_length):
    # An entry is the key, six digits of record number, two blanks; a flip
    # lands in the digits.
    return Layout(key_length + 8, key_length + 2, key_length)


INCIDENT = Layout(450, 225)
CIVILIAN = Layout(110, 55)
COMMENT = Layout(1430, 715)
FIRE_SERVICE = Layout(100, 50)
WORKING_DATA = {"1": INCIDENT, "2": CIVILIAN, "3": COMMENT, "4": FIRE_SERVICE}
WORKING_INDEX = {"1": index(8), "2": index(11), "3": index(11), "4": index(11)}

# By name, without the case: the working files, their month-end and
# year-to-date copies and the history files all share the four layouts.
LAYOUTS = {
    "EOD04.DAT": Layout(75),
    "EODH04.DAT": Layout(75),
    "FDMAST.DAT": Layout(120, 60),
    "ZKR06001.DAT": Layout(400, 200),
    "ZKR06001.IDX": index(7),
    "ZKR04001.RDX": index(10),
    "ZKR04007.DAT": Layout(55, 2),
    "ZKR04007.RDX": index(9),
    # Report summaries: a key of nine characters, then MBF numbers.
    "ZKR04008.DAT": Layout(90, 2),
    "ZKR04009.DAT": Layout(90, 2),
    "ZKR04010.DAT": Layout(90, 2),
    "ZKR04901.DAT": Layout(82, 40),
    "ZKR04901.RDX": index(15),
    "ZKSORTK.DAT": Layout(50, 15),
}
for prefix in ("ZKR0400", "ZKR0640", "ZKR0650", "HST0400", "HSTY400"):
    for n in "1234":
        LAYOUTS[f"{prefix}{n}.DAT"] = WORKING_DATA[n]
        LAYOUTS[f"{prefix}{n}.IDX"] = WORKING_INDEX[n]
# Back-up pieces: the eight backed-up files, each under its name with .BUP.
for prefix in ("ZKR0400", "HSTY400"):
    for n in "1234":
        LAYOUTS[f"{prefix}{n}.BUP"] = WORKING_DATA[n]
LAYOUTS["ZKR04010.BUP"] = LAYOUTS["ZKR04010.DAT"]

# The MBF counts a damage may make negative or huge, by file: each record
# of EOD04.DAT and EODH04.DAT counts the four incident files (values 1 to 4)
# and the code descriptions (value 6); the sort hand-off gives the record
# length of the file it asks to be sorted.
COUNT_PLACES = {
    "EOD04.DAT": {f"record {r} value {v}": (r - 1) * 75 + (v - 1) * 4 for r in (1, 2, 3) for v in (1, 2, 3, 4, 6)},
    "EODH04.DAT": {f"record 1 value {v}": (v - 1) * 4 for v in (1, 2, 3, 4, 6)},
    "ZKSORTK.DAT": {"the sort record length": 25},
}


def file_name(path):
    """The name a temporary stands for (ZKR04001.DAT.NEW is ZKR04001.DAT)."""
    name = os.path.basename(path).upper()
    return name[: -len(".NEW")] if name.endswith(".NEW") else name


def layout_of(path):
    return LAYOUTS.get(file_name(path), Layout(None))


def is_piece(path):
    """A piece of a diskette set: a data file on a diskette (in a folder of
    the data directory), whose record 1 is the piece's header."""
    name = os.path.basename(path).upper()
    return os.sep in path and name != "EODH04.DAT" and layout_of(path).record_length is not None


# --- the damages ---
#
# Each takes the case's data directory, the damaged file's path in it, and
# the file's bytes (None when only its name is needed), and returns the new
# bytes, or None when the damage does not apply to that file; the removal,
# the directory and the FIFO act on the file system themselves and return b"".


def records(path, data):
    """The file's record length and record count, and the first record that
    is not a piece's header."""
    length = layout_of(path).record_length
    if length is None:
        return None, 0, 0
    return length, len(data) // length, 1 if is_piece(path) else 0


def middle(path, data):
    length, count, first = records(path, data)
    if length is None or count <= first:
        return None
    return length, first + (count - first) // 2


def set_record(path, data, fill):
    place = middle(path, data)
    if place is None:
        return None
    length, n = place
    new = data[: n * length] + bytes([fill]) * length + data[(n + 1) * length :]
    return new if new != data else None


def flip(path, data, value):
    """The byte in the middle of a text file, or at the place of the middle
    record that its layout names, set to VALUE."""
    if layout_of(path).record_length is None:
        offset = len(data) // 2 if data else None
    else:
        place = middle(path, data)
        at = layout_of(path).flip_at
        offset = None if place is None or at is None else place[0] * place[1] + at
    if offset is None:
        return None
    if data[offset] == value:
        return None
    return data[:offset] + bytes([value]) + data[offset + 1 :]


def swap(path, data):
    length, count, first = records(path, data)
    if length is None or count - first < 2:
        return None
    n = first + (count - first - 1) // 2
    a, b = data[n * length : (n + 1) * length], data[(n + 1) * length : (n + 2) * length]
    if a == b:
        return None
    return data[: n * length] + b + a + data[(n + 2) * length :]


def cut(data, by):
    return data[:-by] if by and len(data) >= by else None


def extend(path, data):
    length = layout_of(path).record_length
    if length is None:
        return data + b"XX"
    tail = data[-length:] if len(data) >= length else b" " * length
    return data + tail[: length // 2]


def index_number(directory, path, data, number_of):
    """An index entry's six-digit record number, in the middle entry, set to
    number_of(records of the data file beside the index)."""
    key_length = layout_of(path).key_length
    place = middle(path, data)
    if key_length is None or place is None:
        return None
    data_path = os.path.splitext(os.path.join(directory, path))[0] + ".DAT"
    try:
        data_records = os.path.getsize(data_path) // layout_of(data_path).record_length
    except (OSError, TypeError):
        data_records = place[1]
    offset = place[0] * place[1] + key_length
    digits = f"{number_of(data_records):06d}".encode("ascii")
    new = data[:offset] + digits + data[offset + 6 :]
    return new if new != data else None


def count(path, data, place, value):
    """The count at PLACE (COUNT_PLACES) set to VALUE."""
    offset = COUNT_PLACES.get(file_name(path), {}).get(place)
    if data is None or offset is None or len(data) < offset + 4:
        return None
    return data[:offset] + mbf_single(value) + data[offset + 4 :]


def text_replaced(path, data, name, old_of, new_of):
    """In the file NAME, the first occurrence of old_of(data) replaced with
    new_of(it): a sort request or a journal that names other files than the
    suite's programs write."""
    if file_name(path) != name:
        return None
    old = old_of(data)
    return data.replace(old, new_of(old), 1) if old else None


def sort_file_name(data):
    return data[11:25].rstrip(b" ") if len(data) >= 25 else None


def first_rename(data):
    return next((line for line in data.split(b"\n") if line.startswith(b"RENAME ")), None)


# A piece header's MBF fields: the set date at 0, the diskette number at 4,
# the last-piece flag at 8.
def header(path, data, offset, value_of):
    if not is_piece(path) or len(data) < 12:
        return None
    old = data[offset : offset + 4]
    new = mbf_single(value_of(old))
    return None if new == old else data[:offset] + new + data[offset + 4 :]


def toggled_last(old):
    return 0 if old != bytes(4) else -1


def replace_with(kind):
    def act(directory, path, data):
        full = os.path.join(directory, path)
        os.remove(full)
        if kind == "dir":
            os.mkdir(full)
        elif kind == "fifo":
            os.mkfifo(full)
        return b""

    return act


@dataclass(frozen=True)
class Damage:
    name: str
    make: object  # (directory, path, data) -> bytes | None
    on_file_system: bool = False


DAMAGES = [
    Damage("removed", replace_with("removed"), True),
    Damage("cut by a byte", lambda d, p, b: cut(b, 1)),
    Damage("cut by a record", lambda d, p, b: cut(b, layout_of(p).record_length or 0)),
    Damage("extended by half a record", lambda d, p, b: extend(p, b)),
    Damage("byte set to 00", lambda d, p, b: flip(p, b, 0x00)),
    Damage("byte set to FF", lambda d, p, b: flip(p, b, 0xFF)),
    Damage("record zeroed", lambda d, p, b: set_record(p, b, 0x00)),
    Damage("record set to FF", lambda d, p, b: set_record(p, b, 0xFF)),
    Damage("two records swapped", lambda d, p, b: swap(p, b)),
    Damage("entry past the end", lambda d, p, b: index_number(d, p, b, lambda n: n + 1)),
    Damage("entry names record 0", lambda d, p, b: index_number(d, p, b, lambda n: 0)),
    *[Damage(f"{name} at {place}", lambda d, p, b, place=place, value=value: count(p, b, place, value))
      for place in {**COUNT_PLACES["EOD04.DAT"], **COUNT_PLACES["ZKSORTK.DAT"]}
      for name, value in (("count -1", -1), ("count 1e9", 1e9))],
    Damage("header diskette -1", lambda d, p, b: header(p, b, 4, lambda old: -1)),
    Damage("header diskette 1e9", lambda d, p, b: header(p, b, 4, lambda old: 1e9)),
    Damage("header date -1", lambda d, p, b: header(p, b, 0, lambda old: -1)),
    Damage("header last flag toggled", lambda d, p, b: header(p, b, 8, toggled_last)),
    # The sort request for the data file of the index it names, byte by byte
    # (any length divides the file), and the journal's first rename made from
    # the master information file.
    Damage("sort request: the data file, length 1",
           lambda d, p, b: count(p, text_replaced(p, b, "ZKSORTK.DAT", sort_file_name,
                                                  lambda old: old[:-4] + b".DAT"), "the sort record length", 1)),
    Damage("journal renames FDMAST.DAT",
           lambda d, p, b: text_replaced(p, b, "COMMIT.JNL", first_rename,
                                         lambda old: b"RENAME FDMAST.DAT " + old.split(b" ")[2])),
    Damage("directory in its place", replace_with("dir"), True),
    Damage("FIFO in its place", replace_with("fifo"), True),
]
DAMAGE_NAMES = {damage.name for damage in DAMAGES}


# --- the steps ---


@dataclass(frozen=True)
class Step:
    """A step of the cycle: its folder, and where a file's damages are
    limited, (pattern of its path, the damages that apply) pairs."""
    name: str
    folder: str
    limits: tuple = ()

    def damages_of(self, path):
        for pattern, names in self.limits:
            if fnmatch.fnmatch(path, pattern):
                return [d for d in DAMAGES if d.name in names]
        return DAMAGES


# A file a step only sorts or renames, and never reads for what it means,
# is damaged only in its kind: the program that reads it next checks its
# bytes. (A temporary that a journal names but that is not there was renamed
# already by a start that was killed in turn.)
ONLY_ITS_KIND = frozenset({"directory in its place", "FIFO in its place"})


# One step a program of the cycle, in the order the cycle runs them.
STEPS = [
    Step("MONTHEND", os.path.join(KILL_STEPS, "monthend_reset_and_append")),
    Step("BACKREST back-up", os.path.join(KILL_STEPS, "backrest_back_up")),
    Step("BACKREST restore", os.path.join(KILL_STEPS, "backrest_restore")),
    Step("HISTLOAD", os.path.join(KILL_STEPS, "histload_restore")),
    Step("HISTPRNT", os.path.join(OWN_STEPS, "histprnt")),
    Step("DELREPRT", os.path.join(KILL_STEPS, "delreprt_compactions")),
    Step("MONSUMRY", os.path.join(OWN_STEPS, "monsumry")),
    Step("summary update", os.path.join(KILL_STEPS, "report_summaries_update")),
    Step("SUMUPDAT", os.path.join(OWN_STEPS, "monthly_report_file")),
    Step("NFIRS diskette", os.path.join(KILL_STEPS, "nfirs_diskette")),
    Step("trial edit", os.path.join(OWN_STEPS, "trial_edit")),
    Step("incident list", os.path.join(KILL_STEPS, "incident_list")),
    Step("EDTMONTH", os.path.join(KILL_STEPS, "month_end_edit")),
    Step("YTDPURGE", os.path.join(KILL_STEPS, "ytdpurge")),
    # What every start does first: carry out a pending sort request, and
    # finish a commit that a kill interrupted.
    Step("ZKSORT", os.path.join(KILL_STEPS, "zksort"), (("*.IDX", ONLY_ITS_KIND | {"removed"}),)),
    # A journal that is not there is a commit that never began: the start
    # removes the temporaries, as after a kill before the journal.
    Step("commit roll-forward", os.path.join(OWN_STEPS, "commit_roll_forward"),
         (("*.NEW", ONLY_ITS_KIND), ("COMMIT.JNL", DAMAGE_NAMES - {"removed"}))),
]

# The short form: a few damages that matter, for every step. Files of one
# step that a case names but the state before lacks are a fault of the
# table (the tool says so).
SHORT_DAMAGES = ["removed", "cut by a byte", "record zeroed", "directory in its place"]
SHORT = {
    "MONTHEND": ["ZKR06401.DAT", "ZKR06501.IDX", "EOD04.DAT"],
    "BACKREST back-up": ["ZKR04001.DAT", "HSTY4001.IDX"],
    "BACKREST restore": ["drives/A/ZKR04001.BUP", "drives/A/HSTY4001.BUP"],
    "HISTLOAD": ["drives/A/HST04001.DAT", "disk2/HST04003.DAT", "disk2/EODH04.DAT"],
    "HISTPRNT": ["HST04001.DAT", "EODH04.DAT"],
    "DELREPRT": ["ZKR04001.DAT", "ZKR04002.IDX"],
    "MONSUMRY": ["ZKR04008.DAT", "ZKR06001.DAT"],
    "summary update": ["ZKR04008.DAT"],
    "SUMUPDAT": ["ZKR04010.DAT", "ZKR04007.DAT"],
    "NFIRS diskette": ["ZKR04901.DAT"],
    "trial edit": ["ZKR04001.DAT", "ZKR04003.IDX"],
    "incident list": ["ZKR04001.IDX", "ZKR04002.DAT"],
    "EDTMONTH": ["ZKR04001.DAT", "ZKR04004.IDX"],
    "YTDPURGE": ["HSTY4001.DAT", "HSTY4002.IDX"],
    "ZKSORT": ["ZKSORTK.DAT", "ZKR04001.IDX"],
    "commit roll-forward": ["COMMIT.JNL", "ZKR04001.DAT.NEW", "ZKR04001.DAT"],
}
# And the damages that matter most for a few files.
SHORT_EXTRA = {
    ("ZKSORT", "ZKSORTK.DAT"): {"sort request: the data file, length 1", "count -1 at the sort record length"},
    ("commit roll-forward", "COMMIT.JNL"): {"journal renames FDMAST.DAT"},
    ("commit roll-forward", "ZKR04001.DAT.NEW"): {"FIFO in its place"},
}

# Cases that fail today, while the programs are being made to check their
# inputs: the short form skips them, and each comes out of this table as the
# program it names learns to refuse the damage. (step, file): damages.
EXPECTED_FAILURES = {
    # A year-to-date record zeroed on the set is restored as it stands: the
    # restore rebuilds its index under the zeroed key, and nothing says what
    # a year-to-date record must hold.
    ("BACKREST restore", "drives/A/HSTY4001.BUP"): {"record zeroed"},
    # No prior summaries is the state of a new installation until its first
    # summary update, so a removed ZKR04010.DAT merges the month alone.
    ("SUMUPDAT", "ZKR04010.DAT"): {"removed"},
}


def expected_failure(step, path, damage):
    return damage.name in EXPECTED_FAILURES.get((step.name, path), ())


# --- the runs ---


@dataclass
class Result:
    status: int | None  # None: the time limit
    stderr: str
    files: dict
    printed: bytes
    directory: str = ""  # where the files are, for the reference run


@dataclass
class Case:
    step: Step
    path: str
    damage: Damage
    verdict: str = ""
    detail: str = ""
    stderr: str = ""
    keep: str = ""
    reference: object = None
    expected: bool = False  # an expected failure of the short form: judged, never failing it
    carried: bool = False  # the damaged file rewritten with the damaged bytes as they were
    before: dict = field(default_factory=dict)


def manifest(directory):
    """Every directory and file under DIRECTORY by path: "dir", "fifo",
    "other", or the SHA-256 of a regular file's bytes; the printer output
    left out. Only regular files are opened."""
    found = {}
    for root, dirs, files in os.walk(directory):
        for name in dirs + files:
            full = os.path.join(root, name)
            path = os.path.relpath(full, directory)
            if path == "PRINTER.TXT":
                continue
            mode = os.lstat(full).st_mode
            if stat.S_ISDIR(mode):
                found[path] = "dir"
            elif stat.S_ISFIFO(mode):
                found[path] = "fifo"
            elif stat.S_ISREG(mode):
                with open(full, "rb") as f:
                    found[path] = hashlib.sha256(f.read()).hexdigest()
            else:
                found[path] = "other"
    return found


def printer_bytes(directory):
    path = os.path.join(directory, "PRINTER.TXT")
    if not os.path.isfile(path):
        return b""
    with open(path, "rb") as f:
        return f.read()


def step_command(step, firedesk):
    command = [firedesk]
    keys = os.path.join(step.folder, "keys")
    if os.path.isfile(keys):
        command += ["--keys", keys]
    args = os.path.join(step.folder, "args")
    if os.path.isfile(args):
        with open(args) as f:
            command += [line.rstrip("\n") for line in f if line.strip()]
    return command


def run_step(step, firedesk, directory, timeout):
    printed_before = printer_bytes(directory)
    process = subprocess.Popen(step_command(step, firedesk), cwd=directory, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, start_new_session=True)
    try:
        _, stderr = process.communicate(timeout=timeout)
        status = process.returncode
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        _, stderr = process.communicate()
        status = None
    printed = printer_bytes(directory)
    if printed.startswith(printed_before):
        printed = printed[len(printed_before) :]
    return Result(status, stderr.decode("utf-8", "replace"), manifest(directory), printed)


def make_state(step, firedesk, work):
    """The state before STEP in WORK/before/data."""
    place = os.path.join(work, "before")
    os.makedirs(os.path.join(place, "data"))
    os.makedirs(os.path.join(place, "scratch"))
    setup = os.path.join(step.folder, "setup")
    if os.path.isfile(setup):
        env = dict(os.environ, FIREDESK=firedesk, SCRATCH=os.path.join(place, "scratch"))
        done = subprocess.run(["bash", setup], cwd=os.path.join(place, "data"), env=env, stdin=subprocess.DEVNULL,
                              capture_output=True)
        if done.returncode != 0:
            raise SystemExit(f"damage campaign: the setup of {step.name} failed:\n"
                             + done.stdout.decode() + done.stderr.decode())
    return os.path.join(place, "data")


def inputs(state):
    names = []
    for root, _, files in os.walk(state):
        for name in files:
            path = os.path.relpath(os.path.join(root, name), state)
            if path != "PRINTER.TXT" and os.path.isfile(os.path.join(state, path)):
                names.append(path)
    return sorted(names)


SANITIZER_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                     "UndefinedBehaviorSanitizer")


def classify(case, result):
    reference = case.reference
    if result.status is None:
        return "hang", "still running at the time limit"
    if result.status < 0:
        return "crash", f"killed by signal {-result.status}"
    if any(report in result.stderr for report in SANITIZER_REPORTS):
        return "crash", "a sanitizer report"
    if result.status not in (0, 1, 3):
        return "crash", f"exit {result.status}"
    changed = sorted(p for p in set(case.before) | set(result.files) if case.before.get(p) != result.files.get(p))
    differs = []
    for p in sorted(set(reference.files) | set(result.files)):
        if p == case.path and (result.files.get(p) == case.before.get(p) or case.carried):
            continue  # the damaged file, left as it was damaged
        if reference.files.get(p) != result.files.get(p):
            differs.append(p)
    if result.status == 1:
        if not changed:
            return "handled", "exit 1, nothing changed"
        if not differs:
            # A later program of the chain refused: the step itself had done all it does.
            return "handled", "the undamaged run's files, then exit 1"
        return "changed", f"exit 1, changed {', '.join(changed)}"
    if not changed and not result.printed:
        return "handled", f"exit {result.status}, nothing changed or printed"
    if result.printed != reference.printed:
        differs.append("the printer output")
    if differs:
        return "silent", f"exit {result.status}, unlike the undamaged run: {', '.join(differs)}"
    if case.carried:
        return "carried", f"exit {result.status}, the undamaged result but {case.path} keeps the damaged bytes"
    return "handled", "the undamaged run's result"


def carried_through(original, damaged, reference, after):
    """Whether AFTER is the REFERENCE's file with the bytes that the damage
    changed in ORIGINAL as the damage left them: a step that rewrote the file
    and kept what it does not read as it was."""
    if None in (original, damaged, reference, after) or len(original) != len(damaged):
        return False
    if len(after) != len(reference) or after in (reference, damaged):
        return False
    expected = bytearray(reference)
    for i in range(len(original)):
        if original[i] != damaged[i]:
            if i >= len(expected):
                return False
            expected[i] = damaged[i]
    return bytes(expected) == after


def regular_file_bytes(path):
    if not os.path.isfile(path) or os.path.islink(path):
        return None
    with open(path, "rb") as f:
        return f.read()


def reproduce_script(case, firedesk, data):
    command = " ".join(f"'{word}'" for word in step_command(case.step, firedesk))
    return f"cd '{data}' && {command}"


def apply_damage(case, directory):
    """Damages the case's file in DIRECTORY; its new bytes, or None when it
    is no longer a regular file."""
    if case.damage.on_file_system:
        case.damage.make(directory, case.path, None)
        return None
    full = os.path.join(directory, case.path)
    with open(full, "rb") as f:
        damaged = case.damage.make(directory, case.path, f.read())
    with open(full, "wb") as f:
        f.write(damaged)
    return damaged


def run_case(case, firedesk, state, work, timeout, keep):
    place = tempfile.mkdtemp(prefix="case.", dir=work)
    data = os.path.join(place, "data")
    shutil.copytree(state, data, symlinks=True)
    damaged = apply_damage(case, data)
    case.before = manifest(data)
    if keep:
        # Damaged afresh rather than copied: a FIFO cannot be copied.
        shutil.copytree(state, os.path.join(place, "damaged"), symlinks=True)
        apply_damage(case, os.path.join(place, "damaged"))
        with open(os.path.join(place, "run"), "w") as f:
            f.write(f"# {case.step.name}, {case.path} {case.damage.name}: the damaged state is in damaged/\n"
                    f"rm -rf '{data}' && cp -a '{place}/damaged' '{data}' && {reproduce_script(case, firedesk, data)}\n")
    result = run_step(case.step, firedesk, data, timeout)
    case.carried = carried_through(regular_file_bytes(os.path.join(state, case.path)), damaged,
                                   regular_file_bytes(os.path.join(case.reference.directory, case.path)),
                                   regular_file_bytes(os.path.join(data, case.path)))
    case.verdict, case.detail = classify(case, result)
    case.stderr = next((line for line in result.stderr.splitlines() if line.strip()), "")
    if keep:
        case.keep = place
    else:
        shutil.rmtree(place)
    return case


def applies(damage, state, path):
    if damage.on_file_system:
        return True
    with open(os.path.join(state, path), "rb") as f:
        return damage.make(state, path, f.read()) is not None


def matches(only, step, path, damage):
    if not only:
        return True
    parts = only.split(":")
    wanted = [step.name, path, damage.name]
    return all(part == have for part, have in zip(parts, wanted))


def prepare(step, firedesk, work, timeout, full, only):
    """The state before STEP, the reference run, and the cases to run."""
    state = make_state(step, firedesk, os.path.join(work, step.folder.replace(os.sep, "_")))
    references = []
    for n in range(2):
        copy = os.path.join(work, f"reference.{n}.{os.path.basename(step.folder)}.{step.name.replace(' ', '_')}")
        shutil.copytree(state, copy, symlinks=True)
        references.append(run_step(step, firedesk, copy, timeout))
        references[-1].directory = copy
    a, b = references
    shutil.rmtree(b.directory)
    if (a.status, a.files, a.printed) != (b.status, b.files, b.printed) or a.status not in (0, 3):
        raise SystemExit(f"damage campaign: the undamaged run of {step.name} exits with {a.status} or"
                         f" gives a different result each time; nothing can be compared with it\n{a.stderr}")
    names = inputs(state)
    if full:
        chosen = [(p, d) for p in names for d in step.damages_of(p)]
    else:
        for path in SHORT[step.name]:
            if path not in names:
                raise SystemExit(f"damage campaign: the short form names {path}, which the state before"
                                 f" {step.name} does not hold")
        chosen = [(p, d) for p in SHORT[step.name] for d in step.damages_of(p)
                  if d.name in SHORT_DAMAGES or d.name in SHORT_EXTRA.get((step.name, p), ())]
    cases = [Case(step, p, d, reference=a, expected=not full and expected_failure(step, p, d))
             for p, d in chosen if matches(only, step, p, d) and applies(d, state, p)]
    return state, cases


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--full", action="store_true")
    parser.add_argument("-j", "--jobs", type=int, default=4)
    parser.add_argument("-v", "--verbose", action="store_true")
    parser.add_argument("--timeout", type=float, default=60)
    parser.add_argument("--only", default="")
    parser.add_argument("--keep", action="store_true")
    parser.add_argument("firedesk")
    options = parser.parse_args()
    firedesk = os.path.abspath(options.firedesk)
    if not os.access(firedesk, os.X_OK):
        raise SystemExit(f"damage campaign: no firedesk at {firedesk}")
    unknown = sorted(set().union(*EXPECTED_FAILURES.values()) - DAMAGE_NAMES)
    unknown += sorted({step for step, _ in EXPECTED_FAILURES} - {step.name for step in STEPS})
    if unknown:
        raise SystemExit(f"damage campaign: the expected failures name what is not in the tables: {unknown}")

    work = tempfile.mkdtemp(prefix="damage.")
    steps = [s for s in STEPS if not options.only or options.only.split(":")[0] == s.name]
    try:
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            prepared = list(pool.map(lambda s: prepare(s, firedesk, work, options.timeout, options.full,
                                                       options.only), steps))
            futures = [pool.submit(run_case, case, firedesk, state, work, options.timeout, options.keep)
                       for state, cases in prepared for case in cases]
            cases = [f.result() for f in futures]
    finally:
        if not options.keep:
            shutil.rmtree(work, ignore_errors=True)
    return report(steps, cases, options, firedesk)


def report(steps, cases, options, firedesk):
    failures = ["crash", "hang", "silent", "changed"]
    columns = [("runs", None), ("crashes", "crash"), ("hangs", "hang"), ("silent", "silent"),
               ("changed", "changed"), ("carried", "carried")]
    # An expected failure is one that silently accepts the damage or changes
    # a file; a crash or a hang there fails the short form all the same.
    mended = [c for c in cases if c.expected and c.verdict == "handled"]
    cases = [c for c in cases if not c.expected or c.verdict in ("crash", "hang")]
    width = max(len(step.name) for step in steps) + 1
    print(f"{'step':<{width}}" + "".join(f" {title:>7}" for title, _ in columns))
    for step in steps + [Step("all", "")]:
        mine = [c for c in cases if step.name == "all" or c.step is step]
        print(f"{step.name:<{width}}" + "".join(
            f" {len(mine) if kind is None else sum(c.verdict == kind for c in mine):>7}" for _, kind in columns))
    bad = [c for c in cases if c.verdict in failures]
    if options.full:
        # Grouped: for each step and verdict, each damage with the files it hit.
        groups = {}
        for case in cases:
            if case.verdict in failures or case.verdict == "carried":
                groups.setdefault((case.step.name, case.verdict), {}).setdefault(case.damage.name, []).append(
                    case.path)
        for (step, verdict), damages in groups.items():
            print(f"\n{step}, {verdict}:")
            for damage, paths in damages.items():
                print(f"  {damage}: {' '.join(paths)}")
    if options.verbose or options.keep or not options.full:
        for case in bad:
            print(f"\n{case.verdict.upper()}: {case.step.name}, {case.path} {case.damage.name}: {case.detail}")
            if case.stderr:
                print(f"  stderr: {case.stderr}")
            print(f"  again: {sys.argv[0]} --keep --only '{case.step.name}:{case.path}:{case.damage.name}'"
                  f" {'--full ' if options.full else ''}{firedesk}" + (f"  (kept in {case.keep})" if case.keep else ""))
    for case in mended:
        print(f"\nno longer failing, to be taken out of EXPECTED_FAILURES: {case.step.name}, {case.path}"
              f" {case.damage.name}")
    if options.full:
        return 0
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
