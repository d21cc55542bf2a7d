/*
 * Sends whole jobs through a PdfPrintSink into a temporary directory, then checks the file names,
 * the page counts, the paper size and the noted failures. The sinks get fixed_time() as their
 * clock, which makes the names predictable and puts all the jobs of a test in the same second, so
 * that the numbering of copies is exercised.
 */
#include "platform/pdf_print_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::read_file;
using testing::TempDirectory;

// 22 December 2026, 15:30:12 local time.
std::time_t fixed_time() {
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, so month 11 is December.
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 22;
  local.tm_hour = 15;
  local.tm_min = 30;
  local.tm_sec = 12;
  // Lets mktime work out daylight saving itself, so that the sink's localtime_r gives back
  // 15:30:12 whatever the time zone.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

// Sorted, because a directory is listed in no particular order.
std::vector<std::string> names_in(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Counts the page objects by searching the PDF's bytes. The page tree's "/Type /Pages" begins with
// the same 11 characters, so a twelfth is compared to leave it out.
int page_count(const std::string& pdf) {
  int count = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++count;
  }
  return count;
}

TEST(PdfPrintSink, EachJobIsAPdfNamedByProgramAndTimeAndNoneIsReplaced) {
  TempDirectory dir;
  PdfPrintSink sink(dir.path(), PaperSize::us_letter, fixed_time);
  sink.set_program_name("CALLLIST");
  // Three jobs in one second: the first takes the plain name, the others -2 and -3.
  for (int job = 0; job < 3; ++job) {
    // The opening and closing form feeds feed no sheet, so this job has 2 pages.
    sink.write("\fINCIDENT LIST\n\fPAGE 2\n\f");
    sink.end_job();
  }
  sink.write("\f\n");  // blank: no file
  sink.end_job();
  sink.set_program_name("HISTPRNT");
  sink.write("REPORT\n");
  sink.end_job();
  EXPECT_FALSE(sink.take_failure());
  // In sorted order '-' comes before '.', so the numbered copies precede the plain name.
  EXPECT_EQ(names_in(dir.path()),
            (std::vector<std::string>{"CALLLIST-20261222-153012-2.pdf", "CALLLIST-20261222-153012-3.pdf",
                                      "CALLLIST-20261222-153012.pdf", "HISTPRNT-20261222-153012.pdf"}));
  const std::string pdf = read_file(dir / "CALLLIST-20261222-153012.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(page_count(pdf), 2);
  EXPECT_EQ(page_count(read_file(dir / "HISTPRNT-20261222-153012.pdf")), 1);
}

TEST(PdfPrintSink, PaperSizes) {
  // US Letter is 8.5 by 11 inches at 72 points each: 612 by 792. A4's width of 210 mm is no whole
  // number of points, so only its first digits are compared.
  for (const auto& [paper, media_box] : {std::pair{PaperSize::us_letter, "/MediaBox [ 0 0 612 792 ]"},
                                         std::pair{PaperSize::a4, "/MediaBox [ 0 0 595.2"}}) {
    TempDirectory dir;
    PdfPrintSink sink(dir.path(), paper, fixed_time);
    sink.write("LINE\n");
    sink.end_job();
    // No program name was set, so the file carries the sink's default, FIREDESK.
    EXPECT_NE(read_file(dir / "FIREDESK-20261222-153012.pdf").find(media_box), std::string::npos) << media_box;
  }
}

TEST(PdfPrintSink, ADirectoryMissingOrNotWritableIsNotedAndLeavesNothing) {
  TempDirectory dir;
  PdfPrintSink missing(dir / "no-such-directory", PaperSize::us_letter, fixed_time);
  missing.write("LINE\n");
  missing.end_job();
  const std::optional<PrintFailure> failure = missing.take_failure();
  // Stops the test here when there is no failure, since the lines below dereference it.
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->heading, "PDF PRINTER CANNOT WRITE");
  EXPECT_EQ(failure->device, (dir / "no-such-directory").string());
  EXPECT_NE(failure->reason.find("No such file or directory"), std::string::npos);

  // A file where the directory should be cannot be written into, even by root.
  testing::write_file(dir / "a-file", "");
  PdfPrintSink not_a_directory(dir / "a-file", PaperSize::us_letter, fixed_time);
  not_a_directory.write("LINE\n");
  not_a_directory.end_job();
  const std::optional<PrintFailure> second = not_a_directory.take_failure();
  ASSERT_TRUE(second);
  EXPECT_NE(second->reason.find("Not a directory"), std::string::npos);
  // Neither a PDF nor a .tmp file is left: the directory holds just the file the test put there.
  EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"a-file"}));
}

}  // namespace
}  // namespace firedesk
