#include "platform/program_registry.h"

#include <array>

#include "maintenance/delreprt.h"
#include "maintenance/histprnt.h"
#include "maintenance/ytdpurge.h"
#include "platform/frontdsk.h"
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

// clang-format off
const std::array PROGRAMS = {
    ProgramInfo{"FRONTDSK", REPORTS, run_frontdsk},
    ProgramInfo{"ZKSORT", UTILITIES, run_zksort},
    ProgramInfo{"REPORTER", REPORTS, run_reporter},
    ProgramInfo{"EDTMONTH", REPORTS, run_edtmonth},
    ProgramInfo{"CALLLIST", REPORTS, run_calllist},
    ProgramInfo{"SUMBUILD", REPORTS, run_sumbuild},
    ProgramInfo{"SUMUPDAT", REPORTS, run_sumupdat},
    ProgramInfo{"MONSUMRY", REPORTS, run_monsumry},
    ProgramInfo{"TOOLMENU", UTILITIES, run_toolmenu},
    ProgramInfo{"BACKREST", UTILITIES, run_backrest},
    ProgramInfo{"MONTHEND", UTILITIES, run_monthend},
    ProgramInfo{"HISTLOAD", UTILITIES, run_histload},
    ProgramInfo{"HISTPRNT", REPORTS, run_histprnt},
    ProgramInfo{"DELREPRT", REPORTS, run_delreprt},
    ProgramInfo{"YTDPURGE", REPORTS, run_ytdpurge},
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
