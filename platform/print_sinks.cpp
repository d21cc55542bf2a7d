#include "platform/print_sinks.h"

#include <sys/wait.h>

#include "foundation/platform_error.h"

namespace firedesk {

FilePrintSink::~FilePrintSink() {
  if (file_ != nullptr) std::fclose(file_);
}

void FilePrintSink::write(std::string_view bytes) {
  if (file_ == nullptr) {
    file_ = std::fopen(path_.c_str(), "ab");
    if (file_ == nullptr) throw PlatformError::from_errno("printer " + path_.string());
  }
  // The sink is written by one thread only: the stream needs no locking.
  if (fwrite_unlocked(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    throw PlatformError::from_errno("printer " + path_.string());
  }
}

void FilePrintSink::end_job() {
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  file_ = nullptr;
  const bool flushed = std::fflush(file) == 0;
  if (std::fclose(file) != 0 || !flushed) throw PlatformError::from_errno("printer " + path_.string());
}

PipePrintSink::~PipePrintSink() {
  if (pipe_ != nullptr) pclose(pipe_);
}

void PipePrintSink::write(std::string_view bytes) {
  if (pipe_ == nullptr) {
    // The command is the operator's own printer setting: running it is the job.
    pipe_ = popen(command_.c_str(), "w");
    if (pipe_ == nullptr) throw PlatformError::from_errno("printer command \"" + command_ + "\"");
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), pipe_) != bytes.size()) {
    throw PlatformError::from_errno("printer command \"" + command_ + "\"");
  }
}

void PipePrintSink::end_job() {
  if (pipe_ == nullptr) return;
  std::FILE* pipe = pipe_;
  pipe_ = nullptr;
  const int status = pclose(pipe);
  if (status == -1) throw PlatformError::from_errno("printer command \"" + command_ + "\"");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw PlatformError(
        "printer command \"" + command_ + "\"",
        WIFEXITED(status) ? "exited with status " + std::to_string(WEXITSTATUS(status)) : "ended by a signal");
  }
}

std::unique_ptr<PrintSink> make_print_sink(const char* setting, const std::filesystem::path& data_directory) {
  const std::string value = setting == nullptr ? "" : setting;
  if (value.empty()) return std::make_unique<FilePrintSink>(data_directory / "PRINTER.TXT");
  if (value.front() == '|') return std::make_unique<PipePrintSink>(value.substr(1));
  return std::make_unique<FilePrintSink>(value);
}

}  // namespace firedesk
