/*
 * Prints incident lists into a string and compares them with the expected page text. The fixture
 * owns the temporary code table, the sink and the printer; its print functions wrap record bytes
 * and index bytes as images and return the output of one run. The tests cover whole lists, single
 * fields replaced in the raw record, page breaks around 14 incidents, repeated runs and index
 * entries that name no record. Tests that need a first page without a form feed make a new list,
 * because a list remembers that it has printed.
 */
#include "reports/incident_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "foundation/platform_error.h"
#include "reports/incident_list_test_files.h"
#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::incident_file_bytes;
using testing::incident_list_index_bytes;
using testing::list_incident;

// Month, day and year of the first date, then of the last, as the text that the heading joins with
// hyphens.
const ReportDateRange JANUARY{"01", "01", "86", "01", "31", "86"};

// Five lines, the last one blank. block_of and the page count test rely on that number.
constexpr std::string_view FIRST_HEADING =
    "                                 INCIDENT LIST                          PAGE  1\n"
    "                              01-01-86 TO 01-31-86\n"
    "\n"
    "REPORT NO   DATE            ADDRESS\n"
    "\n";

// The heading of a later page: a form feed line first.
std::string later_heading(int page) {
  std::string heading = "\f\n" + std::string(FIRST_HEADING);
  // Skips the five characters of "PAGE " and replaces the two places of the number, so page 2
  // becomes " 2" and a number of two digits fills both.
  heading.replace(heading.find("PAGE  1") + 5, 2, (page < 10 ? " " : "") + std::to_string(page));
  return heading;
}

// The list over one directory's code table, printed into a string.
class IncidentListTest : public ::testing::Test {
 protected:
  IncidentListTest() : codes_(dir_.path(), testing::write_incident_list_codes(dir_.path())) {}

  // One print run over the incident records and an index of them all,
  // sorted.
  std::string print(IncidentList& list, const std::string& incident_file) {
    return print(list, incident_file, incident_list_index_bytes(incident_file));
  }
  // Clears the sink first, so the result holds this run alone. The list and the printer keep their
  // state, which is what the test of repeated runs depends on.
  std::string print(IncidentList& list, const std::string& incident_file, const std::string& index) {
    sink_.output.clear();
    list.print_run(RecordImage(index, INCIDENT_LIST_INDEX_RECORD_LENGTH, "ZKR04001.RDX"),
                   RecordImage(incident_file, INCIDENT_RECORD_LENGTH, "ZKR04001.DAT"));
    return sink_.output;
  }
  // The three printed lines of one incident, in a list of its own.
  std::vector<std::string> block_of(const std::string& record) {
    // A new list prints its first heading without a form feed line, so the incident's block starts
    // at the same line every time.
    IncidentList list = make_list();
    std::istringstream printed(print(list, record));
    std::vector<std::string> lines;
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    // Skips the five heading lines and takes the next three; the blank line and the total are left
    // out.
    return {lines.begin() + 5, lines.begin() + 8};
  }
  IncidentList make_list() { return IncidentList(printer_, JANUARY, codes_); }

  testing::TempDirectory dir_;
  CodeDescriptionTable codes_;
  StringPrintSink sink_;
  Printer printer_{sink_};
};

TEST_F(IncidentListTest, AnEmptyRangePrintsTheHeadingAndACountOfNothing) {
  // An empty string makes an image of no records, for the incidents and for the index alike.
  IncidentList list = make_list();
  EXPECT_EQ(print(list, ""), std::string(FIRST_HEADING) + " TOTAL CALLS =   0\n");
}

TEST_F(IncidentListTest, PrintsFourLinesAnIncidentInTheOrderOfTheIndex) {
  // This incident comes first in the file but has the later date, so the index must bring it out
  // second. Its address is longer than the printed width and is cut at "AND F".
  IncidentMasterRecord later = list_incident(1234, "860115", 905, "123 MAIN STREET AND FIRST AVENUE");
  later.report_number = "00123400";  // the incident number stored with leading zeros
  later.inspection_district = "012";
  later.mutual_aid = 'G';
  // One injury and one death from different counts, to show that the casualties printed are the
  // sum, 2.
  later.fire_service_injuries = 1;
  later.other_fatalities = 1;
  IncidentMasterRecord earlier = list_incident(87, "860102", 2330, "RT 9");
  earlier.situation_found = CodeDigits<2>::of(99);  // not in the table
  earlier.action_taken = CodeDigits<1>::of(5);
  earlier.mutual_aid = 'R';
  earlier.other_injuries = 3;

  IncidentList list = make_list();
  EXPECT_EQ(print(list, incident_file_bytes({later, earlier})),
            std::string(FIRST_HEADING) +
                "    87-00 01-02-86 RT 9                  ALARM TIME: 23:30  CO INSP DIST: 007\n"
                "    SITUATION FOUND:                                        CASUALTIES:     3\n"
                "    ACTION TAKEN:    INVESTIGATION                          MUTUAL AID RECEIVED\n"
                "\n"
                "  1234-00 01-15-86 123 MAIN STREET AND F ALARM TIME: 09:05  CO INSP DIST: 012\n"
                "    SITUATION FOUND: STRUCTURE FIRE                         CASUALTIES:     2\n"
                "    ACTION TAKEN:    EXTINGUISHMENT                         MUTUAL AID GIVEN\n"
                "\n"
                " TOTAL CALLS =   2\n");
}

TEST_F(IncidentListTest, ReadsTheFieldsAsStored) {
  constexpr std::size_t TO_THE_END = std::string::npos;
  // Each case overwrites one stored field and names the place where it prints. Columns count from
  // 1 as in the layout, and a width of 39 covers columns 22 to 60, up to the next label.
  const struct {
    std::size_t offset;  // in the 450-byte record
    std::string_view stored;
    std::size_t line;  // of the block, from 0
    std::size_t column;
    std::size_t width;
    std::string_view printed;  // without trailing blanks
  } cases[] = {
      {0, "123   00", 0, 1, 9, "   123-00"},
      {0, "00123400", 0, 1, 9, "  1234-00"},
      {0, "99999907", 0, 1, 9, "999999-07"},
      {0, "      00", 0, 1, 9, "     0-00"},
      {0, "-1234501", 0, 1, 9, "-12345-01"},  // read as digits, sign and all
      {0, "12AB  03", 0, 1, 9, "    12-03"},
      {17, "0905", 0, 54, 5, "09:05"},
      {17, " 905", 0, 54, 5, "09:05"},
      {17, "    ", 0, 54, 5, "00:00"},
      {17, "2359", 0, 54, 5, "23:59"},
      {17, "-123", 0, 54, 5, "01:23"},  // the magnitude, as zero-padding prints it
      {17, "12 3", 0, 54, 5, "00:12"},
      {180, "   ", 0, 75, TO_THE_END, ""},
      {29, "11", 1, 22, 39, "STRUCTURE FIRE"},
      {29, "05", 1, 22, 39, "FIVE"},  // found under the decade key "X0"
      {29, " 5", 1, 22, 39, "FIVE"},  // a blank digit reads 0
      {29, "32", 1, 22, 39, "RESCUE CALL"},
      {29, "33", 1, 22, 39, ""},
      {273, "001002003004", 1, 75, TO_THE_END, " 10"},
      {273, "999999999999", 1, 75, TO_THE_END, "3996"},  // past the mask, in full
      {31, "5", 2, 22, 39, "INVESTIGATION"},
      {31, "7", 2, 22, 39, ""},
      {32, "G", 2, 72, TO_THE_END, "GIVEN"},
      {32, "R", 2, 72, TO_THE_END, "RECEIVED"},
      {32, " ", 2, 72, TO_THE_END, "- NONE"},
      {32, "g", 2, 72, TO_THE_END, "- NONE"},
      {32, "X", 2, 72, TO_THE_END, "- NONE"},
  };
  for (const auto& c : cases) {
    std::string record = encode_incident_record(list_incident(1, "860110", 1200));
    // As many bytes are replaced as are put in, so the record keeps its length and the other
    // fields stay where they are.
    record.replace(c.offset, c.stored.size(), c.stored);
    const std::vector<std::string> block = block_of(record);
    std::string printed = block.at(c.line).substr(c.column - 1, c.width);
    // For a piece of blanks alone, or an empty one, the search returns npos; adding 1 wraps it to
    // 0 and the whole text is erased, which matches the cases that expect "".
    printed.erase(printed.find_last_not_of(' ') + 1);
    EXPECT_EQ(printed, c.printed) << "\"" << c.stored << "\" at " << c.offset;
  }
}

TEST_F(IncidentListTest, FourteenIncidentsFillAPage) {
  // Counts on both sides of one and of two full pages. By whole division 13 gives no form feed, 14
  // and 15 give one, 28 and 29 give two.
  for (int count : {13, 14, 15, 28, 29}) {
    std::vector<IncidentMasterRecord> incidents;
    // All have the same date, so the rising alarm times give each its own key.
    for (int i = 1; i <= count; ++i) incidents.push_back(list_incident(i, "860115", 1000 + i));
    IncidentList list = make_list();
    const std::string printed = print(list, incident_file_bytes(incidents));

    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), count / 14) << count;
    if (count >= 14) {
      // The heading's 5 lines and 14 incidents of 4; the next heading
      // follows the 14th incident's blank line.
      const std::string first_page = printed.substr(0, printed.find('\f'));
      EXPECT_EQ(std::count(first_page.begin(), first_page.end(), '\n'), 5 + 14 * 4) << count;
      EXPECT_TRUE(first_page.ends_with("- NONE\n\n")) << count;
    }
    EXPECT_TRUE(printed.ends_with(" TOTAL CALLS =  " + std::to_string(count) + "\n")) << count;
  }
}

TEST_F(IncidentListTest, ExactlyFourteenIncidentsEndWithAPageOfTheHeadingAndTheTotal) {
  std::vector<IncidentMasterRecord> incidents;
  for (int i = 1; i <= 14; ++i) incidents.push_back(list_incident(i, "860115", 1000 + i));
  IncidentList list = make_list();
  const std::string printed = print(list, incident_file_bytes(incidents));
  const std::string last_page = later_heading(2) + " TOTAL CALLS =  14\n";
  // An assertion that stops the test, because the subtraction below would wrap around if the
  // output were shorter than the expected last page.
  ASSERT_TRUE(printed.ends_with(last_page));
  EXPECT_TRUE(printed.substr(0, printed.size() - last_page.size()).ends_with("MUTUAL AID - NONE\n\n"));
}

TEST_F(IncidentListTest, ARepeatedRunStartsAtPage1BehindAFormFeed) {
  const std::string incidents = incident_file_bytes({list_incident(5, "860120", 800)});
  IncidentList list = make_list();
  const std::string first = print(list, incidents);
  // The same list object prints again, so the paper is taken to be in use and a form feed line
  // comes first. Everything after it equals the first run, page number and total included, which
  // shows that the counters were reset.
  const std::string second = print(list, incidents);
  ASSERT_TRUE(first.starts_with(FIRST_HEADING));
  EXPECT_EQ(second, "\f\n" + first);
  // The sink is not cleared here, so the closing form feed line is added behind the second run.
  list.end_list();
  EXPECT_EQ(sink_.output, second + "\f\n");
}

TEST_F(IncidentListTest, AnEntryNamingNoIncidentIsAnErrorNamingTheEntryAndTheFile) {
  const std::string incidents = incident_file_bytes({list_incident(1, "860110", 900), list_incident(2, "860111", 900)});
  const struct {
    std::string_view record_number;
    std::string_view message;
  } cases[] = {
      {"000003", "entry 2 of ZKR04001.RDX: names record 3 of ZKR04001.DAT, which holds 2 records"},
      {"      ", "entry 2 of ZKR04001.RDX: names record 0 of ZKR04001.DAT, which holds 2 records"},
  };
  for (const auto& c : cases) {
    std::string index = incident_list_index_bytes(incidents);
    // Skips the whole first entry and the key of the second, then overwrites the six characters of
    // its record number. Entry 1 stays good, so the message must name entry 2.
    index.replace(INCIDENT_LIST_INDEX_RECORD_LENGTH + INCIDENT_LIST_KEY_LENGTH, 6, c.record_number);
    IncidentList list = make_list();
    try {
      print(list, incidents, index);
      // Reached only when print returns, so a run that accepts the bad entry fails the test
      // instead of passing unnoticed.
      ADD_FAILURE() << "no error for \"" << c.record_number << "\"";
    } catch (const PlatformError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace firedesk
