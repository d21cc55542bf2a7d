#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/sample_random.h"

namespace firedesk {

// The names, streets and phrases the sample months are made of: a
// made-up town with six inspection districts.
struct SampleStreet {
  std::string_view name;
  std::string_view district;  // company inspection district
  int zip_code;
  int census_tract;  // in hundredths
};

std::span<const SampleStreet> sample_streets();
std::span<const std::string_view> sample_last_names();
std::span<const std::string_view> sample_first_names();
std::span<const std::string_view> sample_officers();
// "LAST, FIRST", as the forms write a person's name.
std::string sample_person_name(SampleRandom& random);
std::span<const std::string_view> sample_firefighters();

struct SampleVehicle {
  std::string_view make;
  std::string_view model;
};
std::span<const SampleVehicle> sample_vehicles();

}  // namespace firedesk
