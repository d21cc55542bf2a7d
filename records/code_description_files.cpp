#include "records/code_description_files.h"

#include <stdexcept>

#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"

namespace firedesk {

CodeDescriptionFiles prepare_code_description_files(const std::filesystem::path& data_directory,
                                                    const std::vector<CodeDescriptionRecord>& records) {
  if (records.size() > INDEX_MAX_RECORD_NUMBER) {
    throw PlatformError("cannot build " + std::string(CODE_DESCRIPTION_FILE),
                        std::to_string(records.size()) + " records do not fit its index");
  }
  CodeDescriptionFiles files{
      ReplacementFile(data_file_path(data_directory, CODE_DESCRIPTION_FILE), CODE_DESCRIPTION_RECORD_LENGTH),
      ReplacementFile(data_file_path(data_directory, CODE_DESCRIPTION_INDEX_FILE),
                      index_record_length(CODE_TABLE_KEY_LENGTH)),
      0};
  for (const CodeDescriptionRecord& record : records) {
    if (files.entry_count > 0 && !(records[files.entry_count - 1].code_table_key < record.code_table_key)) {
      throw std::invalid_argument("code description records out of key order at " + record.code_table_key);
    }
    ++files.entry_count;
    files.data.file().write(files.entry_count, encode_code_description(record));
    files.index.file().write(files.entry_count,
                             encode_index_entry({record.code_table_key, files.entry_count}, CODE_TABLE_KEY_LENGTH));
  }
  files.data.flush();
  files.index.flush();
  return files;
}

}  // namespace firedesk
