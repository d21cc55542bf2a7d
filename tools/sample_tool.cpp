#include "tools/sample_tool.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include "foundation/commit_journal.h"
#include "foundation/index_file.h"
#include "foundation/replacement_file.h"
#include "foundation/text.h"
#include "records/entry_counts_record.h"
#include "records/working_files.h"

namespace firedesk {

namespace {

constexpr int FIRST_INCIDENT_NUMBER_OF_AN_EMPTY_FILE = 1001;

std::optional<long long> whole_number(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

long long number_option(const std::vector<std::string>& arguments, std::size_t& i, long long lowest,
                        long long highest) {
  const std::string& option = arguments[i];
  if (i + 1 >= arguments.size()) throw ToolUsageError(option + " needs a value");
  const std::optional<long long> value = whole_number(arguments[++i]);
  if (!value || *value < lowest || *value > highest) {
    throw ToolUsageError(option + " takes a whole number from " + std::to_string(lowest) + " to " +
                         std::to_string(highest) + ", not \"" + arguments[i] + "\"");
  }
  return *value;
}

std::uint64_t file_length(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  if (error == std::errc::no_such_file_or_directory) return 0;
  if (error) throw ToolRefused("cannot look at " + path.filename().string() + ": " + error.message());
  return length;
}

void require_whole_records(const std::filesystem::path& path, std::size_t record_length) {
  if (file_length(path) % record_length != 0) {
    throw ToolRefused(path.filename().string() + " is not a whole number of " + std::to_string(record_length) +
                      "-byte records; sample changed nothing");
  }
}

// The entries of an index file, each as its bytes; none when there is no
// such file (and none is made).
std::vector<std::string> read_entries(const std::filesystem::path& path, std::size_t key_length) {
  if (file_length(path) == 0) return {};
  RecordFile index(path, index_record_length(key_length));
  std::vector<std::string> entries(index.record_count());
  for (std::uint32_t i = 0; i < entries.size(); ++i) index.read(i + 1, entries[i]);
  return entries;
}

std::string month_text(const SampleRequest& request) {
  return format_zero_padded(request.month, 2) + "/" + format_zero_padded(request.year, 2);
}

// One working file on its way to its new contents: the data with the new
// records appended, and its index with their entries merged in.
class WorkingFileUpdate {
 public:
  WorkingFileUpdate(const std::filesystem::path& directory, const WorkingFile& working)
      : working_(working),
        data_(directory / std::string(working.data_file), working.record_length,
              ReplacementFile::Start::from_current_contents),
        index_path_(directory / std::string(working.index_file)),
        entries_(read_entries(index_path_, working.key_length)) {
    next_record_ = data_.file().record_count() + 1;
  }

  void append(const std::string& key, const std::string& record) {
    if (next_record_ > INDEX_MAX_RECORD_NUMBER) {
      throw ToolRefused(std::string(working_.data_file) + " would hold more records than its index can number");
    }
    data_.file().write(next_record_, record);
    entries_.push_back(encode_index_entry({key, next_record_}, working_.key_length));
    ++next_record_;
  }

  // Writes the index in ascending order of its entries, and flushes both.
  void prepare() {
    std::sort(entries_.begin(), entries_.end());
    index_.emplace(index_path_, index_record_length(working_.key_length));
    for (std::uint32_t i = 0; i < entries_.size(); ++i) index_->file().write(i + 1, entries_[i]);
    data_.flush();
    index_->flush();
  }

  void commit_into(FileCommit& commit) {
    commit.replace(data_);
    commit.replace(*index_);
  }

  std::uint32_t entry_count() const { return static_cast<std::uint32_t>(entries_.size()); }

 private:
  WorkingFile working_;
  ReplacementFile data_;
  std::filesystem::path index_path_;
  std::optional<ReplacementFile> index_;
  std::vector<std::string> entries_;
  std::uint32_t next_record_ = 1;
};

SampleNumbering numbering_after(const std::vector<std::string>& incident_entries) {
  SampleNumbering numbering;
  int highest = 0;
  for (const std::string& entry : incident_entries) {
    const std::string key = entry.substr(0, INCIDENT_INDEX_KEY_LENGTH);
    highest = std::max(highest, incident_number_of(key));
    numbering.existing_report_numbers.insert(key);
  }
  numbering.first_incident_number = highest > 0 ? highest + 1 : FIRST_INCIDENT_NUMBER_OF_AN_EMPTY_FILE;
  return numbering;
}

}  // namespace

SampleRequest parse_sample_arguments(const std::vector<std::string>& arguments) {
  SampleRequest request;
  bool month_given = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--month") {
      if (i + 1 >= arguments.size()) throw ToolUsageError("--month needs a value");
      const std::string& value = arguments[++i];
      const auto month = value.size() == 5 && value[2] == '/' ? whole_number(value.substr(0, 2)) : std::nullopt;
      const auto year = value.size() == 5 && value[2] == '/' ? whole_number(value.substr(3, 2)) : std::nullopt;
      if (!month || !year || *month < 1 || *month > 12 || *year < 0) {
        throw ToolUsageError("--month is MM/YY, for example 03/86, not \"" + value + "\"");
      }
      request.month = static_cast<int>(*month);
      request.year = static_cast<int>(*year);
      month_given = true;
    } else if (argument == "--incidents") {
      request.incidents = static_cast<int>(number_option(arguments, i, 1, 999999));
    } else if (argument == "--seed") {
      request.seed = static_cast<std::uint64_t>(number_option(arguments, i, 0, 1LL << 62));
    } else if (argument == "--problems") {
      request.problems = static_cast<int>(number_option(arguments, i, 0, 999999));
    } else {
      throw ToolUsageError("sample does not know " + argument);
    }
  }
  if (!month_given) throw ToolUsageError("sample needs --month MM/YY");
  return request;
}

std::string run_sample(const std::filesystem::path& data_directory, const SampleRequest& request) {
  const std::filesystem::path eod04 = data_directory / std::string(EOD04_FILE);
  if (file_length(eod04) < ENTRY_COUNTS_RECORD_LENGTH) {
    throw ToolRefused("there is no installation here (EOD04.DAT is missing or empty); make one with firedesk init");
  }
  for (const WorkingFile& working : WORKING_FILES) {
    require_whole_records(data_directory / std::string(working.data_file), working.record_length);
    require_whole_records(data_directory / std::string(working.index_file), index_record_length(working.key_length));
  }

  const SampleNumbering numbering =
      numbering_after(read_entries(data_directory / std::string(INCIDENT_FILE.index_file), INCIDENT_FILE.key_length));
  SampleMonth month;
  try {
    month = generate_sample_month(request, numbering);
  } catch (const std::invalid_argument& error) {
    throw ToolRefused(std::string(error.what()) + "; sample changed nothing");
  }

  std::vector<WorkingFileUpdate> files;
  files.reserve(WORKING_FILES.size());
  for (const WorkingFile& working : WORKING_FILES) files.emplace_back(data_directory, working);
  WorkingFileUpdate& incidents = files[0];
  WorkingFileUpdate& civilians = files[1];
  WorkingFileUpdate& comments = files[2];
  WorkingFileUpdate& firefighters = files[3];
  for (const IncidentMasterRecord& incident : month.incidents) {
    incidents.append(incident.report_number, encode_incident_record(incident));
  }
  for (const CivilianCasualtyRecord& casualty : month.civilian_casualties) {
    civilians.append(casualty.casualty_key, encode_civilian_casualty(casualty));
  }
  for (const CommentPageRecord& page : month.comment_pages)
    comments.append(page.comment_key, encode_comment_page(page));
  for (const FireServiceCasualtyRecord& casualty : month.fire_service_casualties) {
    firefighters.append(casualty.casualty_key, encode_fire_service_casualty(casualty));
  }

  ReplacementFile counts(eod04, ENTRY_COUNTS_RECORD_LENGTH, ReplacementFile::Start::from_current_contents);
  const std::string old_counts = counts.file().read_required(1);
  EntryCountsRecord working_counts = decode_entry_counts(old_counts);
  for (std::size_t i = 0; i < files.size(); ++i) {
    files[i].prepare();
    working_counts.values[WORKING_FILES[i].count_value] = files[i].entry_count();
  }
  counts.file().write(1, encode_entry_counts_over(old_counts, working_counts));
  // The records, their indexes and their counts take their places together.
  FileCommit commit(data_directory, "sample: a month of incidents appended");
  for (WorkingFileUpdate& file : files) file.commit_into(commit);
  commit.replace(counts);
  commit.commit();

  return "added " + std::to_string(month.incidents.size()) + " incident reports for " + month_text(request) +
         " (incidents from " + std::to_string(numbering.first_incident_number) + "), " +
         std::to_string(month.civilian_casualties.size()) + " civilian and " +
         std::to_string(month.fire_service_casualties.size()) + " fire service casualty reports, " +
         std::to_string(month.comment_pages.size()) + " comment pages";
}

}  // namespace firedesk
