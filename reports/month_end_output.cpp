#include "reports/month_end_output.h"

#include <system_error>
#include <vector>

#include "foundation/commit_journal.h"
#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/regular_file.h"
#include "records/month_end_files.h"
#include "records/transfer_line_file.h"

namespace firedesk {

namespace {

// ZKR04901.DAT and the eight month-end files with their indexes.
constexpr std::size_t MONTH_END_FILE_COUNT = 17;

template <typename Action>
void for_each_month_end_file(const std::filesystem::path& data_directory, Action action) {
  action(data_file_path(data_directory, TRANSFER_LINE_FILE), TRANSFER_LINE_RECORD_LENGTH);
  for (const auto* files : {&MONTH_FILES, &CARRIED_FILES}) {
    for (const WorkingFile& file : *files) {
      action(data_file_path(data_directory, file.data_file), file.record_length);
      action(data_file_path(data_directory, file.index_file), index_record_length(file.key_length));
    }
  }
}

bool is_there(const std::filesystem::path& path) {
  std::error_code error;
  const bool there = std::filesystem::exists(path, error);
  if (error) throw PlatformError("cannot look for " + path.string(), error.message());
  return there;
}

// Every name the run deletes, empties or replaces must be a regular file or
// none: a directory or a FIFO there is found before the first file goes,
// not half-way through the commit that removes them.
void require_month_end_files_regular(const std::filesystem::path& data_directory) {
  for_each_month_end_file(data_directory, [](const std::filesystem::path& path, std::size_t) {
    require_regular_file_or_none(path, "month-end file");
  });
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
  require_month_end_files_regular(data_directory);
  std::vector<ReplacementFile> empty_files;
  empty_files.reserve(MONTH_END_FILE_COUNT);
  for_each_month_end_file(data_directory, [&](const std::filesystem::path& path, std::size_t record_length) {
    empty_files.emplace_back(path, record_length);
  });
  FileCommit commit(data_directory, "EDTMONTH: the month-end files emptied");
  for (ReplacementFile& file : empty_files) commit.replace(file);
  commit.commit();
}

void delete_month_end_files(const std::filesystem::path& data_directory) {
  require_month_end_files_regular(data_directory);
  std::vector<std::string> present;
  present.reserve(MONTH_END_FILE_COUNT);
  for_each_month_end_file(data_directory, [&](const std::filesystem::path& path, std::size_t) {
    if (is_there(path)) present.push_back(path.filename().string());
  });
  if (present.empty()) return;
  FileCommit commit(data_directory, "EDTMONTH: the month-end files deleted");
  for (const std::string& name : present) commit.remove(name);
  commit.commit();
}

MonthEndTable::MonthEndTable(const std::filesystem::path& data_directory, const WorkingFile& layout)
    : layout_(layout),
      data_(data_file_path(data_directory, layout.data_file), layout.record_length),
      index_(data_file_path(data_directory, layout.index_file), index_record_length(layout.key_length)),
      records_(data_.file()),
      entries_(index_.file()) {}

void MonthEndTable::append(std::string_view record, std::string_view key) {
  entry_.clear();
  append_index_entry(entry_, key, records_.next_position(), layout_.key_length);
  entries_.append(entry_);
  records_.append(record);
}

void MonthEndTable::flush_into(FileCommit& commit) {
  records_.flush();
  entries_.flush();
  commit.replace(data_);
  commit.replace(index_);
}

MonthEndOutput::MonthEndOutput(const std::filesystem::path& data_directory)
    : data_directory_(data_directory),
      transfer_file_(data_file_path(data_directory, TRANSFER_LINE_FILE), TRANSFER_LINE_RECORD_LENGTH),
      transfer_lines_(transfer_file_.file()) {
  for (std::size_t file = 0; file < MONTH_FILES.size(); ++file) {
    month_[file] = std::make_unique<MonthEndTable>(data_directory, MONTH_FILES[file]);
    carried_[file] = std::make_unique<MonthEndTable>(data_directory, CARRIED_FILES[file]);
  }
}

void MonthEndOutput::write_transfer_line(const TransferLine& line) {
  transfer_record_.clear();
  append_transfer_line_record(transfer_record_, line);
  transfer_lines_.append(transfer_record_);
}

void MonthEndOutput::keep(std::string_view record1) {
  const EntryCountsRecord record1_values = decode_entry_counts(record1);
  ReplacementFile eod04(data_file_path(data_directory_, EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH,
                        ReplacementFile::Start::from_current_contents);
  eod04.file().write(MONTH_COUNTS_RECORD, encode_entry_counts_over(record1, counts_of(record1_values, month_)));
  eod04.file().write(CARRIED_COUNTS_RECORD, encode_entry_counts_over(record1, counts_of(record1_values, carried_)));
  transfer_lines_.flush();

  // The copies, their counts and the transfer lines take their places
  // together; the transfer lines are named last, since their presence is
  // what tells the NFIRS diskette function that the edit list ran clean.
  FileCommit commit(data_directory_, "EDTMONTH: the month-end files kept");
  for (auto* tables : {&month_, &carried_}) {
    for (auto& table : *tables) table->flush_into(commit);
  }
  commit.replace(eod04);
  commit.replace(transfer_file_);
  commit.commit();
}

}  // namespace firedesk
