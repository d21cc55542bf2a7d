/*
 * Tests images of record files together with two neighbours, the appender that gathers records for
 * a file and the index image searched by key. The index tests build their entries in memory with
 * entry() and index_of(), so they need no file. The others write a small file into a temporary
 * directory first.
 */
#include "foundation/record_image.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/index_image.h"
#include "foundation/platform_error.h"
#include "foundation/record_appender.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;
using testing::write_file;

// Encodes one index entry with a 3-byte key. index_of() cuts the joined entries into records of 11
// bytes, so the two helpers must agree on the lengths.
std::string entry(std::string_view key, int record_number) {
  return encode_index_entry({std::string(key), static_cast<std::uint32_t>(record_number)}, 3);
}

TEST(RecordImage, HoldsTheWholeRecordsOfAFile) {
  TempDirectory directory;
  write_file(directory / "F.DAT", "AAABBBCCCDD");  // a partial record at the end is none
  RecordFile file(directory / "F.DAT", 3);
  // The file has 11 bytes, which gives 11 / 3 = 3 whole records and 2 bytes left over.
  const RecordImage image = RecordImage::read(file);
  EXPECT_EQ(image.record_count(), 3U);
  EXPECT_EQ(image.record(2), "BBB");
  EXPECT_EQ(image.record(0), std::nullopt);
  EXPECT_EQ(image.record(4), std::nullopt);
  EXPECT_EQ(image.required_record(3), "CCC");
  // Caught by hand rather than with EXPECT_THROW, so that the message can be checked for the
  // record and the file.
  try {
    (void)image.required_record(4);
    FAIL() << "record 4 was found";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find("record 4 of F.DAT"), std::string::npos) << error.what();
  }
}

TEST(RecordAppender, GathersRecordsAndWritesThemAfterTheLastOne) {
  TempDirectory directory;
  write_file(directory / "F.DAT", "AAA");
  RecordFile file(directory / "F.DAT", 3);
  RecordAppender appender(file);
  // One record is in the file, so the next goes to position 2. The two gathered below move it on
  // to 4, although the file still counts 1.
  EXPECT_EQ(appender.next_position(), 2U);
  appender.append("BBB");
  appender.append("CCC");
  EXPECT_EQ(appender.next_position(), 4U);
  EXPECT_EQ(appender.records_written(), 2U);
  EXPECT_EQ(file.record_count(), 1U);  // gathered, not yet written
  appender.flush();
  EXPECT_EQ(testing::read_file(directory / "F.DAT"), "AAABBBCCC");
  // Two bytes do not make a 3-byte record.
  EXPECT_THROW(appender.append("DD"), std::invalid_argument);
}

IndexImage index_of(const std::string& entries) { return IndexImage(RecordImage(entries, 11, "T.IDX"), 3); }

TEST(IndexImage, FindsByTheKeptEntryCount) {
  const IndexImage index = index_of(entry("AAA", 5) + entry("BBB", 7) + entry("CCC", 9));
  EXPECT_EQ(index.find(3, "BBB"), (IndexSearchResult{true, 7}));
  EXPECT_FALSE(index.find(3, "BBC").found);
  // Entries past the kept count are not searched.
  EXPECT_FALSE(index.find(2, "CCC").found);
  // A kept count of 4 is more than the three entries held, which is an error and not merely a key
  // that is not found.
  EXPECT_THROW(index.find(4, "BBC"), PlatformError);
  // Records count from 1, so an entry that names record 0 is refused.
  EXPECT_THROW(index_of(entry("AAA", 0)).find(1, "AAA"), PlatformError);
}

TEST(IndexImage, ScanTakesWhatAFrontToBackScanTakes) {
  // Entries out of order: the scan for "B" passes "A", takes the first two
  // "B" entries and stops at "C", so the "B" behind it is never reached.
  const IndexImage index = index_of(entry("A01", 1) + entry("B01", 2) + entry("A02", 3) + entry("B02", 4) +
                                    entry("C01", 5) + entry("B03", 6));
  using Entries = std::vector<std::uint32_t>;
  EXPECT_EQ(index.scan("B"), (Entries{2, 4}));
  EXPECT_EQ(index.scan("A"), (Entries{1}));  // "B01" ends it before "A02"
  EXPECT_EQ(index.scan("C"), (Entries{5}));
  // "D" sorts after every key here and "0" before every key; neither finds anything.
  EXPECT_EQ(index.scan("D"), Entries{});
  EXPECT_EQ(index.scan("0"), Entries{});
  // A prefix of two characters is a mistake of the caller, hence logic_error and not
  // PlatformError.
  EXPECT_THROW(index.scan("AB"), std::logic_error);
  EXPECT_EQ(index_of("").scan("A"), Entries{});
}

}  // namespace
}  // namespace firedesk
