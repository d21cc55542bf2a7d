/*
 * Makes a PDF file of the gathered job when it ends: the bytes are laid out in pages, rendered in
 * memory, written to a temporary file and renamed to the first free name. The helpers throw
 * PlatformError, and end_job() turns it into a noted failure instead of passing it on. The rename
 * has to come last, since it is what makes the PDF appear under its final name.
 */
#include "platform/pdf_print_sink.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/platform_error.h"
#include "platform/pdf_pages.h"
#include "platform/print_job.h"

namespace firedesk {
namespace {

constexpr const char* FAILURE_HEADING = "PDF PRINTER CANNOT WRITE";

std::string job_stem(const std::string& program, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return program + "-" + stamp;
}

// Writes BYTES to a new file at PATH and flushes it to the disk.
void write_new_file(const std::filesystem::path& path, const std::string& bytes) {
  // O_EXCL makes a file already at PATH an error, which is why end_job() unlinks a leftover first.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) throw PlatformError::from_errno("PDF " + path.string());
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    // Interrupted before a byte was taken: the same piece is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes 0 bytes sets no errno, so it counts as a full disk. The error is kept
      // aside because close and unlink can change errno.
      const int error = n < 0 ? errno : ENOSPC;
      ::close(fd);
      ::unlink(path.c_str());
      errno = error;
      throw PlatformError::from_errno("PDF " + path.string());
    }
    written += static_cast<std::size_t>(n);
  }
  // The disk can report an error as late as the flush, after each write has succeeded.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int error = errno;
    ::unlink(path.c_str());
    errno = error;
    throw PlatformError::from_errno("PDF " + path.string());
  }
}

// Renames the finished file to STEM.pdf, or STEM-2.pdf, STEM-3.pdf... when
// that name is taken: never over a PDF that is there.
void rename_into_place(const std::filesystem::path& written, const std::filesystem::path& directory,
                       const std::string& stem) {
  // With STEM.pdf and STEM-2.pdf there, copies 1 and 2 fail with EEXIST and copy 3 becomes
  // STEM-3.pdf.
  for (int copy = 1;; ++copy) {
    const std::string name = copy == 1 ? stem + ".pdf" : stem + "-" + std::to_string(copy) + ".pdf";
    const std::filesystem::path target = directory / name;
    // RENAME_NOREPLACE tests the name and renames in one step: a separate test for the file would
    // leave a gap in which another process could create it.
    if (renameat2(AT_FDCWD, written.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return;
    if (errno != EEXIST) {
      const int error = errno;
      ::unlink(written.c_str());
      errno = error;
      throw PlatformError::from_errno("PDF " + target.string());
    }
  }
}

}  // namespace

void PdfPrintSink::end_job() {
  // Taken out before anything can fail, so that a failed job is not printed again in front of the
  // next one.
  const std::string job = std::move(job_);
  job_.clear();
  if (is_blank_job(job)) return;
  const std::string stem = job_stem(program_name_, now_());
  try {
    const std::string pdf = render_pdf(lay_out_pages(job), paper_);
    // Beside the final name, because a rename cannot cross file systems.
    const std::filesystem::path temporary = directory_ / (stem + ".tmp");
    ::unlink(temporary.c_str());  // what a run killed while writing left behind
    write_new_file(temporary, pdf);
    rename_into_place(temporary, directory_, stem);
  } catch (const PlatformError& failure) {
    note_failure({FAILURE_HEADING, directory_.string(), failure.what()});
  }
}

}  // namespace firedesk
