#include "utilities/nfirs_diskette.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "foundation/commit_journal.h"
#include "foundation/drive_lock.h"
#include "foundation/drives.h"
#include "foundation/function_keys.h"
#include "foundation/index_file.h"
#include "foundation/missing_control_record_screen.h"
#include "foundation/platform_error.h"
#include "foundation/record_appender.h"
#include "foundation/record_image.h"
#include "foundation/replacement_file.h"
#include "foundation/screen_table.h"
#include "foundation/screen_waits.h"
#include "foundation/sort_handoff.h"
#include "foundation/text.h"
#include "foundation/text_field.h"
#include "records/master_information_record.h"
#include "records/transfer_line_file.h"
#include "utilities/diskette_fault.h"
#include "utilities/nfirs_transfer_file.h"
#include "utilities/toolmenu_screens.h"
#include "utilities/transfer_index.h"
#include "utilities/transfer_line_check.h"

namespace firedesk {
namespace {

void show_not_run_screen(Console& console) {
  Screen& screen = console.screen();
  screen.clear();
  screen.write_at(11, 21, "The MONTH-END EDIT LIST has not been run");
  screen.write_at(13, 21, "or has been run and ERRORS were detected.");
  screen.write_at(15, 21, "Please run the Incident Edit List NOW.");
  screen.write_at(18, 25, "Press 'ENTER' to return to Menu.");
  wait_for_nothing_typed(console, 24, 2);
}

void show_id_cannot_name_file_screen(Console& console) {
  Screen& screen = console.screen();
  screen.clear();
  screen.write_at(1, 29, "CREATE DISKETTE FOR NFIRS");
  screen.write_at(8, 16, "THE FIRE DEPARTMENT ID CANNOT NAME THE NFIRS FILE.");
  screen.write_at(10, 17, "IT MAY HOLD ONLY LETTERS AND DIGITS, 1 TO 5 OF THEM.");
  screen.write_at(12, 17, "PLEASE CORRECT IT IN MASTER INFORMATION (FUNCTION 1).");
  screen.write_at(15, 25, "PRESS 'ENTER' TO RETURN TO MENU");
  wait_for_nothing_typed(console, 24, 2);
}

// ZKR04901.DAT open, or nullopt when it holds no line: it is then closed and
// deleted (opening it created it when it was missing) and the not-run screen
// shown.
std::optional<RecordFile> open_transfer_lines(ProgramContext& context) {
  const std::filesystem::path path = context.data_file(TRANSFER_LINE_FILE);
  std::optional<RecordFile> lines(std::in_place, path, TRANSFER_LINE_RECORD_LENGTH);
  if (lines->record_count() > 0) {
    check_transfer_lines(RecordImage::read(*lines), std::filesystem::file_size(path));
    return lines;
  }
  lines.reset();
  remove_file(path);
  show_not_run_screen(context.console);
  return std::nullopt;
}

// The transfer file's name from the department id of FDMAST.DAT record 1
// and the month of line 1; nullopt, after the screen that says so, when
// there is no record 1 or its id cannot name a file.
std::optional<std::string> transfer_file_name(Console& console, RecordFile& fdmast, RecordFile& lines) {
  MasterInformationRecord master;
  if (read_master_information(fdmast, master) != RecordStatus::ok) {
    show_missing_control_record(console, missing_master_information());
    return std::nullopt;
  }
  std::optional<std::string> name =
      nfirs_transfer_file_name(master.fire_department_id, transfer_month(lines.read_required(1)));
  if (!name) show_id_cannot_name_file_screen(console);
  return name;
}

// The drive the operator names and confirms, or nullopt after F1.
std::optional<char> ask_for_drive(Console& console) {
  Screen& screen = console.screen();
  for (;;) {
    char letter = 0;
    while (letter == 0) {
      screen.write_at(8, 21, "ENTER DISKETTE DRIVE DESIGNATION (A-P) _");
      TextField drive{.row = 8, .column = 60, .length = 1, .default_value = {}, .result = {}};
      enter_text_field(console, drive);
      if (console.field_exit_code == EXIT_F1) return std::nullopt;
      if (console.field_exit_code == EXIT_ENTER && drive.result.size() == 1 &&
          Drives::is_drive_letter(drive.result[0])) {
        letter = drive.result[0];
      }
    }
    std::string answer;
    while (answer != "Y" && answer != "N") {
      screen.write_at(12, 31, "DATA CORRECT (Y/N) _");
      TextField correct{.row = 12, .column = 50, .length = 1, .default_value = {}, .result = {}};
      enter_text_field(console, correct);
      if (console.field_exit_code == EXIT_F1) return std::nullopt;
      if (console.field_exit_code == EXIT_ENTER) answer = correct.result;
    }
    if (answer == "Y") return letter;
  }
}

// The transfer file of the diskette in the drive now: collected in memory,
// written out whole when the diskette is done. A drive that is not ready or
// a diskette that cannot be written is the diskette fault screen: Enter
// writes the whole file again to the diskette then in the drive, F1
// abandons the transfer (false) as F1 at the drive prompt does, with the
// index left for the next one. The diskette is held against other runs from
// the first look at it until the operator is asked for the next one.
class DisketteFile {
 public:
  DisketteFile(ProgramContext& context, char drive, std::string name)
      : context_(context), drive_(drive), name_(std::move(name)) {
    contents_.reserve(static_cast<std::size_t>(LINES_PER_DISKETTE) * (TRANSFER_LINE_LENGTH + 2));
  }

  void add(std::string_view line) {
    contents_ += transfer_file_line(line);
    ++lines_;
  }
  std::uint32_t lines() const { return lines_; }

  // Writes the file of the lines collected onto the diskette in the drive.
  bool write() {
    return retry_diskette_step(context_.console, context_.drives, drive_, DisketteFault::cannot_write,
                               [&] {
                                 hold_drive();
                                 write_transfer_file(context_.drives.file(drive_, name_), contents_);
                               });
  }
  // Lets go of the diskette while the operator changes it.
  void release_drive() { drive_lock_.release(); }
  // Starts the next file, for the next diskette.
  void start_next() {
    contents_.clear();
    lines_ = 0;
  }

  // Whether the diskette in the drive now already holds this transfer file
  // with data in it; nullopt after F1 on the fault screen of a drive that is
  // not ready.
  std::optional<bool> drive_holds_transfer_file() const {
    bool holds = false;
    const bool looked = retry_diskette_step(context_.console, context_.drives, drive_, DisketteFault::cannot_read, [&] {
      hold_drive();
      std::error_code error;
      const std::uintmax_t size = std::filesystem::file_size(context_.drives.file(drive_, name_), error);
      holds = !error && size > 0;
    });
    if (!looked) return std::nullopt;
    return holds;
  }

 private:
  void hold_drive() const { drive_lock_.hold(context_.drives, drive_, context_.data_directory, LockMode::exclusive); }

  ProgramContext& context_;
  char drive_;
  std::string name_;
  std::string contents_;
  std::uint32_t lines_ = 0;
  mutable DriveLock drive_lock_;
};

// The full diskette written and another, blank one in its place; false
// when the operator abandons the transfer on the fault screen.
bool change_diskettes(Console& console, DisketteFile& file) {
  Screen& screen = console.screen();
  if (!file.write()) return false;
  file.release_drive();
  screen.clear();
  screen.write_at(7, 35, "DISKETTE FULL");
  screen.write_at(9, 22, "REMOVE DISKETTE AND INSERT ANOTHER");
  screen.write_at(11, 30, "PRESS RETURN WHEN READY");
  wait_for_nothing_typed(console, 23, 1);
  for (;;) {
    const std::optional<bool> holds_file = file.drive_holds_transfer_file();
    if (!holds_file) return false;
    if (!*holds_file) break;
    file.release_drive();
    screen.clear();
    screen.write_at(7, 31, "THIS IS NOT A BLANK DISKETTE");
    screen.write_at(8, 31, "REMOVE DISKETTE AND INSERT ANOTHER");
    screen.write_at(9, 31, "PRESS ENTER WHEN READY");
    wait_for_nothing_typed(console, 23, 1);
  }
  file.start_next();
  show_please_wait(console);
  return true;
}

// The order of the lines: the record numbers that the entries of the index
// (built by the first run, sorted by ZKSORT) name, checked against the lines
// before anything goes to a diskette.
std::vector<std::uint32_t> sorted_line_numbers(ProgramContext& context, RecordFile& lines) {
  const std::filesystem::path path = context.data_file(TRANSFER_INDEX_FILE);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    throw PlatformError(path.string(), "missing; create the NFIRS diskette again from the month-end menu");
  }
  RecordFile index(path, TRANSFER_INDEX_RECORD_LENGTH);
  return checked_transfer_order(RecordImage::read(index), std::filesystem::file_size(path), RecordImage::read(lines));
}

// The second run finds the lines gone while the index of the first run
// still lists some: the lines were lost after the index was built, which
// the not-run screen would pass over in silence, deleting the empty file.
void refuse_index_without_lines(ProgramContext& context) {
  const std::filesystem::path index = context.data_file(TRANSFER_INDEX_FILE);
  const std::filesystem::path lines = context.data_file(TRANSFER_LINE_FILE);
  std::error_code error;
  const std::uintmax_t index_length = std::filesystem::file_size(index, error);
  if (error || index_length < TRANSFER_INDEX_RECORD_LENGTH) return;
  const std::uintmax_t lines_length = std::filesystem::file_size(lines, error);
  if (!error && lines_length >= TRANSFER_LINE_RECORD_LENGTH) return;
  throw PlatformError(lines.string(), std::string(error ? "missing" : "holds no whole line") + ", but " +
                                          index.filename().string() + " lists " +
                                          std::to_string(index_length / TRANSFER_INDEX_RECORD_LENGTH) +
                                          " lines of it; run the month-end edit list again");
}

void show_function_complete(Console& console, int reports_transferred) {
  Screen& screen = console.screen();
  screen.clear();
  // The count in the standard screen form of a number: a blank on each side.
  const std::string count = " " + number_to_text(reports_transferred, console.edition()) + " ";
  screen.write_at(7, 26, "FUNCTION COMPLETE. " + count + " REPORTS TRANSFERRED.");
  screen.write_at(9, 26, "REMOVE DISKETTE");
  screen.write_at(11, 26, "PRESS 'ENTER' TO RETURN TO MENU");
  TextField any_key{.row = 24, .column = 2, .length = 1, .default_value = {}, .result = {}};
  enter_hidden_field(console, any_key);
}

}  // namespace

std::optional<NextProgram> start_nfirs_diskette(ProgramContext& context, RecordFile& fdmast) {
  Console& console = context.console;
  Screen& screen = console.screen();
  screen.move_to(1, 1);
  screen.set_cursor(CursorState::hidden);
  paint_screen(console, toolmenu_screens(), toolmenu_screen::NFIRS_NOTICE);
  if (!wait_for_enter_or_f1(console, 24, 2)) return std::nullopt;
  screen.clear();

  std::optional<RecordFile> lines = open_transfer_lines(context);
  if (!lines) return std::nullopt;
  if (!transfer_file_name(console, fdmast, *lines)) return std::nullopt;
  const std::uint32_t line_count = lines->record_count();
  if (line_count > INDEX_MAX_RECORD_NUMBER) {
    throw PlatformError(lines->path().string(),
                        "holds " + std::to_string(line_count) + " lines, more than an index entry can number");
  }

  const RecordImage line_image = RecordImage::read(*lines);
  ReplacementFile index(context.data_file(TRANSFER_INDEX_FILE), TRANSFER_INDEX_RECORD_LENGTH);
  RecordAppender entries(index.file());
  for (std::uint32_t i = 1; i <= line_count; ++i) {
    entries.append(encode_transfer_index_entry(line_image.required_record(i), i));
  }
  entries.flush();
  ReplacementFile handoff =
      prepare_sort_handoff(context.data_directory,
                           SortHandoffRecord{.next_program = "TOOLMENU",
                                             .restart_point = '3',
                                             .sort_file_name = std::string(TRANSFER_INDEX_FILE),
                                             .sort_record_length = static_cast<double>(TRANSFER_INDEX_RECORD_LENGTH)});
  // The index and the request to sort it take their places together: a
  // failure on the way (a full disk) leaves neither, and an index left from
  // an abandoned transfer as it was.
  FileCommit commit(context.data_directory, "TOOLMENU: the NFIRS transfer index handed to the sort");
  commit.replace(index);
  commit.replace(handoff);
  commit.commit();
  return hand_over("ZKSORT");
}

void continue_nfirs_diskette(ProgramContext& context, RecordFile& fdmast) {
  Console& console = context.console;
  Screen& screen = console.screen();
  ReportCounter counter;
  {
    screen.clear();
    refuse_index_without_lines(context);
    std::optional<RecordFile> lines = open_transfer_lines(context);
    if (!lines) return;
    const std::optional<std::string> file_name = transfer_file_name(console, fdmast, *lines);
    if (!file_name) return;
    const std::vector<std::uint32_t> line_numbers = sorted_line_numbers(context, *lines);

    const std::optional<char> drive = ask_for_drive(console);
    if (!drive) return;
    screen.clear();
    screen.write_at(1, 29, "CREATE DISKETTE FOR NFIRS");
    screen.write_at(6, 21, "INSERT BLANK DISKETTE AND PRESS ENTER");
    wait_for_enter(console, 24, 1);

    DisketteFile diskette(context, *drive, *file_name);
    show_please_wait(console);
    const RecordImage line_image = RecordImage::read(*lines);
    for (const std::uint32_t line_number : line_numbers) {
      const std::string_view line = line_image.required_record(line_number);
      counter.add(line);
      diskette.add(line);
      if (diskette.lines() == LINES_PER_DISKETTE && !change_diskettes(console, diskette)) return;
    }
    if (!diskette.write()) return;
  }
  remove_file(context.data_file(TRANSFER_INDEX_FILE));
  show_function_complete(console, counter.reports_transferred());
}

}  // namespace firedesk
