#include "maintenance/ytdpurge.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/commit_journal.h"
#include "foundation/index_file.h"
#include "foundation/sort_handoff.h"
#include "maintenance/year_to_date_check.h"
#include "maintenance/year_to_date_purge.h"
#include "maintenance/ytdpurge_date_screen.h"

namespace firedesk {
namespace {

constexpr std::string_view YTDPURGE = "YTDPURGE";

SortHandoffRecord sort_request(std::string_view next_program, char restart_point, const YearToDateHistoryFile& file) {
  return SortHandoffRecord{std::string(next_program), restart_point, std::string(file.index_file),
                           static_cast<double>(index_record_length(file.key_length))};
}

// The next sort run after one of ours: the civilian index after the
// incident index ("1"), the fire service index after that ("2"), which
// ZKSORT follows with TOOLMENU. nullopt when the record is not one YTDPURGE
// left for itself.
std::optional<SortHandoffRecord> sort_after(const SortHandoffRecord& record) {
  if (record.next_program != YTDPURGE) return std::nullopt;
  if (record.restart_point == '1') return sort_request(YTDPURGE, '2', YEAR_TO_DATE_HISTORY[1]);
  if (record.restart_point == '2') return sort_request("TOOLMENU", ' ', YEAR_TO_DATE_HISTORY[2]);
  return std::nullopt;
}

NextProgram purge(ProgramContext& context, int purge_date) {
  Screen& screen = context.console.screen();
  screen.clear();
  screen.write_at(11, 35, "PLEASE WAIT");
  const std::filesystem::path& directory = context.data_directory;
  // Damaged history stops the purge before it writes anything.
  check_year_to_date_history(directory);
  std::vector<ReplacementFile> files = purged_year_to_date(directory, purge_date);
  ReplacementFile first_sort = prepare_sort_handoff(directory, sort_request(YTDPURGE, '1', YEAR_TO_DATE_HISTORY[0]));
  FileCommit commit(directory, "YTDPURGE: the year-to-date history through " + std::to_string(purge_date) + " deleted");
  for (ReplacementFile& file : files) commit.replace(file);
  commit.replace(first_sort);
  commit.commit();
  return hand_over("ZKSORT");
}

}  // namespace

NextProgram run_ytdpurge(ProgramContext& context) {
  start_program(context.console);
  const std::filesystem::path& directory = context.data_directory;
  // A resumed run replaces its record with the next sort request in one
  // step, so that a run broken off on the way resumes at the same sort.
  if (const std::optional<SortHandoffRecord> record = peek_sort_handoff(directory)) {
    if (const std::optional<SortHandoffRecord> next = sort_after(*record)) {
      write_sort_handoff(directory, *next);
      return hand_over("ZKSORT");
    }
  }
  read_sort_handoff(directory);
  if (const std::optional<int> purge_date = enter_purge_date(context.console)) return purge(context, *purge_date);
  context.console.screen().clear();
  // No sort is wanted; the length is the one the last of our sort requests
  // carries, as this record has always been left for the menu.
  write_sort_handoff(directory, SortHandoffRecord{"TOOLMENU", ' ', "", 19});
  return hand_over("TOOLMENU");
}

}  // namespace firedesk
