#include "foundation/record_appender.h"

#include <stdexcept>

namespace firedesk {

namespace {

// Large enough that writes are few, small enough to stay in the cache.
constexpr std::size_t FLUSH_SIZE = 1 << 20;

}  // namespace

RecordAppender::RecordAppender(RecordFile& file)
    : file_(file), first_position_(file.record_count() + 1), next_position_(first_position_) {}

void RecordAppender::append(std::string_view record) {
  if (record.size() != file_.record_length()) {
    throw std::invalid_argument("a record of " + std::to_string(record.size()) + " bytes for " + file_.path().string() +
                                ", whose records are " + std::to_string(file_.record_length()) + " bytes");
  }
  pending_ += record;
  ++next_position_;
  if (pending_.size() >= FLUSH_SIZE) {
    flush();
    // The disk can write this while the pass goes on.
    file_.start_writeback();
  }
}

void RecordAppender::flush() {
  file_.append_records(pending_);
  pending_.clear();
}

}  // namespace firedesk
