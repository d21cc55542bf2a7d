/*
 * Turns the arguments of `firedesk sample` into a request and carries it out on an installation's
 * working files. run_sample first checks that the directory holds an installation with whole
 * records, then numbers on from the incident index and generates the month in memory. Only after
 * that does it open an update for each working file, queue the encoded records there and commit
 * all updates in one call. The checks and the generation come before the updates, so their
 * refusals can say that nothing was changed.
 */
#include "tools/sample_tool.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "foundation/missing_control_record.h"
#include "foundation/text.h"
#include "records/entry_counts_record.h"
#include "records/master_information_record.h"
#include "records/working_files.h"
#include "tools/working_file_update.h"

namespace firedesk {

namespace {

constexpr int FIRST_INCIDENT_NUMBER_OF_AN_EMPTY_FILE = 1001;

// The text has to be a number from end to end: "12x" stops at the x and gives nullopt, as do an
// empty text, a leading space, a plus sign and a value too large for long long. A minus sign is
// taken, so callers check the lower bound themselves.
std::optional<long long> whole_number(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Called with `i` at the option and leaves it at the value, so that the caller's loop steps on to
// the next option. Both bounds are included.
long long number_option(const std::vector<std::string>& arguments, std::size_t& i, long long lowest,
                        long long highest) {
  // Bound before `i` moves, so the messages below still name the option when `i` stands at its
  // value.
  const std::string& option = arguments[i];
  if (i + 1 >= arguments.size()) throw ToolUsageError(option + " needs a value");
  const std::optional<long long> value = whole_number(arguments[++i]);
  if (!value || *value < lowest || *value > highest) {
    throw ToolUsageError(option + " takes a whole number from " + std::to_string(lowest) + " to " +
                         std::to_string(highest) + ", not \"" + arguments[i] + "\"");
  }
  return *value;
}

// A file that does not exist has length 0, the same as an empty one. Any other error is a refusal,
// since the length is then unknown.
std::uint64_t file_length(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  if (error == std::errc::no_such_file_or_directory) return 0;
  if (error) throw ToolRefused("cannot look at " + path.filename().string() + ": " + error.message());
  return length;
}

// A missing or empty file passes, 0 being a multiple of every length. With 1430-byte records, 2867
// bytes leave a remainder of 7 and are refused.
void require_whole_records(const std::filesystem::path& path, std::size_t record_length) {
  if (file_length(path) % record_length != 0) {
    throw ToolRefused(path.filename().string() + " is not a whole number of " + std::to_string(record_length) +
                      "-byte records; sample changed nothing");
  }
}

std::string month_text(const SampleRequest& request) {
  return format_zero_padded(request.month, 2) + "/" + format_zero_padded(request.year, 2);
}

// The highest number is sought over all entries, so the result does not depend on their order. If
// it is 1400 the new month starts at 1401; with no entries it stays 0 and the month starts at
// 1001.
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

// Whether the installation's month-end edit checks ambulance calls: only
// where FDMAST.DAT sends them to the state. Without the master information
// they are taken as not sent, which puts the problems on reports that every
// edit checks, whatever is entered later.
bool ambulance_calls_edited(const std::filesystem::path& data_directory) {
  // Only the missing record is read as "not sent"; any other failure to read the master
  // information goes on to the caller.
  try {
    return read_installed_master_information(data_directory).submit_ambulance_reports == 'Y';
  } catch (const MissingControlRecord&) {
    return false;
  }
}

}  // namespace

// Options may come in any order, and a repeated one takes its last value. Those not given keep the
// defaults of SampleRequest, except the month, which has no default here and is required.
SampleRequest parse_sample_arguments(const std::vector<std::string>& arguments) {
  SampleRequest request;
  bool month_given = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--month") {
      if (i + 1 >= arguments.size()) throw ToolUsageError("--month needs a value");
      const std::string& value = arguments[++i];
      // The length and the slash are checked before the text is cut: "03/86" gives "03" and "86",
      // while "3/86" has four characters and gives nothing. A year such as "-1" does read as a
      // number, which is why it is compared with 0 below.
      const auto month = value.size() == 5 && value[2] == '/' ? whole_number(value.substr(0, 2)) : std::nullopt;
      const auto year = value.size() == 5 && value[2] == '/' ? whole_number(value.substr(3, 2)) : std::nullopt;
      if (!month || !year || *month < 1 || *month > 12 || *year < 0) {
        throw ToolUsageError("--month is MM/YY, for example 03/86, not \"" + value + "\"");
      }
      request.month = static_cast<int>(*month);
      request.year = static_cast<int>(*year);
      month_given = true;
    } else if (argument == "--incidents") {
      // The upper bound fits an int, so the cast keeps the value.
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
  const std::filesystem::path eod04 = data_file_path(data_directory, EOD04_FILE);
  // Less than one full record in EOD04.DAT counts as no installation.
  if (file_length(eod04) < ENTRY_COUNTS_RECORD_LENGTH) {
    throw ToolRefused("there is no installation here (EOD04.DAT is missing or empty); make one with firedesk init");
  }
  // Data files and indexes are all checked before the first index is read.
  for (const WorkingFile& working : WORKING_FILES) {
    require_whole_records(data_file_path(data_directory, working.data_file), working.record_length);
    require_whole_records(data_file_path(data_directory, working.index_file), index_record_length(working.key_length));
  }

  const SampleNumbering numbering = numbering_after(
      read_index_entries(data_file_path(data_directory, INCIDENT_FILE.index_file), INCIDENT_FILE.key_length));
  // The ambulance setting comes from the installation, not from the arguments, so it is filled in
  // on a copy of the request.
  SampleRequest installed_request = request;
  installed_request.ambulance_calls_edited = ambulance_calls_edited(data_directory);
  SampleMonth month;
  // The generator reports a request it cannot meet, such as more problems than there are suitable
  // reports, as std::invalid_argument; the operator gets it as a refusal.
  try {
    month = generate_sample_month(installed_request, numbering);
  } catch (const std::invalid_argument& error) {
    throw ToolRefused(std::string(error.what()) + "; sample changed nothing");
  }

  std::vector<WorkingFileUpdate> files;
  files.reserve(WORKING_FILES.size());
  for (const WorkingFile& working : WORKING_FILES) files.emplace_back(data_directory, working);
  // The positions follow the order of WORKING_FILES: incidents, civilian casualties, comments,
  // fire service casualties. A change of that order has to be made here too, or records go to the
  // wrong file.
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

  // All appends must be done by now, because this one call covers the four files together.
  commit_working_file_updates(data_directory, files, "sample: a month of incidents appended");

  return "added " + std::to_string(month.incidents.size()) + " incident reports for " + month_text(request) +
         " (incidents from " + std::to_string(numbering.first_incident_number) + "), " +
         std::to_string(month.civilian_casualties.size()) + " civilian and " +
         std::to_string(month.fire_service_casualties.size()) + " fire service casualty reports, " +
         std::to_string(month.comment_pages.size()) + " comment pages";
}

}  // namespace firedesk
