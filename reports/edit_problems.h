#pragma once

#include <string_view>

namespace firedesk {

// The problems of the incident edit. Each has a code and a message; the
// message begins with its severity word padded to ten characters
// ("FATAL     ", "WARNING   ", "SUSPECT   "). The severity is a word of the
// listing only: every problem counts as an error of the run alike.
struct ProblemText {
  std::string_view first_line;
  std::string_view second_line;  // empty when the message has one line
};

// The message of a problem code. The codes are 1, 5, 6 and 8 to 51; any
// other code (2, 3, 4 and 7 among them) is std::out_of_range. For the
// protective clothing codes 16 to 22 the first line is the item's text
// alone ("INCONSISTENT CODING ON PROTECTIVE COAT"); the listing puts
// "WARNING CASUALTY NO " and the casualty number before it.
const ProblemText& problem_text(int code);

// Codes 16 to 22: a fire service casualty's protective clothing item coded
// inconsistently.
bool is_protective_clothing_problem(int code);

}  // namespace firedesk
