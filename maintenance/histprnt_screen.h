#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/console.h"
#include "foundation/numeric_field.h"
#include "maintenance/history_print_runs.h"

namespace firedesk {

// What the operator chose on ZKS04010: a kind of report, and either all of
// them or the one whose key (report number, casualty key, or the key of
// part 1 of a comment page) is given.
struct HistorySelection {
  HistoryReportKind kind = HistoryReportKind::incident;
  bool all_reports = true;
  std::string key;  // for one report only
};

// HISTPRNT's selection screen, ZKS04010. Every field keeps what was last
// entered in the run and offers it as its default the next time.
class HistorySelectionScreen {
 public:
  // Whether the history file of `kind` holds a record under `key`.
  using HasRecord = std::function<bool(HistoryReportKind kind, std::string_view key)>;

  // Paints the screen step by step and takes the report type (1 to 4), the
  // function (1 all reports, 2 one report) and, for one report, the
  // incident and exposure numbers and then the casualty number or comment
  // page the kind needs; then "DATA CORRECT (Y/N)". A 0 for the type or
  // function asks again; backspace at a field's first position goes back a
  // field (the exposure, casualty and comment fields back to the incident
  // number). A report, casualty or comment page that `has_record` does not
  // find shows "INVALID REPORT NO", "INVALID CASUALTY NO" or "INVALID
  // COMMENT PAGE" on the message line and its field is asked again; the
  // message stays until the next look-up clears the line. "N" starts again
  // on a fresh screen. F1 in any number field gives nullopt: the operator
  // leaves. `message`, when not empty, is shown on the message line of the
  // first screen painted, for what the last print run has to tell.
  std::optional<HistorySelection> choose(Console& console, const HasRecord& has_record, std::string_view message = {});

 private:
  NumericField report_type_{.row = 11, .column = 31, .length = 1, .minimum = 0, .maximum = 4};
  NumericField function_{.row = 18, .column = 31, .length = 1, .minimum = 0, .maximum = 2};
  NumericField incident_{.row = 20, .column = 44, .length = 6, .minimum = 0, .maximum = 999999};
  NumericField exposure_{.row = 20, .column = 55, .length = 2, .minimum = 0, .maximum = 99};
  NumericField casualty_{.row = 21, .column = 47, .length = 3, .minimum = 0, .maximum = 999};
  NumericField comment_page_{.row = 22, .column = 48, .length = 2, .minimum = 0, .maximum = 99};
  std::string data_correct_;
};

}  // namespace firedesk
