#include "reports/summary_update.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;
using testing::write_file;

const std::string MONTH = std::string(90, 'M') + std::string(90, 'N');
const std::string PRIOR = std::string(90, 'P');

TEST(SummaryUpdate, TheMonthsSummariesBecomeThePriorOnes) {
  for (const bool prior_exists : {true, false}) {
    TempDirectory dir;
    write_file(dir / "ZKR04008.DAT", MONTH);
    if (prior_exists) write_file(dir / "ZKR04010.DAT", PRIOR);
    EXPECT_TRUE(update_report_summaries(dir.path()));
    EXPECT_EQ(read_file(dir / "ZKR04010.DAT"), MONTH);
    EXPECT_FALSE(std::filesystem::exists(dir / "ZKR04008.DAT"));
    EXPECT_FALSE(update_report_summaries(dir.path())) << "a second update has nothing to take";
    EXPECT_EQ(read_file(dir / "ZKR04010.DAT"), MONTH);
  }
}

TEST(SummaryUpdate, AnEmptyMonthChangesNothing) {
  // A file shorter than one summary holds none.
  for (const std::string& month : {std::string(), std::string(89, 'M')}) {
    TempDirectory dir;
    write_file(dir / "ZKR04008.DAT", month);
    write_file(dir / "ZKR04010.DAT", PRIOR);
    EXPECT_FALSE(update_report_summaries(dir.path()));
    EXPECT_EQ(read_file(dir / "ZKR04008.DAT"), month);
    EXPECT_EQ(read_file(dir / "ZKR04010.DAT"), PRIOR);
  }
}

}  // namespace
}  // namespace firedesk
