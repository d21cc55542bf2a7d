#include "foundation/missing_control_record_screen.h"

#include <string>
#include <string_view>

#include "foundation/screen.h"
#include "foundation/screen_waits.h"

namespace firedesk {
namespace {

void write_centred(Screen& screen, int row, std::string_view text) {
  const auto width = static_cast<std::size_t>(Screen::COLUMNS);
  const std::size_t shown = text.size() < width ? text.size() : width;
  screen.write_at(row, static_cast<int>(width - shown) / 2 + 1, text.substr(0, shown));
}

}  // namespace

void show_missing_control_record(Console& console, const MissingControlRecord& missing) {
  Screen& screen = console.screen();
  screen.clear();
  screen.set_cursor(CursorState::hidden);
  write_centred(
      screen, 9,
      missing.file() + " HAS NO RECORD " + std::to_string(missing.record_number()) + " (" + missing.contents() + ")");
  write_centred(screen, 11, missing.remedy());
  write_centred(screen, 15, "PRESS 'ENTER' TO RETURN TO THE MENU");
  // As on the NFIRS screens, any key but a typed character goes back: there
  // is nothing else to choose here.
  wait_for_nothing_typed(console, 24, 2);
}

}  // namespace firedesk
