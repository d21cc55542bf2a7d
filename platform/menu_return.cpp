#include "platform/menu_return.h"

#include <string>

#include "foundation/missing_control_record.h"
#include "foundation/missing_control_record_screen.h"
#include "foundation/sort_handoff.h"

namespace firedesk {

NextProgram return_to_menu(ProgramContext& context, const MenuReturn& back) {
  context.console.screen().clear();
  if (back.leaves_record) {
    write_sort_handoff(context.data_directory,
                       SortHandoffRecord{std::string(back.next_program), back.restart_point,
                                         std::string(back.sort_file_name), back.sort_record_length});
  }
  return hand_over(back.menu);
}

NextProgram run_returning_to_menu(ProgramEntry entry, const MenuReturn& back, ProgramContext& context) {
  try {
    return entry(context);
  } catch (const MissingControlRecord& missing) {
    show_missing_control_record(context.console, missing);
    return return_to_menu(context, back);
  }
}

}  // namespace firedesk
