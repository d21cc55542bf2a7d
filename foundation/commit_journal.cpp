#include "foundation/commit_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "foundation/background_close.h"
#include "foundation/data_file_names.h"
#include "foundation/drives.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"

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

// The operations of a journal, each made at most once however often a kill
// interrupts them: a rename whose temporary is gone was made already. The
// files it removes or renames over give their blocks back only once the
// step is done, so that their freeing does not hold up its other
// operations.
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
    } else if (!is_there(target)) {
      throw PlatformError("cannot finish the step interrupted in " + journal_file.string(),
                          "neither " + operation.from + " nor " + operation.name +
                              " is there any more; restore the data files from the back-up");
    }
  }
  sync_directory(directory);
  remove_file(journal_file);
  sync_directory(directory);
  for (FileDescriptor& fd : held) close_in_background(std::move(fd));
}

bool ends_with_ignoring_case(std::string_view name, std::string_view ending) {
  return name.size() > ending.size() &&
         std::equal(ending.begin(), ending.end(), name.end() - static_cast<std::ptrdiff_t>(ending.size()),
                    [](char wanted, char c) { return std::toupper(static_cast<unsigned char>(c)) == wanted; });
}

// A replacement's temporary is its file's whole name followed by .NEW
// (ZKR04001.DAT.NEW): a name with two dots, which no file of the old
// package, nor any name a diskette of it carries, can have.
bool is_replacement_temporary(std::string_view name) {
  return ends_with_ignoring_case(name, ".NEW") && name.substr(0, name.size() - 4).find('.') != std::string_view::npos;
}

// A compaction's work file is the data file's name with .TMP; any other
// .TMP file is not the suite's to remove.
bool is_compaction_work_file(const std::filesystem::path& directory, const std::string& name) {
  if (!ends_with_ignoring_case(name, ".TMP")) return false;
  const std::string stem = name.substr(0, name.size() - 4);
  return is_there(directory / (stem + ".DAT")) || is_there(directory / (stem + ".dat"));
}

void remove_files_left(const std::filesystem::path& directory, bool with_compaction_work_files) {
  std::vector<std::filesystem::path> leftovers;
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
    const std::string name = it->path().filename().string();
    if (is_replacement_temporary(name) || (with_compaction_work_files && is_compaction_work_file(directory, name))) {
      leftovers.push_back(it->path());
    }
  }
  if (error) throw PlatformError("cannot list " + directory.string(), error.message());
  for (const std::filesystem::path& leftover : leftovers) remove_file(leftover);
  if (!leftovers.empty()) sync_directory(directory);
}

}  // namespace

FileCommit::FileCommit(std::filesystem::path data_directory, std::string step)
    : directory_(std::move(data_directory)), step_(std::move(step)) {
  if (directory_.empty()) directory_ = ".";
  std::replace_if(step_.begin(), step_.end(), [](char c) { return c < ' ' || c > '~'; }, ' ');
}

void FileCommit::replace(ReplacementFile& replacement) {
  renames_.push_back(Rename{&replacement, file_name_in(directory_, replacement.temporary()),
                            file_name_in(directory_, replacement.target())});
}

void FileCommit::rename(std::string_view from, std::string_view to) {
  for (const std::string_view name : {from, to}) {
    if (!is_journal_file_name(name)) {
      throw std::invalid_argument(std::string(name) + " is not a file name of the data directory");
    }
  }
  // The data files keep the names they were found under, whatever their case.
  file_renames_.emplace_back(data_file_path(directory_, from).filename().string(),
                             data_file_path(directory_, to).filename().string());
}

void FileCommit::remove(std::string_view file_name) {
  if (!is_journal_file_name(file_name)) {
    throw std::invalid_argument(std::string(file_name) + " is not a file name of the data directory");
  }
  removals_.emplace_back(data_file_path(directory_, file_name).filename().string());
}

void FileCommit::commit() {
  if (committed_) throw std::logic_error("the step \"" + step_ + "\" was committed twice");
  Journal journal{step_, {}};
  for (Rename& rename : renames_) {
    rename.replacement->flush();
    journal.operations.push_back({Operation::Kind::rename, rename.temporary, rename.target});
  }
  for (const auto& [from, to] : file_renames_) {
    // Once the journal names it, a rename whose file is gone counts as made:
    // the file must be there now.
    if (!is_there(directory_ / from)) {
      throw PlatformError("cannot rename " + (directory_ / from).string() + " to " + to, "the file is missing");
    }
    journal.operations.push_back({Operation::Kind::rename, from, to});
  }
  for (const std::string& removal : removals_) journal.operations.push_back({Operation::Kind::remove, "", removal});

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
    carry_out(directory, journal_file, journal);
    interrupted = InterruptedCommit{journal.step, journal.operations.size()};
  }
  remove_files_left(directory, true);
  return interrupted;
}

void remove_leftover_replacements(const std::filesystem::path& directory) { remove_files_left(directory, false); }

}  // namespace firedesk
