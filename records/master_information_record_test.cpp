#include "records/master_information_record.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

std::string sample_bytes() {
  std::string bytes;
  bytes += "12345";
  bytes += "SPRINGFIELD FIRE DEPT         ";
  bytes += "R";
  bytes += "RES1\x01\xff    ";
  bytes += "RESERVED 2";
  bytes += "          ";
  bytes += "  four    ";
  bytes += "5555555555";
  bytes += "Y";
  bytes += std::string(32, '\xa7');
  bytes += '\0';
  return bytes;
}

TEST(MasterInformationRecord, DecodesFieldsAndEncodesTheSameBytes) {
  const std::string bytes = sample_bytes();
  ASSERT_EQ(bytes.size(), MASTER_INFORMATION_RECORD_LENGTH);
  const MasterInformationRecord record = decode_master_information(bytes);
  EXPECT_EQ(record.fire_department_id, "12345");
  EXPECT_EQ(record.fire_department_name, "SPRINGFIELD FIRE DEPT         ");
  EXPECT_EQ(record.master_reserved_code, 'R');
  EXPECT_EQ(record.master_reserved_1, std::string("RES1\x01\xff    "));
  EXPECT_EQ(record.master_reserved_4, "  four    ");
  EXPECT_EQ(record.submit_ambulance_reports, 'Y');
  EXPECT_EQ(encode_master_information(record), bytes);
}

TEST(MasterInformationRecord, PadsShortTextsAndBlanksANewRecordsUnusedBytes) {
  MasterInformationRecord record;
  record.fire_department_id = "123";
  record.fire_department_name = "A NAME LONGER THAN THIRTY CHARACTERS";
  record.submit_ambulance_reports = 'N';
  const std::string bytes = encode_master_information(record);
  ASSERT_EQ(bytes.size(), MASTER_INFORMATION_RECORD_LENGTH);
  EXPECT_EQ(bytes.substr(0, 5), "123  ");
  EXPECT_EQ(bytes.substr(5, 30), "A NAME LONGER THAN THIRTY CHAR");
  EXPECT_EQ(bytes[86], 'N');
  EXPECT_EQ(bytes.substr(87), std::string(33, ' '));
}

TEST(MasterInformationRecord, WrongLengthsAreRefused) {
  EXPECT_THROW(decode_master_information(std::string(119, ' ')), std::invalid_argument);
  EXPECT_THROW(decode_master_information(std::string(121, ' ')), std::invalid_argument);
}

TEST(MasterInformationFile, SavingAShortIdKeepsTheReservedFieldsByteForByte) {
  testing::TempDirectory dir;
  const std::string original = sample_bytes();
  testing::write_file(dir / FDMAST_FILE, original);
  {
    RecordFile fdmast(dir / FDMAST_FILE, MASTER_INFORMATION_RECORD_LENGTH);
    MasterInformationRecord record;
    ASSERT_EQ(read_master_information(fdmast, record), RecordStatus::ok);
    record.fire_department_id = "789";
    write_master_information(fdmast, record);
  }
  std::string expected = original;
  expected.replace(0, 5, "789  ");
  EXPECT_EQ(testing::read_file(dir / FDMAST_FILE), expected);
}

TEST(MasterInformationFile, AnEmptyFileHasNoRecordUntilOneIsWritten) {
  testing::TempDirectory dir;
  RecordFile fdmast(dir / FDMAST_FILE, MASTER_INFORMATION_RECORD_LENGTH);
  MasterInformationRecord record;
  record.fire_department_id = "untouched";
  EXPECT_EQ(read_master_information(fdmast, record), RecordStatus::beyond_end);
  EXPECT_EQ(record.fire_department_id, "untouched");

  MasterInformationRecord written;
  written.fire_department_id = "00042";
  write_master_information(fdmast, written);
  EXPECT_EQ(fdmast.record_count(), 1u);
  ASSERT_EQ(read_master_information(fdmast, record), RecordStatus::ok);
  EXPECT_EQ(record.fire_department_id, "00042");
}

TEST(MasterInformationFile, AFileOpenedWithAnotherRecordLengthIsRefused) {
  testing::TempDirectory dir;
  RecordFile wrong(dir / FDMAST_FILE, 75);
  MasterInformationRecord record;
  EXPECT_THROW(read_master_information(wrong, record), std::invalid_argument);
  EXPECT_THROW(write_master_information(wrong, record), std::invalid_argument);
}

// What a program that needs the master information meets in an
// installation: no FDMAST.DAT at all (the master information never
// entered), an empty one, and one cut short inside record 1.
TEST(InstalledMasterInformation, WithoutRecord1ItIsTheMissingControlRecordAndNothingIsCreated) {
  struct Case {
    const char* what;
    std::optional<std::string> fdmast;  // nullopt: no file
  };
  const Case cases[] = {
      {"no FDMAST.DAT", std::nullopt},
      {"an empty FDMAST.DAT", std::string()},
      {"record 1 cut short", sample_bytes().substr(0, MASTER_INFORMATION_RECORD_LENGTH - 1)},
  };
  for (const Case& c : cases) {
    testing::TempDirectory dir;
    if (c.fdmast) testing::write_file(dir / FDMAST_FILE, *c.fdmast);
    const testing::DirectorySnapshot before = testing::snapshot(dir.path());
    try {
      read_installed_master_information(dir.path());
      ADD_FAILURE() << c.what << ": read";
    } catch (const MissingControlRecord& missing) {
      EXPECT_EQ(missing.file(), "FDMAST.DAT") << c.what;
      EXPECT_EQ(missing.record_number(), 1u) << c.what;
      EXPECT_EQ(missing.contents(), "THE MASTER INFORMATION") << c.what;
      EXPECT_STREQ(missing.what(), "FDMAST.DAT: holds no record 1 (the master information)") << c.what;
    }
    EXPECT_EQ(testing::snapshot(dir.path()), before) << c.what;
  }
}

TEST(InstalledMasterInformation, Record1IsReadAsStored) {
  testing::TempDirectory dir;
  testing::write_file(dir / FDMAST_FILE, sample_bytes() + std::string(MASTER_INFORMATION_RECORD_LENGTH, 'x'));
  EXPECT_EQ(read_installed_master_information(dir.path()), decode_master_information(sample_bytes()));
}

}  // namespace
}  // namespace firedesk
