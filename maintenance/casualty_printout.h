#pragma once

#include "foundation/printer.h"
#include "maintenance/incident_printout.h"
#include "records/casualty_records.h"
#include "records/code_descriptions.h"
#include "records/incident_master_record.h"

namespace firedesk {

// The civilian casualty report: heading, casualty, person, casualty type,
// severity and affiliation, the nine coded items with their descriptions,
// and 13 empty lines, so that reports printed back to back keep their
// spacing. `incident` is the incident report of the casualty's report
// number, for its date; when the file set has none (nullptr) "INC DATE:"
// is followed by nothing, and the caller tells the operator.
void print_civilian_casualty_report(Printer& printer, const CivilianCasualtyRecord& casualty,
                                    const IncidentMasterRecord* incident, const PrintoutHeading& heading,
                                    CodeDescriptionTable& codes);

// The fire service casualty report: heading, casualty, injury, assignment
// and activity codes with their descriptions (the long tables of the
// apparent symptom and the cause of injury searched over several records),
// and the protective equipment worn. Nothing follows the last item; the
// caller sends the form feed that ends the page.
void print_fire_service_casualty_report(Printer& printer, const FireServiceCasualtyRecord& casualty,
                                        const PrintoutHeading& heading, CodeDescriptionTable& codes);

}  // namespace firedesk
