/*
 * Carries printed bytes to a file or a command, and chooses the sink from the setting. The file
 * sink gathers bytes and opens its file when the first piece is due; end_job() writes the rest and
 * closes it, so each job opens the file anew. After a failure it drops what it is given until
 * end_job() clears the mark. The pipe sink holds the whole job in memory until it ends.
 */
#include "platform/print_sinks.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/pdf_print_sink.h"
#include "platform/print_job.h"
#include "platform/printer_command.h"

namespace firedesk {

namespace {

// The pending output is written once it reaches this size.
constexpr std::size_t PENDING_LIMIT = 64 * 1024;

}  // namespace

FilePrintSink::~FilePrintSink() {
  write_pending();
  if (file_ != nullptr) std::fclose(file_);
}

void FilePrintSink::fail() {
  // Noted before the fclose below, which can change errno.
  note_failure({"PRINTER FILE CANNOT BE WRITTEN", path_.string(), std::strerror(errno)});
  // Keeps the rest of the job from being written after a gap, and from noting the same failure
  // again.
  job_failed_ = true;
  pending_.clear();
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

void FilePrintSink::write(std::string_view bytes) {
  if (job_failed_) return;
  pending_ += bytes;
  // The limit is no cap: 65,530 bytes pending and 10 more go out as one piece of 65,540.
  if (pending_.size() >= PENDING_LIMIT) write_pending();
}

void FilePrintSink::write_pending() {
  if (job_failed_ || pending_.empty()) return;
  if (file_ == nullptr) {
    file_ = std::fopen(path_.c_str(), "ab");
    if (file_ == nullptr) return fail();
    // The pieces come whole from the pending output: a second buffer would
    // only copy them again.
    std::setvbuf(file_, nullptr, _IONBF, 0);
  }
  // The sink is written by one thread only: the stream needs no locking.
  if (fwrite_unlocked(pending_.data(), 1, pending_.size(), file_) != pending_.size()) return fail();
  pending_.clear();
}

void FilePrintSink::end_job() {
  write_pending();
  // Cleared after write_pending(), which may set it: the other way round, a failure in the last
  // piece would make the next job be dropped.
  job_failed_ = false;
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  file_ = nullptr;
  const bool flushed = std::fflush(file) == 0;
  // fclose can overwrite errno, and the flush's error came first.
  const int flush_error = errno;
  // fclose stands first in the condition so that the file is closed even when the flush failed.
  if (std::fclose(file) != 0 || !flushed) {
    if (!flushed) errno = flush_error;
    note_failure({"PRINTER FILE CANNOT BE WRITTEN", path_.string(), std::strerror(errno)});
  }
}

void PipePrintSink::end_job() {
  const std::string job = std::move(job_);
  job_.clear();
  if (is_blank_job(job)) return;
  // The command gets a view into the local job, which lives until the run is over.
  const PrinterCommandRun run = run_printer_command(command_, job_for_a_fresh_sheet(job));
  if (!run.succeeded()) note_failure({"PRINTER COMMAND FAILED", command_, run.failure});
}

std::unique_ptr<PrintSink> make_print_sink(const char* setting, const std::filesystem::path& data_directory) {
  const std::string value = setting == nullptr ? "" : setting;
  if (value.empty()) return std::make_unique<FilePrintSink>(data_directory / "PRINTER.TXT");
  if (value.front() == '|') return std::make_unique<PipePrintSink>(value.substr(1));
  // "pdf-a4:/out" does not start with "pdf:", so the order of the two does not matter. "pdf:"
  // alone gives US Letter in the data directory.
  for (const auto& [prefix, paper] : {std::pair{std::string_view("pdf:"), PaperSize::us_letter},
                                      std::pair{std::string_view("pdf-a4:"), PaperSize::a4}}) {
    if (value.starts_with(prefix)) {
      const std::string directory = value.substr(prefix.size());
      return std::make_unique<PdfPrintSink>(directory.empty() ? data_directory : std::filesystem::path(directory),
                                            paper);
    }
  }
  // A setting of "pdf" without its colon ends up here too, as a file of that name.
  return std::make_unique<FilePrintSink>(value);
}

}  // namespace firedesk
