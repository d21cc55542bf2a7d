#pragma once

#include <string>
#include <string_view>

namespace firedesk {

// Where print output goes: a file, a command's standard input, or a string in
// the tests. A program run's output is one job; end_job() closes it.
class PrintSink {
 public:
  virtual ~PrintSink() = default;
  virtual void write(std::string_view bytes) = 0;
  // Ends the current job (a pipe's command sees the end of its input). A job
  // that wrote nothing is no job at all.
  virtual void end_job() = 0;
};

// The line printer. It counts its column so that a report can move to a
// column; lines end with a line feed; a form feed is the character 12.
class Printer {
 public:
  explicit Printer(PrintSink& sink) : sink_(sink) {}

  // Prints the text as it stands; a line feed or a form feed in it starts
  // the column count again.
  void print(std::string_view text);

  // Ends the line.
  void new_line() { print("\n"); }

  // Moves to a column (from 1) with blanks. When the line is already past
  // it, the text goes on at that column of the next line, as the printer
  // statements of the suite's BASIC do.
  void move_to_column(int column);

  // The column the next character prints in, from 1.
  int column() const { return column_; }

  void end_job();

 private:
  PrintSink& sink_;
  int column_ = 1;
};

// Keeps print output in memory; for tests.
class StringPrintSink : public PrintSink {
 public:
  void write(std::string_view bytes) override { output += bytes; }
  void end_job() override { ++jobs_ended; }
  std::string output;
  int jobs_ended = 0;
};

}  // namespace firedesk
