#pragma once

#include <cstddef>

namespace firedesk {

// Microsoft Binary Format numbers, as the suite stores counts, lengths,
// amounts and dates in its control, summary and diskette records.
//
// A single is 4 bytes: bytes 0 to 2 hold the mantissa, low byte first, with
// the sign in bit 7 of byte 2; byte 3 holds the exponent. The value is
// 0.1mmm... (binary, the leading 1 implied in place of the sign bit) times
// 2 to the power (exponent - 128); an exponent byte of 0 means 0. A double is
// 8 bytes laid out the same way, the mantissa in bytes 0 to 6 and the
// exponent in byte 7.
//
// Every value that MBF can hold decodes exactly: singles into a double,
// doubles (56 mantissa bits) into a long double. Encoding rounds to the
// nearest value the format holds; a value too large for it, an infinity or a
// NaN throws std::range_error, never a silently wrong number. A value too
// small for the format becomes 0.

inline constexpr std::size_t MBF_SINGLE_SIZE = 4;
inline constexpr std::size_t MBF_DOUBLE_SIZE = 8;

double decode_mbf_single(const char* bytes);
void encode_mbf_single(double value, char* bytes);

long double decode_mbf_double(const char* bytes);
void encode_mbf_double(long double value, char* bytes);

}  // namespace firedesk
