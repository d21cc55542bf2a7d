#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <variant>

#include "foundation/index_image.h"
#include "foundation/record_image.h"
#include "records/casualty_records.h"
#include "records/entry_counts_record.h"
#include "records/working_files.h"

namespace firedesk {

// One working file and its index, held in memory.
struct WorkingFileImage {
  RecordImage records;
  IndexImage index;
  // The entry count of the index that searches by key use: the file's
  // value of EOD04.DAT record 1, not the length of the index.
  std::uint32_t search_count = 0;
};

// The four working files of the month in memory, for a pass over the whole
// month (the incident edit). Opening a missing working file creates it
// empty, as every program of the suite does.
struct WorkingFileImages {
  WorkingFileImage incidents;
  WorkingFileImage civilian_casualties;
  WorkingFileImage comments;
  WorkingFileImage fire_service_casualties;
};

WorkingFileImages read_working_files(const std::filesystem::path& data_directory, const EntryCountsRecord& counts);

// Casualty report `casualty_number` of a report: casualty numbers run through
// both casualty files, so it is looked up by key among the civilian
// casualties first and then among the fire service casualties. None when
// neither has it.
using CasualtyReport = std::variant<std::monostate, CivilianCasualtyRecord, FireServiceCasualtyRecord>;
CasualtyReport find_casualty_report(const WorkingFileImages& files, std::string_view report_number,
                                    int casualty_number);

}  // namespace firedesk
