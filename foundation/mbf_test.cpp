#include "foundation/mbf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace firedesk {
namespace {

// Bytes in file order as hexadecimal pairs: "00 00 20 84".
std::string hex(const char* bytes, std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(bytes[i]));
    if (i > 0) text += ' ';
    text += pair;
  }
  return text;
}

std::string bytes_of(const std::string& hex_text) {
  std::string bytes;
  for (std::size_t i = 0; i < hex_text.size(); i += 3) {
    bytes += static_cast<char>(std::stoul(hex_text.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

std::string single_of(double value) {
  char bytes[MBF_SINGLE_SIZE];
  encode_mbf_single(value, bytes);
  return hex(bytes, MBF_SINGLE_SIZE);
}

std::string double_of(long double value) {
  char bytes[MBF_DOUBLE_SIZE];
  encode_mbf_double(value, bytes);
  return hex(bytes, MBF_DOUBLE_SIZE);
}

// A pattern of `size` bytes: the mantissa bits low byte first (sign bit
// included in the top mantissa byte), then the exponent byte.
std::string pattern(std::uint64_t mantissa_and_sign, unsigned exponent, std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < size; ++i) bytes += static_cast<char>((mantissa_and_sign >> (8 * i)) & 0xFF);
  bytes += static_cast<char>(exponent);
  return bytes;
}

struct SingleCase {
  double value;
  const char* bytes;
};

TEST(Mbf, SingleGoldenBytes) {
  const std::vector<SingleCase> cases = {
      {1, "00 00 00 81"},   {0.5, "00 00 00 80"}, {10, "00 00 20 84"}, {16, "00 00 00 85"},   {19, "00 00 18 85"},
      {450, "00 00 61 89"}, {-1, "00 00 80 81"},  {0, "00 00 00 00"},  {0.1f, "CD CC 4C 7D"}, {-450, "00 00 E1 89"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(single_of(c.value), c.bytes) << c.value;
    EXPECT_EQ(decode_mbf_single(bytes_of(c.bytes).data()), c.value) << c.bytes;
  }
  // 0.1 is not held exactly: it rounds to the same bytes as the float 0.1.
  EXPECT_EQ(single_of(0.1), "CD CC 4C 7D");
}

struct DoubleCase {
  long double value;
  const char* bytes;
};

TEST(Mbf, DoubleGoldenBytes) {
  const std::vector<DoubleCase> cases = {
      {1, "00 00 00 00 00 00 00 81"},   {0.5, "00 00 00 00 00 00 00 80"}, {10, "00 00 00 00 00 00 20 84"},
      {450, "00 00 00 00 00 00 61 89"}, {-1, "00 00 00 00 00 00 80 81"},  {0, "00 00 00 00 00 00 00 00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(double_of(c.value), c.bytes) << static_cast<double>(c.value);
    EXPECT_EQ(decode_mbf_double(bytes_of(c.bytes).data()), c.value) << c.bytes;
  }
  EXPECT_EQ(double_of(0.1L), "CD CC CC CC CC CC 4C 7D");
}

TEST(Mbf, ZeroExponentDecodesToZeroWhateverTheMantissa) {
  for (const std::uint64_t mantissa : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0x800000},
                                       std::uint64_t{0xFFFFFF}, std::uint64_t{0x123456}}) {
    EXPECT_EQ(decode_mbf_single(pattern(mantissa, 0, MBF_SINGLE_SIZE).data()), 0.0) << mantissa;
  }
  for (const std::uint64_t mantissa : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0x80000000000000},
                                       std::uint64_t{0xFFFFFFFFFFFFFF}, std::uint64_t{0x123456789ABCDE}}) {
    EXPECT_EQ(decode_mbf_double(pattern(mantissa, 0, MBF_DOUBLE_SIZE).data()), 0.0L) << mantissa;
  }
}

// Decode then encode gives back the same bytes for every exponent, both
// signs, the extreme mantissas and many random ones.
template <typename Decode, typename Encode>
void expect_round_trips(std::size_t size, Decode decode, Encode encode) {
  const int bits = static_cast<int>(8 * (size - 1));
  const std::uint64_t all = (std::uint64_t{1} << bits) - 1;
  const std::uint64_t sign = std::uint64_t{1} << (bits - 1);
  std::mt19937_64 random(19850301);
  int failures = 0;
  for (unsigned exponent = 1; exponent <= 255; ++exponent) {
    std::vector<std::uint64_t> mantissas = {0, 1, all & ~sign, sign >> 1};
    for (int i = 0; i < 300; ++i) mantissas.push_back(random() & all & ~sign);
    for (const std::uint64_t mantissa : mantissas) {
      for (const std::uint64_t sign_bit : {std::uint64_t{0}, sign}) {
        const std::string bytes = pattern(mantissa | sign_bit, exponent, size);
        std::string again(size, '\0');
        encode(decode(bytes.data()), again.data());
        if (again != bytes && ++failures <= 5) {
          ADD_FAILURE() << hex(bytes.data(), size) << " came back as " << hex(again.data(), size);
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(Mbf, EverySingleRoundTripsExactly) {
  expect_round_trips(MBF_SINGLE_SIZE, decode_mbf_single, encode_mbf_single);
  EXPECT_EQ(decode_mbf_single(bytes_of("00 00 00 01").data()), std::ldexp(1.0, -128));
  EXPECT_EQ(decode_mbf_single(bytes_of("FF FF 7F FF").data()), std::ldexp(1.0, 127) - std::ldexp(1.0, 103));
  EXPECT_EQ(decode_mbf_single(bytes_of("FF FF FF FF").data()), -(std::ldexp(1.0, 127) - std::ldexp(1.0, 103)));
}

TEST(Mbf, EveryDoubleRoundTripsExactly) {
  expect_round_trips(MBF_DOUBLE_SIZE, decode_mbf_double, encode_mbf_double);
  EXPECT_EQ(decode_mbf_double(bytes_of("00 00 00 00 00 00 00 01").data()), std::ldexp(1.0L, -128));
  EXPECT_EQ(decode_mbf_double(bytes_of("FF FF FF FF FF FF 7F FF").data()),
            std::ldexp(1.0L, 127) - std::ldexp(1.0L, 71));
  // All 56 bits survive: 1 + 2^-55 is the double just above 1.
  EXPECT_EQ(decode_mbf_double(bytes_of("01 00 00 00 00 00 00 81").data()), 1.0L + std::ldexp(1.0L, -55));
}

TEST(Mbf, EncodingRoundsToNearestTiesToEven) {
  const std::vector<SingleCase> singles = {
      {1 + std::ldexp(1.0, -24), "00 00 00 81"},                         // tie, 1 is even
      {1 + 3 * std::ldexp(1.0, -24), "02 00 00 81"},                     // tie, up to even
      {1 + std::ldexp(1.0, -24) + std::ldexp(1.0, -40), "01 00 00 81"},  // above the tie
      {-(1 + 3 * std::ldexp(1.0, -24)), "02 00 80 81"},                  // sign does not matter
      {1 - std::ldexp(1.0, -25), "00 00 00 81"},                         // carry into the exponent
      {1 - std::ldexp(1.0, -25) - std::ldexp(1.0, -40), "FF FF 7F 80"},  // just below the tie
      {std::ldexp(1 - std::ldexp(1.0, -25), -128), "00 00 00 01"},       // carry up to the smallest
  };
  for (const auto& c : singles) EXPECT_EQ(single_of(c.value), c.bytes) << c.bytes;

  const std::vector<DoubleCase> doubles = {
      {1 + std::ldexp(1.0L, -56), "00 00 00 00 00 00 00 81"},
      {1 + 3 * std::ldexp(1.0L, -56), "02 00 00 00 00 00 00 81"},
      {1 + std::ldexp(1.0L, -56) + std::ldexp(1.0L, -62), "01 00 00 00 00 00 00 81"},
      {1 - std::ldexp(1.0L, -57), "00 00 00 00 00 00 00 81"},
      {1 - std::ldexp(1.0L, -57) - std::ldexp(1.0L, -63), "FF FF FF FF FF FF 7F 80"},
  };
  for (const auto& c : doubles) EXPECT_EQ(double_of(c.value), c.bytes) << c.bytes;
}

TEST(Mbf, TooLargeInfinityAndNanThrow) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  char bytes[MBF_DOUBLE_SIZE];
  for (const double value :
       {std::ldexp(1.0, 127), -std::ldexp(1.0, 127), std::ldexp(1 - std::ldexp(1.0, -25), 127),  // rounds up to 2^127
        1e300, inf, -inf, nan}) {
    EXPECT_THROW(encode_mbf_single(value, bytes), std::range_error) << value;
  }
  for (const long double value :
       {std::ldexp(1.0L, 127), -std::ldexp(1.0L, 127), std::ldexp(1 - std::ldexp(1.0L, -57), 127),
        static_cast<long double>(inf), static_cast<long double>(-inf), static_cast<long double>(nan)}) {
    EXPECT_THROW(encode_mbf_double(value, bytes), std::range_error) << static_cast<double>(value);
  }
  try {
    encode_mbf_single(1e39, bytes);
    ADD_FAILURE() << "1e39 was stored";
  } catch (const std::range_error& error) {
    EXPECT_NE(std::string(error.what()).find("too large for an MBF single"), std::string::npos) << error.what();
  }
  // The largest numbers are still stored.
  EXPECT_EQ(single_of(std::ldexp(1 - std::ldexp(1.0, -24), 127)), "FF FF 7F FF");
  EXPECT_EQ(single_of(-std::ldexp(1 - std::ldexp(1.0, -24), 127)), "FF FF FF FF");
  EXPECT_EQ(double_of(std::ldexp(1 - std::ldexp(1.0L, -56), 127)), "FF FF FF FF FF FF 7F FF");
}

TEST(Mbf, TooSmallAndNegativeZeroBecomeZero) {
  for (const double value :
       {std::ldexp(1.0, -129), -std::ldexp(1.0, -129), 1e-300, std::numeric_limits<double>::denorm_min(), -0.0}) {
    EXPECT_EQ(single_of(value), "00 00 00 00") << value;
  }
  for (const long double value : {std::ldexp(1.0L, -129), -std::ldexp(1.0L, -129), 1e-300L, -0.0L}) {
    EXPECT_EQ(double_of(value), "00 00 00 00 00 00 00 00") << static_cast<double>(value);
  }
  EXPECT_EQ(single_of(std::ldexp(1.0, -128)), "00 00 00 01");
  EXPECT_EQ(double_of(-std::ldexp(1.0L, -128)), "00 00 00 00 00 00 80 01");
}

}  // namespace
}  // namespace firedesk
