#pragma once

#include <array>
#include <cstddef>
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
  // value of EOD04.DAT record 1 (for the month-end copies record 2 or 3),
  // not the length of the index.
  std::uint32_t search_count = 0;
  // Bytes at the end of the index file that make no whole entry: a file cut
  // short, or one with a piece of an entry added.
  std::size_t index_trailing_bytes = 0;
  // The same at the end of the data file.
  std::size_t records_trailing_bytes = 0;
  // The record of EOD04.DAT that holds search_count.
  std::uint32_t counts_record = 1;
};

// The four working files of the month in memory, for a pass over the whole
// month (the incident edit, the incident list).
struct WorkingFileImages {
  WorkingFileImage incidents;
  WorkingFileImage civilian_casualties;
  WorkingFileImage comments;
  WorkingFileImage fire_service_casualties;
};

// The working files as they stand, with the entry counts of `counts`
// (EOD04.DAT record 1), checked against each other (check_working_files)
// before any pass may build on them. A missing file reads as an empty one
// and is not created, so a pass that stops here leaves the directory as it
// found it. A count that is no number of entries (NaN, or beyond what a
// record number can be) is a PlatformError naming the EOD04.DAT value and
// the index it counts; so is every mismatch, and a file that cannot be read.
WorkingFileImages read_working_files(const std::filesystem::path& data_directory, const EntryCountsRecord& counts);

// The same for another set of four files of the working files' kinds, in
// their order (the month-end copies, records/month_end_files.h), with the
// entry counts of `counts`, EOD04.DAT record `counts_record`; the messages
// name that record.
WorkingFileImages read_file_set(const std::filesystem::path& data_directory, const std::array<WorkingFile, 4>& names,
                                std::uint32_t counts_record, const EntryCountsRecord& counts);

// Casualty report `casualty_number` of a report: casualty numbers run through
// both casualty files, so it is looked up by key among the civilian
// casualties first and then among the fire service casualties. None when
// neither has it.
using CasualtyReport = std::variant<std::monostate, CivilianCasualtyRecord, FireServiceCasualtyRecord>;
CasualtyReport find_casualty_report(const WorkingFileImages& files, std::string_view report_number,
                                    int casualty_number);

}  // namespace firedesk
