#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace firedesk {

// The sheet of the line printer: 66 lines of 80 columns.
inline constexpr int PAGE_LINES = 66;
inline constexpr int PAGE_COLUMNS = 80;

// One sheet as it comes out of the printer: its lines from the top, at most
// PAGE_LINES of them, each at most PAGE_COLUMNS characters with its trailing
// blanks dropped.
using PrintedPage = std::vector<std::string>;

// Lays a job's bytes out on sheets as continuous paper takes them: a line
// feed ends the line; a form feed ends the sheet unless nothing has been
// printed on it yet (so a report's opening form feed, or one right after a
// sheet filled up, feeds no blank sheet); the 67th line goes on at the top of
// the next sheet; a line longer than 80 columns goes on on the next line. A
// carriage return goes back to column 1 of the same line, a tab on to the
// next ninth, seventeenth... column; other control characters print nothing.
// Sheets at the end of the job that hold nothing but blanks are not printed.
std::vector<PrintedPage> lay_out_pages(std::string_view job);

}  // namespace firedesk
