#pragma once

#include <string_view>

namespace firedesk {

// Whether the bytes of a record are already those its codec writes for it:
// decoding them and encoding the result gives the same bytes back. A pass
// that keeps records unchanged (the year-to-date purge) copies such bytes
// as they are and decodes and encodes only the others.
//
// The texts and one-character fields come back as stored whatever they
// hold; a digits field comes back the same when it holds digits only (no
// blank, sign or other character), a code digit when it is a digit, and a
// byte that belongs to no field when it is a blank. Bytes of another length
// than the record's are never stable.
bool incident_bytes_are_stable(std::string_view bytes);
bool civilian_casualty_bytes_are_stable(std::string_view bytes);
bool fire_service_casualty_bytes_are_stable(std::string_view bytes);

}  // namespace firedesk
