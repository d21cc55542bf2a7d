#!/usr/bin/env python3
"""The damage campaign's own test: its damages on small files, and how it
judges a run."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import campaign  # noqa: E402

DAMAGE = {damage.name: damage for damage in campaign.DAMAGES}


def entry(key, number):
    return key.ljust(8).encode("ascii") + f"{number:06d}  ".encode("ascii")


class Damages(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.mkdtemp()
        # Three incidents and their index, the index's middle entry naming record 2.
        self.incidents = b"".join(bytes([ord("a") + n]) * 450 for n in range(3))
        self.index = entry("1001  00", 1) + entry("1002  00", 2) + entry("1003  00", 3)
        with open(os.path.join(self.directory, "ZKR04001.DAT"), "wb") as f:
            f.write(self.incidents)

    def make(self, name, path, data):
        return DAMAGE[name].make(self.directory, path, data)

    def test_record_damages_hit_the_middle_record_whole(self):
        cases = [
            ("record zeroed", self.incidents[:450] + bytes(450) + self.incidents[900:]),
            ("record set to FF", self.incidents[:450] + b"\xff" * 450 + self.incidents[900:]),
            ("two records swapped", self.incidents[:450] + self.incidents[900:] + self.incidents[450:900]),
            ("cut by a record", self.incidents[:900]),
            ("cut by a byte", self.incidents[:-1]),
            ("extended by half a record", self.incidents + b"c" * 225),
        ]
        for name, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.make(name, "ZKR04001.DAT", self.incidents), expected)

    def test_index_entry_numbers_one_past_the_data_file_and_zero(self):
        for name, digits in [("entry past the end", b"000004"), ("entry names record 0", b"000000")]:
            with self.subTest(name):
                damaged = self.make(name, "ZKR04001.IDX", self.index)
                self.assertEqual(damaged[16:24], b"1002  00")
                self.assertEqual(damaged[24:30], digits)
                self.assertEqual(damaged[:16] + damaged[32:], self.index[:16] + self.index[32:])

    def test_a_flip_lands_in_the_record_numbers_digits_or_the_middle_of_a_text(self):
        damaged = self.make("byte set to 00", "ZKR04001.IDX", self.index)
        self.assertEqual(damaged, self.index[:26] + b"\x00" + self.index[27:])
        self.assertEqual(self.make("byte set to FF", "COMMIT.JNL", b"RENAME"), b"REN\xffME")
        # A temporary has its file's layout.
        self.assertEqual(self.make("byte set to FF", "ZKR04001.IDX.NEW", self.index)[26], 0xFF)

    def test_counts_are_mbf_singles_of_the_record_named(self):
        counts = bytes(75) * 3
        damaged = self.make("count -1 at record 2 value 3", "EOD04.DAT", counts)
        self.assertEqual(damaged[83:87], bytes([0, 0, 0x80, 0x81]))
        self.assertEqual(damaged[:83] + damaged[87:], bytes(221))
        damaged = self.make("count 1e9 at record 1 value 6", "EODH04.DAT", bytes(75))
        self.assertEqual(damaged[20:24], campaign.mbf_single(1e9))
        self.assertIsNone(self.make("count -1 at record 3 value 1", "EODH04.DAT", bytes(75)))
        self.assertIsNone(self.make("count -1 at record 3 value 1", "ZKR04001.DAT", self.incidents))

    def test_a_sort_request_and_a_journal_that_name_other_files(self):
        request = b"CALLLIST  0ZKR04001.RDX  " + campaign.mbf_single(18) + b" " * 21
        damaged = self.make("sort request: the data file, length 1", "ZKSORTK.DAT", request)
        self.assertEqual(damaged, request.replace(b"ZKR04001.RDX", b"ZKR04001.DAT").replace(
            campaign.mbf_single(18), campaign.mbf_single(1)))
        self.assertEqual(self.make("count -1 at the sort record length", "ZKSORTK.DAT", request)[25:29],
                         bytes([0, 0, 0x80, 0x81]))
        journal = b"FIREDESK COMMIT JOURNAL\nSTEP s\nRENAME EOD04.DAT.NEW EOD04.DAT\nEND 1\n"
        self.assertEqual(self.make("journal renames FDMAST.DAT", "COMMIT.JNL", journal),
                         journal.replace(b"EOD04.DAT.NEW", b"FDMAST.DAT"))

    def test_piece_headers_change_and_their_records_skip_the_header(self):
        header = campaign.mbf_single(122286) + campaign.mbf_single(1) + campaign.mbf_single(-1)
        piece = header.ljust(450, b" ") + self.incidents[:900]
        damaged = self.make("header last flag toggled", "drives/A/ZKR04001.BUP", piece)
        self.assertEqual(damaged[8:12], bytes(4))
        self.assertEqual(self.make("two records swapped", "drives/A/ZKR04001.BUP", piece),
                         piece[:450] + self.incidents[450:900] + self.incidents[:450])
        # The same file in the data directory is no piece.
        self.assertIsNone(self.make("header last flag toggled", "ZKR04001.DAT", piece))

    def test_damages_that_do_not_apply(self):
        cases = [
            ("two records swapped", "ZKR04001.DAT", self.incidents[:450]),
            ("two records swapped", "ZKR04001.DAT", b"a" * 900),
            ("entry past the end", "ZKR04001.DAT", self.incidents),
            ("byte set to 00", "EOD04.DAT", bytes(75)),
            ("byte set to 00", "TESTDATE.DAT", b"\x00"),
            ("record zeroed", "TESTDATE.DAT", b'"03","31","86"\r\n'),
            ("cut by a byte", "ZKR04004.DAT", b""),
        ]
        for name, path, data in cases:
            with self.subTest(f"{name} of {path}"):
                self.assertIsNone(self.make(name, path, data))


class Verdicts(unittest.TestCase):
    REFERENCE = campaign.Result(0, "", {"A.DAT": "after", "B.DAT": "b"}, b"report")
    BEFORE = {"A.DAT": "before", "B.DAT": "damaged"}

    def verdict(self, status, files, printed=b"", stderr="", carried=False):
        case = campaign.Case(campaign.STEPS[0], "B.DAT", DAMAGE["record zeroed"], reference=self.REFERENCE,
                             before=self.BEFORE, carried=carried)
        return campaign.classify(case, campaign.Result(status, stderr, files, printed))[0]

    def test_each_verdict(self):
        cases = [
            ("hang", None, self.BEFORE, b"", ""),
            ("crash", -11, self.BEFORE, b"", ""),
            ("crash", 1, self.BEFORE, b"", "==1==ERROR: AddressSanitizer: heap-buffer-overflow"),
            ("crash", 2, self.BEFORE, b"", ""),
            ("handled", 1, self.BEFORE, b"", "firedesk: X: B.DAT: record 2 is zeroed"),
            ("changed", 1, {"A.DAT": "half", "B.DAT": "damaged"}, b"", ""),
            ("changed", 1, dict(self.BEFORE, **{"COMMIT.JNL": "j"}), b"", ""),
            # The damaged file left as it was damaged: the reference's result.
            ("handled", 0, {"A.DAT": "after", "B.DAT": "damaged"}, b"report", ""),
            ("handled", 3, {"A.DAT": "after", "B.DAT": "b"}, b"report", ""),
            # Nothing changed, nothing printed: refused on the screen.
            ("handled", 0, self.BEFORE, b"", ""),
            ("silent", 0, {"A.DAT": "after", "B.DAT": "damaged"}, b"short report", ""),
            ("silent", 0, {"A.DAT": "other", "B.DAT": "damaged"}, b"report", ""),
            ("silent", 3, {"A.DAT": "after", "B.DAT": "rewritten"}, b"report", ""),
            ("silent", 0, self.BEFORE, b"report", ""),
            # A later program of the chain refused after the step had done all it does.
            ("handled", 1, {"A.DAT": "after", "B.DAT": "damaged"}, b"", ""),
        ]
        for expected, status, files, printed, stderr in cases:
            with self.subTest(f"{expected}: exit {status}, {files}, {printed}"):
                self.assertEqual(self.verdict(status, files, printed, stderr), expected)

    def test_a_damaged_file_rewritten_with_its_damage_kept(self):
        rewritten = {"A.DAT": "after", "B.DAT": "rewritten"}
        self.assertEqual(self.verdict(0, rewritten, b"report", carried=True), "carried")
        self.assertEqual(self.verdict(0, rewritten, b"report", carried=False), "silent")
        self.assertEqual(self.verdict(0, dict(rewritten, **{"A.DAT": "other"}), b"report", carried=True), "silent")
        self.assertEqual(self.verdict(1, dict(rewritten, **{"A.DAT": "half"}), carried=True), "changed")

    def test_carried_through_only_where_the_damage_changed_bytes(self):
        original, damaged = b"AAAABBBB", b"AAAA\0\0BB"
        cases = [
            (True, b"CCCC\0\0BB"),  # the step's change elsewhere, the damaged bytes as they were
            (False, b"CCCCBBBB"),  # the damage undone: not the damaged bytes
            (False, b"CCCC\0\0B"),  # another length
            (False, b"CCCC\0\0BX"),  # a byte outside the damage unlike the reference's
        ]
        for expected, after in cases:
            with self.subTest(after):
                self.assertEqual(campaign.carried_through(original, damaged, b"CCCCBBBB", after), expected)
        self.assertFalse(campaign.carried_through(original, None, b"CCCCBBBB", b"CCCCBBBB"))
        # A file the step does not change, left as it was damaged, is not rewritten.
        self.assertFalse(campaign.carried_through(original, damaged, original, damaged))


class Tables(unittest.TestCase):
    def test_the_short_form_and_the_expected_failures_name_steps_and_damages_that_exist(self):
        steps = {step.name for step in campaign.STEPS}
        self.assertEqual(set(campaign.SHORT), steps)
        self.assertLessEqual(set(campaign.SHORT_DAMAGES), campaign.DAMAGE_NAMES)
        for (step, path), damages in campaign.EXPECTED_FAILURES.items():
            self.assertIn(path, campaign.SHORT[step])
            self.assertLessEqual(damages, set(campaign.SHORT_DAMAGES) | campaign.SHORT_EXTRA.get((step, path), set()))
        for (step, path), damages in campaign.SHORT_EXTRA.items():
            self.assertIn(path, campaign.SHORT[step])
            self.assertLessEqual(damages, campaign.DAMAGE_NAMES)

    def test_every_step_folder_has_its_keys_or_args(self):
        for step in campaign.STEPS:
            with self.subTest(step.name):
                self.assertTrue(os.path.isfile(os.path.join(step.folder, "setup")))
                self.assertTrue(any(os.path.isfile(os.path.join(step.folder, f)) for f in ("keys", "args")))


if __name__ == "__main__":
    unittest.main()
