#pragma once

#include <string_view>

namespace firedesk {

// What a printer that takes whole sheets (a command such as lp, a PDF) makes
// of a job's bytes. The file printer takes every byte as it is.

// True when the job holds nothing but form feeds, line ends and blanks: HISTPRNT's
// closing form feed, say. Such a job is no sheet of paper.
bool is_blank_job(std::string_view job);

// The job without its leading form feeds: a report starts its page with one,
// and a job always starts on a fresh sheet, so they would only feed a blank one.
std::string_view job_for_a_fresh_sheet(std::string_view job);

}  // namespace firedesk
