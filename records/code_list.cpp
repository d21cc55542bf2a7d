#include "records/code_list.h"

#include <algorithm>
#include <map>
#include <set>

#include "foundation/text.h"
#include "records/code_table_keys.h"

namespace firedesk {

namespace {

constexpr std::string_view TABLE_WORD = "TABLE";
constexpr std::string_view SYMPTOM_TABLE = "3030200";
constexpr int SYMPTOM_RECORDS = 8;
constexpr std::string_view INJURY_CAUSE_TABLE = "3070100";
constexpr int INJURY_CAUSE_RECORDS_PER_DIGIT = 3;

[[noreturn]] void fail_at(int line, const std::string& why) {
  throw CodeListError("line " + std::to_string(line) + ": " + why);
}

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool printable(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// The next word of `rest` (up to a blank), taking it and the blanks after
// it off `rest`.
std::string_view take_word(std::string_view& rest) {
  const std::size_t end = std::min(rest.find(' '), rest.size());
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return word;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\t')) text.remove_suffix(1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

std::string_view checked_base_key(std::string_view word, int line) {
  if (word.size() != CODE_TABLE_KEY_LENGTH || !all_digits(word)) {
    fail_at(line, "\"" + std::string(word) + "\" is not a table key of 7 digits");
  }
  return word;
}

// Where the records of ZKR06001.DAT are gathered, by key, with the table
// that owns each.
class RecordPlan {
 public:
  void open_table(const CodeListTable& table) { slot_list(table.base_key, table); }

  void file(const std::string& key, const CodeListTable& table, const CodeListEntry& entry) {
    auto& codes = slot_list(key, table);
    if (std::any_of(codes.begin(), codes.end(), [&](const CodeListEntry* e) { return e->code == entry.code; })) {
      return;  // both 3-digit key forms name the same record
    }
    if (codes.size() == CODE_SLOTS_PER_RECORD) {
      fail_at(entry.line, "the record " + key + " of table " + table.base_key + " already holds " +
                              std::to_string(CODE_SLOTS_PER_RECORD) + " codes");
    }
    codes.push_back(&entry);
  }

  std::vector<CodeDescriptionRecord> records() const {
    std::vector<CodeDescriptionRecord> result;
    for (const auto& [key, planned] : plan_) {
      CodeDescriptionRecord record;
      record.code_table_key = key;
      for (std::size_t k = 0; k < planned.codes.size(); ++k) {
        const std::string& code = planned.codes[k]->code;
        record.slots[k].code = std::string(CODE_SLOT_CODE_WIDTH - code.size(), ' ') + code;
        // Cut and padded in place: GCC 12 at -O2 with link-time optimisation
        // takes the move of a padded temporary for a read past the short
        // string buffer (-Wstringop-overread).
        std::string& description = record.slots[k].description;
        description.assign(planned.codes[k]->description, 0, CODE_DESCRIPTION_WIDTH);
        description.resize(CODE_DESCRIPTION_WIDTH, ' ');
      }
      result.push_back(std::move(record));
    }
    return result;  // std::map keeps the keys in ascending byte order
  }

 private:
  struct PlannedRecord {
    const CodeListTable* table = nullptr;
    std::vector<const CodeListEntry*> codes;
  };

  std::vector<const CodeListEntry*>& slot_list(const std::string& key, const CodeListTable& table) {
    PlannedRecord& planned = plan_[key];
    if (planned.table == nullptr) planned.table = &table;
    if (planned.table != &table) {
      throw CodeListError("the record key " + key + " belongs to both table " + planned.table->base_key +
                          " and table " + table.base_key);
    }
    return planned.codes;
  }

  std::map<std::string, PlannedRecord> plan_;
};

int digit(const std::string& code, std::size_t index) { return code[index] - '0'; }

// Files the codes of a table that the printout reads record after record,
// from `first_key` on, at most `record_count` records.
void file_in_sequence(RecordPlan& plan, const CodeListTable& table, std::vector<const CodeListEntry*> codes,
                      const std::string& first_key, int record_count) {
  std::sort(codes.begin(), codes.end(), [](auto* a, auto* b) { return a->code < b->code; });
  if (codes.size() > CODE_SLOTS_PER_RECORD * static_cast<std::size_t>(record_count)) {
    fail_at(codes.back()->line, "table " + table.base_key + " holds at most " +
                                    std::to_string(CODE_SLOTS_PER_RECORD * record_count) + " codes from " + first_key +
                                    " on");
  }
  std::string key = first_key;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (i > 0 && i % CODE_SLOTS_PER_RECORD == 0) key = next_table_key(key);
    plan.file(key, table, *codes[i]);
  }
}

void file_table(RecordPlan& plan, const CodeListTable& table) {
  plan.open_table(table);
  std::vector<const CodeListEntry*> symptoms;
  std::map<int, std::vector<const CodeListEntry*>> injury_causes;
  for (const CodeListEntry& entry : table.codes) {
    const std::string& code = entry.code;
    if (code.size() == 1) {
      plan.file(table.base_key, table, entry);
    } else if (code.size() == 2 && table.base_key == SYMPTOM_TABLE) {
      symptoms.push_back(&entry);
    } else if (code.size() == 2) {
      plan.file(decade_table_key(table.base_key, digit(code, 0)), table, entry);
    } else if (table.base_key == INJURY_CAUSE_TABLE) {
      if (digit(code, 0) == 0) fail_at(entry.line, "causes of fire fighter injury start with a digit 1 to 9");
      injury_causes[digit(code, 0)].push_back(&entry);
    } else {
      plan.file(hundred_table_key(table.base_key, digit(code, 0), digit(code, 1)), table, entry);
      plan.file(monthly_summary_table_key(table.base_key, digit(code, 0), digit(code, 1), digit(code, 2)), table,
                entry);
    }
  }
  if (!symptoms.empty()) file_in_sequence(plan, table, symptoms, table.base_key, SYMPTOM_RECORDS);
  for (const auto& [first_digit, codes] : injury_causes) {
    file_in_sequence(plan, table, codes, table.base_key.substr(0, 5) + std::to_string(first_digit) + "0",
                     INJURY_CAUSE_RECORDS_PER_DIGIT);
  }
}

}  // namespace

CodeList parse_code_list(std::string_view text) {
  CodeList list;
  std::set<std::string> base_keys;
  std::map<std::string, int> lines_of_codes;  // of the current table
  int line_number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    ++line_number;
    if (line.empty() || line.front() == '#') continue;
    if (!printable(line)) fail_at(line_number, "a character that is not printable");

    std::string_view rest = line;
    const std::string_view first = take_word(rest);
    if (first == TABLE_WORD) {
      const std::string base_key(checked_base_key(take_word(rest), line_number));
      if (!base_keys.insert(base_key).second) fail_at(line_number, "table " + base_key + " is listed twice");
      list.tables.push_back({base_key, std::string(rest), {}});
      lines_of_codes.clear();
      continue;
    }

    const std::string_view base_key = checked_base_key(first, line_number);
    if (list.tables.empty() || list.tables.back().base_key != base_key) {
      fail_at(line_number, "a code of table " + std::string(base_key) + " outside its TABLE section");
    }
    const std::string_view code = take_word(rest);
    if (code.size() > CODE_SLOT_CODE_WIDTH || !all_digits(code)) {
      fail_at(line_number, "\"" + std::string(code) + "\" is not a code of 1 to 3 digits");
    }
    if (rest.empty()) fail_at(line_number, "code " + std::string(code) + " has no description");
    if (rest.size() > CODE_DESCRIPTION_WIDTH) {
      fail_at(line_number, "the description of code " + std::string(code) + " is longer than " +
                               std::to_string(CODE_DESCRIPTION_WIDTH) + " characters");
    }
    const auto [earlier, first_time] = lines_of_codes.emplace(code, line_number);
    if (!first_time) {
      fail_at(line_number,
              "code " + std::string(code) + " is listed twice (first on line " + std::to_string(earlier->second) + ")");
    }
    list.tables.back().codes.push_back({std::string(code), std::string(rest), line_number});
  }
  return list;
}

std::vector<CodeDescriptionRecord> build_code_description_records(const CodeList& list) {
  RecordPlan plan;
  for (const CodeListTable& table : list.tables) file_table(plan, table);
  return plan.records();
}

}  // namespace firedesk
