#pragma once

#include <string>
#include <string_view>

namespace firedesk {

// The keys under which ZKR06001.DAT holds the description of a code. A
// table is named by a 7-character base key (a field's table: "1052100"
// situation found, "1091000" fixed property use, ...); the record holding a
// code is found under a key formed from the base key and the code's digits.
// Digits are numbers 0 to 9 (a blank digit of a record reads 0).

// 1-digit codes: the base key itself holds the codes 0 to 9.

// 2-digit codes: the first 5 characters of the base key, then "X0" for a
// first digit of 0, else the first digit followed by 0. Situation found 11
// is under "1052110", 05 under "10521X0".
std::string decade_table_key(std::string_view base_key, int first_digit);

// 3-digit codes as the incident printout looks them up: the first 4
// characters of the base key, the first digit (or "X" for 0), then the
// second digit followed by 0 (or "X0" for 0). Fixed property use 419 is
// under "1091410", 405 under "10914X0".
std::string hundred_table_key(std::string_view base_key, int first_digit, int second_digit);

// 3-digit codes as the monthly summaries look them up: the first 4
// characters of the base key, then "XX0" for the code 000, else the first
// two digits followed by 0. Code 419 is under "1091410", 405 under
// "1091400", 005 under the base key "1091000" itself. The two 3-digit forms
// agree for 000 and for codes whose first two digits are both 1 to 9.
std::string monthly_summary_table_key(std::string_view base_key, int first_digit, int second_digit, int third_digit);

// The key a printout uses for a code of one, two or three digits (the text
// of its digits): the base key, the decade form or the hundred form.
std::string code_table_key_for(std::string_view base_key, std::string_view code_digits);

// The key "read as a number, plus 1", as the fire service casualty printout
// steps from one record of a long table to the next ("3030200" to
// "3030201").
std::string next_table_key(std::string_view key);

}  // namespace firedesk
