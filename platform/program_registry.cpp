#include "platform/program_registry.h"

#include <array>

#include "maintenance/delreprt.h"
#include "maintenance/histprnt.h"
#include "maintenance/ytdpurge.h"
#include "platform/frontdsk.h"
#include "platform/menu_return.h"
#include "platform/zksort.h"
#include "reports/calllist.h"
#include "reports/edtmonth.h"
#include "reports/monsumry.h"
#include "reports/reporter.h"
#include "reports/sumbuild.h"
#include "reports/sumupdat.h"
#include "utilities/backrest.h"
#include "utilities/histload.h"
#include "utilities/monthend.h"
#include "utilities/toolmenu.h"

namespace firedesk {
namespace {

constexpr Edition REPORTS = Edition::reports;
constexpr Edition UTILITIES = Edition::utilities;

// The menu each program goes back to when a control record is missing: the
// way its own F1 or end goes there, with the same hand-off record.
constexpr MenuReturn TO_MAIN_MENU{.menu = "FRONTDSK"};
constexpr MenuReturn TO_REPORTS_MENU{.menu = "REPORTER",
                                     .leaves_record = true,
                                     .next_program = "XXXXXXXX",
                                     .restart_point = 'X',
                                     .sort_file_name = "XXXXXXXX"};
constexpr MenuReturn TO_MONTH_END_MENU{.menu = "TOOLMENU",
                                       .leaves_record = true,
                                       .next_program = "TOOLMENU",
                                       .restart_point = '2',
                                       .sort_file_name = "TOOLMENU"};
constexpr MenuReturn TO_UTILITIES_MENU{.menu = "TOOLMENU",
                                       .leaves_record = true,
                                       .next_program = "TOOLMENU",
                                       .restart_point = '1',
                                       .sort_file_name = "TOOLMENU"};
// HISTPRNT and YTDPURGE leave records of their own kinds for the utilities menu.
constexpr MenuReturn FROM_HISTPRNT{.menu = "TOOLMENU",
                                   .leaves_record = true,
                                   .next_program = "XXXXXXXX",
                                   .restart_point = 'X',
                                   .sort_file_name = "XXXXXXXX"};
constexpr MenuReturn FROM_YTDPURGE{.menu = "TOOLMENU",
                                   .leaves_record = true,
                                   .next_program = "TOOLMENU",
                                   .restart_point = ' ',
                                   .sort_file_name = "",
                                   .sort_record_length = 19};

template <ProgramEntry entry, const MenuReturn& back>
constexpr ProgramEntry BACK_TO = returning_to_menu<entry, back>;

// REPORTER and TOOLMENU go back to their own menus from the functions that
// run inside them; what reaches their entries goes back to FRONTDSK.
// clang-format off
const std::array PROGRAMS = {
    ProgramInfo{"FRONTDSK", REPORTS, run_frontdsk},
    ProgramInfo{"ZKSORT", UTILITIES, run_zksort},
    ProgramInfo{"REPORTER", REPORTS, BACK_TO<run_reporter, TO_MAIN_MENU>},
    ProgramInfo{"EDTMONTH", REPORTS, BACK_TO<run_edtmonth, TO_MONTH_END_MENU>},
    ProgramInfo{"CALLLIST", REPORTS, BACK_TO<run_calllist, TO_REPORTS_MENU>},
    ProgramInfo{"SUMBUILD", REPORTS, BACK_TO<run_sumbuild, TO_REPORTS_MENU>},
    ProgramInfo{"SUMUPDAT", REPORTS, BACK_TO<run_sumupdat, TO_REPORTS_MENU>},
    ProgramInfo{"MONSUMRY", REPORTS, BACK_TO<run_monsumry, TO_REPORTS_MENU>},
    ProgramInfo{"TOOLMENU", UTILITIES, BACK_TO<run_toolmenu, TO_MAIN_MENU>},
    ProgramInfo{"BACKREST", UTILITIES, BACK_TO<run_backrest, TO_UTILITIES_MENU>},
    ProgramInfo{"MONTHEND", UTILITIES, BACK_TO<run_monthend, TO_UTILITIES_MENU>},
    ProgramInfo{"HISTLOAD", UTILITIES, BACK_TO<run_histload, TO_UTILITIES_MENU>},
    ProgramInfo{"HISTPRNT", REPORTS, BACK_TO<run_histprnt, FROM_HISTPRNT>},
    ProgramInfo{"DELREPRT", REPORTS, BACK_TO<run_delreprt, TO_UTILITIES_MENU>},
    ProgramInfo{"YTDPURGE", REPORTS, BACK_TO<run_ytdpurge, FROM_YTDPURGE>},
};
// clang-format on

}  // namespace

std::span<const ProgramInfo> suite_programs() { return PROGRAMS; }

const ProgramInfo* find_program(std::string_view name) {
  for (const ProgramInfo& program : PROGRAMS) {
    if (program.name == name) return &program;
  }
  return nullptr;
}

}  // namespace firedesk
