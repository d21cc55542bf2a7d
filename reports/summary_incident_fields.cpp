#include "reports/summary_incident_fields.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "records/field_visitor.h"
#include "records/fixed_fields.h"
#include "records/incident_master_layout.h"

namespace firedesk {
namespace {

// Named in the error of a layout that gives a field the wrong width.
constexpr std::string_view RECORD_NAME = "the incident record";

template <auto... Members>
class ChosenIncidentFields {
 public:
  static void decode(std::string_view bytes, IncidentMasterRecord& record) {
    require_record_length(bytes, INCIDENT_RECORD_LENGTH, "an incident record");
    static const std::array<Place, sizeof...(Members)> places = find_places();
    const FieldReader reader(bytes, RECORD_NAME);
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
    const std::array<const void*, sizeof...(Members)> addresses = {&(probe.*Members)...};
    std::array<Place, sizeof...(Members)> places{};
    for_each_incident_field(probe, [&](std::string_view, std::size_t offset, std::size_t width, const auto& member) {
      for (std::size_t i = 0; i < addresses.size(); ++i) {
        if (addresses[i] == static_cast<const void*>(&member)) places[i] = {offset, width};
      }
    });
    for (const Place& place : places) {
      if (place.width == 0) throw std::logic_error("a summary field has no place in the incident record's layout");
    }
    return places;
  }
};

using R = IncidentMasterRecord;

}  // namespace

void decode_incident_summary_fields(std::string_view bytes, IncidentMasterRecord& record) {
  ChosenIncidentFields<&R::exposure_number, &R::incident_month, &R::incident_day, &R::incident_year, &R::alarm_time,
                       &R::arrival_time, &R::in_service_time, &R::situation_found, &R::mutual_aid,
                       &R::fixed_property_use, &R::ignition_factor, &R::inspection_district, &R::shift,
                       &R::mobile_property_type, &R::area_of_origin, &R::equipment_involved,
                       &R::extinguishment_method, &R::level_of_origin, &R::estimated_dollar_loss,
                       &R::status_mark>::decode(bytes, record);
}

}  // namespace firedesk
