#include "foundation/record_image.h"

#include <stdexcept>
#include <utility>

#include "foundation/platform_error.h"

namespace firedesk {

RecordImage::RecordImage(std::string records, std::size_t record_length, std::string name)
    : records_(std::move(records)), record_length_(record_length), name_(std::move(name)) {
  if (record_length_ == 0 || records_.size() % record_length_ != 0) {
    throw std::invalid_argument("no whole records of " + std::to_string(record_length_) + " bytes for " + name_);
  }
  count_ = static_cast<std::uint32_t>(records_.size() / record_length_);
}

RecordImage RecordImage::read(RecordFile& file) {
  return RecordImage(file.read_all_records(), file.record_length(), file.path().filename().string());
}

std::optional<std::string_view> RecordImage::record(std::uint32_t record_number) const {
  if (record_number == 0 || record_number > count_) return std::nullopt;
  return std::string_view(records_).substr(static_cast<std::size_t>(record_number - 1) * record_length_,
                                           record_length_);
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
