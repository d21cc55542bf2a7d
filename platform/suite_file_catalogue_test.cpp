// The catalogue of the suite's file names stands in the foundation layer,
// below the records and the programs that name the files: every name they
// write must be in it, or a start would keep that file's temporaries and
// refuse the journal of its commit.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/commit_journal.h"
#include "foundation/rebuild.h"
#include "foundation/sort_handoff.h"
#include "foundation/suite_files.h"
#include "maintenance/deletion_flags.h"
#include "maintenance/year_to_date_purge.h"
#include "records/code_description_record.h"
#include "records/date_files.h"
#include "records/drive_file.h"
#include "records/entry_counts_record.h"
#include "records/master_information_record.h"
#include "records/month_end_files.h"
#include "records/report_indexes.h"
#include "records/summary_records.h"
#include "records/transfer_line_file.h"
#include "records/working_files.h"
#include "utilities/backrest_files.h"
#include "utilities/nfirs_transfer_file.h"
#include "utilities/transfer_index.h"
#include "utilities/year_to_date_append.h"

namespace firedesk {
namespace {

TEST(SuiteFileCatalogue, HoldsEveryNameTheProgramsWriteInTheDataDirectory) {
  std::vector<std::string_view> names = {
      CODE_DESCRIPTION_FILE,
      CODE_DESCRIPTION_INDEX_FILE,
      REPORT_DATES_FILE,
      TEST_DATE_FILE,
      DRIVE_FILE,
      EOD04_FILE,
      EODH04_FILE,
      FDMAST_FILE,
      INCIDENT_LIST_INDEX_FILE,
      SUMMARY_WORK_FILE,
      SUMMARY_WORK_INDEX_FILE,
      MONTH_SUMMARY_FILE,
      STAGING_SUMMARY_FILE,
      PRIOR_SUMMARY_FILE,
      TRANSFER_LINE_FILE,
      TRANSFER_INDEX_FILE,
      COMMIT_JOURNAL_FILE,
      SORT_HANDOFF_FILE,
      DELETION_FLAGS_FILE,
  };
  for (const auto& files : {WORKING_FILES, MONTH_FILES, CARRIED_FILES}) {
    for (const WorkingFile& file : files) {
      names.push_back(file.data_file);
      names.push_back(file.index_file);
    }
  }
  for (const YearToDateHistoryFile& file : YEAR_TO_DATE_HISTORY) {
    names.push_back(file.data_file);
    names.push_back(file.index_file);
    EXPECT_EQ(compacted_data_file(file.work_file), file.data_file);
  }
  for (const YearToDateFile& file : YEAR_TO_DATE_FILES) {
    names.push_back(file.data_file);
    names.push_back(file.index_file);
  }
  for (const BackedUpFile& file : BACKED_UP_FILES) {
    names.push_back(file.data_file);
    if (file.has_index()) names.push_back(file.index_file);
  }
  for (const std::string_view name : names) {
    EXPECT_TRUE(is_suite_file(name, SuiteFilePlace::data_directory)) << name;
  }
  for (const WorkingFile& file : WORKING_FILES) {
    const std::string work = rebuild_work_path(std::string(file.data_file)).string();
    EXPECT_EQ(compacted_data_file(work), file.data_file) << work;
  }
}

TEST(SuiteFileCatalogue, HoldsEveryNameTheProgramsWriteOnADiskette) {
  for (const BackedUpFile& file : BACKED_UP_FILES) {
    EXPECT_TRUE(is_suite_file(backup_file_name(file), SuiteFilePlace::drive)) << backup_file_name(file);
  }
  for (const WorkingFile& file : MONTH_FILES) {
    for (const std::string_view name : {file.data_file, file.index_file}) {
      // The month's copies are HST0400x on the history diskettes.
      const std::string on_diskette = "HST0400" + std::string(name.substr(name.size() - 5));
      EXPECT_TRUE(is_suite_file(on_diskette, SuiteFilePlace::drive)) << on_diskette;
    }
  }
  EXPECT_TRUE(is_suite_file(EODH04_FILE, SuiteFilePlace::drive));
  for (int month = 1; month <= 12; ++month) {
    for (const char* id : {"1", "17001", "ab9Z"}) {
      const std::optional<std::string> name = nfirs_transfer_file_name(id, month);
      ASSERT_TRUE(name.has_value());
      EXPECT_TRUE(is_suite_file(*name, SuiteFilePlace::drive)) << *name;
    }
  }
}

}  // namespace
}  // namespace firedesk
