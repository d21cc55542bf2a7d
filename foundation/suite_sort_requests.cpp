#include "foundation/suite_sort_requests.h"

#include <string_view>

namespace firedesk {
namespace {

struct SuiteSortRequest {
  std::string_view next_program;
  std::string_view file;
  double record_length;
};

constexpr double INCIDENT_INDEX_LENGTH = 16;
constexpr double CASUALTY_INDEX_LENGTH = 19;

constexpr SuiteSortRequest SUITE_SORT_REQUESTS[] = {
    {"DELREPRT", "ZKR04001.IDX", INCIDENT_INDEX_LENGTH},
    {"DELREPRT", "ZKR04002.IDX", CASUALTY_INDEX_LENGTH},
    {"DELREPRT", "ZKR04003.IDX", CASUALTY_INDEX_LENGTH},
    {"DELREPRT", "ZKR04004.IDX", CASUALTY_INDEX_LENGTH},
    {"BACKREST", "ZKR04001.IDX", INCIDENT_INDEX_LENGTH},
    {"BACKREST", "ZKR04002.IDX", CASUALTY_INDEX_LENGTH},
    {"BACKREST", "ZKR04003.IDX", CASUALTY_INDEX_LENGTH},
    {"BACKREST", "ZKR04004.IDX", CASUALTY_INDEX_LENGTH},
    {"BACKREST", "HSTY4001.IDX", INCIDENT_INDEX_LENGTH},
    {"BACKREST", "HSTY4002.IDX", CASUALTY_INDEX_LENGTH},
    {"BACKREST", "HSTY4004.IDX", CASUALTY_INDEX_LENGTH},
    {"CALLLIST", "ZKR04001.RDX", 18},
    {"SUMUPDAT", "ZKR04007.RDX", 17},
    {"TOOLMENU", "ZKR04901.RDX", 23},
    {"TOOLMENU", "HSTY4004.IDX", CASUALTY_INDEX_LENGTH},
    {"YTDPURGE", "HSTY4001.IDX", INCIDENT_INDEX_LENGTH},
    {"YTDPURGE", "HSTY4002.IDX", CASUALTY_INDEX_LENGTH},
};

// YTDPURGE returns to TOOLMENU with no file and the length of its last sort.
constexpr std::string_view YEAR_TO_DATE_RETURN_PROGRAM = "TOOLMENU";
constexpr double YEAR_TO_DATE_RETURN_LENGTH = CASUALTY_INDEX_LENGTH;

bool equal_but_for_case(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

}  // namespace

bool is_suite_sort_request(const SortHandoffRecord& record) {
  for (const SuiteSortRequest& request : SUITE_SORT_REQUESTS) {
    if (record.next_program == request.next_program && equal_but_for_case(record.sort_file_name, request.file) &&
        record.sort_record_length == request.record_length) {
      return true;
    }
  }
  return false;
}

bool asks_for_no_sort(const SortHandoffRecord& record) {
  if (record.sort_record_length == 0) {
    return record.sort_file_name.empty() || record.sort_file_name == record.next_program;
  }
  return record.sort_file_name.empty() && record.next_program == YEAR_TO_DATE_RETURN_PROGRAM &&
         record.sort_record_length == YEAR_TO_DATE_RETURN_LENGTH;
}

}  // namespace firedesk
