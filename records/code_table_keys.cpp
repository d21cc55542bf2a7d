#include "records/code_table_keys.h"

#include <stdexcept>

#include "foundation/text.h"
#include "records/code_description_record.h"
#include "records/fixed_fields.h"

namespace firedesk {

namespace {

std::string_view prefix(std::string_view base_key, std::size_t length) {
  if (base_key.size() < length) {
    throw std::invalid_argument("a code table key \"" + std::string(base_key) + "\" shorter than " +
                                std::to_string(length) + " characters");
  }
  return base_key.substr(0, length);
}

int digit_of(std::string_view code_digits, std::size_t index) {
  const char c = code_digits[index];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

std::string decade_table_key(std::string_view base_key, int first_digit) {
  const std::string decade = first_digit <= 0 ? "X0" : number_to_text(first_digit * 10, Edition::reports);
  return std::string(prefix(base_key, 5)) + decade;
}

std::string hundred_table_key(std::string_view base_key, int first_digit, int second_digit) {
  std::string key(prefix(base_key, 4));
  key += first_digit <= 0 ? "X" : number_to_text(first_digit, Edition::reports);
  return decade_table_key(key, second_digit);
}

std::string monthly_summary_table_key(std::string_view base_key, int first_digit, int second_digit, int third_digit) {
  std::string key(prefix(base_key, 4));
  if (first_digit == 0 && second_digit == 0 && third_digit == 0) return key + "XX0";
  return key + number_to_text(first_digit, Edition::reports) + number_to_text(second_digit, Edition::reports) + "0";
}

std::string code_table_key_for(std::string_view base_key, std::string_view code_digits) {
  switch (code_digits.size()) {
    case 1:
      return std::string(prefix(base_key, CODE_TABLE_KEY_LENGTH));
    case 2:
      return decade_table_key(base_key, digit_of(code_digits, 0));
    case 3:
      return hundred_table_key(base_key, digit_of(code_digits, 0), digit_of(code_digits, 1));
    default:
      throw std::invalid_argument("a code of " + std::to_string(code_digits.size()) + " digits");
  }
}

std::string next_table_key(std::string_view key) { return number_to_text(digits_value(key) + 1.0, Edition::reports); }

}  // namespace firedesk
