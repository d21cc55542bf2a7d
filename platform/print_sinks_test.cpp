#include "platform/print_sinks.h"

#include <gtest/gtest.h>

#include "foundation/platform_error.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;

TEST(PrintSinks, FileJobsAreAppended) {
  TempDirectory dir;
  auto sink = make_print_sink(nullptr, dir.path());
  sink->write("FIRST\n");
  sink->end_job();
  sink->end_job();  // a job with nothing printed adds nothing
  sink->write("SECOND\f");
  sink->end_job();
  EXPECT_EQ(read_file(dir / "PRINTER.TXT"), "FIRST\nSECOND\f");
}

TEST(PrintSinks, PipeRunsTheCommandOncePerJob) {
  TempDirectory dir;
  const std::string setting =
      "|cat >> '" + (dir / "jobs").string() + "'; echo job >> '" + (dir / "count").string() + "'";
  auto sink = make_print_sink(setting.c_str(), dir.path());
  sink->write("A");
  sink->write("B\n");
  sink->end_job();
  sink->end_job();
  sink->write("C\n");
  sink->end_job();
  EXPECT_EQ(read_file(dir / "jobs"), "AB\nC\n");
  EXPECT_EQ(read_file(dir / "count"), "job\njob\n");
}

TEST(PrintSinks, FailuresAreReported) {
  TempDirectory dir;
  auto failing_command = make_print_sink("|cat > /dev/null; exit 3", dir.path());
  failing_command->write("X");
  EXPECT_THROW(failing_command->end_job(), PlatformError);

  const std::string unwritable = (dir / "no-such-directory" / "PRINTER.TXT").string();
  auto missing_directory = make_print_sink(unwritable.c_str(), dir.path());
  EXPECT_THROW(missing_directory->write("X"), PlatformError);
}

}  // namespace
}  // namespace firedesk
