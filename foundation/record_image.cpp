/*
 * Holds a file's records in memory and hands out views into them by record number, counted from 1.
 * read() maps the file through FileMapping, while the public constructor takes a string of records
 * instead. Either way a shared pointer owns the bytes and records_ points into them, so copies of
 * an image are cheap. A view from record() or required_record() is good only while some image
 * sharing that storage lives.
 */
#include "foundation/record_image.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "foundation/platform_error.h"

namespace firedesk {

namespace {

// A read-only mapping of the first `length` bytes of a file, unmapped when
// the last image that uses it goes.
class FileMapping {
 public:
  FileMapping(const std::filesystem::path& path, std::size_t length) : length_(length) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      const int error = errno;
      throw PlatformError("cannot open " + path.string(), std::strerror(error));
    }
    // The mapping outlasts the descriptor, which is closed straight after. MAP_POPULATE asks for
    // the pages to be read in now rather than at the first look-up.
    void* address = ::mmap(nullptr, length_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    // Taken before close(), which may change errno.
    const int error = errno;
    ::close(fd);
    if (address == MAP_FAILED) throw PlatformError("cannot read " + path.string(), std::strerror(error));
    address_ = address;
  }
  ~FileMapping() { ::munmap(address_, length_); }
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;

  std::string_view bytes() const { return std::string_view(static_cast<const char*>(address_), length_); }

 private:
  void* address_ = nullptr;
  std::size_t length_;
};

}  // namespace

RecordImage::RecordImage(std::string records, std::size_t record_length, std::string name)
    : record_length_(record_length), name_(std::move(name)) {
  if (record_length_ == 0 || records.size() % record_length_ != 0) {
    throw std::invalid_argument("no whole records of " + std::to_string(record_length_) + " bytes for " + name_);
  }
  // The string moves to its final place before the view is taken. A short string keeps its
  // characters inside the object, so a view of the parameter would dangle.
  auto owned = std::make_shared<const std::string>(std::move(records));
  records_ = *owned;
  storage_ = std::move(owned);
  count_ = static_cast<std::uint32_t>(records_.size() / record_length_);
}

// Checks nothing and divides by `record_length`, so the caller must pass one that is not zero.
RecordImage::RecordImage(std::shared_ptr<const void> storage, std::string_view records, std::size_t record_length,
                         std::string name)
    : storage_(std::move(storage)),
      records_(records),
      record_length_(record_length),
      count_(static_cast<std::uint32_t>(records.size() / record_length)),
      name_(std::move(name)) {}

RecordImage RecordImage::read(RecordFile& file) {
  const std::size_t length = static_cast<std::size_t>(file.record_count()) * file.record_length();
  std::string name = file.path().filename().string();
  // mmap refuses a length of zero, so an empty file becomes an image without a mapping.
  if (length == 0) return RecordImage(std::string(), file.record_length(), std::move(name));
  auto mapping = std::make_shared<const FileMapping>(file.path(), length);
  // Taken before the call below, whose arguments may be evaluated in any order once `mapping` is
  // moved from.
  const std::string_view bytes = mapping->bytes();
  return RecordImage(std::move(mapping), bytes, file.record_length(), std::move(name));
}

std::optional<std::string_view> RecordImage::record(std::uint32_t record_number) const {
  // Zero is ruled out first, because 0 - 1 would wrap round. With 3-byte records, record 2 starts
  // at (2 - 1) * 3 = 3.
  if (record_number == 0 || record_number > count_) return std::nullopt;
  return records_.substr(static_cast<std::size_t>(record_number - 1) * record_length_, record_length_);
}

std::string_view RecordImage::required_record(std::uint32_t record_number) const {
  std::optional<std::string_view> found = record(record_number);
  if (!found) {
    throw PlatformError("record " + std::to_string(record_number) + " of " + name_,
                        "missing (the file holds " + std::to_string(count_) + " records)");
  }
  return *found;
}

}  // namespace firedesk
