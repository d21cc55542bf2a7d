#include "utilities/diskette_file_header.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "foundation/mbf.h"
#include "foundation/text.h"

namespace firedesk {
namespace {

constexpr std::size_t SET_DATE_OFFSET = 0;
constexpr std::size_t DISKETTE_NUMBER_OFFSET = 4;
constexpr std::size_t LAST_DISKETTE_FLAG_OFFSET = 8;

// The largest set date mmddyy: December 31st, year 99.
constexpr double LATEST_SET_DATE = 123199;
// Beyond 2^24 an MBF single no longer holds every whole number, so the
// writer's count of diskettes could not go on by one.
constexpr double LARGEST_DISKETTE_NUMBER = 16777216;

bool is_whole_between(double value, double low, double high) {
  return value >= low && value <= high && value == std::floor(value);
}

// A number as the fault screen shows it: up to seven significant digits,
// in capitals (NAN, INF, 1.5E+07).
std::string shown_number(double value) {
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.7G", value);
  return shown;
}

}  // namespace

std::optional<std::string> diskette_piece_problem(std::string_view piece, std::size_t record_length,
                                                  std::string_view diskette_name) {
  const std::string name(diskette_name);
  if (piece.size() < record_length || piece.size() % record_length != 0) {
    return name + " IS CUT IN A RECORD (" + std::to_string(piece.size()) + " BYTES, RECORDS OF " +
           std::to_string(record_length) + ")";
  }
  const DisketteFileHeader header = decode_diskette_file_header(piece);
  if (!is_whole_between(header.set_date, 0, LATEST_SET_DATE)) {
    return name + " HEADER: SET DATE " + shown_number(header.set_date) + " IS NO DATE MMDDYY";
  }
  if (!is_whole_between(header.diskette_number, 1, LARGEST_DISKETTE_NUMBER)) {
    return name + " HEADER: DISKETTE NUMBER " + shown_number(header.diskette_number) + " IS NO DISKETTE NUMBER";
  }
  if (header.last_diskette_flag != 0 && header.last_diskette_flag != LAST_DISKETTE) {
    return name + " HEADER: LAST-DISKETTE FLAG " + shown_number(header.last_diskette_flag) + " IS NOT 0 OR -1";
  }
  return std::nullopt;
}

std::string encode_diskette_file_header(const DisketteFileHeader& header, std::size_t record_length) {
  if (record_length < DISKETTE_HEADER_FIELDS_LENGTH) {
    throw std::invalid_argument("a diskette file header needs records of at least 12 bytes, not " +
                                std::to_string(record_length));
  }
  std::string record(record_length, ' ');
  encode_mbf_single(header.set_date, &record[SET_DATE_OFFSET]);
  encode_mbf_single(header.diskette_number, &record[DISKETTE_NUMBER_OFFSET]);
  encode_mbf_single(header.last_diskette_flag, &record[LAST_DISKETTE_FLAG_OFFSET]);
  return record;
}

DisketteFileHeader decode_diskette_file_header(std::string_view record) {
  if (record.size() < DISKETTE_HEADER_FIELDS_LENGTH) {
    throw std::invalid_argument("a diskette file header of " + std::to_string(record.size()) + " bytes");
  }
  return DisketteFileHeader{.set_date = decode_mbf_single(record.data() + SET_DATE_OFFSET),
                            .diskette_number = decode_mbf_single(record.data() + DISKETTE_NUMBER_OFFSET),
                            .last_diskette_flag = decode_mbf_single(record.data() + LAST_DISKETTE_FLAG_OFFSET)};
}

std::string set_date_digits(double set_date) { return format_zero_padded(set_date, 6); }

}  // namespace firedesk
