#pragma once

#include <string>
#include <string_view>

#include "records/code_descriptions.h"

namespace firedesk {

// The codes the monthly summary reports print and the descriptions beside
// them, from the code table of ZKR06001.DAT.

// `width` characters of a summary_key from character `first` (from 1): the
// grouping code after the report number, or a part of it. Cut at the end of
// the key.
std::string_view summary_code(std::string_view summary_key, int first, int width);

// A 2-digit code under its decade of the table `table_key`, matched on both
// digits.
std::string decade_code_description(CodeDescriptionTable& codes, std::string_view table_key, std::string_view code);

// A 1-digit code under the table key as stored, matched on its digit.
std::string one_digit_code_description(CodeDescriptionTable& codes, std::string_view table_key, std::string_view code);

// A 3-digit code of fixed property use under the key the monthly summaries
// use (monthly_summary_table_key), matched on all three digits: 419 of
// "1091000" is found under "1091410", 005 under "1091000" itself.
std::string property_use_code_description(CodeDescriptionTable& codes, std::string_view table_key,
                                          std::string_view code);

}  // namespace firedesk
