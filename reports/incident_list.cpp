/*
 * Prints incidents in the order of a sorted index, paged and with a total at the end. print_run
 * walks the index entries, fetches the record each one names, decodes it into a reused member and
 * has print_incident lay out its lines in a buffer that goes to the printer in one call. Line and
 * page counters start again with each run, while the page-started flag and the descriptions
 * already looked up last as long as the list object. end_list is a separate call, so several runs
 * can share one printout before the last page is fed out.
 */
#include "reports/incident_list.h"

#include <stdexcept>
#include <string_view>

#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/print_buffer.h"
#include "foundation/print_mask.h"
#include "foundation/text.h"
#include "records/code_table_keys.h"
#include "records/report_indexes.h"

namespace firedesk {

namespace {

// A page is full once an incident takes the line count past this.
constexpr int PAGE_LINES = 56;
// The heading's five lines count as four.
constexpr int HEADING_LINES = 4;
// Three printed lines and a blank one. With the heading's 4, thirteen incidents bring the count to
// 4 + 13 * 4 = 56, which still fits; the fourteenth makes 60 and starts a new page. A change to
// the lines of print_incident has to be matched here.
constexpr int INCIDENT_LINES = 4;

// Given to code_table_key_for together with a code's digits to form the key of the description.
constexpr std::string_view SITUATION_FOUND_TABLE = "1052100";
constexpr std::string_view ACTION_TAKEN_TABLE = "1061100";
// The address starts in column 20, so 21 characters end in column 40 and leave one blank before
// "ALARM TIME:" in column 42.
constexpr std::size_t ADDRESS_PRINTED = 21;
// The key and the record number of an entry; its last two bytes are unused.
constexpr std::size_t INDEX_ENTRY_USED = INCIDENT_LIST_KEY_LENGTH + INDEX_RECORD_NUMBER_WIDTH;

std::string date_text(const std::string& month, const std::string& day, const std::string& year) {
  return month + "-" + day + "-" + year;
}

// Compares the stored character exactly, so a small "g" or a blank falls to the default.
std::string_view mutual_aid_text(char mutual_aid) {
  switch (mutual_aid) {
    case 'G':
      return "GIVEN";
    case 'R':
      return "RECEIVED";
    default:
      return "- NONE";
  }
}

// As printed_report_number, without a string of its own.
void print_report_number(PrintBuffer& out, std::string_view report_number) {
  out.print_with_mask(incident_number_of(report_number), "######");
  out.print("-");
  // The exposure number is copied as characters, not read as a number, so its leading zero stays.
  out.print(report_number.substr(REPORT_NUMBER_LENGTH - 2, 2));
}

// HH:MM from the time's last four digits, zero-padded (format_zero_padded).
void print_alarm_time(PrintBuffer& out, int alarm_time) {
  // The sign is dropped: -123 prints as 01:23.
  const int magnitude = alarm_time < 0 ? -alarm_time : alarm_time;
  if (magnitude >= 1'000'000) {
    // Beyond the plain digits of the zero-padded text: it says what prints.
    const std::string alarm = format_zero_padded(alarm_time, 4);
    out.print(std::string_view(alarm).substr(0, 2));
    out.print(":");
    out.print(std::string_view(alarm).substr(2, 2));
    return;
  }
  // Picks out the last four digits one by one: 905 gives 0, 9, 0, 5 and prints 09:05. Higher
  // digits fall away through the remainders. The array has no terminating zero, so its size must
  // go with it.
  const char hhmm[] = {static_cast<char>('0' + magnitude / 1000 % 10), static_cast<char>('0' + magnitude / 100 % 10),
                       ':', static_cast<char>('0' + magnitude / 10 % 10), static_cast<char>('0' + magnitude % 10)};
  out.print(std::string_view(hhmm, sizeof hhmm));
}

}  // namespace

// The heading dates are put together once here, as every page prints them. The printer is held by
// reference like the codes, so it too must outlive the list.
IncidentList::IncidentList(Printer& printer, const ReportDateRange& range, CodeDescriptionTable& codes)
    : printer_(printer),
      from_date_(date_text(range.from_month, range.from_day, range.from_year)),
      to_date_(date_text(range.to_month, range.to_day, range.to_year)),
      codes_(codes) {}

int IncidentList::print_run(const RecordImage& index, const RecordImage& incidents) {
  // Checked before anything is printed, so images of the wrong record length leave the printout
  // untouched.
  if (index.record_length() != INCIDENT_LIST_INDEX_RECORD_LENGTH ||
      incidents.record_length() != INCIDENT_RECORD_LENGTH) {
    throw std::invalid_argument("the incident list reads 18-byte index entries and 450-byte incident records");
  }
  // page_started_ is left out of this reset on purpose of the layout: it makes the heading of a
  // repeated run feed the paper past the run before.
  total_calls_ = 0;
  line_count_ = 0;
  page_number_ = 0;
  print_page_heading();
  for (std::uint32_t index_position = 1; index_position <= index.record_count(); ++index_position) {
    const std::string_view entry = index.record(index_position)->substr(0, INDEX_ENTRY_USED);
    const std::uint32_t record_number = decode_index_record_number(entry, INCIDENT_LIST_KEY_LENGTH);
    // Records count from 1, so a number field that reads as 0 finds nothing, just as one past the
    // end does.
    const std::optional<std::string_view> record = incidents.record(record_number);
    if (!record) {
      throw PlatformError("entry " + std::to_string(index_position) + " of " + index.name(),
                          "names record " + std::to_string(record_number) + " of " + incidents.name() +
                              ", which holds " + std::to_string(incidents.record_count()) + " records");
    }
    // The same member is filled for every record, so a field that print_incident uses must be one
    // that this call sets; otherwise the value of an earlier incident would be printed.
    decode_incident_list_fields(*record, incident_);
    ++total_calls_;
    print_incident(incident_);
    line_count_ += INCIDENT_LINES;
    // Tested after the incident, not before the next one, so the new heading appears even when no
    // incident follows it.
    if (line_count_ > PAGE_LINES) print_page_heading();
  }
  printer_.move_to_column(2);
  printer_.print("TOTAL CALLS =");
  printer_.move_to_column(16);
  printer_.print(format_with_mask(total_calls_, "###"));
  printer_.new_line();
  return total_calls_;
}

// Leaves page_started_ set, so a run printed after this would put a form feed line of its own
// before its heading.
void IncidentList::end_list() {
  printer_.print(std::string_view(&FORM_FEED, 1));
  printer_.new_line();
}

void IncidentList::print_page_heading() {
  if (page_started_) {
    printer_.print(std::string_view(&FORM_FEED, 1));
    printer_.new_line();
  }
  page_started_ = true;
  ++page_number_;
  printer_.move_to_column(34);
  printer_.print("INCIDENT LIST");
  printer_.move_to_column(73);
  printer_.print("PAGE");
  printer_.move_to_column(78);
  printer_.print(format_with_mask(page_number_, "##"));
  printer_.new_line();
  printer_.move_to_column(31);
  printer_.print(from_date_);
  printer_.move_to_column(40);
  printer_.print("TO");
  printer_.move_to_column(43);
  printer_.print(to_date_);
  printer_.new_line();
  printer_.new_line();
  printer_.print("REPORT NO   DATE");
  printer_.move_to_column(29);
  printer_.print("ADDRESS");
  printer_.new_line();
  printer_.new_line();
  // Replaces the count of the finished page, so each page measures its incidents from the same
  // start.
  line_count_ = HEADING_LINES;
}

void IncidentList::print_incident(const IncidentMasterRecord& incident) {
  // The incident's four lines go to the printer as one piece: a report
  // prints tens of thousands of them.
  PrintBuffer& out = incident_lines_;
  // The buffer takes over the printer's current column, so that its column moves fit the line the
  // printer stands on.
  out.start(printer_.column());
  print_report_number(out, incident.report_number);
  out.move_to_column(11);
  out.print(incident.incident_month);
  out.print("-");
  out.print(incident.incident_day);
  out.print("-");
  out.print(incident.incident_year);
  out.move_to_column(20);
  out.print(std::string_view(incident.incident_address).substr(0, ADDRESS_PRINTED));
  out.move_to_column(42);
  out.print("ALARM TIME:");
  out.move_to_column(54);
  print_alarm_time(out, incident.alarm_time);
  out.move_to_column(61);
  out.print("CO INSP DIST:");
  out.move_to_column(75);
  out.print(incident.inspection_district);
  out.new_line();

  out.move_to_column(5);
  out.print("SITUATION FOUND:");
  out.move_to_column(22);
  out.print(situation_found_description(incident.situation_found));
  out.move_to_column(61);
  out.print("CASUALTIES:");
  out.move_to_column(75);
  // The sum can outgrow the three places of the mask; four counts of 999 print as 3996 in full.
  out.print_with_mask(incident.fire_service_injuries + incident.other_injuries + incident.fire_service_fatalities +
                          incident.other_fatalities,
                      "###");
  out.new_line();

  out.move_to_column(5);
  out.print("ACTION TAKEN:");
  out.move_to_column(22);
  out.print(action_taken_description(incident.action_taken));
  out.move_to_column(61);
  out.print("MUTUAL AID");
  out.move_to_column(72);
  out.print(mutual_aid_text(incident.mutual_aid));
  out.new_line();

  out.new_line();
  printer_.print(out.text());
}

// Looks a code up at its first use and keeps the result under the code's value, 0 to 99. The cache
// belongs to the list, not to a run, so a description already fetched stays the same in repeated
// runs. The returned reference points into the cache and lives as long as the list.
const std::string& IncidentList::situation_found_description(const CodeDigits<2>& code) {
  std::optional<std::string>& known = situation_found_descriptions_.at(static_cast<std::size_t>(code.value()));
  if (!known) {
    const std::string code_text = code.text();
    // The code's text goes along with the key because several codes can share a key; 2 is the
    // number of digits that must match.
    known = look_up_code_description(codes_, code_table_key_for(SITUATION_FOUND_TABLE, code_text), code_text, 2);
  }
  return *known;
}

// Works like situation_found_description, with ten slots and one digit to match.
const std::string& IncidentList::action_taken_description(const CodeDigits<1>& code) {
  std::optional<std::string>& known = action_taken_descriptions_.at(static_cast<std::size_t>(code.value()));
  if (!known) {
    const std::string code_text = code.text();
    known = look_up_code_description(codes_, code_table_key_for(ACTION_TAKEN_TABLE, code_text), code_text, 1);
  }
  return *known;
}

}  // namespace firedesk
