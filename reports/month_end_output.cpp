#include "reports/month_end_output.h"

#include <vector>

#include "foundation/index_file.h"
#include "records/month_end_files.h"
#include "records/transfer_line_file.h"

namespace firedesk {

namespace {

template <typename Action>
void for_each_month_end_file(const std::filesystem::path& data_directory, Action action) {
  action(data_directory / std::string(TRANSFER_LINE_FILE), TRANSFER_LINE_RECORD_LENGTH);
  for (const auto* files : {&MONTH_FILES, &CARRIED_FILES}) {
    for (const WorkingFile& file : *files) {
      action(data_directory / std::string(file.data_file), file.record_length);
      action(data_directory / std::string(file.index_file), index_record_length(file.key_length));
    }
  }
}

EntryCountsRecord counts_of(const EntryCountsRecord& record1,
                            const std::array<std::unique_ptr<MonthEndTable>, 4>& tables) {
  EntryCountsRecord counts = record1;
  for (std::size_t file = 0; file < tables.size(); ++file) {
    counts.values[WORKING_FILES[file].count_value] = tables[file]->record_count();
  }
  return counts;
}

}  // namespace

void empty_month_end_files(const std::filesystem::path& data_directory) {
  for_each_month_end_file(data_directory, [](const std::filesystem::path& path, std::size_t record_length) {
    RecordFile::create_empty(path, record_length);
  });
  sync_directory(data_directory);
}

void delete_month_end_files(const std::filesystem::path& data_directory) {
  for_each_month_end_file(data_directory, [](const std::filesystem::path& path, std::size_t) { remove_file(path); });
  sync_directory(data_directory);
}

MonthEndTable::MonthEndTable(const std::filesystem::path& data_directory, const WorkingFile& layout)
    : layout_(layout),
      data_(data_directory / std::string(layout.data_file), layout.record_length),
      index_(data_directory / std::string(layout.index_file), index_record_length(layout.key_length)),
      records_(data_.file()),
      entries_(index_.file()) {}

void MonthEndTable::append(std::string_view record, std::string_view key) {
  entry_.clear();
  append_index_entry(entry_, key, records_.next_position(), layout_.key_length);
  entries_.append(entry_);
  records_.append(record);
}

void MonthEndTable::flush_into(std::vector<ReplacementFile*>& replacements) {
  records_.flush();
  entries_.flush();
  replacements.push_back(&data_);
  replacements.push_back(&index_);
}

MonthEndOutput::MonthEndOutput(const std::filesystem::path& data_directory)
    : data_directory_(data_directory),
      transfer_file_(data_directory / std::string(TRANSFER_LINE_FILE), TRANSFER_LINE_RECORD_LENGTH),
      transfer_lines_(transfer_file_.file()) {
  for (std::size_t file = 0; file < MONTH_FILES.size(); ++file) {
    month_[file] = std::make_unique<MonthEndTable>(data_directory, MONTH_FILES[file]);
    carried_[file] = std::make_unique<MonthEndTable>(data_directory, CARRIED_FILES[file]);
  }
}

void MonthEndOutput::write_transfer_line(const TransferLine& line) {
  transfer_lines_.append(encode_transfer_line_record(line));
}

void MonthEndOutput::keep(std::string_view record1) {
  // The copies are on the disk before the first takes its place; then
  // EOD04.DAT counts them, and the transfer lines come last, once the
  // counts are on the disk too.
  std::vector<ReplacementFile*> copies;
  for (auto* tables : {&month_, &carried_}) {
    for (auto& table : *tables) table->flush_into(copies);
  }
  transfer_lines_.flush();
  ReplacementFile::commit_together(copies);

  const EntryCountsRecord record1_values = decode_entry_counts(record1);
  RecordFile eod04(data_directory_ / std::string(EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH);
  eod04.write(MONTH_COUNTS_RECORD, encode_entry_counts_over(record1, counts_of(record1_values, month_)));
  eod04.write(CARRIED_COUNTS_RECORD, encode_entry_counts_over(record1, counts_of(record1_values, carried_)));
  eod04.sync();
  ReplacementFile* transfer_file = &transfer_file_;
  ReplacementFile::commit_together(std::span(&transfer_file, 1));
}

}  // namespace firedesk
