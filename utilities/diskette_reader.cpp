// Reading a diskette set back: a file collected from its pieces, each
// diskette checked to be the one expected before anything is taken from it.
#include <optional>
#include <string>
#include <utility>

#include "foundation/function_keys.h"
#include "foundation/platform_error.h"
#include "foundation/regular_file.h"
#include "foundation/screen_waits.h"
#include "foundation/text.h"
#include "foundation/text_field.h"
#include "utilities/diskette_fault.h"
#include "utilities/diskette_set.h"

namespace firedesk {
namespace {

// A piece holds at most a diskette's worth of records; anything far larger
// on a diskette was not written by the suite.
constexpr std::size_t LARGEST_PIECE = 64 * 1024 * 1024;

// How long the closing remarks of the wrong-diskette sequence stand.
constexpr std::chrono::seconds REMARK_PAUSE{2};

// The date of a set as mm-dd-yy or mm/dd/yy.
std::string shown_date(double set_date, char separator) {
  const std::string digits = set_date_digits(set_date);
  return digits.substr(0, 2) + separator + digits.substr(2, 2) + separator + digits.substr(4, 2);
}

// A number in the standard screen form: a blank on each side.
std::string screen_number(double number, Edition edition) { return " " + number_to_text(number, edition) + " "; }

}  // namespace

// What a diskette holds of a file: its piece, or an empty text when the
// file is not there (or is empty, as the suite's open of a missing file
// left it). A diskette that cannot be read, and a piece that cannot be one
// the writer made (cut in a record, a header that holds no diskette
// number, ...), are reported on the fault screen: nullopt, and `fault` says
// why. Nothing of such a piece is taken, so a file is never restored short.
std::optional<std::string> DisketteSet::read_piece(std::string_view diskette_name, std::size_t record_length,
                                                   std::string& fault) {
  if (!context_.drives.is_ready(drive_)) {
    fault = drive_not_ready_reason(drive_);
    return std::nullopt;
  }
  try {
    // Each piece is read whole, while no other run writes the diskette.
    DriveLock piece_lock;
    piece_lock.hold(context_.drives, drive_, context_.data_directory, LockMode::shared);
    const std::filesystem::path file = context_.drives.file(drive_, diskette_name);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return std::string();
    std::string piece = read_regular_file(file, "diskette file", LARGEST_PIECE);
    if (piece.empty()) return piece;
    if (std::optional<std::string> problem = diskette_piece_problem(piece, record_length, diskette_name)) {
      fault = std::move(*problem);
      return std::nullopt;
    }
    return piece;
  } catch (const PlatformError& error) {
    fault = diskette_fault_reason(DisketteFault::cannot_read, context_.drives, drive_, error);
    return std::nullopt;
  }
}

void DisketteSet::wait_after_refused_first_diskette() {
  Console& console = context_.console;
  if (!visible_first_diskette_waits_) {
    wait_for_enter(console, 23, 1);
    return;
  }
  TextField wait{.row = 23, .column = 1, .length = 1, .default_value = {}, .result = {}};
  do {
    enter_text_field(console, wait);
  } while (console.field_exit_code != EXIT_ENTER || !wait.result.empty());
}

ReadResult DisketteSet::read_file(std::string_view diskette_name, std::size_t record_length,
                                  const std::filesystem::path& target, bool& confirmation_due,
                                  const TitleRoutine& title) {
  Console& console = context_.console;
  Screen& screen = console.screen();
  const auto show_title = [&] {
    screen.clear();
    if (title) title();
    screen.write_at(12, 36, "PLEASE WAIT");
  };
  for (;;) {
    // The first piece, from the diskette in the drive.
    std::string fault;
    std::optional<std::string> piece = read_piece(diskette_name, record_length, fault);
    if (!piece) {
      if (!ask_after_diskette_fault(console, DisketteFault::cannot_read, fault)) return {CopyOutcome::abandoned, 0, {}};
      continue;
    }
    if (piece->empty()) {
      screen.clear();
      screen.write_at(9, 14, "WRONG DISKETTE - REQUESTED FILE IS NOT ON THIS DISKETTE");
      screen.write_at(13, 12, "PLEASE INSERT CORRECT DISKETTE AND PRESS 'ENTER' WHEN READY");
      wait_after_refused_first_diskette();
      continue;
    }
    DisketteFileHeader header = decode_diskette_file_header(*piece);
    if (header.diskette_number != 1) {
      screen.clear();
      screen.write_at(
          9, 12,
          "WRONG DISKETTE - THIS IS DISKETTE NUMBER " + screen_number(header.diskette_number, console.edition()));
      screen.write_at(11, 12, "EXPECTING DISKETTE NUMBER " + screen_number(1, console.edition()));
      screen.write_at(13, 12, "PLEASE INSERT CORRECT DISKETTE AND PRESS 'ENTER' WHEN READY");
      wait_after_refused_first_diskette();
      continue;
    }
    // Every file of a set carries the date of the set: a file that starts
    // on a diskette of another set would mix two back-ups.
    if (confirmation_due) reading_set_date_.reset();
    if (reading_set_date_ && header.set_date != *reading_set_date_) {
      screen.clear();
      screen.write_at(9, 12, "WRONG DISKETTE - THIS DISKETTE IS DATED: " + shown_date(header.set_date, '/'));
      screen.write_at(11, 12, "EXPECTING DISKETTE DATED: " + shown_date(*reading_set_date_, '/'));
      screen.write_at(13, 12, "PLEASE INSERT CORRECT DISKETTE AND PRESS 'ENTER' WHEN READY");
      wait_after_refused_first_diskette();
      continue;
    }
    if (confirmation_due) {
      screen.write_at(14, 23, "THIS BACK-UP WAS CREATED ON " + shown_date(header.set_date, '-'));
      screen.write_at(15, 23, "IS THIS THE CORRECT DISKETTE? (Y/N) _");
      TextField answer{.row = 15, .column = 59, .length = 1, .default_value = {}, .result = {}};
      do {
        enter_text_field(console, answer);
      } while (console.field_exit_code != EXIT_ENTER || (answer.result != "Y" && answer.result != "N"));
      if (answer.result == "N") return {CopyOutcome::refused, 0, {}};
      confirmation_due = false;
    }

    reading_set_date_ = header.set_date;
    const double expected_date = header.set_date;
    int expected_number = 1;
    show_title();
    ReplacementFile restored(target, record_length);
    std::uint32_t count = 0;
    bool abandoned = false;
    for (;;) {
      // Records 2, 3, ... of the piece.
      const std::string_view records = std::string_view(*piece).substr(record_length);
      for (std::size_t at = 0; at < records.size(); at += record_length) {
        show_record_count(++count);
      }
      restored.file().append_records(records);
      if (header.is_last_piece()) break;
      ++expected_number;
      const NextPiece next = check_next_diskette(diskette_name, record_length, expected_date, expected_number, *piece);
      if (next == NextPiece::abandoned) {
        abandoned = true;
        break;
      }
      header = decode_diskette_file_header(*piece);
      show_title();
    }
    if (abandoned) return {CopyOutcome::abandoned, 0, {}};
    restored.flush();
    return {CopyOutcome::copied, count, std::move(restored)};
  }
}

DisketteSet::NextPiece DisketteSet::check_next_diskette(std::string_view diskette_name, std::size_t record_length,
                                                        double expected_date, int expected_number, std::string& piece) {
  Console& console = context_.console;
  Screen& screen = console.screen();
  screen.clear();
  screen.write_at(12, 9, "END OF DISKETTE.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY");
  wait_for_enter(console, 3, 2);

  int wrong_diskette_level = 0, closing_remark = 0;
  for (;;) {
    std::string fault;
    std::optional<std::string> next = read_piece(diskette_name, record_length, fault);
    if (!next) {
      // The diskette in the drive is read again once the operator has put
      // it back.
      if (!ask_after_diskette_fault(console, DisketteFault::cannot_read, fault)) return NextPiece::abandoned;
      continue;
    }
    if (next->empty()) {
      screen.clear();
      screen.write_at(9, 14, "WRONG DISKETTE - REQUESTED FILE IS NOT ON THIS DISKETTE");
      wait_for_enter(console, 3, 2);
      continue;
    }
    const DisketteFileHeader header = decode_diskette_file_header(*next);
    const bool number_right = header.diskette_number == expected_number;
    const bool date_right = header.set_date == expected_date;
    if (number_right && date_right) {
      piece = std::move(*next);
      break;
    }
    screen.clear();
    if (wrong_diskette_level == 0) {
      if (!number_right) {
        screen.write_at(
            9, 11,
            "WRONG DISKETTE - THIS IS DISKETTE NUMBER " + screen_number(header.diskette_number, console.edition()));
        screen.write_at(11, 11, "EXPECTING DISKETTE NUMBER " + screen_number(expected_number, console.edition()));
      } else {
        screen.write_at(9, 11, "WRONG DISKETTE - THIS DISKETTE IS DATED: " + shown_date(header.set_date, '/'));
        screen.write_at(11, 11, "EXPECTING DISKETTE DATED: " + shown_date(expected_date, '/'));
      }
      screen.write_at(13, 11, "PLEASE INSERT CORRECT DISKETTE AND PRESS 'ENTER' WHEN READY");
      wrong_diskette_level = 1;
    } else if (wrong_diskette_level == 1) {
      screen.write_at(12, 22, "STILL NOT THE RIGHT ONE - TRY AGAIN!!");
      wrong_diskette_level = 2;
      closing_remark = 1;
    } else {
      screen.write_at(12, 10, "IF YOU DON'T GET IT RIGHT THIS TIME,  I'M TELLING YOUR BOSS!!");
      closing_remark = 2;
    }
    wait_for_enter(console, 23, 1);
  }

  if (closing_remark != 0) {
    screen.clear();
    if (closing_remark == 1) {
      screen.write_at(12, 24, "THANKS - I KNEW YOU COULD DO IT!!");
    } else {
      screen.write_at(12, 20, "I WOULDN'T TELL YOUR BOSS - ONLY JOKING!!");
    }
    context_.pause(REMARK_PAUSE);
  }
  return NextPiece::found;
}

}  // namespace firedesk
