#include "foundation/printer.h"

#include <gtest/gtest.h>

namespace firedesk {
namespace {

TEST(Printer, CountsColumnsForMovesAndRestartsAfterLineAndFormFeeds) {
  StringPrintSink sink;
  Printer printer(sink);
  printer.print("AB");
  printer.move_to_column(6);
  printer.print("C");
  printer.move_to_column(3);  // already past column 3: next line
  printer.print("D\f");
  EXPECT_EQ(printer.column(), 1);
  printer.move_to_column(2);
  printer.print("E");
  printer.new_line();
  EXPECT_EQ(sink.output, "AB   C\n  D\f E\n");
  printer.end_job();
  EXPECT_EQ(sink.jobs_ended, 1);
}

}  // namespace
}  // namespace firedesk
