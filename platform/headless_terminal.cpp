#include "platform/headless_terminal.h"

#include <fcntl.h>

#include "foundation/platform_error.h"
#include "foundation/regular_file.h"

namespace firedesk {

HeadlessTerminal::HeadlessTerminal(KeyScript script, Drives& drives, std::filesystem::path data_directory)
    : script_(std::move(script)), drives_(drives), data_directory_(std::move(data_directory)) {
  // A diskette named before the first key is in its drive from the start.
  apply_diskette_changes();
}

HeadlessTerminal::~HeadlessTerminal() {
  if (screens_ != nullptr) std::fclose(screens_);
}

void HeadlessTerminal::write_screens_to(const std::filesystem::path& path) {
  if (screens_ != nullptr) std::fclose(screens_);
  screens_ = nullptr;
  screens_path_ = path;
  FileDescriptor fd = open_regular_file(path, O_WRONLY | O_CREAT | O_TRUNC, "screens file");
  screens_ = ::fdopen(fd.get(), "wb");
  if (screens_ == nullptr) throw PlatformError::from_errno("screens file " + path.string());
  fd.release();
}

void HeadlessTerminal::apply_diskette_changes() {
  while (next_diskette_ < script_.diskettes.size() && script_.diskettes[next_diskette_].before_key <= next_key_) {
    const DisketteChange& change = script_.diskettes[next_diskette_++];
    drives_.insert(change.drive, data_directory_ / change.directory);
  }
}

std::string HeadlessTerminal::snapshot() const {
  const Screen& shown = screen();
  std::string text = "--- " + program_name_ + " read " + std::to_string(key_reads_) + " cursor " +
                     std::to_string(shown.cursor_row()) + "," + std::to_string(shown.cursor_column()) + " " +
                     (shown.cursor_state() == CursorState::hidden ? "hidden" : "block") + "\n";
  for (int row = 1; row <= Screen::ROWS; ++row) {
    text += shown.row_text(row);
    text += '\n';
  }
  return text;
}

Key HeadlessTerminal::read_key() {
  apply_diskette_changes();
  ++key_reads_;
  if (screens_ != nullptr) {
    const std::string text = snapshot();
    if (std::fwrite(text.data(), 1, text.size(), screens_) != text.size() || std::fflush(screens_) != 0) {
      throw PlatformError::from_errno("screens file " + screens_path_.string());
    }
  }
  if (next_key_ == script_.keys.size()) {
    throw KeyScriptExhausted("the key script ran out while " + program_name_ + " waited for a key");
  }
  // A diskette step after this key takes effect when the program next waits
  // for a key: the operator changes diskettes while the program waits.
  return script_.keys[next_key_++];
}

}  // namespace firedesk
