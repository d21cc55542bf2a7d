#include "foundation/missing_control_record.h"

#include <cctype>
#include <utility>

namespace firedesk {
namespace {

// The one-line report speaks as the other error reports do, in lower case.
std::string lower_case(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

MissingControlRecord::MissingControlRecord(std::string file, std::uint32_t record_number, std::string contents,
                                           std::string remedy)
    : PlatformError(file, "holds no record " + std::to_string(record_number) + " (" + lower_case(contents) + ")"),
      file_(std::move(file)),
      record_number_(record_number),
      contents_(std::move(contents)),
      remedy_(std::move(remedy)) {}

}  // namespace firedesk
