#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/drive_lock.h"
#include "foundation/program.h"
#include "foundation/replacement_file.h"
#include "foundation/screen_table.h"
#include "utilities/diskette_file_header.h"

namespace firedesk {

// The diskette sets of BACKREST, MONTHEND and HISTLOAD: files copied from the
// hard disk onto a numbered series of diskettes and back. A file may start
// on a diskette that holds earlier files of the same run and go on over the
// next diskettes; each diskette holds a piece of it under the file's own
// name, led by a DisketteFileHeader.
//
// A piece reaches its diskette whole: it is written beside its name (the
// name followed by .NEW) and renamed into place when it is complete, so a
// diskette never holds a partial piece under the file's name. A diskette
// that fills before the capacity estimate says so, or that cannot be written
// (read-only, pulled out, its drive not ready), is reported on the screen:
// Enter writes the piece again from its start on the diskette then in the
// drive, F1 abandons the run. A diskette that cannot be read is reported the
// same way: Enter reads the diskette in the drive again, F1 abandons.
// Nothing in the data directory changes either way: a file read back is the
// caller's to put in place, once it is complete.

// How the drive screen's entry loop ended.
enum class DriveScreenExit {
  complete,  // the drive is known (and, when writing, the estimate shown)
  menu,      // F1
  help,      // F2
  abort,     // F3
  again,     // another key at "continue or abort": paint the screen anew
};

// What the operator wants to know before a writing run: how many diskettes
// the files in the list will take, and the line that closes the estimate
// ("TO DO THIS BACKUP", "TO DO THIS HISTORY TRANSFER"). A file that is not
// there counts as empty.
struct DisketteEstimate {
  std::span<const std::filesystem::path> files;
  std::string_view closing_text;
};

// Whatever the program shows while it copies a file, after the screen is
// cleared; may be empty (MONTHEND and HISTLOAD show nothing).
using TitleRoutine = std::function<void()>;

enum class CopyOutcome {
  copied,     // the whole file went over
  refused,    // reading: "N" at "IS THIS THE CORRECT DISKETTE? (Y/N) _"
  abandoned,  // F1 after a diskette fault: the run ends
};

struct WriteResult {
  CopyOutcome outcome = CopyOutcome::copied;
  std::uint32_t record_count = 0;  // records copied, the header not counted
};

// A file read back from a diskette set, not yet in the place of the file it
// restores: `file` is complete and flushed, for the caller to commit (alone,
// or with the files that go with it). Empty unless the outcome is copied.
struct ReadResult {
  CopyOutcome outcome = CopyOutcome::copied;
  std::uint32_t record_count = 0;
  std::optional<ReplacementFile> file;
};

// The run of one program over a diskette set: the drive, the capacity, the
// set date and the room left on the diskette in the drive, which persist
// from file to file so that the files follow each other on the diskettes.
class DisketteSet {
 public:
  explicit DisketteSet(ProgramContext& context) : context_(context) {}

  // --- the entry screens (the program paints them; see the screen tables
  // of diskette_set_screens.h) ---

  // The drive screen's fields, once the program has painted it: the drive
  // (skipped while it is known), the capacity and the estimate (only with
  // an estimate: writing programs), and "PRESS 'ENTER' TO CONTINUE OR 'F3'
  // TO ABORT". Any of F1, F2 and F3 ends the loop at once.
  DriveScreenExit enter_drive_fields(const DisketteEstimate* estimate);

  // The date fields of the date and insert screen of a writing program,
  // once it has painted it: month, day, year, "DATE CORRECT (Y/N) _" ("N"
  // calls `repaint`, which paints the screen anew, and the date is entered
  // again) and the wait for the diskette. true: set_date() holds the date
  // and the diskette is in; false: F1.
  bool enter_set_date(const std::function<void()>& repaint);

  // The same screen for a reading program: the date texts erased, the wait
  // for the diskette. false: F1.
  bool wait_for_first_diskette();

  // --- copying ---

  // Copies the records of `source` (a missing file counts as empty and is
  // not created) onto the diskettes as `diskette_name`, from the diskette in
  // the drive and its room left on, asking for the next diskette whenever a
  // batch of five records does not fit.
  WriteResult write_file(const std::filesystem::path& source, std::size_t record_length, std::string_view diskette_name,
                         const TitleRoutine& title);

  // Writes `bytes` as the whole file `diskette_name`, without a header, on
  // the diskette in the drive when more than its length is left there, or
  // else on the next diskette after the diskette-full prompt (EODH04.DAT at
  // the end of a history set). copied or abandoned.
  CopyOutcome write_plain_file(std::string_view diskette_name, std::string_view bytes);

  // Reads the file `diskette_name` back from the set into a replacement of
  // `target` (records of `record_length`), checking each diskette: the first
  // piece must be number 1 (and, while `confirmation_due`, the operator
  // confirms its date; "Y" clears it), the following pieces follow in order
  // with the same date, through the wrong-diskette sequence. The files read
  // after the one confirmed belong to its set: a first piece of another date
  // is refused as a wrong diskette, with both dates. A piece that is cut in
  // a record or whose header holds what no header can is a diskette that
  // cannot be read (Enter reads the diskette again, F1 abandons).
  ReadResult read_file(std::string_view diskette_name, std::size_t record_length, const std::filesystem::path& target,
                       bool& confirmation_due, const TitleRoutine& title);

  // HISTLOAD shows its waits after a refused first diskette as a visible
  // one-character field; BACKREST's are hidden.
  void show_first_diskette_waits() { visible_first_diskette_waits_ = true; }

  // --- the run's state ---

  bool drive_known() const { return drive_known_; }
  // The drive named last (0 before any); it stays the drive field's default
  // after the operator backs out of the capacity field.
  char drive() const { return drive_; }
  // A drive carried across a sort run (DRVNAM.$$$): A to P
  // (std::invalid_argument otherwise).
  void set_drive(char letter);
  void forget_drive() { drive_known_ = false; }

  double set_date() const { return set_date_; }
  double usable_capacity() const { return usable_capacity_; }
  double remaining_capacity() const { return remaining_capacity_; }
  // For a test that starts a run part-way through a diskette.
  void set_capacity(float thousands_of_bytes);
  void set_remaining_capacity(double bytes) { remaining_capacity_ = bytes; }

 private:
  enum class NextPiece { found, abandoned };

  void enter_drive_field();
  void enter_capacity_field(const DisketteEstimate& estimate);
  void estimate_diskettes(const DisketteEstimate& estimate);
  bool enter_date_part(int16_t column, float maximum, bool zero_allowed, std::string& digits);
  void show_record_count(std::uint32_t count);
  void ask_for_next_diskette_to_write();
  void wait_after_refused_first_diskette();
  std::optional<std::string> read_piece(std::string_view diskette_name, std::size_t record_length, std::string& fault);
  // The next piece of a file being read, once the operator has put in the
  // diskette that holds it: `piece` is then its contents.
  NextPiece check_next_diskette(std::string_view diskette_name, std::size_t record_length, double expected_date,
                                int expected_number, std::string& piece);

  ProgramContext& context_;
  // A writing run holds the diskette in the drive from its first piece on,
  // letting go only while the operator changes diskettes.
  DriveLock drive_lock_;
  char drive_ = 0;
  bool drive_known_ = false;
  float capacity_thousands_ = 1;
  double usable_capacity_ = 0;
  double remaining_capacity_ = 0;
  double set_date_ = 0;
  // The date of the set being read, once its first file's first piece is
  // taken; forgotten while a confirmation is due.
  std::optional<double> reading_set_date_;
  bool visible_first_diskette_waits_ = false;
};

// The formatting help screen (BACKREST and MONTHEND, F2 at the drive
// screen): screen `help_screen` of the program's list, shown until F1.
void show_diskette_help(Console& console, std::span<const ScreenTable> screens, int help_screen);

// usable_capacity: K thousand bytes less the 1 % held back,
// (K - K * 0.01) * 1000.
double usable_capacity(float thousands_of_bytes);

// How many formatted diskettes the files take: the integer part of
// total / usable + 1.
int diskettes_needed(std::uint64_t total_bytes, double usable_bytes);

}  // namespace firedesk
