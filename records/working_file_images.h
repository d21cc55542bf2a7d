#pragma once

#include <cstdint>
#include <filesystem>

#include "foundation/index_image.h"
#include "foundation/record_image.h"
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

}  // namespace firedesk
