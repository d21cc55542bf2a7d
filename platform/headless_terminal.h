#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/drives.h"
#include "foundation/terminal.h"
#include "platform/key_script.h"

namespace firedesk {

// A key script ran out while a program waited for a key.
class KeyScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The terminal of the key scripts: keys come from a parsed script, the screen
// stays in memory, and before every key is read a snapshot of the screen can
// be appended to a file. A diskette change of the script puts a directory
// (relative to the data directory) into a drive when the reading reaches it.
class HeadlessTerminal : public Terminal {
 public:
  HeadlessTerminal(KeyScript script, Drives& drives, std::filesystem::path data_directory);
  ~HeadlessTerminal() override;

  // Appends a snapshot to this file before every key read (the file is
  // started afresh here). PlatformError when it cannot be written or is not a
  // regular file (the open does not wait on a FIFO).
  void write_screens_to(const std::filesystem::path& path);

  void present() override {}
  Key read_key() override;
  void beep() override { ++beeps_; }
  void set_program_name(std::string_view name) override { program_name_ = name; }

  int key_reads() const { return key_reads_; }
  int beeps() const { return beeps_; }
  bool script_finished() const {
    return next_key_ == script_.keys.size() && next_diskette_ == script_.diskettes.size();
  }

  // The snapshot the screens file receives: the header line, then the 25 rows
  // of 80 characters, each ended by a line feed.
  std::string snapshot() const;

 private:
  void apply_diskette_changes();

  KeyScript script_;
  std::size_t next_key_ = 0;
  std::size_t next_diskette_ = 0;
  Drives& drives_;
  std::filesystem::path data_directory_;
  std::string program_name_;
  int key_reads_ = 0;
  int beeps_ = 0;
  std::FILE* screens_ = nullptr;
  std::filesystem::path screens_path_;
};

}  // namespace firedesk
