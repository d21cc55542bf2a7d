#include "foundation/commit_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "foundation/background_close.h"
#include "foundation/data_file_names.h"
#include "foundation/drives.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/suite_files.h"

namespace firedesk {

namespace {

constexpr std::string_view MAGIC_LINE = "FIREDESK COMMIT JOURNAL";
constexpr std::string_view STEP = "STEP ";
constexpr std::string_view RENAME = "RENAME ";
constexpr std::string_view REMOVE = "REMOVE ";
constexpr std::string_view END = "END ";
// A journal names a few dozen files; anything much larger was not written
// by the suite.
constexpr std::size_t LARGEST_JOURNAL = 64 * 1024;

struct Operation {
  enum class Kind { rename, remove } kind;
  std::string from;  // the temporary, for a rename
  std::string name;  // the file renamed over or removed
};

struct Journal {
  std::string step;
  std::vector<Operation> operations;
};

std::filesystem::path journal_path(const std::filesystem::path& directory) {
  return directory / std::string(COMMIT_JOURNAL_FILE);
}

// A journal only ever names files of its own directory, so that a damaged
// or planted one cannot move or delete anything outside it; a blank ends a
// name in the journal's lines.
bool is_journal_file_name(std::string_view name) {
  return is_plain_file_name(name) && name.size() <= 255 &&
         std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c <= '~'; });
}

std::string file_name_in(const std::filesystem::path& directory, const std::filesystem::path& path) {
  const auto normal = [](const std::filesystem::path& p) { return std::filesystem::absolute(p).lexically_normal(); };
  std::string name = path.filename().string();
  if (normal(path.parent_path().empty() ? "." : path.parent_path()) != normal(directory) ||
      !is_journal_file_name(name)) {
    throw std::invalid_argument(path.string() + " is not a file of the data directory " + directory.string());
  }
  return name;
}

std::string journal_text(const Journal& journal) {
  std::string text = std::string(MAGIC_LINE) + "\n" + std::string(STEP) + journal.step + "\n";
  for (const Operation& operation : journal.operations) {
    if (operation.kind == Operation::Kind::rename) {
      text += std::string(RENAME) + operation.from + " " + operation.name + "\n";
    } else {
      text += std::string(REMOVE) + operation.name + "\n";
    }
  }
  return text + std::string(END) + std::to_string(journal.operations.size()) + "\n";
}

// Why a commit of the suite never makes `operation`, or nothing when it is
// one of the suite's: a journal may only put the temporaries of the suite's
// steps in place and remove files of the suite.
std::optional<std::string> foreign_operation(const Operation& operation) {
  if (operation.kind == Operation::Kind::remove) {
    if (is_suite_removal(operation.name)) return std::nullopt;
    return "removes " + operation.name + ", which no step of the suite does";
  }
  if (is_suite_rename(operation.from, operation.name)) return std::nullopt;
  return "renames " + operation.from + " onto " + operation.name + ", which no step of the suite does";
}

// Registering an operation that no commit of the suite makes is a
// programming error: the next start would refuse its journal.
void require_suite_operation(const Operation& operation) {
  if (const std::optional<std::string> foreign = foreign_operation(operation)) {
    throw std::invalid_argument("a commit " + *foreign);
  }
}

[[noreturn]] void damaged(const std::filesystem::path& path, std::size_t line, const std::string& why) {
  throw PlatformError("cannot finish the step interrupted in " + path.string(),
                      "line " + std::to_string(line) + " " + why +
                          "; the journal was not written by firedesk, and no file was changed");
}

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

Journal parse_journal(const std::filesystem::path& path, std::string_view text) {
  const std::vector<std::string_view> lines = lines_of(text);
  if (lines.empty() || lines[0] != MAGIC_LINE) damaged(path, 1, "is not \"" + std::string(MAGIC_LINE) + "\"");
  if (lines.size() < 2 || !lines[1].starts_with(STEP)) damaged(path, 2, "does not name the step");
  Journal journal{std::string(lines[1].substr(STEP.size())), {}};
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t number = i + 1;
    if (line.starts_with(END)) {
      if (i + 1 != lines.size() || line.substr(END.size()) != std::to_string(journal.operations.size())) {
        damaged(path, number, "does not end the journal after " + std::to_string(journal.operations.size()) +
                                  " operations");
      }
      return journal;
    }
    if (line.starts_with(RENAME)) {
      const std::string_view names = line.substr(RENAME.size());
      const std::size_t blank = names.find(' ');
      if (blank == std::string_view::npos || !is_journal_file_name(names.substr(0, blank)) ||
          !is_journal_file_name(names.substr(blank + 1))) {
        damaged(path, number, "is not a rename of one file of the data directory over another");
      }
      journal.operations.push_back(
          {Operation::Kind::rename, std::string(names.substr(0, blank)), std::string(names.substr(blank + 1))});
    } else if (line.starts_with(REMOVE) && is_journal_file_name(line.substr(REMOVE.size()))) {
      journal.operations.push_back({Operation::Kind::remove, "", std::string(line.substr(REMOVE.size()))});
    } else {
      damaged(path, number, "is not a journal line");
    }
    if (const std::optional<std::string> foreign = foreign_operation(journal.operations.back())) {
      damaged(path, number, *foreign);
    }
  }
  damaged(path, lines.size(), "is not followed by the journal's END line");
}

bool is_there(const std::filesystem::path& path) {
  std::error_code error;
  const bool there = std::filesystem::exists(std::filesystem::symlink_status(path, error));
  if (error && error != std::errc::no_such_file_or_directory) {
    throw PlatformError("cannot look for " + path.string(), error.message());
  }
  return there;
}

// A regular file about to be removed or renamed over, held open so that the
// last close, which gives its blocks back, is left to close_in_background:
// on this suite's disks that freeing takes milliseconds even for a small
// file, and tens of them for a large one. Nothing when there is no such
// file: the removal or rename reports whatever is wrong with it.
std::optional<FileDescriptor> hold_file(const std::filesystem::path& file) {
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return fd;
}

// What stands under a name of the directory, for a rename or a removal:
// nothing, a regular file, or something else that neither may replace.
struct Entry {
  enum class Kind { nothing, regular_file, other } kind;
  std::string_view description;  // for the operator: "a directory"
};

Entry entry_at(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  if (error && error != std::errc::no_such_file_or_directory) {
    throw PlatformError("cannot look for " + path.string(), error.message());
  }
  using Type = std::filesystem::file_type;
  switch (status.type()) {
    case Type::not_found:
      return {Entry::Kind::nothing, "missing"};
    case Type::regular:
      return {Entry::Kind::regular_file, "a regular file"};
    case Type::directory:
      return {Entry::Kind::other, "a directory"};
    case Type::symlink:
      return {Entry::Kind::other, "a symbolic link"};
    case Type::fifo:
      return {Entry::Kind::other, "a FIFO"};
    case Type::socket:
      return {Entry::Kind::other, "a socket"};
    case Type::block:
      return {Entry::Kind::other, "a block device"};
    case Type::character:
      return {Entry::Kind::other, "a character device"};
    default:
      return {Entry::Kind::other, "no regular file"};
  }
}

// Makes sure, before anything is changed, that every operation of the
// journal can be made in its turn: each rename's file is a regular file, and
// what each rename or removal replaces is a regular file or nothing. The
// directory is looked at once per name and the operations are followed in
// order, so that a name that an earlier operation fills or empties counts as
// such. Rolling forward, a rename whose file is gone was made already when
// its target is there. A PlatformError `what_failed` otherwise, naming the
// file; nothing has been changed then.
void check_operations_can_be_made(const std::filesystem::path& directory, const Journal& journal, bool rolling_forward,
                                  const std::string& what_failed) {
  std::unordered_map<std::string, Entry> known;
  const auto entry = [&](const std::string& name) -> Entry& {
    auto found = known.find(name);
    if (found == known.end()) found = known.emplace(name, entry_at(directory / name)).first;
    return found->second;
  };
  const auto refuse = [&](const std::string& why) { throw PlatformError(what_failed, why + "; no file was changed"); };
  const auto require_replaceable = [&](const std::string& name) {
    const Entry& standing = entry(name);
    if (standing.kind == Entry::Kind::other) {
      refuse((directory / name).string() + " is " + std::string(standing.description) + ", not a regular file");
    }
  };
  for (const Operation& operation : journal.operations) {
    require_replaceable(operation.name);
    if (operation.kind == Operation::Kind::remove) {
      entry(operation.name) = {Entry::Kind::nothing, "missing"};
      continue;
    }
    const Entry source = entry(operation.from);
    if (source.kind == Entry::Kind::other) {
      refuse((directory / operation.from).string() + " is " + std::string(source.description) + ", not a regular file");
    }
    if (source.kind == Entry::Kind::nothing) {
      if (!rolling_forward) refuse((directory / operation.from).string() + " is missing");
      if (entry(operation.name).kind == Entry::Kind::nothing) {
        throw PlatformError(what_failed, "neither " + operation.from + " nor " + operation.name +
                                             " is there any more; restore the data files from the back-up");
      }
      continue;
    }
    entry(operation.name) = source;
    entry(operation.from) = {Entry::Kind::nothing, "missing"};
  }
}

// The operations of a journal, each made at most once however often a kill
// interrupts them: a rename whose temporary is gone was made already (the
// check before made sure that its target is there). The files it removes or
// renames over give their blocks back only once the step is done, so that
// their freeing does not hold up its other operations.
void carry_out(const std::filesystem::path& directory, const std::filesystem::path& journal_file,
               const Journal& journal) {
  std::vector<FileDescriptor> held;
  const auto hold = [&held](const std::filesystem::path& file) {
    if (std::optional<FileDescriptor> fd = hold_file(file)) held.push_back(std::move(*fd));
  };
  for (const Operation& operation : journal.operations) {
    const std::filesystem::path target = directory / operation.name;
    if (operation.kind == Operation::Kind::remove) {
      hold(target);
      remove_file(target);
      continue;
    }
    const std::filesystem::path temporary = directory / operation.from;
    if (is_there(temporary)) {
      hold(target);
      rename_file_unsynced(temporary, target);
    }
  }
  sync_directory(directory);
  remove_file(journal_file);
  sync_directory(directory);
  for (FileDescriptor& fd : held) close_in_background(std::move(fd));
}

// A leftover of a step that never reached its journal: a temporary of one
// of the suite's files and, in the data directory, a compaction's work file
// beside its data file (without the data file, the work file may hold the
// only copy of the records, and stays). Nothing else is the suite's to
// remove.
bool is_leftover(const std::filesystem::path& directory, const std::string& name, SuiteFilePlace place) {
  if (is_suite_temporary(name, place)) return true;
  if (place != SuiteFilePlace::data_directory) return false;
  const std::optional<std::string> data_file = compacted_data_file(name);
  return data_file && is_there(data_file_path(directory, *data_file));
}

void remove_files_left(const std::filesystem::path& directory, SuiteFilePlace place) {
  std::vector<std::filesystem::path> leftovers;
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
    const std::string name = it->path().filename().string();
    if (is_leftover(directory, name, place)) leftovers.push_back(it->path());
  }
  if (error) throw PlatformError("cannot list " + directory.string(), error.message());
  for (const std::filesystem::path& leftover : leftovers) remove_file(leftover);
  if (!leftovers.empty()) sync_directory(directory);
}

}  // namespace

FileCommit::FileCommit(std::filesystem::path data_directory, std::string step)
    : directory_(std::move(data_directory)), step_(std::move(step)) {
  if (directory_.empty()) directory_ = ".";
  std::replace_if(
      step_.begin(), step_.end(), [](char c) { return c < ' ' || c > '~'; }, ' ');
}

void FileCommit::replace(ReplacementFile& replacement) {
  Rename rename{&replacement, file_name_in(directory_, replacement.temporary()),
                file_name_in(directory_, replacement.target())};
  require_suite_operation({Operation::Kind::rename, rename.temporary, rename.target});
  renames_.push_back(std::move(rename));
}

void FileCommit::rename(std::string_view from, std::string_view to) {
  for (const std::string_view name : {from, to}) {
    if (!is_journal_file_name(name)) {
      throw std::invalid_argument(std::string(name) + " is not a file name of the data directory");
    }
  }
  // The data files keep the names they were found under, whatever their case.
  std::string found_from = data_file_path(directory_, from).filename().string();
  std::string found_to = data_file_path(directory_, to).filename().string();
  require_suite_operation({Operation::Kind::rename, found_from, found_to});
  file_renames_.emplace_back(std::move(found_from), std::move(found_to));
}

void FileCommit::remove(std::string_view file_name) {
  if (!is_journal_file_name(file_name)) {
    throw std::invalid_argument(std::string(file_name) + " is not a file name of the data directory");
  }
  std::string found = data_file_path(directory_, file_name).filename().string();
  require_suite_operation({Operation::Kind::remove, "", found});
  removals_.push_back(std::move(found));
}

void FileCommit::commit() {
  if (committed_) throw std::logic_error("the step \"" + step_ + "\" was committed twice");
  Journal journal{step_, {}};
  for (Rename& rename : renames_) {
    rename.replacement->flush();
    journal.operations.push_back({Operation::Kind::rename, rename.temporary, rename.target});
  }
  for (const auto& [from, to] : file_renames_) journal.operations.push_back({Operation::Kind::rename, from, to});
  for (const std::string& removal : removals_) journal.operations.push_back({Operation::Kind::remove, "", removal});
  // Once the journal names it, a rename whose file is gone counts as made,
  // and a directory in a file's place would stop the step half-way: every
  // operation must be possible now, before the journal is written.
  check_operations_can_be_made(directory_, journal, false, "cannot put the files of \"" + step_ + "\" in place");

  const std::filesystem::path journal_file = journal_path(directory_);
  {
    const std::string text = journal_text(journal);
    ReplacementFile journal_replacement(journal_file, 1);
    journal_replacement.file().append_records(text);
    // Renamed into place whole, flushed with its directory: from here on
    // the step is made, whatever happens to this process.
    journal_replacement.commit();
  }
  committed_ = true;
  for (Rename& rename : renames_) rename.replacement->hand_over_temporary();
  carry_out(directory_, journal_file, journal);
}

std::optional<InterruptedCommit> finish_interrupted_commit(const std::filesystem::path& data_directory) {
  const std::filesystem::path directory = data_directory.empty() ? std::filesystem::path(".") : data_directory;
  const std::filesystem::path journal_file = journal_path(directory);
  std::optional<InterruptedCommit> interrupted;
  if (is_there(journal_file)) {
    RecordFile file = RecordFile::open_existing(journal_file, 1);
    if (file.record_count() > LARGEST_JOURNAL) damaged(journal_file, 1, "starts a file far larger than a journal");
    const Journal journal = parse_journal(journal_file, file.read_all_records());
    check_operations_can_be_made(directory, journal, true,
                                 "cannot finish the step interrupted in " + journal_file.string());
    carry_out(directory, journal_file, journal);
    interrupted = InterruptedCommit{journal.step, journal.operations.size()};
  }
  remove_files_left(directory, SuiteFilePlace::data_directory);
  return interrupted;
}

void remove_leftover_replacements(const std::filesystem::path& directory) {
  remove_files_left(directory, SuiteFilePlace::drive);
}

}  // namespace firedesk
