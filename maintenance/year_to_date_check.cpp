#include "maintenance/year_to_date_check.h"

#include "maintenance/year_to_date_purge.h"
#include "records/indexed_file_check.h"

namespace firedesk {

void check_year_to_date_history(const std::filesystem::path& data_directory) {
  constexpr IndexedRecordKind KINDS[] = {IndexedRecordKind::incident, IndexedRecordKind::civilian_casualty,
                                         IndexedRecordKind::fire_service_casualty};
  static_assert(std::size(KINDS) == YEAR_TO_DATE_HISTORY.size());
  for (std::size_t n = 0; n < YEAR_TO_DATE_HISTORY.size(); ++n) {
    const YearToDateHistoryFile& file = YEAR_TO_DATE_HISTORY[n];
    check_index_lists_every_record(read_indexed_file(data_directory, file.data_file, file.index_file, KINDS[n]),
                                   KINDS[n]);
  }
}

}  // namespace firedesk
