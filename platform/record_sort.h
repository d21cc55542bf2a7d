#pragma once

#include <cstddef>

namespace firedesk {

// Writes the `count` records of `record_length` bytes each that lie one
// after another from `records` into `sorted` (room for as many, not
// overlapping them) in ascending order of their bytes compared as unsigned
// over the whole record (memcmp order). Records that compare equal are the
// same bytes, so no order among them can be told apart. One pass reads the
// records and one places each in the part of `sorted` for its first two
// bytes; each part is then sorted where it lies, without a buffer of its
// own. Linear in the bytes of the records that have to be looked at to tell
// them apart.
void sort_fixed_records(const char* records, std::size_t count, std::size_t record_length, char* sorted);

}  // namespace firedesk
