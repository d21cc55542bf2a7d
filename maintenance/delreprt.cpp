#include "maintenance/delreprt.h"

#include <optional>
#include <string>

#include "foundation/sort_handoff.h"
#include "foundation/text.h"
#include "maintenance/deletion_compaction.h"
#include "maintenance/deletion_file_check.h"
#include "maintenance/deletion_flags.h"
#include "maintenance/delreprt_screen.h"
#include "maintenance/incident_printout.h"
#include "maintenance/printout_lines.h"
#include "maintenance/report_deletion.h"
#include "records/code_descriptions.h"
#include "records/entry_counts_record.h"
#include "records/master_information_record.h"

namespace firedesk {
namespace {

constexpr std::string_view DELREPRT = "DELREPRT";

// The first file after `after` (or from the first file) whose flag is set.
std::optional<DeletedFile> next_flagged(const DeletionFlags& flags, std::optional<DeletedFile> after) {
  for (std::size_t n = after ? *after + 1 : 0; n < DELETED_FILE_COUNT; ++n) {
    if (flags.marked[n]) return static_cast<DeletedFile>(n);
  }
  return std::nullopt;
}

PrintoutHeading printout_heading(const std::filesystem::path& data_directory) {
  const MasterInformationRecord master = read_installed_master_information(data_directory);
  return PrintoutHeading{master.fire_department_id, master.fire_department_name};
}

class Delreprt {
 public:
  explicit Delreprt(ProgramContext& context)
      : context_(context),
        heading_(printout_heading(context.data_directory)),
        codes_(open_code_descriptions(context.data_directory)) {}

  NextProgram start();

 private:
  NextProgram select_reports();
  void print_before_deleting(const CurrentReport& report);
  NextProgram leave();
  // Compacts the first flagged file after `after` and hands its index to
  // ZKSORT; with none left, the run starts afresh.
  NextProgram compact_after(std::optional<DeletedFile> after, const DeletionFlags& flags);

  Screen& screen() { return context_.console.screen(); }

  ProgramContext& context_;
  PrintoutHeading heading_;
  CodeDescriptionTable codes_;
  ReportSelectionScreen selection_;
  DeletionFlags deleted_;
};

NextProgram Delreprt::start() {
  const std::filesystem::path& directory = context_.data_directory;
  const std::optional<SortHandoffRecord> record = peek_sort_handoff(directory);
  if (record && record->next_program == DELREPRT) {
    if (const std::optional<DeletedFile> compacted = compaction_before(record->restart_point)) {
      // Without the flags, every later file that holds a marked record is
      // compacted: compacting a file drops nothing but marked records.
      const std::optional<DeletionFlags> flags = read_deletion_flags(directory);
      return compact_after(compacted, flags ? *flags : find_marked_files(directory));
    }
  }
  read_sort_handoff(directory);
  return select_reports();
}

NextProgram Delreprt::select_reports() {
  Console& console = context_.console;
  const std::filesystem::path& directory = context_.data_directory;
  for (;;) {
    const std::optional<ReportChoice> choice =
        selection_.choose(console, [&](std::string_view number) { return find_current_report(directory, number); });
    if (!choice) return leave();
    if (choice->print_first) print_before_deleting(choice->report);
    const std::optional<bool> confirmed = confirm_deletion(console);
    if (!confirmed) return leave();
    if (!*confirmed) continue;
    screen().write_at(18, 36, "PLEASE WAIT");
    const DeletionFlags marked = delete_report(directory, choice->report);
    for (std::size_t n = 0; n < DELETED_FILE_COUNT; ++n) deleted_.marked[n] = deleted_.marked[n] || marked.marked[n];
  }
}

void Delreprt::print_before_deleting(const CurrentReport& report) {
  screen().write_at(18, 36, "PLEASE WAIT");
  print_incident_report(context_.printer, report.incident, heading_, codes_, IncidentReportEdition::deletion);
  send_form_feed(context_.printer);
  // The printout is one job, on its way before the operator is asked again.
  context_.printer.end_job();
  screen().write_at(18, 36, std::string(11, ' '));
}

NextProgram Delreprt::leave() {
  screen().clear();
  // Deletions that a run stopped before it left are finished by this one,
  // whether or not it deleted anything itself.
  DeletionFlags to_compact = find_unfinished_deletions(context_.data_directory);
  for (std::size_t n = 0; n < DELETED_FILE_COUNT; ++n) to_compact.marked[n] = to_compact.marked[n] || deleted_.marked[n];
  if (!to_compact.any()) {
    write_sort_handoff(context_.data_directory, SortHandoffRecord{"TOOLMENU", '1', "TOOLMENU", 0});
    return hand_over("TOOLMENU");
  }
  show_please_wait(context_.console);
  const DeletedFile first = *next_flagged(to_compact, std::nullopt);
  ReplacementFile flags = prepare_deletion_flags(context_.data_directory, to_compact);
  compact_deleted_file(context_.data_directory, first, &flags);
  return hand_over("ZKSORT");
}

NextProgram Delreprt::compact_after(std::optional<DeletedFile> after, const DeletionFlags& flags) {
  const std::optional<DeletedFile> next = next_flagged(flags, after);
  if (!next) {
    // Every marked file is compacted and sorted: the request is done with.
    read_sort_handoff(context_.data_directory);
    return select_reports();
  }
  show_please_wait(context_.console);
  compact_deleted_file(context_.data_directory, *next, nullptr);
  return hand_over("ZKSORT");
}

}  // namespace

NextProgram run_delreprt(ProgramContext& context) {
  start_program(context.console);
  // Nothing runs without an installation's counts, nor over files that
  // disagree with them or with each other: the run stops before it shows or
  // changes anything.
  check_files_for_deletion(context.data_directory,
                           decode_entry_counts(read_installed_entry_counts(context.data_directory)));
  Delreprt delreprt(context);
  return delreprt.start();
}

}  // namespace firedesk
