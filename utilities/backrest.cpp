#include "utilities/backrest.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/commit_journal.h"
#include "foundation/function_keys.h"
#include "foundation/index_file.h"
#include "foundation/numeric_field.h"
#include "foundation/print_mask.h"
#include "foundation/record_file.h"
#include "foundation/regular_file.h"
#include "foundation/screen_table.h"
#include "foundation/screen_waits.h"
#include "foundation/sort_handoff.h"
#include "records/drive_file.h"
#include "records/entry_counts_record.h"
#include "utilities/backrest_files.h"
#include "utilities/backrest_screens.h"
#include "utilities/backup_source_check.h"
#include "utilities/diskette_set.h"
#include "utilities/index_rebuild.h"
#include "utilities/restored_working_files_check.h"

namespace firedesk {
namespace {

constexpr std::string_view BACKREST = "BACKREST";

enum class Mode { back_up, restore };

// Where the run goes next, from screen to screen.
enum class Step { menu, drive_screen, date_screen, copy, end };

// The restart point of the run after file `number`'s sort: its number as one
// digit.
char restart_point_after(int number) { return static_cast<char>('0' + number); }

// The file whose restore a restart point resumes after, or nullopt when the
// record is not one BACKREST wrote before a sort: "1" to "4" and "6" to "8"
// (file 5 has no index, so no sort follows it).
std::optional<int> resumed_after(const SortHandoffRecord& record) {
  if (record.next_program != BACKREST) return std::nullopt;
  const char point = record.restart_point;
  if (point < '1' || point > '8' || point == '5') return std::nullopt;
  return point - '0';
}

class Backrest {
 public:
  explicit Backrest(ProgramContext& context) : context_(context), set_(context) {
    for (std::size_t i = 0; i < BACKED_UP_FILES.size(); ++i) {
      data_files_[i] = context.data_file(BACKED_UP_FILES[i].data_file);
    }
  }

  NextProgram start();

 private:
  NextProgram run_from(Step step);
  // false: F1, the program ends.
  bool choose_at_menu();
  Step drive_screen();
  Step date_screen();
  NextProgram back_up();
  // nullopt: the confirmation was answered "N", back to the drive screen.
  std::optional<NextProgram> restore();
  // The first run of a restore: every file read from the set, then all put
  // in place in one commit.
  std::optional<NextProgram> restore_from_set();
  // A run started after a sort: the next index rebuilt from its data file,
  // restored by the first run.
  NextProgram rebuild_next_index();
  // Puts the eight files read back in place, with their counts, the first
  // index, the drive and its sort request, all in one commit.
  void commit_restored_set(std::vector<ReplacementFile>& restored);
  // Puts `index`, the index of file `file`, in place with the drive and the
  // request to sort it, in one commit.
  void commit_index(const BackedUpFile& file, ReplacementFile& index, std::vector<ReplacementFile*> with = {});
  NextProgram show_restore_complete();
  NextProgram end();

  void show_title(const BackedUpFile& file);
  void show_record_count(int row, int column, std::string_view text, double count);
  void show_final_screen(std::string_view text);

  Screen& screen() { return context_.console.screen(); }

  ProgramContext& context_;
  DisketteSet set_;
  std::array<std::filesystem::path, BACKED_UP_FILE_COUNT> data_files_;
  Mode mode_ = Mode::back_up;
  float last_choice_ = 0;
  int file_number_ = 1;
  bool confirmation_due_ = false;
};

NextProgram Backrest::start() {
  // A resumed run leaves the record where it is: its own commit replaces it,
  // so a run broken off before that resumes at the same file.
  const std::optional<SortHandoffRecord> record = peek_sort_handoff(context_.data_directory);
  const std::optional<int> resumed = record ? resumed_after(*record) : std::nullopt;
  if (!resumed) {
    // Nothing of BACKREST's: a fresh start, and a leftover record of another
    // program is read (and so removed) as every start reads one.
    read_sort_handoff(context_.data_directory);
    return run_from(Step::menu);
  }
  if (*resumed == BACKED_UP_FILE_COUNT) return show_restore_complete();
  mode_ = Mode::restore;
  file_number_ = *resumed + 1;
  // The files are all in place by now: no diskette is read again, so a
  // restore that lost its drive goes on without it.
  if (const std::optional<char> drive = read_drive_file(context_.data_directory)) set_.set_drive(*drive);
  return run_from(Step::copy);
}

NextProgram Backrest::run_from(Step step) {
  for (;;) {
    switch (step) {
      case Step::menu:
        step = choose_at_menu() ? Step::drive_screen : Step::end;
        // A damaged file is found before a diskette is asked for.
        if (step == Step::drive_screen && mode_ == Mode::back_up) check_backup_sources(context_.data_directory);
        break;
      case Step::drive_screen:
        step = drive_screen();
        break;
      case Step::date_screen:
        step = date_screen();
        break;
      case Step::copy:
        if (mode_ == Mode::back_up) return back_up();
        if (std::optional<NextProgram> next = restore()) return *next;
        step = Step::drive_screen;
        break;
      case Step::end:
        return end();
    }
  }
}

bool Backrest::choose_at_menu() {
  Console& console = context_.console;
  paint_screen(console, backrest_screens(), backrest_screen::MENU);
  NumericField choice{.row = 13, .column = 30, .length = 1, .minimum = 1, .maximum = 2, .default_value = last_choice_};
  const bool chosen = run_entry_loop(console, console.screen_field_count, [&](int16_t) {
    // A function key other than F1 asks again, and so does a choice that
    // the minus key turned negative.
    do {
      enter_numeric_field(console, choice);
    } while (console.field_exit_code != EXIT_F1 && (console.field_exit_code > EXIT_F1 || choice.result < 1));
  });
  if (!chosen) return false;
  last_choice_ = choice.result;
  mode_ = choice.result == 1 ? Mode::back_up : Mode::restore;
  file_number_ = 1;
  confirmation_due_ = mode_ == Mode::restore;
  return true;
}

Step Backrest::drive_screen() {
  Console& console = context_.console;
  const DisketteEstimate estimate{data_files_, "TO DO THIS BACKUP"};
  for (;;) {
    paint_screen(console, backrest_screens(), backrest_screen::DRIVE);
    screen().write_at(1, 34, mode_ == Mode::back_up ? "BACK-UP" : "RESTORE");
    if (set_.drive_known()) screen().write_at(4, 60, std::string(1, set_.drive()));
    switch (set_.enter_drive_fields(mode_ == Mode::back_up ? &estimate : nullptr)) {
      case DriveScreenExit::complete:
        return Step::date_screen;
      case DriveScreenExit::menu:
        return Step::menu;
      case DriveScreenExit::abort:
        return Step::end;
      case DriveScreenExit::help:
        show_diskette_help(console, backrest_screens(), backrest_screen::HELP);
        break;
      case DriveScreenExit::again:
        break;
    }
  }
}

Step Backrest::date_screen() {
  Console& console = context_.console;
  paint_screen(console, backrest_screens(), backrest_screen::DATE);
  const bool diskette_in =
      mode_ == Mode::back_up
          ? set_.enter_set_date([&] { paint_screen(console, backrest_screens(), backrest_screen::DATE); })
          : set_.wait_for_first_diskette();
  return diskette_in ? Step::copy : Step::menu;
}

NextProgram Backrest::back_up() {
  for (const BackedUpFile& file : BACKED_UP_FILES) {
    screen().clear();
    show_title(file);
    screen().write_at(12, 36, "PLEASE WAIT");
    const WriteResult written = set_.write_file(data_files_[file.number - 1], file.record_length,
                                                backup_file_name(file), [&] { show_title(file); });
    if (written.outcome == CopyOutcome::abandoned) return end();
    show_record_count(12, 9, "BACK-UP COMPLETE - LOG RECORD COUNT AND PRESS 'ENTER' TO CONTINUE", written.record_count);
  }
  show_final_screen("ALL FILES SUCCESSFULLY BACKED UP.  THANK YOU.");
  return end();
}

std::optional<NextProgram> Backrest::restore() {
  // Without an installation there are no counts to keep: stop before any
  // diskette is read.
  read_installed_entry_counts(context_.data_directory);
  if (file_number_ == 1) return restore_from_set();
  return rebuild_next_index();
}

std::optional<NextProgram> Backrest::restore_from_set() {
  // Nothing is put in place before the whole set is read: an abandoned
  // restore, a full disk or a kill leaves the files as they were.
  std::vector<ReplacementFile> restored;
  restored.reserve(BACKED_UP_FILES.size());
  for (const BackedUpFile& file : BACKED_UP_FILES) {
    screen().clear();
    show_title(file);
    screen().write_at(12, 36, "PLEASE WAIT");
    ReadResult read = set_.read_file(backup_file_name(file), file.record_length, data_files_[file.number - 1],
                                     confirmation_due_, [&] { show_title(file); });
    if (read.outcome == CopyOutcome::refused) return std::nullopt;
    if (read.outcome == CopyOutcome::abandoned) return end();
    show_record_count(12, 8, "RESTORE COMPLETE - CHECK RECORD COUNT AND PRESS 'ENTER' TO CONTINUE", read.record_count);
    screen().clear();
    restored.push_back(std::move(*read.file));
  }
  screen().write_at(12, 36, "PLEASE WAIT");
  commit_restored_set(restored);
  return hand_over("ZKSORT");
}

void Backrest::commit_restored_set(std::vector<ReplacementFile>& restored) {
  // Every index the later runs rebuild must be one an entry can number and
  // a file that can be replaced, or the restore would stop half-way through
  // its sorts with the set already in place.
  for (const BackedUpFile& file : BACKED_UP_FILES) {
    if (file.has_index()) {
      require_indexable(restored[file.number - 1].file().record_count(), std::string(file.data_file));
      require_regular_file_or_none(context_.data_file(file.index_file), "index to rebuild");
    }
  }
  // The working files are checked as every program that reads them checks
  // them, with the indexes they are given here.
  std::array<std::string, 4> working_records;
  for (std::size_t i = 0; i < working_records.size(); ++i) working_records[i] = restored[i].file().read_all_records();
  check_restored_working_files(working_records);
  // The counts are those of the records each index will name, one entry
  // each.
  ReplacementFile counts = updated_entry_counts(context_.data_file(EOD04_FILE), [&](EntryCountsRecord& record) {
    for (const BackedUpFile& file : BACKED_UP_FILES) {
      if (file.count_value) record.values[*file.count_value] = restored[file.number - 1].file().record_count();
    }
  });
  const BackedUpFile& first = backed_up_file(1);
  ReplacementFile index = prepare_index_of(restored[0].file(), context_.data_file(first.index_file), first.key_length);
  std::vector<ReplacementFile*> with;
  for (ReplacementFile& file : restored) with.push_back(&file);
  with.push_back(&counts);
  commit_index(first, index, std::move(with));
}

NextProgram Backrest::rebuild_next_index() {
  while (file_number_ <= BACKED_UP_FILE_COUNT && !backed_up_file(file_number_).has_index()) ++file_number_;
  if (file_number_ > BACKED_UP_FILE_COUNT) return show_restore_complete();
  const BackedUpFile& file = backed_up_file(file_number_);
  screen().clear();
  screen().write_at(12, 36, "PLEASE WAIT");
  // The first run put every file in place; one that has gone since (taken
  // away outside the suite) holds no records, and is not created.
  const std::filesystem::path& data_path = data_files_[file.number - 1];
  require_regular_file_or_none(data_path, "restored file");
  std::error_code error;
  const bool present = std::filesystem::exists(std::filesystem::symlink_status(data_path, error));
  std::optional<RecordFile> data;
  if (present) data.emplace(data_path, file.record_length);
  ReplacementFile index =
      data ? prepare_index_of(*data, context_.data_file(file.index_file), file.key_length)
           : ReplacementFile(context_.data_file(file.index_file), index_record_length(file.key_length));
  commit_index(file, index);
  return hand_over("ZKSORT");
}

void Backrest::commit_index(const BackedUpFile& file, ReplacementFile& index, std::vector<ReplacementFile*> with) {
  const std::filesystem::path& directory = context_.data_directory;
  std::optional<ReplacementFile> drive;
  if (set_.drive_known()) drive.emplace(prepare_drive_file(directory, set_.drive()));
  ReplacementFile sort_request = prepare_sort_handoff(
      directory, SortHandoffRecord{std::string(BACKREST), restart_point_after(file.number),
                                   std::string(file.index_file), static_cast<double>(file.key_length + 8)});
  FileCommit commit(directory, with.empty() ? "BACKREST: " + std::string(file.index_file) + " rebuilt"
                                            : std::string("BACKREST: the back-up set restored"));
  for (ReplacementFile* replacement : with) commit.replace(*replacement);
  commit.replace(index);
  if (drive) commit.replace(*drive);
  commit.replace(sort_request);
  commit.commit();
}

NextProgram Backrest::show_restore_complete() {
  show_final_screen("ALL FILES SUCCESSFULLY RESTORED.  THANK YOU.");
  return end();
}

NextProgram Backrest::end() {
  screen().clear();
  screen().move_to(1, 1);
  screen().set_cursor(CursorState::hidden);
  // The drive matters only between the runs of a restore.
  remove_file(context_.data_file(DRIVE_FILE));
  write_sort_handoff(context_.data_directory, SortHandoffRecord{"TOOLMENU", '1', "TOOLMENU", 0});
  return hand_over("TOOLMENU");
}

void Backrest::show_title(const BackedUpFile& file) { show_file_title(screen(), mode_ == Mode::restore, file); }

void Backrest::show_record_count(int row, int column, std::string_view text, double count) {
  screen().clear();
  screen().write_at(row, column, text);
  screen().write_at(14, 31, "RECORD COUNT = " + format_with_mask(count, "#####"));
  wait_for_enter(context_.console, 23, 1);
}

void Backrest::show_final_screen(std::string_view text) {
  screen().clear();
  screen().write_at(12, 18, text);
  screen().write_at(14, 29, "PRESS ENTER TO CONTINUE");
  wait_for_enter(context_.console, 23, 2);
}

}  // namespace

NextProgram run_backrest(ProgramContext& context) {
  start_program(context.console);
  context.console.screen().clear();
  Backrest backrest(context);
  return backrest.start();
}

}  // namespace firedesk
