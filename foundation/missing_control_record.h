#pragma once

#include <cstdint>
#include <string>

#include "foundation/platform_error.h"

namespace firedesk {

// A control file of an installation without the record a program needs: an
// FDMAST.DAT that the master information was never saved into, an EOD04.DAT
// cut short. Unlike other failures the suite foresees it: the program that
// meets it has changed nothing yet, and it shows the operator which file and
// record are missing and goes back to the menu it was called from.
//
// It is a PlatformError as well, so that whatever reads a control file
// outside the menus (export, import) reports it as one line, as before.
class MissingControlRecord : public PlatformError {
 public:
  // `file` as the operator knows it ("FDMAST.DAT"); `contents` what the
  // record holds and `remedy` what the operator can do about it, both in
  // the capitals of the screens.
  MissingControlRecord(std::string file, std::uint32_t record_number, std::string contents, std::string remedy);

  const std::string& file() const { return file_; }
  std::uint32_t record_number() const { return record_number_; }
  const std::string& contents() const { return contents_; }
  const std::string& remedy() const { return remedy_; }

 private:
  std::string file_;
  std::uint32_t record_number_;
  std::string contents_;
  std::string remedy_;
};

}  // namespace firedesk
