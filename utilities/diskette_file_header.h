#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace firedesk {

// Record 1 of every piece of a file on a diskette set: when the set was
// written, which piece of the file this is, and whether it is the last.
// The copied records follow from record 2, each as long as the header.
//
//   offset  width  field               encoding
//        0      4  set_date            MBF single, mmddyy (04/15/87 is 41587)
//        4      4  diskette_number     MBF single, 1 for a file's first piece
//        8      4  last_diskette_flag  MBF single, -1 on the last piece, else 0
//       12    L-12 (not used)          blanks when written, never read
struct DisketteFileHeader {
  double set_date = 0;
  double diskette_number = 1;
  double last_diskette_flag = 0;
  bool is_last_piece() const { return last_diskette_flag != 0; }
  bool operator==(const DisketteFileHeader&) const = default;
};

inline constexpr std::size_t DISKETTE_HEADER_FIELDS_LENGTH = 12;
inline constexpr double LAST_DISKETTE = -1;

// A header of `record_length` bytes; a record length below 12 is a
// programming error (std::invalid_argument), and so is a value that MBF
// cannot hold (std::range_error).
std::string encode_diskette_file_header(const DisketteFileHeader& header, std::size_t record_length);

// `record` must hold at least 12 bytes (std::invalid_argument); any content
// decodes.
DisketteFileHeader decode_diskette_file_header(std::string_view record);

// What is wrong with `piece`, the whole of a diskette file that copies a
// file of `record_length`-byte records, or nullopt when it can be one the
// writer made: whole records only, the header first, and in the header a
// set date that is a whole number of at most six digits mmddyy (0 to
// 123199), a diskette number that is a whole number from 1 (at most 2^24,
// the largest whole number an MBF single counts to one by one), and a
// last-diskette flag of 0 or -1. The reason is in capitals for the diskette
// fault screen, and names the piece as `diskette_name`. An empty piece is
// none (the file is not on the diskette) and is the caller's to tell apart.
std::optional<std::string> diskette_piece_problem(std::string_view piece, std::size_t record_length,
                                                  std::string_view diskette_name);

// The set date as the screens show it: six digits, mmddyy, zero-padded.
std::string set_date_digits(double set_date);

}  // namespace firedesk
