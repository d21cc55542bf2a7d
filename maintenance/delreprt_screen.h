#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/console.h"
#include "foundation/numeric_field.h"
#include "foundation/screen_table.h"
#include "maintenance/report_deletion.h"

namespace firedesk {

// DELREPRT's one screen, ZKS06010: the report number and the question
// whether to print the report before deleting it.
std::span<const ScreenTable> delreprt_screens();

// A report the operator chose on ZKS06010.
struct ReportChoice {
  CurrentReport report;
  bool print_first = false;
};

// The selection screen with the report number entered last in the run, which
// its two number fields offer as their defaults (0 at first).
class ReportSelectionScreen {
 public:
  using FindReport = std::function<std::optional<CurrentReport>(std::string_view report_number)>;

  // Paints ZKS06010 and takes the incident number (1 to 999999), the
  // exposure number (0 to 99), each shown again with its leading zeros, and
  // the print question ("Y" or "N"); each field is asked again until it ends
  // with Enter, and F1 in any of them gives nullopt (the operator leaves).
  // After the exposure number the message line is cleared and `find` looks
  // the report up: a report it does not find shows "INVALID REPORT NO" on
  // the message line and entry starts again at the incident number.
  std::optional<ReportChoice> choose(Console& console, const FindReport& find);

 private:
  NumericField incident_{.row = 6,
                         .column = 45,
                         .length = 6,
                         .minimum = 1,
                         .maximum = 999999,
                         .default_value = 0,
                         .decimals = 0,
                         .result = 0};
  NumericField exposure_{
      .row = 6, .column = 52, .length = 2, .minimum = 0, .maximum = 99, .default_value = 0, .decimals = 0, .result = 0};
};

// "DELETE THIS REPORT (Y/N) _" at (12, 31), its answer at (12, 56) asked
// again until it is "Y" or "N" ended with Enter: true for "Y", false for
// "N", nullopt for F1 (the operator leaves).
std::optional<bool> confirm_deletion(Console& console);

}  // namespace firedesk
