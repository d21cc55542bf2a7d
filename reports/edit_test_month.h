/*
 * Makes records whose keys fit together, turns them into the images of the working files, and
 * reads a printed listing back as report numbers and problem codes. A test makes an incident first
 * and hands it to the other makers, which copy its report number. Fields are changed before a
 * record is added, because adding encodes it at once. The listing functions depend on the columns
 * that the edit listing prints in.
 */
#pragma once

// A month of working files built in memory for the tests of the edit and
// the month-end build: records in the order added, indexes sorted by key as
// the sort program leaves them, search counts equal to the entries.

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/index_file.h"
#include "records/casualty_records.h"
#include "records/comment_page_record.h"
#include "records/incident_master_record.h"
#include "records/working_file_images.h"
#include "reports/edit_problems.h"

namespace firedesk::testing {

// A report without a problem of its own: dated 15 March 1986, every code 0,
// except that an exposure's fire came from the primary one (heat of
// ignition 81, exposure).
inline IncidentMasterRecord test_incident(int number, int exposure = 0, std::string_view yymmdd = "860315") {
  IncidentMasterRecord incident;
  incident.report_number = make_report_number(number, exposure);
  incident.exposure_number = exposure;
  if (exposure > 0) incident.heat_of_ignition_form = CodeDigits<2>::of(81);
  // The date is cut by position, so it needs all six digits: "860315" gives "86", "03" and "15".
  incident.incident_year = std::string(yymmdd.substr(0, 2));
  incident.incident_month = std::string(yymmdd.substr(2, 2));
  incident.incident_day = std::string(yymmdd.substr(4, 2));
  return incident;
}

inline CivilianCasualtyRecord test_civilian(const IncidentMasterRecord& incident, int number) {
  CivilianCasualtyRecord casualty;
  casualty.report_number = incident.report_number;
  casualty.casualty_number = number;
  casualty.casualty_key = make_casualty_key(incident.report_number, number);
  // The casualty checks count severity 1 as an other injury, so the incident's own number has to
  // be raised to match if the tallies are to agree.
  casualty.severity = 1;
  casualty.birth_month = "05";
  casualty.birth_year = "62";
  return casualty;
}

inline FireServiceCasualtyRecord test_fire_fighter(const IncidentMasterRecord& incident, int number) {
  FireServiceCasualtyRecord casualty;
  casualty.report_number = incident.report_number;
  casualty.casualty_number = number;
  casualty.casualty_key = make_casualty_key(incident.report_number, number);
  // Counts as a fire service injury, which the incident's own number must likewise include.
  casualty.case_severity = CodeDigits<1>::of(1);
  return casualty;
}

inline CommentPageRecord test_comment(const IncidentMasterRecord& incident, int page, int part) {
  CommentPageRecord comment;
  comment.report_number = incident.report_number;
  // Page 2, part 1 becomes 21. The part must stay below 10, or it would run into the next page's
  // numbers.
  comment.comment_page = page * 10 + part;
  comment.comment_key = make_comment_key(incident.report_number, page, part);
  comment.comment_lines[0] = "COMMENT PAGE " + std::to_string(page) + " PART " + std::to_string(part);
  return comment;
}

struct TestMonth {
  std::vector<std::pair<std::string, std::string>> incidents, civilians, comments, fire_fighters;  // key, bytes

  // Stores the bytes as they are now; later changes to the record do not reach the month.
  void add(const IncidentMasterRecord& record) {
    incidents.emplace_back(record.report_number, encode_incident_record(record));
  }
  void add(const CivilianCasualtyRecord& record) {
    civilians.emplace_back(record.casualty_key, encode_civilian_casualty(record));
  }
  void add(const FireServiceCasualtyRecord& record) {
    fire_fighters.emplace_back(record.casualty_key, encode_fire_service_casualty(record));
  }
  void add(const CommentPageRecord& record) { comments.emplace_back(record.comment_key, encode_comment_page(record)); }

  WorkingFileImages images() const {
    return WorkingFileImages{image(incidents, INCIDENT_RECORD_LENGTH, INCIDENT_INDEX_KEY_LENGTH),
                             image(civilians, CIVILIAN_CASUALTY_RECORD_LENGTH, CASUALTY_INDEX_KEY_LENGTH),
                             image(comments, COMMENT_PAGE_RECORD_LENGTH, COMMENT_INDEX_KEY_LENGTH),
                             image(fire_fighters, FIRE_SERVICE_CASUALTY_RECORD_LENGTH, CASUALTY_INDEX_KEY_LENGTH)};
  }

  // Joins the records in the order added and builds one index entry for each. With no records the
  // data and the index are empty and the count is 0.
  static WorkingFileImage image(const std::vector<std::pair<std::string, std::string>>& records,
                                std::size_t record_length, std::size_t key_length) {
    std::string data;
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < records.size(); ++i) {
      data += records[i].second;
      // Record numbers start at 1, so the entry for records[0] points to record 1.
      entries.push_back(encode_index_entry({records[i].first, static_cast<std::uint32_t>(i + 1)}, key_length));
    }
    // Only the index is sorted. Keys added as B, then A, give the entries A to record 2 and B to
    // record 1, while the data stays as added.
    std::sort(entries.begin(), entries.end());
    std::string index;
    for (const std::string& entry : entries) index += entry;
    return WorkingFileImage{RecordImage(data, record_length, "DATA"),
                            IndexImage(RecordImage(index, index_record_length(key_length), "INDEX"), key_length),
                            static_cast<std::uint32_t>(records.size())};
  }
};

// The problems an edit listing shows, as (report number as printed, problem
// code) in the order printed: "   123-03" and "EXPOSURE NUMBER NOT
// CONSECUTIVE" give {"123-03", 1}.
using ListedProblems = std::vector<std::pair<std::string, int>>;

// Finds the code by trying every existing text, and returns 0 for a line that matches none, so an
// unexpected line shows up in the result instead of vanishing.
inline int code_of_problem_text(std::string_view text) {
  // A problem that fills the page has the next page's form feed right behind its text, which would
  // spoil the comparison.
  if (!text.empty() && text.back() == '\f') text.remove_suffix(1);
  constexpr std::string_view CASUALTY_PREFIX = "WARNING CASUALTY NO ";
  const bool names_casualty = text.substr(0, CASUALTY_PREFIX.size()) == CASUALTY_PREFIX;
  for (int code = 1; code <= 51; ++code) {
    if (code == 2 || code == 3 || code == 4 || code == 7) continue;
    const std::string_view first_line = problem_text(code).first_line;
    // A clothing line has a casualty number between its prefix and the item's text, so only the
    // start and the end are compared. Other problems must match the whole line.
    if (is_protective_clothing_problem(code) ? names_casualty && text.ends_with(first_line) : text == first_line) {
      return code;
    }
  }
  return 0;
}

inline ListedProblems listed_problems(const std::string& listing) {
  ListedProblems problems;
  std::istringstream lines(listing);
  std::string line, report;
  while (std::getline(lines, line)) {
    const std::size_t first = line.find_first_not_of(' ');
    // A report number has its hyphen at index 6 and starts before it: "   123-03" gives "123-03".
    // A department name in a test must not have a hyphen there, or the heading would be read as a
    // report. On a blank line the search gives npos, which fits neither branch.
    if (line.size() > 6 && line[6] == '-' && first < 6) {
      report = line.substr(first);
    } else if (first == 6 && line.rfind("      SEVERITY  PROBLEM", 0) != 0) {
      // Problems begin in column 7, index 6. The second line of a long message begins in column 20
      // and is passed over, so each problem is listed once.
      problems.emplace_back(report, code_of_problem_text(std::string_view(line).substr(6)));
    }
  }
  return problems;
}

}  // namespace firedesk::testing
