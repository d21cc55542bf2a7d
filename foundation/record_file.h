#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace firedesk {

// The outcome of reading a record: the suite's `record_status`. A record
// number beyond the end of the file is the one read condition the programs
// handle (it ends a scan); every other failure throws PlatformError.
enum class RecordStatus : int { ok = 0, beyond_end = -1 };

// A file of fixed-length records, numbered from 1, with no header: record n
// occupies bytes (n-1)*L to n*L-1. The number of records is the file length
// divided by L; a partial record at the end is never read as a record.
//
// Opening a file that does not exist creates it empty, as the suite's
// programs expect. Only a regular file is opened: a directory, a FIFO or a
// device of that name is a PlatformError, and the open never waits (for a
// FIFO's other end, say). The file is open from construction until the
// object goes (move-only). Every failure of the system (open, read, write,
// fsync) throws PlatformError naming the file and the reason as the system
// gave it; a write cut short is carried on until it completes or fails, so
// that a full disk is named as such ("No space left on device").
class RecordFile {
 public:
  // Opens `path` for reading and writing, creating it empty when missing.
  // A record length of 0 is a programming error (std::invalid_argument).
  RecordFile(std::filesystem::path path, std::size_t record_length);

  // A file that must start afresh: any file of that name is deleted and an
  // empty one opened in its place.
  static RecordFile create_empty(std::filesystem::path path, std::size_t record_length);

  // A file that must already be there (a control file read at start): a
  // missing one is a PlatformError, and nothing is created.
  static RecordFile open_existing(std::filesystem::path path, std::size_t record_length);

  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::size_t record_length() const { return record_length_; }

  // The file length divided by the record length, taken from the file as it
  // stands now.
  std::uint32_t record_count() const;

  // Reads record `record_number` (from 1) into `record`, exactly
  // record_length() bytes. A record beyond the end leaves `record` alone
  // and gives RecordStatus::beyond_end. Record number 0 is a programming
  // error (std::out_of_range).
  RecordStatus read(std::uint32_t record_number, std::string& record);

  // A record that must exist (record 1 of a control file, a record named by
  // an index entry). When it is absent the suite's programs would wait for
  // it forever; here that is a PlatformError ("record 1 of EOD04.DAT:
  // missing ...").
  std::string read_required(std::uint32_t record_number);

  // Writes record `record_number`; record_count() + 1 appends one. The
  // record must be exactly record_length() bytes (std::invalid_argument); a
  // record number of 0 or past record_count() + 1 is a programming error
  // (std::out_of_range).
  void write(std::uint32_t record_number, std::string_view record);

  // Every whole record of the file in one piece, record 1 first: the bytes
  // of records 1 to record_count(), for passes that take the whole file.
  std::string read_all_records();

  // Writes several records after the last one in one go: `records` holds a
  // whole number of records (std::invalid_argument otherwise).
  void append_records(std::string_view records);

  // Starts writing what was written so far to the disk, without waiting:
  // a later sync() then has less left to wait for.
  void start_writeback();

  // Flushes everything written to the disk (fsync).
  void sync();

  // How many records this object has read, for the benchmarks.
  std::uint64_t reads() const { return reads_; }

 private:
  RecordFile(std::filesystem::path path, std::size_t record_length, int flags);
  std::uint64_t file_length() const;
  void write_at(std::uint64_t start, std::string_view bytes, std::uint32_t record_number);

  std::filesystem::path path_;
  std::size_t record_length_ = 0;
  int fd_ = -1;
  std::uint64_t reads_ = 0;
};

// A regular file opened for reading alone, as RecordFile opens one: the open
// never waits (for a FIFO's other end, say), and anything but a regular file
// is a PlatformError naming it. Closed when the object goes (move-only).
class ReadableFile {
 public:
  // nullopt when there is no file of that name; PlatformError for any other
  // failure.
  static std::optional<ReadableFile> open_if_present(const std::filesystem::path& path);

  ~ReadableFile();
  ReadableFile(ReadableFile&& other) noexcept;
  ReadableFile& operator=(ReadableFile&&) = delete;
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  // Reads the next bytes into `buffer`, at most `size` of them; 0 at the end
  // of the file. PlatformError on failure.
  std::size_t read(char* buffer, std::size_t size);

 private:
  ReadableFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}

  std::filesystem::path path_;
  int fd_ = -1;
};

// Copies the bytes of the regular file `from` to `to`, a temporary of the
// caller's: a file of that name is replaced. On any failure (a full disk
// halfway, say) `to` is removed and the PlatformError names the cause as
// the system gave it ("No space left on device"). Nothing is flushed: the
// caller flushes `to` before it relies on it.
void copy_file_contents(const std::filesystem::path& from, const std::filesystem::path& to);

// Deletes a file. A file that is not there is fine; any other failure is a
// PlatformError.
void remove_file(const std::filesystem::path& path);

// Renames `from` over `to` in one step (the old `to` goes at the same moment
// the new one appears), then flushes the directory of `to` so that the
// rename survives a crash. PlatformError on failure.
void rename_file(const std::filesystem::path& from, const std::filesystem::path& to);

// Flushes a directory's entries (creations, renames, deletions) to the disk.
void sync_directory(const std::filesystem::path& directory);

// Renames without flushing the directory: for a writer that renames several
// files and then flushes their directory once.
void rename_file_unsynced(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace firedesk
