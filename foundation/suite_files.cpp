#include "foundation/suite_files.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace firedesk {
namespace {

// Every name the programs and the tools write in the data directory.
constexpr std::string_view DATA_DIRECTORY_FILES[] = {
    // The working files of the month and their indexes.
    "ZKR04001.DAT",
    "ZKR04001.IDX",
    "ZKR04002.DAT",
    "ZKR04002.IDX",
    "ZKR04003.DAT",
    "ZKR04003.IDX",
    "ZKR04004.DAT",
    "ZKR04004.IDX",
    // The month-end copies of the month and the records carried to the next.
    "ZKR06401.DAT",
    "ZKR06401.IDX",
    "ZKR06402.DAT",
    "ZKR06402.IDX",
    "ZKR06403.DAT",
    "ZKR06403.IDX",
    "ZKR06404.DAT",
    "ZKR06404.IDX",
    "ZKR06501.DAT",
    "ZKR06501.IDX",
    "ZKR06502.DAT",
    "ZKR06502.IDX",
    "ZKR06503.DAT",
    "ZKR06503.IDX",
    "ZKR06504.DAT",
    "ZKR06504.IDX",
    // A month restored from its history diskettes, and the year to date.
    "HST04001.DAT",
    "HST04001.IDX",
    "HST04002.DAT",
    "HST04002.IDX",
    "HST04003.DAT",
    "HST04003.IDX",
    "HST04004.DAT",
    "HST04004.IDX",
    "HSTY4001.DAT",
    "HSTY4001.IDX",
    "HSTY4002.DAT",
    "HSTY4002.IDX",
    "HSTY4004.DAT",
    "HSTY4004.IDX",
    // The report files: the incident list's index, the summaries, the
    // transfer lines and their index, the code descriptions.
    "ZKR04001.RDX",
    "ZKR04007.DAT",
    "ZKR04007.RDX",
    "ZKR04008.DAT",
    "ZKR04009.DAT",
    "ZKR04010.DAT",
    "ZKR04901.DAT",
    "ZKR04901.RDX",
    "ZKR06001.DAT",
    "ZKR06001.IDX",
    // Control, master and hand-over files.
    "EOD04.DAT",
    "EODH04.DAT",
    "FDMAST.DAT",
    "ZKSORTK.DAT",
    "DLTFLAG.DAT",
    "DRVNAM.$$$",
    "RPTDAT.DAT",
    "TESTDATE.DAT",
    "COMMIT.JNL",
};

// Every name the programs write on a diskette, but for the NFIRS transfer
// file, whose name is made from the department id.
constexpr std::string_view DRIVE_FILES[] = {
    // Back-up pieces.
    "ZKR04001.BUP",
    "ZKR04002.BUP",
    "ZKR04003.BUP",
    "ZKR04004.BUP",
    "ZKR04010.BUP",
    "HSTY4001.BUP",
    "HSTY4002.BUP",
    "HSTY4004.BUP",
    // A month's history set.
    "HST04001.DAT",
    "HST04001.IDX",
    "HST04002.DAT",
    "HST04002.IDX",
    "HST04003.DAT",
    "HST04003.IDX",
    "HST04004.DAT",
    "HST04004.IDX",
    "EODH04.DAT",
};

// The compaction work files and the data files they take the place of.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> COMPACTION_WORK_FILES = {{
    {"ZKR04001.TMP", "ZKR04001.DAT"},
    {"ZKR04002.TMP", "ZKR04002.DAT"},
    {"ZKR04003.TMP", "ZKR04003.DAT"},
    {"ZKR04004.TMP", "ZKR04004.DAT"},
    {"HSTY4001.TMP", "HSTY4001.DAT"},
    {"HSTY4002.TMP", "HSTY4002.DAT"},
    {"HSTY4004.TMP", "HSTY4004.DAT"},
}};

// The month-end reset makes the carried files the working files.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> CARRIED_ONTO_WORKING = {{
    {"ZKR06501.DAT", "ZKR04001.DAT"},
    {"ZKR06501.IDX", "ZKR04001.IDX"},
    {"ZKR06502.DAT", "ZKR04002.DAT"},
    {"ZKR06502.IDX", "ZKR04002.IDX"},
    {"ZKR06503.DAT", "ZKR04003.DAT"},
    {"ZKR06503.IDX", "ZKR04003.IDX"},
    {"ZKR06504.DAT", "ZKR04004.DAT"},
    {"ZKR06504.IDX", "ZKR04004.IDX"},
}};

// The files a commit of the suite removes: the month-end edit's files, when
// a run of it found problems or the month-end reset has used them.
constexpr std::string_view REMOVED_BY_COMMITS[] = {
    "ZKR04901.DAT", "ZKR06401.DAT", "ZKR06401.IDX", "ZKR06402.DAT", "ZKR06402.IDX", "ZKR06403.DAT",
    "ZKR06403.IDX", "ZKR06404.DAT", "ZKR06404.IDX", "ZKR06501.DAT", "ZKR06501.IDX", "ZKR06502.DAT",
    "ZKR06502.IDX", "ZKR06503.DAT", "ZKR06503.IDX", "ZKR06504.DAT", "ZKR06504.IDX",
};

constexpr std::string_view TEMPORARY_ENDING = ".NEW";
constexpr std::string_view JOURNAL = "COMMIT.JNL";

// The NFIRS transfer file: the department id (one to five letters and
// digits), the month's abbreviation and .TRN, as 12345MAR.TRN.
constexpr std::string_view MONTH_ABBREVIATIONS[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::size_t DEPARTMENT_ID_MAX_LENGTH = 5;

std::string upper_case(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool is_transfer_file(const std::string& upper) {
  constexpr std::string_view ENDING = ".TRN";
  constexpr std::size_t MONTH_LENGTH = 3;
  if (!upper.ends_with(ENDING) || upper.size() < 1 + MONTH_LENGTH + ENDING.size()) return false;
  const std::size_t id_length = upper.size() - MONTH_LENGTH - ENDING.size();
  const std::string_view month = std::string_view(upper).substr(id_length, MONTH_LENGTH);
  const auto is_letter_or_digit = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
  return id_length <= DEPARTMENT_ID_MAX_LENGTH &&
         std::all_of(upper.begin(), upper.begin() + id_length, is_letter_or_digit) &&
         std::find(std::begin(MONTH_ABBREVIATIONS), std::end(MONTH_ABBREVIATIONS), month) !=
             std::end(MONTH_ABBREVIATIONS);
}

const std::unordered_set<std::string_view>& data_directory_files() {
  static const std::unordered_set<std::string_view> set(std::begin(DATA_DIRECTORY_FILES),
                                                        std::end(DATA_DIRECTORY_FILES));
  return set;
}

const std::unordered_set<std::string_view>& drive_files() {
  static const std::unordered_set<std::string_view> set(std::begin(DRIVE_FILES), std::end(DRIVE_FILES));
  return set;
}

template <std::size_t N>
std::optional<std::string_view> paired(const std::array<std::pair<std::string_view, std::string_view>, N>& pairs,
                                       const std::string& upper) {
  for (const auto& [from, to] : pairs) {
    if (from == upper) return to;
  }
  return std::nullopt;
}

bool is_catalogued(const std::string& upper, SuiteFilePlace place) {
  if (place == SuiteFilePlace::data_directory) return data_directory_files().contains(upper);
  return drive_files().contains(upper) || is_transfer_file(upper);
}

}  // namespace

bool is_suite_file(std::string_view name, SuiteFilePlace place) { return is_catalogued(upper_case(name), place); }

bool is_suite_temporary(std::string_view name, SuiteFilePlace place) {
  const std::string upper = upper_case(name);
  return upper.ends_with(TEMPORARY_ENDING) &&
         is_catalogued(upper.substr(0, upper.size() - TEMPORARY_ENDING.size()), place);
}

std::optional<std::string> compacted_data_file(std::string_view name) {
  if (const std::optional<std::string_view> data_file = paired(COMPACTION_WORK_FILES, upper_case(name))) {
    return std::string(*data_file);
  }
  return std::nullopt;
}

bool is_suite_rename(std::string_view from, std::string_view to) {
  const std::string upper_from = upper_case(from);
  const std::string upper_to = upper_case(to);
  if (upper_to == JOURNAL || !is_catalogued(upper_to, SuiteFilePlace::data_directory)) return false;
  if (upper_from == upper_to + std::string(TEMPORARY_ENDING)) return true;
  const std::optional<std::string_view> compacted = paired(COMPACTION_WORK_FILES, upper_from);
  const std::optional<std::string_view> working = paired(CARRIED_ONTO_WORKING, upper_from);
  return compacted == upper_to || working == upper_to;
}

bool is_suite_removal(std::string_view name) {
  const std::string upper = upper_case(name);
  return std::find(std::begin(REMOVED_BY_COMMITS), std::end(REMOVED_BY_COMMITS), upper) != std::end(REMOVED_BY_COMMITS);
}

}  // namespace firedesk
