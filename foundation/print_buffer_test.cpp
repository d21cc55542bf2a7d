/*
 * Holds PrintBuffer to the behaviour of Printer by running the same steps on both. Each case is a
 * list of steps that is replayed on a printer writing to a string and on a buffer started at the
 * printer's column; columns are compared after every step and the bytes at the end. A second test
 * reuses one buffer to show that start() drops the earlier block.
 */
#include "foundation/print_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/print_mask.h"
#include "foundation/printer.h"

namespace firedesk {
namespace {

// One call, made both on a printer and on a buffer.
struct Step {
  // The kind decides how the other fields are read: `text` is the text to print or the mask,
  // `number` the column to move to or the value to mask.
  enum Kind { print, move, line, mask } kind;
  std::string_view text = {};
  int number = 0;
};

Step text(std::string_view t) { return {Step::print, t}; }
Step move(int column) { return {Step::move, {}, column}; }
Step line() { return {Step::line}; }
Step masked(int value, std::string_view mask) { return {Step::mask, mask, value}; }

// A block built in the buffer is what the printer prints for the same calls,
// byte for byte, and both end in the same column, from any starting column.
TEST(PrintBuffer, LaysOutABlockAsThePrinterDoes) {
  // Expected output is not written out here, because the printer supplies it. In "a move back
  // starts the next line", ABCDEF leaves column 7, so the move to 3 ends the line and adds two
  // blanks before G.
  const struct {
    std::string_view name;
    std::string_view before;  // printed first, to set the starting column
    std::vector<Step> steps;
  } cases[] = {
      {"moves forward", "", {text("AB"), move(6), text("C"), move(10), text("D")}},
      {"a move to the column it stands in", "", {text("ABCD"), move(5), text("E"), move(6), move(6), text("F")}},
      {"a move back starts the next line", "", {text("ABCDEF"), move(3), text("G"), move(1), text("H")}},
      {"columns below 1", "", {text("A"), move(0), text("B"), move(-4), text("C")}},
      {"line ends inside a text", "", {text("AB\nCD"), move(5), text("E\rF"), move(4), text("G\fHI"), move(5)}},
      {"a text that ends a line", "", {text("ABC\n"), move(3), text("D\f"), move(2), text("E")}},
      {"from the middle of a line", "XYZ", {move(2), text("A"), move(8), text("B"), line(), move(3), text("C")}},
      {"past column 80", "", {move(79), text("ABCDEFGH"), move(95), text("I"), move(100)}},
      {"masked numbers", "AB", {masked(7, "###"), move(8), masked(-1234, "###,###"), move(20), masked(12345, "##")}},
      {"line ends only", "", {line(), line(), move(4), line()}},
  };
  for (const auto& c : cases) {
    StringPrintSink sink;
    Printer printer(sink);
    printer.print(c.before);
    PrintBuffer buffer;
    // Must follow the print of `before`: after "XYZ" the buffer starts at column 4, so a move to 2
    // has to go to the next line in both.
    buffer.start(printer.column());
    // What `before` printed is in the sink but not in the buffer, so the comparison of bytes
    // begins after it.
    const std::size_t block_start = sink.output.size();
    for (const Step& step : c.steps) {
      switch (step.kind) {
        case Step::print:
          printer.print(step.text);
          buffer.print(step.text);
          break;
        case Step::move:
          printer.move_to_column(step.number);
          buffer.move_to_column(step.number);
          break;
        case Step::line:
          printer.new_line();
          buffer.new_line();
          break;
        case Step::mask:
          // The printer has no masked print of its own, so it gets the finished string; the value
          // is a whole number here.
          printer.print(format_with_mask(step.number, step.text));
          buffer.print_with_mask(step.number, step.text);
          break;
      }
      EXPECT_EQ(buffer.column(), printer.column()) << c.name;
    }
    EXPECT_EQ(buffer.text(), std::string_view(sink.output).substr(block_start)) << c.name;
  }
}

// The buffer starts afresh at every start(), whatever it held.
TEST(PrintBuffer, StartEmptiesTheBlockAndSetsItsColumn) {
  PrintBuffer buffer;
  buffer.start(1);
  buffer.print("FIRST BLOCK");
  buffer.new_line();
  // Column 0 counts as column 1, so it gives the same four blanks before the A as 1 does; from
  // column 3 two are enough.
  for (const auto& [column, printed] : {std::pair{1, "    A"}, std::pair{3, "  A"}, std::pair{0, "    A"}}) {
    buffer.start(column);
    buffer.move_to_column(5);
    buffer.print("A");
    EXPECT_EQ(buffer.text(), printed) << "from column " << column;
    EXPECT_EQ(buffer.column(), 6);
  }
}

}  // namespace
}  // namespace firedesk
