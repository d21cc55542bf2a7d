#include "reports/summary_report_codes.h"

#include "records/code_table_keys.h"

namespace firedesk {

namespace {

// A digit of a code as a number; anything else counts as 0, the way a code
// that is not greater than 0 takes the "X" forms of the keys.
int digit_at(std::string_view code, std::size_t position) {
  if (position >= code.size()) return 0;
  const char c = code[position];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

std::string_view summary_code(std::string_view summary_key, int first, int width) {
  const std::size_t start = static_cast<std::size_t>(first - 1);
  if (start >= summary_key.size()) return {};
  return summary_key.substr(start, static_cast<std::size_t>(width));
}

std::string decade_code_description(CodeDescriptionTable& codes, std::string_view table_key, std::string_view code) {
  return look_up_code_description(codes, decade_table_key(table_key, digit_at(code, 0)), code, 2);
}

std::string one_digit_code_description(CodeDescriptionTable& codes, std::string_view table_key, std::string_view code) {
  return look_up_code_description(codes, table_key, code, 1);
}

std::string property_use_code_description(CodeDescriptionTable& codes, std::string_view table_key,
                                          std::string_view code) {
  const std::string key = monthly_summary_table_key(table_key, digit_at(code, 0), digit_at(code, 1), digit_at(code, 2));
  return look_up_code_description(codes, key, code, 3);
}

}  // namespace firedesk
