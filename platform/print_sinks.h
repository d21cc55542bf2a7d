#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/printer.h"

namespace firedesk {

// The line printer as a file: each job's output is appended to it.
class FilePrintSink : public PrintSink {
 public:
  explicit FilePrintSink(std::filesystem::path path) : path_(std::move(path)) {}
  ~FilePrintSink() override;
  void write(std::string_view bytes) override;
  void end_job() override;

 private:
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
};

// The line printer as a command (`lp`, say): each job is one run of the
// command, which reads the job's output on its standard input. A job that
// prints nothing starts no command. A command that fails is a platform error.
class PipePrintSink : public PrintSink {
 public:
  explicit PipePrintSink(std::string command) : command_(std::move(command)) {}
  ~PipePrintSink() override;
  void write(std::string_view bytes) override;
  void end_job() override;

 private:
  std::string command_;
  std::FILE* pipe_ = nullptr;
};

// The sink that FIREDESK_PRINTER names: "|COMMAND" pipes to a command,
// anything else is a file; unset, PRINTER.TXT in the data directory.
std::unique_ptr<PrintSink> make_print_sink(const char* setting, const std::filesystem::path& data_directory);

}  // namespace firedesk
