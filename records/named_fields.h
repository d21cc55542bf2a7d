#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/casualty_records.h"
#include "records/comment_page_record.h"
#include "records/incident_master_record.h"
#include "records/master_information_record.h"

namespace firedesk {

// The fields of a record as the code names them, for tools that move records
// to and from other formats (a column per field, named after the member).
//
// Records supported: IncidentMasterRecord, CivilianCasualtyRecord,
// FireServiceCasualtyRecord, CommentPageRecord, MasterInformationRecord.
// Each list is in record order, tiles the record's bytes from offset 0 to the
// record length (the bytes that belong to no field are the text field
// "unused"), and names each field once. A comment page's lines are
// comment_line_01 to comment_line_20.

// How a field is stored, and so how its value reads as text:
//   text       the text as held (blank-padded to the width when decoded)
//   digits     a number in decimal without leading zeros ("0" for none)
//   character  exactly one character as stored
//   code       an NFPA 901 code, `width` digit characters ("110")
enum class FieldKind { text, digits, character, code };

struct NamedField {
  std::string name;
  std::size_t offset;
  std::size_t width;
  FieldKind kind;
};

// The record's fields in record order (built once, the same every call).
template <class Record>
const std::vector<NamedField>& named_fields();

// The value of every field as text, in the order of named_fields<Record>().
template <class Record>
std::vector<std::string> field_texts(const Record& record);

// A text that cannot be the value of a field, naming the field.
class FieldTextError : public std::invalid_argument {
 public:
  FieldTextError(std::string field, const std::string& message)
      : std::invalid_argument(field + ": " + message), field_(std::move(field)) {}
  const std::string& field() const { return field_; }

 private:
  std::string field_;
};

// Sets every field from its text, `texts` in the order of
// named_fields<Record>() (a count other than the list's is
// std::invalid_argument). Accepted, so that the record encodes exactly what
// the text says:
//   text       at most `width` characters (shorter is blank-padded on encoding)
//   digits     decimal digits alone, leading zeros aside at most `width`
//              of them; "" is 0
//   character  one character; "" is a blank
//   code       exactly `width` digits; "" is all zeros
// Anything else throws FieldTextError naming the first such field; the
// record is then left partly set.
template <class Record>
void set_field_texts(Record& record, std::span<const std::string> texts);

}  // namespace firedesk
