#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "records/field_places.h"
#include "records/field_visitor.h"
#include "records/fixed_fields.h"
#include "records/incident_master_layout.h"
#include "records/incident_master_record.h"

namespace firedesk {

// Reads the chosen members of an incident record alone, as the full decode
// reads them; every other member keeps what it held. A pass that needs a few
// fields of every incident (the incident list, the summary build) saves the
// rest of the decode. Where each field lies is learned once (places_of), the
// first time a set of members is decoded; a member that the layout does not
// name is a std::logic_error then. A length other than the incident
// record's is std::invalid_argument.
template <auto... Members>
class IncidentChosenFields {
 public:
  static void decode(std::string_view bytes, IncidentMasterRecord& record) {
    require_record_length(bytes, INCIDENT_RECORD_LENGTH, "an incident record");
    static const std::array<FieldPlace, sizeof...(Members)> places = places_of<IncidentMasterRecord>(
        [](IncidentMasterRecord& r, auto&& field) { for_each_incident_field(r, field); },
        "a chosen member has no field in the incident record's layout", Members...);
    const FieldReader reader(bytes, "the incident record");
    std::size_t i = 0;
    ((reader({}, places[i].offset, places[i].width, record.*Members), ++i), ...);
  }
};

}  // namespace firedesk
