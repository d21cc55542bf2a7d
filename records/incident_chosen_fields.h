#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "records/field_visitor.h"
#include "records/fixed_fields.h"
#include "records/incident_master_layout.h"
#include "records/incident_master_record.h"

namespace firedesk {

// Reads the chosen members of an incident record alone, as the full decode
// reads them; every other member keeps what it held. A pass that needs a few
// fields of every incident (the incident list, the summary build) saves the
// rest of the decode. Where each field lies is learned once, from the layout
// (the one place that says it), the first time a set of members is decoded;
// a member that the layout does not name is a std::logic_error then. A
// length other than the incident record's is std::invalid_argument.
template <auto... Members>
class IncidentChosenFields {
 public:
  static void decode(std::string_view bytes, IncidentMasterRecord& record) {
    require_record_length(bytes, INCIDENT_RECORD_LENGTH, "an incident record");
    static const std::array<Place, sizeof...(Members)> places = find_places();
    const FieldReader reader(bytes, "the incident record");
    std::size_t i = 0;
    ((reader({}, places[i].offset, places[i].width, record.*Members), ++i), ...);
  }

 private:
  struct Place {
    std::size_t offset = 0;
    std::size_t width = 0;
  };

  static std::array<Place, sizeof...(Members)> find_places() {
    IncidentMasterRecord probe;
    // Every field's place by the address of its member, then the chosen
    // members looked up among them. (Matching inside the visitor instead
    // lost the first field in the link-time-optimised build of GCC 12: the
    // incident list then stopped at its first incident.)
    std::vector<std::pair<const void*, Place>> fields;
    for_each_incident_field(probe, [&](std::string_view, std::size_t offset, std::size_t width, const auto& member) {
      fields.push_back({static_cast<const void*>(&member), Place{offset, width}});
    });
    const std::array<const void*, sizeof...(Members)> addresses = {&(probe.*Members)...};
    std::array<Place, sizeof...(Members)> places{};
    for (std::size_t i = 0; i < addresses.size(); ++i) {
      const auto field =
          std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == addresses[i]; });
      if (field == fields.end()) throw std::logic_error("a chosen member has no field in the incident record's layout");
      places[i] = field->second;
    }
    return places;
  }
};

}  // namespace firedesk
