/*
 * Turns the arguments of init into an InitRequest and carries that request out in one data
 * directory. run_init chooses between a full new installation and a rebuild of the code files by
 * two things: whether --codes was given and whether EOD04.DAT is there. Either way the refusals
 * come first, then the code list is read and checked, then each file is prepared as a replacement,
 * and one FileCommit at the end puts them all in place. An exception on the way therefore leaves
 * before the commit.
 */
#include "tools/installation.h"

#include <algorithm>
#include <sstream>

#include "foundation/commit_journal.h"
#include "foundation/data_file_names.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/regular_file.h"
#include "foundation/replacement_file.h"
#include "foundation/text.h"
#include "records/code_description_files.h"
#include "records/code_list.h"
#include "records/entry_counts_record.h"
#include "records/looked_up_code_tables.h"
#include "records/working_files.h"
#include "tools/builtin_code_list.h"

namespace firedesk {

namespace {

constexpr std::size_t FIRE_DEPARTMENT_ID_WIDTH = 5;
constexpr std::size_t FIRE_DEPARTMENT_NAME_WIDTH = 30;
constexpr std::uint32_t ENTRY_COUNT_RECORDS = 3;

bool is_letter_or_digit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Moves the caller's index onto the value, so the loop's own increment then steps past it. The
// next argument is taken whatever it looks like: in "--id --name X" the id becomes "--name" and X
// is left over as an unknown argument.
std::string option_value(const std::vector<std::string>& arguments, std::size_t& i) {
  if (i + 1 >= arguments.size()) throw ToolUsageError(arguments[i] + " needs a value");
  return arguments[++i];
}

// Expects `ambulance` as Y or N already, since the caller has settled it. The empty texts need
// their own test because all_of is true of an empty range.
MasterInformationRecord master_information(const std::string& id, const std::string& name, char ambulance) {
  if (id.empty() || id.size() > FIRE_DEPARTMENT_ID_WIDTH || !std::all_of(id.begin(), id.end(), is_letter_or_digit)) {
    throw ToolUsageError("the fire department id is 1 to 5 letters or digits, not \"" + id + "\"");
  }
  if (name.empty() || name.size() > FIRE_DEPARTMENT_NAME_WIDTH ||
      !std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c <= '~'; })) {
    throw ToolUsageError("the fire department name is 1 to 30 printable characters");
  }
  MasterInformationRecord record;
  record.fire_department_id = id;
  record.fire_department_name = name;
  record.submit_ambulance_reports = ambulance;
  return record;
}

// Every table of three-digit codes full, each line at its longest, comes to
// some three megabytes; a file past this is not a code list.
constexpr std::size_t LARGEST_CODE_LIST = 8 * 1024 * 1024;

// A file that cannot be read is the operator's to put right, so the platform error becomes a
// refusal with its own words kept behind "cannot read".
std::string read_code_list_file(const std::filesystem::path& path) {
  try {
    return read_regular_file(path, "the code list", LARGEST_CODE_LIST);
  } catch (const PlatformError& error) {
    throw ToolRefused(std::string("cannot read ") + error.what());
  }
}

// The code description records of the request's list, or why they cannot
// be built.
std::vector<CodeDescriptionRecord> code_records(const InitRequest& request) {
  // `source` owns the bytes that the parser is handed as a view, so it is declared outside the try
  // and outlives the list.
  const std::string source = request.codes_file ? read_code_list_file(*request.codes_file) : std::string();
  const std::string name = request.codes_file ? request.codes_file->string() : "the built-in code list";
  try {
    const CodeList list = parse_code_list(request.codes_file ? std::string_view(source) : builtin_code_list());
    // A file without a single TABLE line (empty, or comments only) is a
    // mistake, not a list: taken as one it would wipe every description
    // from the reports.
    if (list.tables.empty()) throw ToolRefused(name + ": holds no TABLE line, so no code list");
    // A list cut short, or one made for another package, would leave the
    // reports printing blank descriptions.
    check_code_list_serves_the_suite(list);
    return build_code_description_records(list);
  } catch (const CodeListError& error) {
    throw ToolRefused(name + ": " + error.what());
  }
}

// The names that a new installation must not find. Passing true adds FDMAST.DAT, so a directory
// holding only that file is refused even when the request carries no master information.
std::vector<std::string> installation_files(bool with_master) {
  std::vector<std::string> files = {std::string(EOD04_FILE), std::string(CODE_DESCRIPTION_FILE),
                                    std::string(CODE_DESCRIPTION_INDEX_FILE)};
  for (const WorkingFile& working : WORKING_FILES) {
    files.emplace_back(working.data_file);
    files.emplace_back(working.index_file);
  }
  if (with_master) files.emplace_back(FDMAST_FILE);
  return files;
}

std::vector<std::string> present(const std::filesystem::path& directory, const std::vector<std::string>& files) {
  std::vector<std::string> found;
  for (const std::string& file : files) {
    std::error_code error;
    // A name whose state cannot be told counts as present: init then refuses instead of writing
    // where a file may be. A file that is plainly absent sets no error.
    if (std::filesystem::exists(data_file_path(directory, file), error) || error) found.push_back(file);
  }
  return found;
}

// "A, B, C and 4 other files" for the refusal message.
std::string joined(const std::vector<std::string>& words) {
  constexpr std::size_t NAMED = 3;
  std::string text;
  for (std::size_t i = 0; i < words.size() && i < NAMED; ++i) text += (i == 0 ? "" : ", ") + words[i];
  // A complete installation with master information has 12 files: three are named and the text
  // ends "and 9 other data files".
  if (words.size() > NAMED) text += " and " + std::to_string(words.size() - NAMED) + " other data files";
  return text;
}

// Also reached with --codes when EOD04.DAT is absent, so a stray working file stops that request
// too. The directory is examined before the code list, and an occupied one is refused whatever the
// list holds.
std::string new_installation(const std::filesystem::path& directory, const InitRequest& request) {
  const std::vector<std::string> existing = present(directory, installation_files(true));
  if (!existing.empty()) {
    throw ToolRefused("this directory already holds " + joined(existing) +
                      "; init never overwrites a data file and changed nothing. "
                      "`firedesk init --codes [FILE]` rebuilds only the code files of an installation.");
  }
  CodeDescriptionFiles codes = prepare_code_description_files(directory, code_records(request));

  ReplacementFile counts(data_file_path(directory, EOD04_FILE), ENTRY_COUNTS_RECORD_LENGTH);
  EntryCountsRecord working_counts;
  // The count comes from the index just prepared, which is why the code files are made before
  // EOD04.DAT.
  working_counts.values[EntryCountValue::code_index_count] = codes.entry_count;
  write_entry_counts(counts.file(), 1, working_counts);
  for (std::uint32_t record = 2; record <= ENTRY_COUNT_RECORDS; ++record) {
    write_entry_counts(counts.file(), record, EntryCountsRecord{});
  }

  // Nothing is written to these, so each is committed with no records. The record length of an
  // index follows from the length of its key.
  std::vector<ReplacementFile> empty_files;
  for (const WorkingFile& working : WORKING_FILES) {
    empty_files.emplace_back(data_file_path(directory, working.data_file), working.record_length);
    empty_files.emplace_back(data_file_path(directory, working.index_file), index_record_length(working.key_length));
  }
  // Created only on request, because a replacement that is committed becomes a file: without
  // master information no FDMAST.DAT may appear.
  std::optional<ReplacementFile> master;
  if (request.master) {
    master.emplace(data_file_path(directory, FDMAST_FILE), MASTER_INFORMATION_RECORD_LENGTH);
    write_master_information(master->file(), *request.master);
  }

  // Everything is written; only now does any file take its name, all in
  // one commit. EOD04.DAT comes last: it is what makes the directory an
  // installation.
  FileCommit commit(directory, "init: a new installation");
  commit.replace(codes.data);
  commit.replace(codes.index);
  for (ReplacementFile& file : empty_files) commit.replace(file);
  if (master) commit.replace(*master);
  commit.replace(counts);
  commit.commit();

  std::ostringstream made;
  made << "made a new installation: " << codes.entry_count << " code description records, empty working files";
  if (request.master) made << ", master information for " << request.master->fire_department_id;
  return made.str();
}

// Refuses master information before it reads the list, in whichever order the options were given.
std::string rebuild_codes(const std::filesystem::path& directory, const InitRequest& request) {
  if (request.master) {
    throw ToolRefused(
        "this directory already holds an installation; its master information is kept with TOOLMENU, and "
        "init changed nothing");
  }
  CodeDescriptionFiles codes = prepare_code_description_files(directory, code_records(request));
  // An EOD04.DAT without record 1 stops the rebuild with nothing changed.
  ReplacementFile counts = updated_entry_counts(data_file_path(directory, EOD04_FILE), [&](EntryCountsRecord& record) {
    // Changes this one value of the record as it stands; the other counts belong to working files
    // that the rebuild does not touch.
    record.values[EntryCountValue::code_index_count] = codes.entry_count;
  });

  // Data, index and count go in together, since a count that disagreed with the index would be
  // wrong for whatever reads the index by it.
  FileCommit commit(directory, "init: the code description files rebuilt");
  commit.replace(codes.data);
  commit.replace(codes.index);
  commit.replace(counts);
  commit.commit();
  return "rebuilt the code files: " + std::to_string(codes.entry_count) + " code description records";
}

}  // namespace

// Options may come in any order, and a later --id, --name or --ambulance replaces an earlier one.
// Nothing on disk is looked at here.
InitRequest parse_init_arguments(const std::vector<std::string>& arguments) {
  InitRequest request;
  std::optional<std::string> id, name, ambulance;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--id") {
      id = option_value(arguments, i);
    } else if (argument == "--name") {
      name = option_value(arguments, i);
    } else if (argument == "--ambulance") {
      ambulance = option_value(arguments, i);
    } else if (argument == "--codes") {
      request.codes = true;
      // The file is optional, so an argument that begins with "--" is taken as the next option:
      // "--codes --id FD1" keeps the built-in list. A file whose name begins so has to be given as
      // "./--name".
      if (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0) request.codes_file = arguments[++i];
    } else {
      throw ToolUsageError("init does not know " + argument);
    }
  }
  // Any one of the three asks for master information, so --ambulance alone is refused as well.
  if (id || name || ambulance) {
    if (!id || !name) throw ToolUsageError("the master information needs both --id and --name");
    std::string flag = ambulance.value_or("N");
    // Only the single letters y and n are raised to capitals; "yes" stays as it is and fails the
    // next test.
    if (flag == "y" || flag == "n") flag[0] = static_cast<char>(flag[0] - 'a' + 'A');
    if (flag != "Y" && flag != "N") throw ToolUsageError("--ambulance is Y or N");
    request.master = master_information(*id, *name, flag[0]);
  }
  return request;
}

std::string run_init(const std::filesystem::path& data_directory, const InitRequest& request) {
  // EOD04.DAT alone decides. Without --codes an existing installation goes on to new_installation,
  // which refuses it.
  const bool installed = !present(data_directory, {std::string(EOD04_FILE)}).empty();
  if (request.codes && installed) return rebuild_codes(data_directory, request);
  return new_installation(data_directory, request);
}

}  // namespace firedesk
