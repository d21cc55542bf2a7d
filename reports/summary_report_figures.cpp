/*
 * Computes the shares, averages and times that the reports print, with a divisor not above 0
 * giving 0 instead of a division.
 */
#include "reports/summary_report_figures.h"

#include <cmath>

#include "foundation/print_mask.h"
#include "foundation/text.h"

namespace firedesk {

double percentage_of(double part, double whole) {
  if (!(whole > 0)) return 0;
  // 2 of 3 gives 666.67, cut to 666, then 66.6.
  return std::trunc(1000 * part / whole) / 10;
}

double average_minutes(double minutes, double calls) {
  if (!(calls > 0)) return 0;
  return minutes / calls;
}

double whole_average_minutes(double minutes, double calls) { return std::trunc(average_minutes(minutes, calls)); }

std::string hours_and_minutes(double minutes) {
  const double whole = std::trunc(minutes);
  const double hours = std::trunc(whole / 60);
  // For 125 minutes, 125 - 2 * 60 leaves 5.
  const double rest = std::fabs(whole - hours * 60);
  return format_with_mask(hours, "#####") + ":" + format_zero_padded(rest, 2);
}

}  // namespace firedesk
