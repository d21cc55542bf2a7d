#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace firedesk {

// Where a field lies in a record's bytes.
struct FieldPlace {
  std::size_t offset = 0;
  std::size_t width = 0;
  std::string_view in(std::string_view bytes) const { return bytes.substr(offset, width); }
};

// The places of chosen members of `Record`, learned from its layout (the one
// place that says them): `layout(record, field)` visits every field as
// field(name, offset, width, member), as the for_each_*_field functions do.
// A pass that reads a few fields of every record straight from the bytes
// learns their places here once. A member the layout does not name is a
// std::logic_error that says `what`.
template <class Record, class Layout, class... Members>
std::array<FieldPlace, sizeof...(Members)> places_of(Layout layout, std::string_view what,
                                                     Members Record::*... members) {
  Record probe;
  // Every field's place by the address of its member first, then the chosen
  // members looked up among them. (Matching inside the visitor instead lost
  // the first field in the link-time-optimised build of GCC 12: the incident
  // list then stopped at its first incident.)
  std::vector<std::pair<const void*, FieldPlace>> fields;
  layout(probe, [&](std::string_view, std::size_t offset, std::size_t width, const auto& member) {
    fields.push_back({static_cast<const void*>(&member), FieldPlace{offset, width}});
  });
  const std::array<const void*, sizeof...(Members)> addresses = {static_cast<const void*>(&(probe.*members))...};
  std::array<FieldPlace, sizeof...(Members)> places{};
  for (std::size_t i = 0; i < addresses.size(); ++i) {
    const auto field =
        std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == addresses[i]; });
    if (field == fields.end()) throw std::logic_error(std::string(what));
    places[i] = field->second;
  }
  return places;
}

}  // namespace firedesk
