#include "foundation/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include "foundation/background_close.h"
#include "foundation/platform_error.h"
#include "foundation/regular_file.h"

namespace firedesk {

namespace {

// Callers take errno into a local at once: building the message may
// allocate, and that may change errno.
[[noreturn]] void throw_errno(int error, const std::string& what_failed) {
  throw PlatformError(what_failed, error);
}

std::string record_text(std::uint32_t record_number, const std::filesystem::path& path) {
  return "record " + std::to_string(record_number) + " of " + path.string();
}

// Writes all of `bytes` at `start`. A short write is carried on from where it
// stopped, so that the write that cannot go on reports why (ENOSPC, "No
// space left on device", on a full disk) once no space is still being given
// back by a close in the background. `what_failed` names the write for
// the message and is called only on failure.
template <typename WhatFailed>
void write_fully(int fd, std::string_view bytes, std::uint64_t start, const WhatFailed& what_failed) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(start + done));
    if (put < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      // The blocks of a file just removed may still be on their way back.
      if ((error == ENOSPC || error == EDQUOT) && wait_for_background_closes()) continue;
      throw_errno(error, what_failed());
    }
    // A regular file takes at least one byte or says why not; retrying a
    // write that took nothing could go on for ever.
    if (put == 0) throw PlatformError(what_failed(), "the system took none of the bytes and gave no reason");
    done += static_cast<std::size_t>(put);
  }
}

}  // namespace

RecordFile::RecordFile(std::filesystem::path path, std::size_t record_length)
    : RecordFile(std::move(path), record_length, O_CREAT) {}

RecordFile::RecordFile(std::filesystem::path path, std::size_t record_length, int flags)
    : path_(std::move(path)), record_length_(record_length) {
  if (record_length_ == 0) throw std::invalid_argument("record length 0 for " + path_.string());
  fd_ = open_regular_file(path_, O_RDWR | flags, "cannot open").release();
}

RecordFile RecordFile::open_existing(std::filesystem::path path, std::size_t record_length) {
  return RecordFile(std::move(path), record_length, 0);
}

RecordFile RecordFile::create_empty(std::filesystem::path path, std::size_t record_length) {
  if (record_length == 0) throw std::invalid_argument("record length 0 for " + path.string());
  remove_file(path);
  return RecordFile(std::move(path), record_length);
}

RecordFile::~RecordFile() {
  // Everything was handed to the kernel by pwrite; a failure of close can
  // no longer lose it, and a destructor must not throw.
  if (fd_ >= 0) ::close(fd_);
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : path_(std::move(other.path_)),
      record_length_(other.record_length_),
      fd_(std::exchange(other.fd_, -1)),
      reads_(other.reads_) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    path_ = std::move(other.path_);
    record_length_ = other.record_length_;
    fd_ = std::exchange(other.fd_, -1);
    reads_ = other.reads_;
  }
  return *this;
}

std::uint64_t RecordFile::file_length() const {
  struct stat status {};
  if (::fstat(fd_, &status) != 0) {
    const int error = errno;
    throw_errno(error, "cannot read the length of " + path_.string());
  }
  return static_cast<std::uint64_t>(status.st_size);
}

std::uint32_t RecordFile::record_count() const {
  std::uint64_t count = file_length() / record_length_;
  if (count > std::numeric_limits<std::uint32_t>::max()) {
    throw PlatformError(path_.string(), "holds more records than can be numbered");
  }
  return static_cast<std::uint32_t>(count);
}

RecordStatus RecordFile::read(std::uint32_t record_number, std::string& record) {
  if (record_number == 0) throw std::out_of_range("record 0 of " + path_.string());
  // The end of the file shows as a short read, so a scan costs one pread per
  // record and no fstat.
  std::string buffer(record_length_, '\0');
  const off_t start = static_cast<off_t>(static_cast<std::uint64_t>(record_number - 1) * record_length_);
  std::size_t done = 0;
  while (done < record_length_) {
    ssize_t got = ::pread(fd_, buffer.data() + done, record_length_ - done, start + static_cast<off_t>(done));
    if (got < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      throw_errno(error, "cannot read " + record_text(record_number, path_));
    }
    if (got == 0) return RecordStatus::beyond_end;
    done += static_cast<std::size_t>(got);
  }
  record = std::move(buffer);
  ++reads_;
  return RecordStatus::ok;
}

std::string RecordFile::read_required(std::uint32_t record_number) {
  std::string record;
  if (read(record_number, record) != RecordStatus::ok) {
    throw PlatformError(record_text(record_number, path_),
                        "missing (the file holds " + std::to_string(record_count()) + " records)");
  }
  return record;
}

void RecordFile::write(std::uint32_t record_number, std::string_view record) {
  if (record.size() != record_length_) {
    throw std::invalid_argument("a record of " + std::to_string(record.size()) + " bytes for " + path_.string() +
                                ", whose records are " + std::to_string(record_length_) + " bytes");
  }
  if (record_number == 0 || record_number - 1 > record_count()) {
    throw std::out_of_range(record_text(record_number, path_) + " is past the end of the file");
  }
  write_at(static_cast<std::uint64_t>(record_number - 1) * record_length_, record, record_number);
}

void RecordFile::write_at(std::uint64_t start, std::string_view bytes, std::uint32_t record_number) {
  write_fully(fd_, bytes, start, [&] { return "cannot write " + record_text(record_number, path_); });
}

std::string RecordFile::read_all_records() {
  const std::uint32_t count = record_count();
  std::string records(static_cast<std::size_t>(count) * record_length_, '\0');
  std::size_t done = 0;
  while (done < records.size()) {
    ssize_t got = ::pread(fd_, records.data() + done, records.size() - done, static_cast<off_t>(done));
    if (got < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      throw_errno(error, "cannot read " + path_.string());
    }
    // The file was shortened under us: what is left is no whole record.
    if (got == 0) throw PlatformError("cannot read " + path_.string(), "the file became shorter while it was read");
    done += static_cast<std::size_t>(got);
  }
  reads_ += count;
  return records;
}

void RecordFile::append_records(std::string_view records) {
  if (records.size() % record_length_ != 0) {
    throw std::invalid_argument(std::to_string(records.size()) + " bytes are no whole number of records of " +
                                path_.string());
  }
  if (records.empty()) return;
  const std::uint32_t first = record_count() + 1;
  write_at(static_cast<std::uint64_t>(first - 1) * record_length_, records, first);
}

void RecordFile::start_writeback() {
  // Only a hint: a failure shows up at the sync that must follow.
  (void)::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void RecordFile::sync() {
  if (::fsync(fd_) != 0) {
    const int error = errno;
    throw_errno(error, "cannot flush " + path_.string());
  }
}

namespace {

void copy_bytes(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::optional<ReadableFile> source = ReadableFile::open_if_present(from);
  if (!source) throw_errno(ENOENT, "cannot open " + from.string());
  const FileDescriptor target = open_regular_file(to, O_WRONLY | O_CREAT | O_TRUNC, "cannot open");
  std::string buffer(64 * 1024, '\0');
  std::uint64_t copied = 0;
  while (const std::size_t got = source->read(buffer.data(), buffer.size())) {
    write_fully(target.get(), std::string_view(buffer.data(), got), copied,
                [&] { return "cannot copy " + from.string() + " to " + to.string(); });
    copied += got;
  }
}

}  // namespace

std::optional<ReadableFile> ReadableFile::open_if_present(const std::filesystem::path& path) {
  std::optional<FileDescriptor> fd = open_regular_file_if_present(path, O_RDONLY, "cannot open");
  if (!fd) return std::nullopt;
  return ReadableFile(path, fd->release());
}

ReadableFile::~ReadableFile() {
  if (fd_ >= 0) ::close(fd_);
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

std::size_t ReadableFile::read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    const int error = errno;
    if (error != EINTR) throw_errno(error, "cannot read " + path_.string());
  }
}

void copy_file_contents(const std::filesystem::path& from, const std::filesystem::path& to) {
  try {
    copy_bytes(from, to);
  } catch (...) {
    // What was copied is of no use; the failure is the one to report.
    (void)::unlink(to.c_str());
    throw;
  }
}

void remove_file(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0) {
    const int error = errno;
    if (error == ENOENT) return;
    throw_errno(error, "cannot delete " + path.string());
  }
}

void rename_file(const std::filesystem::path& from, const std::filesystem::path& to) {
  rename_file_unsynced(from, to);
  std::filesystem::path directory = to.parent_path();
  sync_directory(directory.empty() ? std::filesystem::path(".") : directory);
}

void rename_file_unsynced(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    const int error = errno;
    throw_errno(error, "cannot rename " + from.string() + " to " + to.string());
  }
}

namespace {

int open_directory(const std::filesystem::path& directory) {
  int fd;
  do {
    fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int error = errno;
    throw_errno(error, "cannot open the directory " + directory.string());
  }
  return fd;
}

}  // namespace

void sync_directory(const std::filesystem::path& directory) {
  const int fd = open_directory(directory);
  if (::fsync(fd) != 0) {
    int error = errno;
    ::close(fd);
    throw_errno(error, "cannot flush the directory " + directory.string());
  }
  ::close(fd);
}

}  // namespace firedesk
