#include "foundation/opening_notice.h"

namespace firedesk {

void show_opening_notice(ProgramContext& context) {
  Screen& screen = context.console.screen();
  screen.move_to(1, 1);
  screen.set_cursor(CursorState::hidden);
  const std::array screens = {OPENING_NOTICE_SCREEN};
  paint_screen(context.console, screens, 1);
  context.pause(OPENING_NOTICE_PAUSE);
}

}  // namespace firedesk
