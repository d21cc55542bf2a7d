// Writing a diskette set: a file spread over as many diskettes as it needs,
// in batches of five records between capacity checks.
#include <optional>
#include <string>

#include "foundation/platform_error.h"
#include "foundation/print_mask.h"
#include "foundation/record_image.h"
#include "foundation/regular_file.h"
#include "foundation/replacement_file.h"
#include "foundation/screen_waits.h"
#include "utilities/diskette_fault.h"
#include "utilities/diskette_set.h"

namespace firedesk {
namespace {

constexpr std::uint32_t BATCH_SIZE = 5;
constexpr std::uint32_t COUNT_SHOWN_EVERY = 500;
// Records are collected in memory and written to the piece in runs of
// about this many bytes.
constexpr std::size_t WRITE_RUN_BYTES = 256 * 1024;

// The records of a source file; a file that is not there holds none and is
// not created.
RecordImage source_records(const std::filesystem::path& source, std::size_t record_length) {
  require_regular_file_or_none(source, "file to copy to diskette");
  std::error_code error;
  if (!std::filesystem::exists(source, error)) return RecordImage({}, record_length, source.string());
  RecordFile file(source, record_length);
  return RecordImage::read(file);
}

// A piece of a file on the diskette in the drive, written beside its name
// and renamed into place only when it is complete.
class PieceWriter {
 public:
  PieceWriter(const std::filesystem::path& file, std::size_t record_length, const DisketteFileHeader& header)
      : replacement_(file, record_length), header_(header), record_length_(record_length) {
    pending_ = encode_diskette_file_header(header_, record_length_);
  }

  void add(std::string_view record) {
    pending_ += record;
    if (pending_.size() >= WRITE_RUN_BYTES) write_pending();
  }

  // Writes what is left with the header's last-diskette flag as given, and
  // puts the piece in place.
  void finish(bool last_piece) {
    write_pending();
    if (last_piece) {
      header_.last_diskette_flag = LAST_DISKETTE;
      replacement_.file().write(1, encode_diskette_file_header(header_, record_length_));
    }
    replacement_.commit();
  }

 private:
  void write_pending() {
    replacement_.file().append_records(pending_);
    pending_.clear();
  }

  ReplacementFile replacement_;
  DisketteFileHeader header_;
  std::size_t record_length_;
  std::string pending_;
};

}  // namespace

void DisketteSet::show_record_count(std::uint32_t count) {
  context_.console.screen().write_at(14, 31, "RECORD COUNT = " + format_with_mask(count, "#####"));
  // The terminal shows the screen when the program waits for a key; a long
  // copy shows its count as it goes.
  if (count % COUNT_SHOWN_EVERY == 0) context_.console.terminal().present();
}

void DisketteSet::ask_for_next_diskette_to_write() {
  drive_lock_.release();
  Screen& screen = context_.console.screen();
  screen.clear();
  screen.write_at(12, 9, "DISKETTE FULL.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY");
  wait_for_enter(context_.console, 23, 2);
}

WriteResult DisketteSet::write_file(const std::filesystem::path& source, std::size_t record_length,
                                    std::string_view diskette_name, const TitleRoutine& title) {
  const RecordImage records = source_records(source, record_length);
  const std::uint32_t record_total = records.record_count();
  const double length = static_cast<double>(record_length);
  Screen& screen = context_.console.screen();

  DisketteFileHeader header{.set_date = set_date_, .diskette_number = 1, .last_diskette_flag = 0};
  std::uint32_t next_record = 1;  // the first source record of the piece
  for (;;) {
    // One piece, on the diskette now in the drive. A fault starts it again
    // from its first record on the diskette the operator puts in.
    const double remaining_at_start = remaining_capacity_;
    std::uint32_t record = next_record;
    bool source_ended = false;
    try {
      if (!context_.drives.is_ready(drive_)) throw PlatformError("drive", drive_not_ready_reason(drive_));
      drive_lock_.hold(context_.drives, drive_, context_.data_directory, LockMode::exclusive);
      PieceWriter piece(context_.drives.file(drive_, diskette_name), record_length, header);
      remaining_capacity_ -= length;
      while (!source_ended && remaining_capacity_ - BATCH_SIZE * length > 0) {
        std::uint32_t in_batch = 0;
        for (; in_batch < BATCH_SIZE; ++in_batch) {
          if (record > record_total) {
            source_ended = true;
            break;
          }
          piece.add(records.required_record(record));
          show_record_count(record);
          ++record;
        }
        remaining_capacity_ -= in_batch * length;
      }
      piece.finish(source_ended);
    } catch (const PlatformError& error) {
      remaining_capacity_ = remaining_at_start;
      drive_lock_.release();
      if (!ask_after_diskette_fault(
              context_.console, DisketteFault::cannot_write,
              diskette_fault_reason(DisketteFault::cannot_write, context_.drives, drive_, error))) {
        return WriteResult{CopyOutcome::abandoned, next_record - 1};
      }
      // Whatever was on the diskette that failed, this one is taken as new.
      remaining_capacity_ = usable_capacity_;
      screen.clear();
      if (title) title();
      screen.write_at(12, 36, "PLEASE WAIT");
      continue;
    }
    if (source_ended) return WriteResult{CopyOutcome::copied, record_total};

    // The diskette is full: the rest goes on the next one.
    next_record = record;
    header.diskette_number += 1;
    ask_for_next_diskette_to_write();
    screen.clear();
    if (title) title();
    screen.write_at(12, 36, "PLEASE WAIT");
    remaining_capacity_ = usable_capacity_;
  }
}

CopyOutcome DisketteSet::write_plain_file(std::string_view diskette_name, std::string_view bytes) {
  const double length = static_cast<double>(bytes.size());
  for (;;) {
    if (remaining_capacity_ - length <= 0) {
      ask_for_next_diskette_to_write();
      context_.console.screen().clear();
      context_.console.screen().write_at(12, 36, "PLEASE WAIT");
      remaining_capacity_ = usable_capacity_;
      continue;
    }
    try {
      if (!context_.drives.is_ready(drive_)) throw PlatformError("drive", drive_not_ready_reason(drive_));
      drive_lock_.hold(context_.drives, drive_, context_.data_directory, LockMode::exclusive);
      ReplacementFile file(context_.drives.file(drive_, diskette_name), 1);
      file.file().append_records(bytes);
      file.commit();
      remaining_capacity_ -= length;
      return CopyOutcome::copied;
    } catch (const PlatformError& error) {
      drive_lock_.release();
      if (!ask_after_diskette_fault(
              context_.console, DisketteFault::cannot_write,
              diskette_fault_reason(DisketteFault::cannot_write, context_.drives, drive_, error))) {
        return CopyOutcome::abandoned;
      }
      remaining_capacity_ = usable_capacity_;
    }
  }
}

}  // namespace firedesk
