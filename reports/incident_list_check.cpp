/*
 * Rebuilds from the incident records the entries that the list index ought to hold, sorts them and
 * compares them with the index place by place. The date range is turned into numbers first, since
 * these select the incidents. Once an entry differs, a separate step works out the reason for the
 * message. The first mismatch is thrown as a PlatformError; a normal return means that the index
 * matches, and nothing is modified.
 */
#include "reports/incident_list_check.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/escaped_text.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "records/incident_master_record.h"
#include "records/report_indexes.h"
#include "reports/incident_list_index.h"

namespace firedesk {
namespace {

// The compared part of an entry: a key of 10 characters and a record number of 6, which leaves the
// last 2 of the 18 bytes out of every comparison.
constexpr std::size_t ENTRY_USED = INCIDENT_LIST_KEY_LENGTH + INDEX_RECORD_NUMBER_WIDTH;

// Escaping keeps zero bytes and other control characters of a damaged file visible in the message,
// as in "8\x00".
std::string shown_text(std::string_view text) { return "\"" + escape_control_characters(text) + "\""; }

// One item of the range as a number within its bounds.
int checked_item(std::string_view item, std::string_view what, int lowest, int highest) {
  // The size is tested first, so that a short or empty item is never read past its end.
  const bool digits = item.size() == 2 && item[0] >= '0' && item[0] <= '9' && item[1] >= '0' && item[1] <= '9';
  // The value -1 lies below both lowest bounds in use, 0 and 1, so the range test below also
  // refuses an item that is not two digits.
  const int value = digits ? (item[0] - '0') * 10 + (item[1] - '0') : -1;
  if (value < lowest || value > highest) {
    throw PlatformError(std::string(REPORT_DATES_FILE), "its " + std::string(what) + " " + shown_text(item) +
                                                            " is not two digits from " + std::to_string(lowest) +
                                                            " to " + std::to_string(highest));
  }
  return value;
}

// Packs the items as yymmdd: 86, 01 and 31 give 860000 + 100 + 31 = 860131. C++ leaves the order
// of the three checks open, so with several bad items in one date any of them may be the one
// named.
int date_number(std::string_view year, std::string_view month, std::string_view day, std::string_view which) {
  const std::string side(which);
  return checked_item(year, side + " year", 0, 99) * 10000 + checked_item(month, side + " month", 1, 12) * 100 +
         checked_item(day, side + " day", 1, 31);
}

// Why an entry that differs from `expected`, the one due at its place, is
// wrong, in words. A sound entry in the wrong place may be out of order, or
// stand where an entry left out should, or name its incident twice: the
// message names the entry due there.
std::string entry_fault(std::string_view entry, std::string_view expected, const RecordImage& incidents,
                        const ReportDateNumbers& dates) {
  // The tests below build on each other: the record must exist before its fields can be read, and
  // its key must agree before its status and date can explain the fault.
  const IndexEntry decoded = decode_index_entry(entry, INCIDENT_LIST_KEY_LENGTH);
  const std::string names = "names record " + std::to_string(decoded.record_number) + " of " + incidents.name();
  const std::optional<std::string_view> record = incidents.record(decoded.record_number);
  // Records are numbered from 1, so 0 is refused here along with numbers past the end; a zeroed
  // entry ends up here too.
  if (decoded.record_number == 0 || !record) {
    return names + ", which holds " + std::to_string(incidents.record_count()) + " records";
  }
  IncidentMasterRecord incident;
  decode_incident_list_key_fields(*record, incident);
  const std::string key =
      incident_list_key(incident.incident_year, incident.incident_month, incident.incident_day, incident.alarm_time);
  if (key != decoded.key) {
    return names + ", whose date and alarm time are " + shown_text(key) + ", not " + shown_text(decoded.key);
  }
  if (incident.status_mark == STATUS_DELETED) return names + ", which is marked deleted";
  const int date = incident_date_number(incident);
  // Both ends belong to the range: an incident dated on the first or the last day is listed.
  if (date < dates.from_date || date > dates.thru_date) return names + ", which is dated outside the list's range";
  // Here the entry is sound by itself, so its place is what is wrong. With record 3 listed twice,
  // the second entry is reported against record 1, which was due there.
  const IndexEntry due = decode_index_entry(expected, INCIDENT_LIST_KEY_LENGTH);
  return names + " where the sorted list has record " + std::to_string(due.record_number) + " (" + shown_text(due.key) +
         "): the index is out of order, leaves an incident out or names one twice";
}

}  // namespace

// The braces evaluate from left to right, so a bad "from" date is reported before a bad "to" date.
ReportDateNumbers checked_report_dates(const ReportDateRange& range) {
  return ReportDateNumbers{date_number(range.from_year, range.from_month, range.from_day, "from"),
                           date_number(range.to_year, range.to_month, range.to_day, "to")};
}

void check_incident_list_index(const RecordImage& index, std::uint64_t index_length, const RecordImage& incidents,
                               const ReportDateNumbers& dates) {
  const std::string& name = index.name();
  // Works on the byte length because a leftover piece is not a record of the image: 35 bytes are
  // one entry of 18 and 17 left over.
  if (const std::uint64_t trailing = index_length % INCIDENT_LIST_INDEX_RECORD_LENGTH; trailing != 0) {
    throw PlatformError(name, "its last " + std::to_string(trailing) +
                                  " bytes make no whole entry (the file is cut short or has a piece added)");
  }
  // The entries REPORTER writes for these dates, in the order the sort
  // leaves them.
  const std::string entries = incident_list_entries(incidents, dates.from_date, dates.thru_date);
  // These are views into `entries`, which must stay alive and unchanged while they are used.
  std::vector<std::string_view> expected;
  expected.reserve(entries.size() / INCIDENT_LIST_INDEX_RECORD_LENGTH);
  for (std::size_t at = 0; at < entries.size(); at += INCIDENT_LIST_INDEX_RECORD_LENGTH) {
    // The substring is taken from a string_view so that it points into `entries`; taken from the
    // string, it would be a temporary copy and the stored view would dangle.
    expected.push_back(std::string_view(entries).substr(at, ENTRY_USED));
  }
  // The fields have fixed widths, so comparing the text orders by date, then alarm time, then
  // record number; incidents of the same minute follow their record numbers.
  std::sort(expected.begin(), expected.end());
  // Comparing the places both sides have comes before comparing the counts, so that a lost first
  // entry is reported at its place and not just as a wrong total.
  const std::uint32_t common =
      std::min<std::uint32_t>(index.record_count(), static_cast<std::uint32_t>(expected.size()));
  for (std::uint32_t i = 1; i <= common; ++i) {
    const std::string_view entry = index.record(i)->substr(0, ENTRY_USED);
    if (entry != expected[i - 1]) {
      throw PlatformError(name + " entry " + std::to_string(i), entry_fault(entry, expected[i - 1], incidents, dates));
    }
  }
  // All shared places agree by now, so a different count means entries missing from the end of the
  // index or added there.
  if (index.record_count() != expected.size()) {
    throw PlatformError(name, "holds " + std::to_string(index.record_count()) + " entries, but " + incidents.name() +
                                  " holds " + std::to_string(expected.size()) + " incidents not marked deleted" +
                                  " in the dates of " + std::string(REPORT_DATES_FILE));
  }
}

}  // namespace firedesk
