#include "utilities/diskette_file_header.h"

#include <stdexcept>

#include "foundation/mbf.h"
#include "foundation/text.h"

namespace firedesk {
namespace {

constexpr std::size_t SET_DATE_OFFSET = 0;
constexpr std::size_t DISKETTE_NUMBER_OFFSET = 4;
constexpr std::size_t LAST_DISKETTE_FLAG_OFFSET = 8;

}  // namespace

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
