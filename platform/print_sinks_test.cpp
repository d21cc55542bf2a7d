/*
 * Builds each sink through make_print_sink(), as a setting would, and checks what reaches the file
 * or the command and which failure is noted. The commands are small shell scripts that leave their
 * traces in a temporary directory. Several tests go on with the same sink after a job has ended or
 * failed, because the state kept between jobs is where one job could spoil the next.
 */
#include "platform/print_sinks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;

TEST(PrintSinks, FileJobsAreAppended) {
  TempDirectory dir;
  // Without a setting the sink is PRINTER.TXT in the data directory.
  auto sink = make_print_sink(nullptr, dir.path());
  sink->write("FIRST\n");
  sink->end_job();
  sink->end_job();  // a job with nothing printed adds nothing
  sink->write("SECOND\f");
  sink->end_job();
  EXPECT_EQ(read_file(dir / "PRINTER.TXT"), "FIRST\nSECOND\f");
}

// A long report reaches the file in pieces: every byte arrives, in order,
// however the job was cut into calls, and a sink that goes away before its
// job ends still leaves what was printed in the file.
TEST(PrintSinks, FileKeepsEveryByteOfLongJobsInOrder) {
  TempDirectory dir;
  std::string expected;
  {
    auto sink = make_print_sink(nullptr, dir.path());
    // The digits, line feeds and form feeds come to 88,890 + 20,000 + 350 = 109,240 bytes. That is
    // past the 64 KiB limit once, so one piece is written while the job grows and the rest when it
    // ends.
    for (int line = 0; line < 20'000; ++line) {
      const std::string text = std::to_string(line) + (line % 57 == 56 ? "\f\n" : "\n");
      // Cut after the first byte, so that calls end in the middle of lines: "10\n" arrives as "1"
      // and "0\n".
      sink->write(text.substr(0, 1));
      sink->write(text.substr(1));
      expected += text;
    }
    sink->end_job();
    EXPECT_EQ(read_file(dir / "PRINTER.TXT"), expected);
    // Left without end_job(): the sink's destructor writes it at the closing brace.
    sink->write("UNENDED\n");
    expected += "UNENDED\n";
  }
  EXPECT_EQ(read_file(dir / "PRINTER.TXT"), expected);
}

TEST(PrintSinks, PipeRunsTheCommandOncePerJob) {
  TempDirectory dir;
  // "jobs" collects what the command read and "count" gains a line per run, so two jobs joined in
  // one run would show.
  const std::string setting =
      "|cat >> '" + (dir / "jobs").string() + "'; echo job >> '" + (dir / "count").string() + "'";
  auto sink = make_print_sink(setting.c_str(), dir.path());
  sink->write("A");
  sink->write("B\n");
  sink->end_job();
  // Nothing was printed since the last job, so no command runs and "count" stays at one line until
  // C is printed.
  sink->end_job();
  sink->write("C\n");
  sink->end_job();
  EXPECT_EQ(read_file(dir / "jobs"), "AB\nC\n");
  EXPECT_EQ(read_file(dir / "count"), "job\njob\n");
}

TEST(PrintSinks, PipeJobsStartOnAFreshSheetAndBlankJobsStartNoCommand) {
  TempDirectory dir;
  const std::string setting =
      "|cat >> '" + (dir / "jobs").string() + "'; echo job >> '" + (dir / "count").string() + "'";
  auto sink = make_print_sink(setting.c_str(), dir.path());
  // Only the form feeds before PAGE 1 are taken off; those after it reach the command as they are.
  sink->write("\f\fPAGE 1\n\fPAGE 2\n\f");  // a report's opening form feeds feed no blank sheet
  sink->end_job();
  sink->write("\f\n  \r\n\f");  // a closing form feed on its own is no sheet
  sink->end_job();
  EXPECT_EQ(read_file(dir / "jobs"), "PAGE 1\n\fPAGE 2\n\f");
  EXPECT_EQ(read_file(dir / "count"), "job\n");
  EXPECT_FALSE(sink->take_failure());
}

TEST(PrintSinks, FileKeepsEveryByteOfBlankJobs) {
  TempDirectory dir;
  auto sink = make_print_sink(nullptr, dir.path());
  sink->write("\fLIST\n");
  sink->end_job();
  // A PDF or a command would skip this job as blank; the file sink does not ask and appends it.
  sink->write("\f");
  sink->end_job();
  EXPECT_EQ(read_file(dir / "PRINTER.TXT"), "\fLIST\n\f");
}

// A printer command that fails loses its job, says why, and the next job
// tries the command again.
TEST(PrintSinks, FailingCommandsAreNotedWithTheirOwnMessage) {
  struct Case {
    std::string command;
    std::string reason;
  };
  // 1 MiB is far more than a pipe holds by default on Linux. A short job could fit in the pipe
  // whole, and a command that stopped reading would go unnoticed.
  const std::string big_job(1 << 20, 'X');
  // The first three read the whole job and then fail, and the fourth is never found by the shell:
  // what was written on standard error is the reason, else the exit status or signal. The last two
  // end with status 0 but leave input unread, which is a failure of its own, told after any
  // message of the command.
  const Case cases[] = {
      {"cat > /dev/null; echo no paper >&2; exit 1", "no paper"},
      {"cat > /dev/null; exit 3", "exited with status 3"},
      {"cat > /dev/null; kill -TERM $$", "ended by signal 15 (Terminated)"},
      {"no-such-printer-command-here", "sh: 1: no-such-printer-command-here: not found"},
      {"head -c 10 > /dev/null", "stopped reading the printout before its end"},
      {"echo out of order >&2; exec < /dev/null", "out of order\nstopped reading the printout before its end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    TempDirectory dir;
    auto sink = make_print_sink(("|" + c.command).c_str(), dir.path());
    sink->write(big_job + "\n");
    sink->end_job();
    const std::optional<PrintFailure> failure = sink->take_failure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->heading, "PRINTER COMMAND FAILED");
    EXPECT_EQ(failure->device, c.command);
    // Compares just the beginning, so further text after the expected reason does not fail the
    // case.
    EXPECT_EQ(failure->reason.substr(0, c.reason.size()), c.reason);
    EXPECT_FALSE(sink->take_failure());  // told once
  }
}

TEST(PrintSinks, CommandFailingOnceThenPrinting) {
  TempDirectory dir;
  const std::string tried = (dir / "tried").string();
  const std::string printed = (dir / "printed").string();
  // The file "tried" is the command's memory: the first run finds none, creates it and fails; the
  // second finds it and prints.
  const std::string setting = "|if [ -e '" + tried + "' ]; then cat > '" + printed + "'; else touch '" + tried +
                              "'; echo jammed >&2; exit 1; fi";
  auto sink = make_print_sink(setting.c_str(), dir.path());
  sink->write("REPORT\n");
  sink->end_job();
  // Taking the failure also clears it, so the check after the second job sees only what that job
  // noted.
  ASSERT_TRUE(sink->take_failure());
  sink->write("REPORT\n");
  sink->end_job();
  EXPECT_FALSE(sink->take_failure());
  EXPECT_EQ(read_file(printed), "REPORT\n");
}

TEST(PrintSinks, UnwritableFileIsNotedAndTheNextJobTriesAgain) {
  TempDirectory dir;
  const std::string missing = (dir / "no-such-directory" / "PRINTER.TXT").string();
  // Opening for append creates a missing file but not its directory, so the open fails.
  auto missing_directory = make_print_sink(missing.c_str(), dir.path());
  missing_directory->write("X");
  missing_directory->write("Y");
  // X and Y are far below the piece size, so the file is first opened here and the job notes one
  // failure.
  missing_directory->end_job();
  EXPECT_EQ(missing_directory->take_failure(),
            (PrintFailure{"PRINTER FILE CANNOT BE WRITTEN", missing, "No such file or directory"}));
  std::filesystem::create_directory(dir / "no-such-directory");
  // end_job() has cleared the failed mark, so the same sink opens the file anew. X and Y were
  // dropped with their job, and the file holds Z alone.
  missing_directory->write("Z");
  missing_directory->end_job();
  EXPECT_FALSE(missing_directory->take_failure());
  EXPECT_EQ(read_file(missing), "Z");

  // Here the path exists but is itself a directory, which cannot be opened for writing.
  const std::string directory = dir.path().string();
  auto a_directory = make_print_sink(directory.c_str(), dir.path());
  a_directory->write("X");
  a_directory->end_job();
  EXPECT_EQ(a_directory->take_failure(), (PrintFailure{"PRINTER FILE CANNOT BE WRITTEN", directory, "Is a directory"}));
}

TEST(PrintSinks, FullDiskIsNoted) {
  // /dev/full is a Linux device that opens normally and fails writes as a full disk does, so this
  // reaches the failure after a successful open.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // The data directory "." plays no part, since the setting names a file.
  auto sink = make_print_sink("/dev/full", ".");
  sink->write("REPORT\n");
  sink->end_job();
  EXPECT_EQ(sink->take_failure(),
            (PrintFailure{"PRINTER FILE CANNOT BE WRITTEN", "/dev/full", "No space left on device"}));
}

}  // namespace
}  // namespace firedesk
