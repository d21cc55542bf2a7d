#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace firedesk {

// A job the printer could not take, for the operator: what kind of printer
// failed ("PRINTER COMMAND FAILED"), the command, file or directory it is,
// and why, in the device's own words (one or more lines).
struct PrintFailure {
  std::string heading;
  std::string device;
  std::string reason;
  bool operator==(const PrintFailure&) const = default;
};

// Where print output goes: a file, a command's standard input, a directory of
// PDF files, or a string in the tests. What a program prints until it next
// waits for a key, or until it ends, is one job; end_job() hands it over.
//
// A printer that fails (a command that is missing or refuses the job, a file
// that cannot be written) loses that job only: write() and end_job() do not
// throw for it, the sink notes the failure for take_failure(), and the next
// job tries the printer again.
class PrintSink {
 public:
  virtual ~PrintSink() = default;
  virtual void write(std::string_view bytes) = 0;
  // Ends the current job (a pipe's command sees the end of its input). A job
  // that wrote nothing is no job at all.
  virtual void end_job() = 0;
  // The program whose output the next jobs are; a PDF printer names its
  // files after it.
  virtual void set_program_name(std::string_view /*name*/) {}

  // The first failure noted since the last call, if any.
  std::optional<PrintFailure> take_failure() {
    std::optional<PrintFailure> failure = std::move(failure_);
    failure_.reset();
    return failure;
  }

 protected:
  // Keeps the first failure until the operator has been told of it.
  void note_failure(PrintFailure failure) {
    if (!failure_) failure_ = std::move(failure);
  }

 private:
  std::optional<PrintFailure> failure_;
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

// Keeps print output in memory; for tests. fail_next_job() makes the next
// end_job() note `failure`, as a printer that refuses a job would.
class StringPrintSink : public PrintSink {
 public:
  void write(std::string_view bytes) override { output += bytes; }
  void end_job() override {
    ++jobs_ended;
    if (next_failure_) note_failure(*std::exchange(next_failure_, std::nullopt));
  }
  void fail_next_job(PrintFailure failure) { next_failure_ = std::move(failure); }
  std::string output;
  int jobs_ended = 0;

 private:
  std::optional<PrintFailure> next_failure_;
};

}  // namespace firedesk
