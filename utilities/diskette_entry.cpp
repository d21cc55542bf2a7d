// The entry screens of a diskette set: the drive with the capacity and the
// estimate, the set date, and the wait for the first diskette.
#include <cmath>
#include <stdexcept>
#include <string>

#include "foundation/drives.h"
#include "foundation/field_editors.h"
#include "foundation/function_keys.h"
#include "foundation/numeric_field.h"
#include "foundation/screen_waits.h"
#include "foundation/text.h"
#include "foundation/text_field.h"
#include "utilities/diskette_set.h"

namespace firedesk {
namespace {

constexpr int16_t DRIVE_FIELD = 1, CAPACITY_FIELD = 2, CONTINUE_FIELD = 3;
constexpr int16_t DATE_MONTH = 1, DATE_DAY = 2, DATE_YEAR = 3;

bool is_function_key(int16_t exit_code) { return exit_code >= EXIT_F1 && exit_code <= EXIT_F10; }

}  // namespace

double usable_capacity(float thousands_of_bytes) {
  // Worked out in the single precision the capacity is kept in, then taken
  // to whole bytes: 362 thousand is 358,380 bytes.
  const float usable = (thousands_of_bytes - thousands_of_bytes * 0.01F) * 1000.0F;
  return std::round(static_cast<double>(usable));
}

int diskettes_needed(std::uint64_t total_bytes, double usable_bytes) {
  return static_cast<int>(std::floor(static_cast<double>(total_bytes) / usable_bytes + 1));
}

void DisketteSet::set_drive(char letter) {
  if (!Drives::is_drive_letter(letter)) throw std::invalid_argument(std::string("no drive ") + letter);
  drive_ = letter;
  drive_known_ = true;
}

void DisketteSet::set_capacity(float thousands_of_bytes) {
  capacity_thousands_ = thousands_of_bytes;
  usable_capacity_ = firedesk::usable_capacity(thousands_of_bytes);
  remaining_capacity_ = usable_capacity_;
}

DriveScreenExit DisketteSet::enter_drive_fields(const DisketteEstimate* estimate) {
  Console& console = context_.console;
  console.field_index = DRIVE_FIELD;
  while (console.field_index <= CONTINUE_FIELD) {
    switch (console.field_index) {
      case DRIVE_FIELD:
        enter_drive_field();
        break;
      case CAPACITY_FIELD:
        console.field_exit_code = EXIT_ENTER;
        if (estimate != nullptr) enter_capacity_field(*estimate);
        break;
      default: {
        context_.console.screen().write_at(17, 20, "PRESS 'ENTER' TO CONTINUE OR 'F3' TO ABORT");
        TextField answer{.row = 24, .column = 1, .length = 1, .default_value = {}, .result = {}};
        do {
          enter_hidden_field(console, answer);
        } while (console.field_exit_code == EXIT_ENTER && !answer.result.empty());
        if (console.field_exit_code != EXIT_ENTER && !is_function_key(console.field_exit_code)) {
          return DriveScreenExit::again;
        }
        break;
      }
    }
    switch (console.field_exit_code) {
      case EXIT_F1:
        return DriveScreenExit::menu;
      case EXIT_F2:
        return DriveScreenExit::help;
      case EXIT_F3:
        return DriveScreenExit::abort;
      default:
        if (console.field_index == CONTINUE_FIELD && console.field_exit_code != EXIT_ENTER) {
          return DriveScreenExit::again;
        }
        break;
    }
    ++console.field_index;
  }
  drive_known_ = true;
  return DriveScreenExit::complete;
}

void DisketteSet::enter_drive_field() {
  Console& console = context_.console;
  if (drive_known_) {
    console.field_exit_code = EXIT_ENTER;
    return;
  }
  for (;;) {
    console.field_index = DRIVE_FIELD;
    TextField drive{.row = 4, .column = 60, .length = 1, .default_value = {}, .result = {}};
    if (drive_ != 0) drive.default_value = std::string(1, drive_);
    enter_text_field(console, drive);
    // The program acts on F1 to F3 whatever the field holds.
    if (console.field_exit_code == EXIT_F1 || console.field_exit_code == EXIT_F2 ||
        console.field_exit_code == EXIT_F3) {
      return;
    }
    // Backspace at the drive field stays on it.
    if (console.field_exit_code == EXIT_BACK) continue;
    if (drive.result.size() == 1 && Drives::is_drive_letter(drive.result[0])) {
      drive_ = drive.result[0];
      console.field_index = DRIVE_FIELD;
      return;
    }
  }
}

void DisketteSet::enter_capacity_field(const DisketteEstimate& estimate) {
  Console& console = context_.console;
  Screen& screen = console.screen();
  screen.write_at(7, 21, "ENTER DISKETTE CAPACITY TO THE");
  screen.write_at(8, 21, "NEAREST THOUSAND BYTES              ____");
  for (;;) {
    NumericField capacity{.row = 8, .column = 57, .length = 4, .minimum = 1, .maximum = 1200, .default_value = 1};
    enter_numeric_field(console, capacity);
    switch (console.field_exit_code) {
      case EXIT_BACK:
        // Back to the drive: the entry loop's step forward lands on it.
        drive_known_ = false;
        screen.write_at(4, 60, "_");
        console.field_index = DRIVE_FIELD - 1;
        return;
      case EXIT_F1:
      case EXIT_F2:
        return;
      case EXIT_ENTER:
        set_capacity(capacity.result);
        estimate_diskettes(estimate);
        return;
      default:
        break;
    }
  }
}

void DisketteSet::estimate_diskettes(const DisketteEstimate& estimate) {
  Screen& screen = context_.console.screen();
  screen.write_at(11, 21, "PLEASE WAIT");
  std::uint64_t total = 0;
  for (const std::filesystem::path& file : estimate.files) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A file that is not there yet takes no room.
    if (!error) total += size;
  }
  const int needed = diskettes_needed(total, usable_capacity_);
  std::string line = "YOU WILL NEED " + number_to_text(needed, context_.console.edition()) + " FORMATTED DISKETTE";
  if (needed > 1) line += "S";
  screen.write_at(11, 21, line);
  screen.write_at(12, 21, estimate.closing_text);
}

bool DisketteSet::enter_date_part(int16_t column, float maximum, bool zero_allowed, std::string& digits) {
  Console& console = context_.console;
  for (;;) {
    NumericField part{.row = 6, .column = column, .length = 2, .minimum = 0, .maximum = maximum, .default_value = 0};
    enter_numeric_field(console, part);
    if (console.field_exit_code == EXIT_F1) return false;
    // Backspace has stepped the entry loop back to the part before.
    if (console.field_exit_code == EXIT_BACK) return true;
    // A part ended by a function key keeps what it held.
    if (is_function_key(console.field_exit_code) || console.field_exit_code == EXIT_CTRL_W) {
      if (zero_allowed) return true;
      continue;
    }
    if (part.result == 0 && !zero_allowed) continue;
    digits = format_zero_padded(part.result, 2);
    return true;
  }
}

bool DisketteSet::enter_set_date(const std::function<void()>& repaint) {
  Console& console = context_.console;
  Screen& screen = console.screen();
  std::string month = "00", day = "00", year = "00";
  for (;;) {
    console.field_index = DATE_MONTH;
    while (console.field_index <= DATE_YEAR) {
      bool entered = true;
      switch (console.field_index) {
        case DATE_MONTH:
          entered = enter_date_part(37, 12, false, month);
          break;
        case DATE_DAY:
          entered = enter_date_part(40, 31, false, day);
          break;
        default:
          entered = enter_date_part(43, 99, true, year);
          if (entered && !is_valid_date(static_cast<int16_t>(std::stoi(month)), static_cast<int16_t>(std::stoi(day)),
                                        static_cast<int16_t>(std::stoi(year)))) {
            console.field_index = 0;
          }
          break;
      }
      if (!entered) return false;
      ++console.field_index;
    }
    set_date_ = std::stod(month + day + year);

    std::string answer;
    while (answer != "Y" && answer != "N") {
      screen.write_at(9, 31, "DATE CORRECT (Y/N) _");
      TextField correct{.row = 9, .column = 50, .length = 1, .default_value = {}, .result = {}};
      enter_text_field(console, correct);
      if (console.field_exit_code == EXIT_F1) return false;
      if (console.field_exit_code == EXIT_ENTER) answer = correct.result;
    }
    if (answer == "Y") break;
    repaint();
  }
  screen.write_at(9, 31, std::string(20, ' '));
  screen.move_to(1, 1);
  screen.set_cursor(CursorState::hidden);
  return wait_for_enter_or_f1(console, 23, 2);
}

bool DisketteSet::wait_for_first_diskette() {
  Screen& screen = context_.console.screen();
  screen.write_at(4, 32, std::string(18, ' '));
  screen.write_at(6, 37, std::string(8, ' '));
  screen.move_to(1, 1);
  screen.set_cursor(CursorState::hidden);
  return wait_for_enter_or_f1(context_.console, 23, 2);
}

void show_diskette_help(Console& console, std::span<const ScreenTable> screens, int help_screen) {
  paint_screen(console, screens, help_screen);
  TextField any_key{.row = 24, .column = 1, .length = 1, .default_value = {}, .result = {}};
  do {
    enter_hidden_field(console, any_key);
  } while (console.field_exit_code != EXIT_F1);
}

}  // namespace firedesk
