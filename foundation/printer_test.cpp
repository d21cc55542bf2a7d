/*
 * Checks the printer's column count through the bytes it sends to a string sink. Moves rely on
 * that count, so a wrong one shows up as misplaced text.
 */
#include "foundation/printer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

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
  // C stands in column 6 after three blanks; the move to 3 then ends the line and adds two blanks
  // before D.
  EXPECT_EQ(sink.output, "AB   C\n  D\f E\n");
  printer.end_job();
  EXPECT_EQ(sink.jobs_ended, 1);
}

// One chunk may hold several line ends anywhere: the column counts from the
// last of them, whichever kind it is.
TEST(Printer, CountsTheColumnFromTheLastLineEndOfAChunk) {
  struct Case {
    std::string_view chunk;
    int column;
  };
  // Each chunk follows "ABC", so the count begins at 4: "ABCD" takes it to 8, while "AB\nCDE"
  // restarts it and leaves three characters, column 4.
  for (const Case& c : {Case{"", 4}, Case{"ABCD", 8}, Case{"AB\nCDE", 4}, Case{"\nA\rBC", 3}, Case{"A\fB\nCD\f", 1},
                        Case{"XY\f\nZ", 2}, Case{"ABC\n", 1}, Case{"\r\n\rABCDEFGHIJ", 11}}) {
    StringPrintSink sink;
    Printer printer(sink);
    printer.print("ABC");
    printer.print(c.chunk);
    EXPECT_EQ(printer.column(), c.column) << "after ABC and " << testing::PrintToString(std::string(c.chunk));
    printer.move_to_column(12);
    printer.print("|");
    const std::size_t last_line_end = sink.output.find_last_of("\n\r\f");
    // With no line end in the output, as for "ABCD", the line starts at 0.
    const std::size_t line_start = last_line_end == std::string::npos ? 0 : last_line_end + 1;
    EXPECT_EQ(sink.output.size() - line_start, 12u) << "the mark at column 12: " << sink.output;
  }
}

}  // namespace
}  // namespace firedesk
