#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/printer.h"

namespace firedesk {

// The line printer as a file: every byte of every job is appended to it,
// blank jobs and form feeds included, in large pieces as the job grows and
// the rest when end_job() flushes and closes it (or the sink is destroyed).
// A file that cannot be opened or written (a directory, a full disk) is a
// noted failure; the rest of that job is dropped.
class FilePrintSink : public PrintSink {
 public:
  explicit FilePrintSink(std::filesystem::path path) : path_(std::move(path)) {}
  ~FilePrintSink() override;
  void write(std::string_view bytes) override;
  void end_job() override;

 private:
  void write_pending();
  void fail();

  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  // A report prints a few bytes at a time: they gather here, so that the
  // file is written once per piece rather than once per call.
  std::string pending_;
  bool job_failed_ = false;
};

// The line printer as a command (`lp`, say): each job is one run of the
// command through /bin/sh, which reads the job's output on its standard
// input, when the job ends. The job goes out without its leading form feeds
// (the command starts a fresh sheet), and a job of nothing but form feeds,
// line ends and blanks starts no command. A command that cannot start, exits
// with a status other than 0, is ended by a signal or stops reading is a
// noted failure, with what it wrote on its standard error.
class PipePrintSink : public PrintSink {
 public:
  explicit PipePrintSink(std::string command) : command_(std::move(command)) {}
  void write(std::string_view bytes) override { job_ += bytes; }
  void end_job() override;

 private:
  std::string command_;
  std::string job_;
};

// The sink that FIREDESK_PRINTER names: "|COMMAND" pipes to a command,
// "pdf:DIR" writes a PDF per job in DIR on US Letter and "pdf-a4:DIR" on A4
// (an empty DIR is the data directory), anything else is a file; unset or
// empty, PRINTER.TXT in the data directory.
std::unique_ptr<PrintSink> make_print_sink(const char* setting, const std::filesystem::path& data_directory);

}  // namespace firedesk
