#include "foundation/suite_files.h"

#include <gtest/gtest.h>

namespace firedesk {
namespace {

TEST(SuiteFiles, KnowsTheSuitesNamesInEachPlaceWhateverTheirCase) {
  const struct {
    const char* name;
    bool in_data_directory;
    bool on_a_drive;
  } cases[] = {
      {"ZKR04001.DAT", true, false},   {"zkr04001.dat", true, false},      {"ZKR06504.IDX", true, false},
      {"HSTY4004.IDX", true, false},   {"DRVNAM.$$$", true, false},        {"COMMIT.JNL", true, false},
      {"EODH04.DAT", true, true},      {"HST04003.IDX", true, true},       {"ZKR04010.BUP", false, true},
      {"hsty4002.bup", false, true},   {"12345MAR.TRN", false, true},      {"a1dec.trn", false, true},
      {"123456MAR.TRN", false, false}, {"12345XYZ.TRN", false, false},     {"MAR.TRN", false, false},
      {"ZKR04005.DAT", false, false},  {"HSTY4003.DAT", false, false},     {"ZKR04001.TMP", false, false},
      {"letter.doc", false, false},    {"ZKR04001.DAT.NEW", false, false}, {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_suite_file(c.name, SuiteFilePlace::data_directory), c.in_data_directory) << c.name;
    EXPECT_EQ(is_suite_file(c.name, SuiteFilePlace::drive), c.on_a_drive) << c.name;
  }
}

TEST(SuiteFiles, TemporariesAreTheSuitesNamesFollowedByNew) {
  const struct {
    const char* name;
    SuiteFilePlace place;
    bool temporary;
  } cases[] = {
      {"ZKR04001.DAT.NEW", SuiteFilePlace::data_directory, true},
      {"zkr04001.dat.new", SuiteFilePlace::data_directory, true},
      {"COMMIT.JNL.NEW", SuiteFilePlace::data_directory, true},
      {"ZKR04001.BUP.NEW", SuiteFilePlace::drive, true},
      {"12345MAR.TRN.NEW", SuiteFilePlace::drive, true},
      {"ZKR04001.BUP.NEW", SuiteFilePlace::data_directory, false},
      {"letter.doc.new", SuiteFilePlace::drive, false},
      {"LETTER.NEW", SuiteFilePlace::data_directory, false},
      {"ZKR04001.DAT.NEW.NEW", SuiteFilePlace::data_directory, false},
      {"ZKR04001.DAT", SuiteFilePlace::data_directory, false},
      {".NEW", SuiteFilePlace::data_directory, false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_suite_temporary(c.name, c.place), c.temporary) << c.name;
}

TEST(SuiteFiles, CompactionWorkFilesNameTheirDataFiles) {
  EXPECT_EQ(compacted_data_file("ZKR04003.TMP"), "ZKR04003.DAT");
  EXPECT_EQ(compacted_data_file("hsty4004.tmp"), "HSTY4004.DAT");
  for (const char* name : {"HSTY4003.TMP", "ZKR04007.TMP", "NOTES.TMP", "ZKR04001.DAT"}) {
    EXPECT_EQ(compacted_data_file(name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace firedesk
