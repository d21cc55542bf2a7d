#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/casualty_records.h"
#include "records/incident_master_record.h"

namespace firedesk {

// The NFIRS transfer lines that the month-end edit sends to the state's NFIRS
// office: fixed-width lines of 80 characters, written one to a record of
// ZKR04901.DAT (records/transfer_line_file.h).
//
// Every line has the same frame:
//   characters 1-2    the kind: "10", "11", "12", "13", "20", "50", "51", "52", "53"
//   characters 3-15   the transfer key of the report
//   characters 16-79  the fields of the kind
//   character 80      the transaction code of the report
//
// The builders below give exactly 80 characters for any record: every field
// is cut or blank-filled to its width (a number to its last digits), so a
// value too wide for its place never shifts the fields after it, and no data
// value makes a builder throw.
struct TransferLine {
  std::string text;
  bool operator==(const TransferLine&) const = default;
};

// The 13 characters that identify a report on its lines: the department id
// blank-padded or cut to 5, the incident number (the first six characters of
// the report number read as digits) as 6 digits, then the exposure (the last
// two characters of the 8-character report number). Department "123" and
// report "45    01" give "123  00004501".
std::string transfer_key(std::string_view fire_department_id, std::string_view report_number);

// The transaction code of a report from its status mark: "1" for a delete
// report ('D'), "2" for a change report ('C'), a blank for a new report. Any
// other mark (a report marked deleted, 'X', say) is a blank: such a record is
// edited and copied like a new report, so it is sent as one.
char transaction_code(char status_mark);

// Kind 10, the incident: date, times, situation, action, mutual aid, property
// use, ignition factor, address, zip code and census tract. A zero in-service
// time, zip code or census tract is left blank; the ignition factor is blank
// when the situation found is not a fire (first digit 2 or more).
TransferLine incident_transfer_line(const IncidentMasterRecord& incident, std::string_view key, char code);

// Kind 11, the occupant: name, telephone (blank when all zeros) and room.
// No line when all three are blank.
std::optional<TransferLine> occupant_transfer_line(const IncidentMasterRecord& incident, std::string_view key,
                                                   char code);

// Kind 12, the owner: name, address and telephone (blank when all zeros). No
// line when all three are blank.
std::optional<TransferLine> owner_transfer_line(const IncidentMasterRecord& incident, std::string_view key, char code);

// Kind 13, alarm and response: alarm method, inspection district, shift (its
// first non-blank character), alarm count (blank when 0) and the personnel
// and apparatus that responded.
TransferLine alarm_transfer_line(const IncidentMasterRecord& incident, std::string_view key, char code);

// Kind 20, the casualty summary with the fire details (only for a fire whose
// situation found is not 14 or 15) and the structure details (only for a
// structure fire, situation found 11).
TransferLine casualty_summary_transfer_line(const IncidentMasterRecord& incident, std::string_view key, char code);

// Kind 50, a civilian casualty's person: number, name, birth month and year,
// age and time of injury. A birth month or year of "00" is written as two
// blanks, and is made two blanks in `casualty` itself, so that the copy of the
// casualty encoded after its lines carries the blanks too.
TransferLine civilian_person_transfer_line(CivilianCasualtyRecord& casualty, std::string_view key, char code);

// Kind 51, a civilian casualty's details: number, address, telephone, sex
// ("1" male, "2" female, a blank when not reported) and the twelve codes of
// the casualty.
TransferLine civilian_details_transfer_line(const CivilianCasualtyRecord& casualty, std::string_view key, char code);

// Kind 52, a fire service casualty's person and injury.
TransferLine fire_service_injury_transfer_line(const FireServiceCasualtyRecord& casualty, std::string_view key,
                                               char code);

// Kind 53, a fire service casualty's protective equipment.
TransferLine protective_equipment_transfer_line(const FireServiceCasualtyRecord& casualty, std::string_view key,
                                                char code);

// The lines of the incident report itself, in the order they are sent, with
// the transaction code of its status mark and the given key:
// - a delete report ('D'): line 10 only;
// - otherwise 10, 11 and 12 when not blank, 13; then, unless mutual aid was
//   given ('G'), 20 when the situation found is a fire (first digit 1) or the
//   report has casualty reports. A change report ('C') gets line 20 only when
//   in addition one of the numbers it carries is not 0: the four casualty
//   summary values, a digit of the fire or structure details, or the
//   estimated dollar loss read as digits, whether or not the details are
//   blanked on the line.
// The casualty lines (50 to 53) are built apart, casualty by casualty.
std::vector<TransferLine> report_transfer_lines(const IncidentMasterRecord& incident, std::string_view key);

// The same lines in the same order, each built in turn in `line` and handed
// to `send` before the next is built over it: a writer of a month's lines
// reuses one line's storage rather than making each line anew.
void send_report_transfer_lines(const IncidentMasterRecord& incident, std::string_view key, TransferLine& line,
                                const std::function<void(const TransferLine&)>& send);

// Whether the lines of the report's casualties follow its own lines: not for
// a delete report, nor when mutual aid was given.
bool report_transfers_casualties(const IncidentMasterRecord& incident);

// The 82-byte record of ZKR04901.DAT that holds the line: its text
// blank-filled or cut to 80 characters, then two blanks.
std::string encode_transfer_line_record(const TransferLine& line);
// The same record appended to `record`, whose storage a writer reuses.
void append_transfer_line_record(std::string& record, const TransferLine& line);

}  // namespace firedesk
