#include "records/stable_record_bytes.h"

#include <cstddef>
#include <string>
#include <vector>

#include "records/casualty_layouts.h"
#include "records/casualty_records.h"
#include "records/code_digits.h"
#include "records/incident_master_layout.h"
#include "records/incident_master_record.h"

namespace firedesk {
namespace {

// A digits field this wide or narrower is written as its value's plain
// digits, zero-padded, so digits alone come back as they were; a wider one
// would go through the general number formatting. No layout has one, and
// one added later makes the record type recode every record rather than be
// copied on a guess.
constexpr std::size_t WIDEST_PLAIN_DIGITS_FIELD = 6;

// What a record type's bytes must hold to come back unchanged, learned once
// from its layout: the places that must be digits and those that must be
// blanks (bytes of no field, which the encoder leaves blank).
class StableForm {
 public:
  template <class Record, class Layout>
  static StableForm learn(std::size_t record_length, Layout layout) {
    StableForm form;
    form.record_length_ = record_length;
    std::vector<bool> covered(record_length, false);
    Record probe;
    layout(probe, [&](std::string_view, std::size_t offset, std::size_t width, const auto& member) {
      for (std::size_t i = offset; i < offset + width && i < record_length; ++i) covered[i] = true;
      form.take_field(offset, width, member);
    });
    for (std::size_t i = 0; i < record_length; ++i) {
      if (!covered[i]) form.blanks_.push_back(i);
    }
    return form;
  }

  bool holds(std::string_view bytes) const {
    if (bytes.size() != record_length_ || never_) return false;
    for (const std::size_t at : digits_) {
      if (static_cast<unsigned char>(bytes[at] - '0') > 9) return false;
    }
    for (const std::size_t at : blanks_) {
      if (bytes[at] != ' ') return false;
    }
    return true;
  }

 private:
  void take_field(std::size_t, std::size_t, const std::string&) {}
  void take_field(std::size_t, std::size_t, const char&) {}
  void take_field(std::size_t offset, std::size_t width, const int&) {
    if (width > WIDEST_PLAIN_DIGITS_FIELD) never_ = true;
    take_digits(offset, width);
  }
  template <std::size_t N>
  void take_field(std::size_t offset, std::size_t width, const CodeDigits<N>&) {
    take_digits(offset, width);
  }
  void take_digits(std::size_t offset, std::size_t width) {
    for (std::size_t i = offset; i < offset + width; ++i) digits_.push_back(i);
  }

  std::size_t record_length_ = 0;
  std::vector<std::size_t> digits_;
  std::vector<std::size_t> blanks_;
  bool never_ = false;
};

}  // namespace

bool incident_bytes_are_stable(std::string_view bytes) {
  static const StableForm form = StableForm::learn<IncidentMasterRecord>(
      INCIDENT_RECORD_LENGTH, [](auto& record, auto&& field) { for_each_incident_field(record, field); });
  return form.holds(bytes);
}

bool civilian_casualty_bytes_are_stable(std::string_view bytes) {
  static const StableForm form = StableForm::learn<CivilianCasualtyRecord>(
      CIVILIAN_CASUALTY_RECORD_LENGTH, [](auto& record, auto&& field) { for_each_civilian_field(record, field); });
  return form.holds(bytes);
}

bool fire_service_casualty_bytes_are_stable(std::string_view bytes) {
  static const StableForm form = StableForm::learn<FireServiceCasualtyRecord>(
      FIRE_SERVICE_CASUALTY_RECORD_LENGTH,
      [](auto& record, auto&& field) { for_each_fire_service_field(record, field); });
  return form.holds(bytes);
}

}  // namespace firedesk
