#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "foundation/printer.h"
#include "platform/pdf_document.h"

namespace firedesk {

// The line printer as a directory of PDF files: each job that prints anything
// is a PDF of its own, PROGRAM-YYYYMMDD-HHMMSS.pdf by the program that printed
// it and the local time the job ended (a second job in the same second gets
// -2, -3, ...). The file is written in full beside its name (NAME.tmp),
// flushed, and renamed into place, so a PDF in the directory is always
// complete and no earlier one is replaced. A job of nothing but form feeds,
// line ends and blanks makes no file. A directory that is missing or cannot
// be written is a noted failure, as is any failure to write (full disk).
class PdfPrintSink : public PrintSink {
 public:
  using WallClock = std::function<std::time_t()>;

  PdfPrintSink(
      std::filesystem::path directory, PaperSize paper, WallClock now = [] { return std::time(nullptr); })
      : directory_(std::move(directory)), paper_(paper), now_(std::move(now)) {}
  void write(std::string_view bytes) override { job_ += bytes; }
  void end_job() override;
  void set_program_name(std::string_view name) override { program_name_ = name; }

 private:
  std::filesystem::path directory_;
  PaperSize paper_;
  WallClock now_;
  std::string program_name_ = "FIREDESK";
  std::string job_;
};

}  // namespace firedesk
