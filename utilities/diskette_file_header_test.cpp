/*
 * Runs diskette_piece_problem over a table of pieces, each made from one sound piece or a fresh
 * header, and compares the whole answer. The cases cover the size of the piece and then each
 * header field, with values just outside what is accepted as well as far from it.
 */
#include "utilities/diskette_file_header.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "foundation/mbf.h"

namespace firedesk {
namespace {

constexpr std::size_t LENGTH = 100;

// The result is (records + 1) * LENGTH bytes, the header being a record itself; with 0 records it
// is the header alone.
std::string piece_of(const DisketteFileHeader& header, std::size_t records) {
  return encode_diskette_file_header(header, LENGTH) + std::string(records * LENGTH, 'R');
}

// A header field written as raw MBF, for values the encoder refuses.
std::string with_field(std::string piece, std::size_t offset, double value) {
  // Overwrites the four bytes at `offset`: 0 for the set date, 4 for the diskette number, 8 for
  // the flag. `piece` is taken by value, so the caller's sound piece stays as it was for the next
  // case.
  encode_mbf_single(value, &piece[offset]);
  return piece;
}

TEST(DiskettePiece, OnlyWholeRecordsAndHeaderNumbersTheWriterCanMakeAreAPiece) {
  const DisketteFileHeader sound{.set_date = 41587, .diskette_number = 2, .last_diskette_flag = LAST_DISKETTE};
  // One header and three records, 400 bytes. Cutting or adding a byte gives 399 or 401, while
  // cutting a whole record gives 300, which the size alone cannot tell from a complete piece.
  const std::string whole = piece_of(sound, 3);
  const struct {
    const char* what;
    std::string piece;
    // Empty when the piece must be accepted, otherwise the exact text. The numbers in it are as
    // shown to seven significant digits, so 1e30 stored as a single still reads 1E+30.
    std::optional<std::string> problem;
  } cases[] = {
      {"whole", whole, std::nullopt},
      {"a header alone", piece_of(sound, 0), std::nullopt},
      {"cut by one record: still whole records", whole.substr(0, whole.size() - LENGTH), std::nullopt},
      {"the earliest date, the first diskette, not the last",
       piece_of({.set_date = 10100, .diskette_number = 1, .last_diskette_flag = 0}, 1), std::nullopt},
      {"cut by one byte", whole.substr(0, whole.size() - 1), "F.BUP IS CUT IN A RECORD (399 BYTES, RECORDS OF 100)"},
      {"extended by one byte", whole + "x", "F.BUP IS CUT IN A RECORD (401 BYTES, RECORDS OF 100)"},
      {"shorter than its header", whole.substr(0, 12), "F.BUP IS CUT IN A RECORD (12 BYTES, RECORDS OF 100)"},
      {"written with another record length", encode_diskette_file_header(sound, 110) + std::string(110, 'R'),
       "F.BUP IS CUT IN A RECORD (220 BYTES, RECORDS OF 100)"},
      {"diskette number 0", with_field(whole, 4, 0), "F.BUP HEADER: DISKETTE NUMBER 0 IS NO DISKETTE NUMBER"},
      {"diskette number negative", with_field(whole, 4, -3), "F.BUP HEADER: DISKETTE NUMBER -3 IS NO DISKETTE NUMBER"},
      {"diskette number fractional", with_field(whole, 4, 1.5),
       "F.BUP HEADER: DISKETTE NUMBER 1.5 IS NO DISKETTE NUMBER"},
      {"diskette number huge", with_field(whole, 4, 1e30), "F.BUP HEADER: DISKETTE NUMBER 1E+30 IS NO DISKETTE NUMBER"},
      {"last-diskette flag 1", with_field(whole, 8, 1), "F.BUP HEADER: LAST-DISKETTE FLAG 1 IS NOT 0 OR -1"},
      {"last-diskette flag -0.5", with_field(whole, 8, -0.5), "F.BUP HEADER: LAST-DISKETTE FLAG -0.5 IS NOT 0 OR -1"},
      {"set date negative", with_field(whole, 0, -41587), "F.BUP HEADER: SET DATE -41587 IS NO DATE MMDDYY"},
      {"set date fractional", with_field(whole, 0, 41587.5), "F.BUP HEADER: SET DATE 41587.5 IS NO DATE MMDDYY"},
      {"set date of seven digits", with_field(whole, 0, 1231990), "F.BUP HEADER: SET DATE 1231990 IS NO DATE MMDDYY"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(diskette_piece_problem(c.piece, LENGTH, "F.BUP"), c.problem) << c.what;
  }
}

}  // namespace
}  // namespace firedesk
