/*
 * Throws a PlatformError at the first field of a master record that breaks its rule, testing the
 * id, then the name, then the ambulance answer. The heading check is the first part of the full
 * one, so both word a damaged id or name alike.
 */
#include "records/master_information_check.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "foundation/escaped_text.h"
#include "foundation/platform_error.h"

namespace firedesk {
namespace {

// Bytes from 0x80 up fail whether char is signed (negative, below 0x20) or unsigned (above 0x7E).
bool is_printable(char c) { return c >= 0x20 && c <= 0x7E; }

std::string shown_text(std::string_view text) { return "\"" + escape_control_characters(text) + "\""; }

const std::string& record_name() {
  static const std::string name = std::string(FDMAST_FILE) + " record 1";
  return name;
}

void check_printable(std::string_view field, std::string_view text) {
  const auto bad = std::find_if_not(text.begin(), text.end(), is_printable);
  if (bad == text.end()) return;
  // Four characters such as "0xFF" and the terminating null.
  char shown[5];
  // Without the cast a signed 0xFF would widen to 0xFFFFFFFF and be cut short.
  std::snprintf(shown, sizeof shown, "0x%02X", static_cast<unsigned char>(*bad));
  throw PlatformError(record_name(), "the " + std::string(field) + " " + shown_text(text) + " holds byte " + shown +
                                         ", which is not a printable character");
}

}  // namespace

void check_master_heading(const MasterInformationRecord& master) {
  check_printable("fire department id", master.fire_department_id);
  check_printable("fire department name", master.fire_department_name);
}

void check_master_information(const MasterInformationRecord& master) {
  check_master_heading(master);
  const char answer = master.submit_ambulance_reports;
  if (answer != 'Y' && answer != 'N') {
    throw PlatformError(record_name(), "the answer to SUBMIT AMBULANCE REPORTS TO STATE " +
                                           shown_text(std::string_view(&answer, 1)) + " is neither Y nor N");
  }
}

}  // namespace firedesk
