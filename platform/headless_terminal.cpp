#include "platform/headless_terminal.h"

#include "foundation/platform_error.h"

namespace firedesk {

HeadlessTerminal::HeadlessTerminal(std::vector<ScriptStep> steps, Drives& drives, std::filesystem::path data_directory)
    : steps_(std::move(steps)), drives_(drives), data_directory_(std::move(data_directory)) {
  // A diskette named before the first key is in its drive from the start.
  apply_diskette_steps();
}

HeadlessTerminal::~HeadlessTerminal() {
  if (screens_ != nullptr) std::fclose(screens_);
}

void HeadlessTerminal::write_screens_to(const std::filesystem::path& path) {
  if (screens_ != nullptr) std::fclose(screens_);
  screens_path_ = path;
  screens_ = std::fopen(path.c_str(), "wb");
  if (screens_ == nullptr) throw PlatformError::from_errno("screens file " + path.string());
}

void HeadlessTerminal::apply_diskette_steps() {
  while (next_step_ < steps_.size() && steps_[next_step_].kind == ScriptStep::Kind::insert_diskette) {
    const ScriptStep& step = steps_[next_step_++];
    drives_.insert(step.drive, data_directory_ / step.directory);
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
  apply_diskette_steps();
  ++key_reads_;
  if (screens_ != nullptr) {
    const std::string text = snapshot();
    if (std::fwrite(text.data(), 1, text.size(), screens_) != text.size() || std::fflush(screens_) != 0) {
      throw PlatformError::from_errno("screens file " + screens_path_.string());
    }
  }
  if (next_step_ == steps_.size()) {
    throw KeyScriptExhausted("the key script ran out while " + program_name_ + " waited for a key");
  }
  // A diskette step after this key takes effect when the program next waits
  // for a key: the operator changes diskettes while the program waits.
  return steps_[next_step_++].key;
}

}  // namespace firedesk
