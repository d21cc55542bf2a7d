#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "foundation/replacement_file.h"
#include "records/code_description_record.h"

namespace firedesk {

// New ZKR06001.DAT and ZKR06001.IDX for `records`, which must be in
// ascending key order: record i and index entry i (from 1) for the i-th
// record. Both are written in full beside the current files; the caller
// commits them (and so decides what else is replaced with them).
struct CodeDescriptionFiles {
  ReplacementFile data;
  ReplacementFile index;
  std::uint32_t entry_count = 0;
};

CodeDescriptionFiles prepare_code_description_files(const std::filesystem::path& data_directory,
                                                    const std::vector<CodeDescriptionRecord>& records);

}  // namespace firedesk
