// Every record decoder of the suite fed bytes no program wrote: random
// records, records of one repeated byte, and inputs cut short or run long.
// The suite runs under AddressSanitizer and UndefinedBehaviorSanitizer, so a
// read outside the input or undefined arithmetic fails it as well.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/index_file.h"
#include "records/casualty_records.h"
#include "records/code_description_record.h"
#include "records/comment_page_record.h"
#include "records/entry_counts_record.h"
#include "records/incident_master_record.h"
#include "records/master_information_record.h"
#include "records/summary_records.h"

namespace firedesk {
namespace {

constexpr std::uint64_t SEED = 0x6669726564657368;  // any constant: a failure must be repeatable
// Random records per type: up to 1000, fewer of the long records, so that
// the suite stays quick under the sanitizers.
constexpr std::size_t MAX_RANDOM_RECORDS = 1000;
constexpr std::size_t RANDOM_BYTES_PER_TYPE = 200000;
constexpr int RANDOM_INDEX_ENTRIES = 2000;
constexpr int RANDOM_CODE_LOOKUPS = 1000;
constexpr int WRONG_LENGTHS = 200;

// Half the random records draw from the characters that digits fields and
// codes are made of, so that signs, leading blanks and long runs of digits
// reach the digits reader; the other half from every byte.
constexpr std::string_view DIGITS_ALPHABET = " +-0123456789";

std::string random_bytes(std::mt19937_64& random, std::size_t length, bool digits_heavy) {
  std::string bytes(length, ' ');
  for (char& byte : bytes) {
    const std::uint64_t draw = random();
    byte = digits_heavy ? DIGITS_ALPHABET[draw % DIGITS_ALPHABET.size()] : static_cast<char>(draw & 0xFF);
  }
  return bytes;
}

std::string hex(std::string_view bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : bytes) {
    text += DIGITS[byte >> 4];
    text += DIGITS[byte & 0xF];
  }
  return text;
}

// Digits fields are written as their magnitude (records/fixed_fields.h), so
// a minus sign read from one ("-5" reads -5) is lost by the first encode:
// that field comes back as 5. That one loss is allowed: for an input with
// minus signs the strict check that a decoded record survives encode and
// decode runs on the input with every '-' made a '+', which reads the same
// apart from the signs.
std::string without_minus_signs(std::string bytes) {
  std::replace(bytes.begin(), bytes.end(), '-', '+');
  return bytes;
}

struct RecordCodec {
  const char* name;
  std::size_t length;
  std::function<void(std::string_view)> decode;
  // The failed property for bytes of the record length, or empty text.
  std::function<std::string(std::string_view)> check;
};

// With x the bytes and e = encode(decode(x)): decoding x and encoding the
// record throw nothing, e has the record length, and e is a fixed point:
// decode(e) encodes to e again. For x without minus signs, decode(e) is
// decode(x) itself.
//
// No encoder may throw on a decoded record: code digits decode 0 to 9, MBF
// numbers decode finite and within the format's range (and are held
// exactly, so they encode to the same value), digits fields decode to at
// most six digits' worth, and texts are cut or padded, never refused.
template <class Record>
RecordCodec record_codec(const char* name, std::size_t length, Record (*decode)(std::string_view),
                         std::string (*encode)(const Record&)) {
  auto check = [=](std::string_view bytes) -> std::string {
    try {
      const Record decoded = decode(bytes);
      const std::string encoded = encode(decoded);
      if (encoded.size() != length) return "encode(decode(x)) has " + std::to_string(encoded.size()) + " bytes";
      const Record again = decode(encoded);
      if (encode(again) != encoded) return "encode(decode(x)) is no fixed point of decode and encode";
      if (bytes.find('-') == std::string_view::npos) {
        if (again != decoded) return "decode(encode(decode(x))) differs from decode(x)";
        return {};
      }
      const Record unsigned_decoded = decode(without_minus_signs(std::string(bytes)));
      if (decode(encode(unsigned_decoded)) != unsigned_decoded) {
        return "decode(encode(decode(x))) differs from decode(x), x with its minus signs made plus signs";
      }
      return {};
    } catch (const std::exception& error) {
      return std::string("threw: ") + error.what();
    }
  };
  return {name, length, [=](std::string_view bytes) { decode(bytes); }, check};
}

std::vector<RecordCodec> record_codecs() {
  return {
      record_codec("incident", INCIDENT_RECORD_LENGTH, decode_incident_record, encode_incident_record),
      record_codec("civilian casualty", CIVILIAN_CASUALTY_RECORD_LENGTH, decode_civilian_casualty,
                   encode_civilian_casualty),
      record_codec("fire service casualty", FIRE_SERVICE_CASUALTY_RECORD_LENGTH, decode_fire_service_casualty,
                   encode_fire_service_casualty),
      record_codec("comment page", COMMENT_PAGE_RECORD_LENGTH, decode_comment_page, encode_comment_page),
      record_codec("master information", MASTER_INFORMATION_RECORD_LENGTH, decode_master_information,
                   encode_master_information),
      record_codec("entry counts", ENTRY_COUNTS_RECORD_LENGTH, decode_entry_counts, encode_entry_counts),
      record_codec("summary work", SUMMARY_WORK_RECORD_LENGTH, decode_summary_work, encode_summary_work),
      record_codec("report summary", REPORT_SUMMARY_RECORD_LENGTH, decode_report_summary, encode_report_summary),
      record_codec("code description", CODE_DESCRIPTION_RECORD_LENGTH, decode_code_description,
                   encode_code_description),
  };
}

TEST(DecoderFuzz, AnyBytesOfTheRecordLengthDecodeAndEncodeToAFixedPoint) {
  std::mt19937_64 random(SEED);
  for (const RecordCodec& codec : record_codecs()) {
    SCOPED_TRACE(codec.name);
    std::vector<std::string> inputs;
    for (int fill = 0; fill <= 0xFF; ++fill) inputs.emplace_back(codec.length, static_cast<char>(fill));
    const std::size_t count = std::min(MAX_RANDOM_RECORDS, RANDOM_BYTES_PER_TYPE / codec.length);
    for (std::size_t i = 0; i < count; ++i) inputs.push_back(random_bytes(random, codec.length, i % 2 == 0));
    for (const std::string& bytes : inputs) {
      const std::string failure = codec.check(bytes);
      // One report per record type: the first failing input shows the fault.
      if (!failure.empty()) {
        ADD_FAILURE() << failure << "\nx = " << hex(bytes);
        break;
      }
    }
  }
}

TEST(DecoderFuzz, AnyOtherLengthIsInvalidArgument) {
  std::mt19937_64 random(SEED);
  for (const RecordCodec& codec : record_codecs()) {
    SCOPED_TRACE(codec.name);
    std::vector<std::size_t> lengths = {0, codec.length - 1, codec.length + 1, 2 * codec.length};
    for (int i = 0; i < WRONG_LENGTHS; ++i) lengths.push_back(random() % codec.length);
    for (std::size_t length : lengths) {
      const std::string bytes = random_bytes(random, length, false);
      EXPECT_THROW(codec.decode(bytes), std::invalid_argument) << length << " bytes";
    }
  }
}

TEST(DecoderFuzz, IndexEntriesDecodeAnyBytesLongEnough) {
  std::mt19937_64 random(SEED);
  for (int i = 0; i < RANDOM_INDEX_ENTRIES; ++i) {
    const std::size_t key_length = random() % 21;
    const std::string bytes = random_bytes(random, random() % 40, i % 2 == 0);
    SCOPED_TRACE("key length " + std::to_string(key_length) + ", x = " + hex(bytes));
    if (bytes.size() < key_length + INDEX_RECORD_NUMBER_WIDTH) {
      EXPECT_THROW(decode_index_entry(bytes, key_length), std::invalid_argument);
      continue;
    }
    const IndexEntry entry = decode_index_entry(bytes, key_length);
    EXPECT_EQ(entry.key, bytes.substr(0, key_length));
    ASSERT_LE(entry.record_number, INDEX_MAX_RECORD_NUMBER);
    EXPECT_EQ(decode_index_entry(encode_index_entry(entry, key_length), key_length), entry);
  }
}

TEST(DecoderFuzz, CodeLookupTakesAnyDecodedRecord) {
  std::mt19937_64 random(SEED);
  for (int i = 0; i < RANDOM_CODE_LOOKUPS; ++i) {
    const CodeDescriptionRecord record =
        decode_code_description(random_bytes(random, CODE_DESCRIPTION_RECORD_LENGTH, i % 2 == 0));
    // Half the lookups ask for the code of a slot, so that some match.
    const std::string code =
        i % 4 < 2 ? record.slots[random() % CODE_SLOTS_PER_RECORD].code : random_bytes(random, random() % 6, true);
    const int match_width = static_cast<int>(random() % 7) - 1;
    const std::string found = find_code_in_record(record, code, match_width);
    const bool is_a_description =
        found.empty() || std::any_of(record.slots.begin(), record.slots.end(),
                                     [&](const CodeSlot& slot) { return slot.description == found; });
    EXPECT_TRUE(is_a_description) << "code \"" << code << "\" width " << match_width << " found \"" << found << '"';
  }
}

}  // namespace
}  // namespace firedesk
