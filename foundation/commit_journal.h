#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/replacement_file.h"

namespace firedesk {

// The journal of a commit under way, in the data directory. It exists only
// while a step puts its files in place; at any other moment there is none.
inline constexpr std::string_view COMMIT_JOURNAL_FILE = "COMMIT.JNL";

// A step that changes several files of the data directory at once (a new
// installation, a month of incidents appended, the month-end files and
// their counts) commits them together, so that a kill at any instant
// leaves either every file as it was or every file as the step made it:
//
// 1. every replacement is written in full and flushed (by its writer, and
//    again here);
// 2. the journal COMMIT.JNL is written beside them, naming every rename and
//    removal, flushed and put in place by a rename of its own;
// 3. the renames and removals are made and the directory is flushed;
// 4. the journal is removed.
//
// A kill before step 2 is complete leaves the files as they were, with
// temporaries beside them that the next start removes; a kill after it
// leaves a journal that the next start rolls forward
// (finish_interrupted_commit), and every file it names is already complete.
//
// The journal is a text file of lines, the operations in the order they are
// made, every name a plain file name in the data directory:
//
//   FIREDESK COMMIT JOURNAL
//   STEP <what the step was, for the operator>
//   RENAME <temporary> <file>
//   REMOVE <file>
//   END <number of RENAME and REMOVE lines>
//
// It may only name what the suite's steps do (suite_files.h): a rename puts
// a temporary of one of the suite's files in place (ZKR04001.DAT.NEW onto
// ZKR04001.DAT, a compaction's ZKR04001.TMP onto ZKR04001.DAT) or makes a
// carried file the working file (ZKR06501.DAT onto ZKR04001.DAT); a removal
// removes one of the month-end edit's files (is_suite_removal).
class FileCommit {
 public:
  // `step` says what is being committed ("init: a new installation").
  FileCommit(std::filesystem::path data_directory, std::string step);

  // The replacement takes its file's place at commit(). Its target must be
  // a file of the suite in the data directory, its temporary the one the
  // suite makes for it (std::invalid_argument otherwise). It must live
  // until commit() has returned.
  void replace(ReplacementFile& replacement);
  // The file `from`, a name in the data directory, takes the name `to` at
  // commit(), in place of any file of that name (the month-end reset makes
  // the carried files the working files; no other rename is the suite's:
  // std::invalid_argument). `from` must be a regular file when the commit
  // starts: a PlatformError then, before anything is changed.
  void rename(std::string_view from, std::string_view to);
  // The file, one of the month-end edit's files in the data directory
  // (is_suite_removal; std::invalid_argument otherwise), is deleted at
  // commit(); one that is not there is fine.
  void remove(std::string_view file_name);

  // Carries the commit out as above. First every rename and removal is
  // checked to be possible (each file renamed is a regular file, and what
  // it or a removal replaces is a regular file or nothing): a PlatformError
  // naming the file otherwise. A failure before the journal is in place
  // changes no file and leaves the replacements to remove their
  // temporaries; a failure after it leaves the journal for the next start
  // to finish, and the temporaries with it.
  void commit();

 private:
  struct Rename {
    ReplacementFile* replacement;
    std::string temporary;
    std::string target;
  };

  std::filesystem::path directory_;
  std::string step_;
  std::vector<Rename> renames_;
  std::vector<std::pair<std::string, std::string>> file_renames_;
  std::vector<std::string> removals_;
  bool committed_ = false;
};

// What the start of a program found and did in the data directory.
struct InterruptedCommit {
  std::string step;               // the step the journal names
  std::size_t files_changed = 0;  // renames and removals it still had to make
};

// Run once when firedesk starts in a data directory, before anything else
// reads or writes it: finishes a commit that a kill interrupted (rolls its
// journal forward, then removes it) and removes the temporaries of a step
// that never reached its journal: the temporaries of the suite's files (a
// file's whole name followed by .NEW, ZKR04001.DAT.NEW) and the compaction
// work files of the suite beside their data files (ZKR04001.TMP beside
// ZKR04001.DAT). Any other file is left alone. Returns the interrupted
// commit when there was one. A journal that cannot be read as one, or that
// names an operation no step of the suite makes (damaged or made outside
// the suite), is a PlatformError that names it; so is one whose operations
// cannot all be made (a directory in a file's place, a file renamed that is
// neither there nor already in its place). Nothing is changed then.
std::optional<InterruptedCommit> finish_interrupted_commit(const std::filesystem::path& data_directory);

// Removes the temporaries of the suite's files that a kill left in a
// directory other than the data directory (a diskette's: the back-up pieces,
// the history set and the NFIRS transfer file are written beside their
// names there too), and nothing else.
void remove_leftover_replacements(const std::filesystem::path& directory);

}  // namespace firedesk
