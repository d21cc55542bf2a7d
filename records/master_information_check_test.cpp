/*
 * Tests the full check and the heading check by spoiling one field of a good record at a time and
 * comparing the whole error text. The good record comes from springfield(), and failure_of() turns
 * the outcome of the full check into a string, so acceptance and refusal are compared in the same
 * way.
 */
#include "records/master_information_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/platform_error.h"

namespace firedesk {
namespace {

// The name is padded to its stored width of 30. The answer has to be set, because the record's
// default of a blank is neither Y nor N.
MasterInformationRecord springfield() {
  MasterInformationRecord master;
  master.fire_department_id = "17001";
  master.fire_department_name = "SPRINGFIELD FIRE DEPARTMENT   ";
  master.submit_ambulance_reports = 'N';
  return master;
}

// Catches PlatformError alone; an exception of another type leaves the function and fails the
// test.
std::string failure_of(const MasterInformationRecord& master) {
  try {
    check_master_information(master);
  } catch (const PlatformError& error) {
    return error.what();
  }
  return "no error";
}

TEST(MasterInformationCheck, TakesWhatTheMasterInformationScreenSaves) {
  for (const char answer : {'Y', 'N'}) {
    MasterInformationRecord master = springfield();
    master.submit_ambulance_reports = answer;
    EXPECT_EQ(failure_of(master), "no error") << answer;
  }
  // A blank or short id is data: the NFIRS diskette asks for it to be corrected.
  MasterInformationRecord blank = springfield();
  // A blank is 0x20, the lowest byte that counts as printable.
  blank.fire_department_id = "     ";
  EXPECT_EQ(failure_of(blank), "no error");
}

TEST(MasterInformationCheck, NamesTheFieldThatADamagedRecordSpoils) {
  struct Case {
    const char* name;
    void (*damage)(MasterInformationRecord&);
    const char* message;
  };
  const std::vector<Case> cases = {
      {"id zeroed", [](MasterInformationRecord& m) { m.fire_department_id = std::string(5, '\0'); },
       "FDMAST.DAT record 1: the fire department id \"\\x00\\x00\\x00\\x00\\x00\" holds byte 0x00, which is not a "
       "printable character"},
      {"name of 0xFF", [](MasterInformationRecord& m) { m.fire_department_name[3] = '\xff'; },
       "FDMAST.DAT record 1: the fire department name \"SPR\\xffNGFIELD FIRE DEPARTMENT   \" holds byte 0xFF, which "
       "is not a printable character"},
      {"answer zeroed", [](MasterInformationRecord& m) { m.submit_ambulance_reports = '\0'; },
       "FDMAST.DAT record 1: the answer to SUBMIT AMBULANCE REPORTS TO STATE \"\\x00\" is neither Y nor N"},
      {"answer in lower case", [](MasterInformationRecord& m) { m.submit_ambulance_reports = 'y'; },
       "FDMAST.DAT record 1: the answer to SUBMIT AMBULANCE REPORTS TO STATE \"y\" is neither Y nor N"},
  };
  for (const Case& c : cases) {
    // A fresh record for each case keeps the damage of one from showing in the next.
    MasterInformationRecord master = springfield();
    c.damage(master);
    EXPECT_EQ(failure_of(master), c.message) << c.name;
  }
}

}  // namespace
}  // namespace firedesk

namespace firedesk {
namespace {

TEST(MasterInformationCheck, HeadingTakesTheIdAndNameAlone) {
  MasterInformationRecord master = springfield();
  // The flag is EDTMONTH's to check; a heading does not print it.
  master.submit_ambulance_reports = ' ';
  EXPECT_NO_THROW(check_master_heading(master));
  // Replaces the first digit of "17001", so the message shows \x1b followed by 7001.
  master.fire_department_id[0] = '\x1b';
  try {
    check_master_heading(master);
    ADD_FAILURE() << "a heading took an id holding ESC";
  } catch (const PlatformError& error) {
    EXPECT_STREQ(error.what(),
                 "FDMAST.DAT record 1: the fire department id \"\\x1b7001\" holds byte 0x1B, which is not a printable "
                 "character");
  }
}

}  // namespace
}  // namespace firedesk
