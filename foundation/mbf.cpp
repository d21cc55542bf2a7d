#include "foundation/mbf.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

namespace firedesk {

namespace {

// The smallest MBF number is 2^-128 (exponent byte 1, mantissa 0.1 binary),
// the largest just below 2^127 (exponent byte 255). Both must be held exactly,
// with every mantissa bit, by the type a number decodes into.
static_assert(std::numeric_limits<double>::digits >= 24 && std::numeric_limits<double>::min_exponent <= -127 &&
                  std::numeric_limits<double>::max_exponent >= 127,
              "double cannot hold every MBF single exactly");
static_assert(std::numeric_limits<long double>::digits >= 56 &&
                  std::numeric_limits<long double>::min_exponent <= -127 &&
                  std::numeric_limits<long double>::max_exponent >= 127,
              "long double cannot hold every MBF double exactly (56 mantissa bits needed)");

constexpr int EXPONENT_BIAS = 128;
constexpr unsigned SIGN_BIT = 0x80;

// Mantissa bits stored in `size` bytes: all bytes but the exponent byte, the
// implied leading 1 taking the place of the sign bit.
constexpr int mantissa_bits(std::size_t size) { return static_cast<int>(8 * (size - 1)); }

template <typename Float>
Float decode_mbf(const char* bytes, std::size_t size) {
  const unsigned exponent = static_cast<unsigned char>(bytes[size - 1]);
  if (exponent == 0) return 0;  // whatever the mantissa bytes hold
  const int bits = mantissa_bits(size);
  std::uint64_t mantissa = 0;
  for (std::size_t i = size - 1; i-- > 0;) mantissa = (mantissa << 8) | static_cast<unsigned char>(bytes[i]);
  const std::uint64_t top_bit = std::uint64_t{1} << (bits - 1);
  const bool negative = (mantissa & top_bit) != 0;
  mantissa |= top_bit;
  // mantissa < 2^56 converts exactly; scaling by a power of two is exact.
  const Float magnitude = std::ldexp(static_cast<Float>(mantissa), static_cast<int>(exponent) - EXPONENT_BIAS - bits);
  return negative ? -magnitude : magnitude;
}

void write_zero(char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) bytes[i] = 0;
}

template <typename Float>
void encode_mbf(Float value, char* bytes, std::size_t size, const char* kind) {
  if (std::isnan(value)) throw std::range_error(std::string("cannot store NaN as an MBF ") + kind);
  if (std::isinf(value)) throw std::range_error(std::string("cannot store infinity as an MBF ") + kind);
  if (value == 0) {  // -0.0 too: MBF has one zero
    write_zero(bytes, size);
    return;
  }
  const int bits = mantissa_bits(size);
  int exponent = 0;
  const Float fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  // Both steps are exact: the type has at least `bits` mantissa bits, so the
  // scaled value's whole part and remainder are representable.
  const Float scaled = std::ldexp(fraction, bits);
  const Float whole = std::floor(scaled);
  const Float rest = scaled - whole;
  std::uint64_t mantissa = static_cast<std::uint64_t>(whole);
  if (rest > Float(0.5) || (rest == Float(0.5) && (mantissa & 1) != 0)) ++mantissa;
  if ((mantissa >> bits) != 0) {  // rounded up to the next power of two
    mantissa >>= 1;
    ++exponent;
  }
  const int biased = exponent + EXPONENT_BIAS;
  if (biased > 255) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.7Lg", static_cast<long double>(value));
    throw std::range_error(std::string("number too large for an MBF ") + kind +
                           " (largest is just below 2^127): " + shown);
  }
  // MBF has no subnormal numbers: what lies below 2^-128 after rounding is 0.
  if (biased < 1) {
    write_zero(bytes, size);
    return;
  }
  for (std::size_t i = 0; i + 1 < size; ++i) {
    unsigned byte = static_cast<unsigned>((mantissa >> (8 * i)) & 0xFF);
    if (i + 2 == size) byte = (byte & ~SIGN_BIT) | (value < 0 ? SIGN_BIT : 0);
    bytes[i] = static_cast<char>(byte);
  }
  bytes[size - 1] = static_cast<char>(biased);
}

}  // namespace

double decode_mbf_single(const char* bytes) { return decode_mbf<double>(bytes, MBF_SINGLE_SIZE); }

void encode_mbf_single(double value, char* bytes) { encode_mbf(value, bytes, MBF_SINGLE_SIZE, "single"); }

long double decode_mbf_double(const char* bytes) { return decode_mbf<long double>(bytes, MBF_DOUBLE_SIZE); }

void encode_mbf_double(long double value, char* bytes) { encode_mbf(value, bytes, MBF_DOUBLE_SIZE, "double"); }

}  // namespace firedesk
