/*
 * Damages a small month of lines, or its index, in one way at a time and compares the
 * PlatformError text that comes back. The damage cases each start from a fresh copy built on three
 * 82-byte records. Helpers cut the bytes to whole records for the image but pass on the full
 * length, as the checks need both. The index entries are made from the same three lines, so the
 * undamaged index gives the order 3, 1, 2.
 */
#include "utilities/transfer_line_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "foundation/platform_error.h"
#include "records/transfer_line_file.h"
#include "utilities/transfer_index.h"

namespace firedesk {
namespace {

// A record of ZKR04901.DAT: a line of `kind` for report `report`, month 03,
// and the two unused blanks.
std::string transfer_record(int kind, int report, std::string_view month = "03") {
  // The format fills 2 + 5 + 8 + 2 + 63 + 2 = 82 characters, and snprintf adds the null. The
  // incident number is the first six of the report's eight digits: 860402 prints as 00860402 and
  // gives 008604. The precision in %.2s stops the read after two characters, since a string_view
  // need not end in a null.
  char line[TRANSFER_LINE_RECORD_LENGTH + 1];
  std::snprintf(line, sizeof line, "%02d17001%08d%.2s%-63s  ", kind, report, month.data(), "A LINE OF THE MONTH");
  return line;
}

// Three lines of two reports, as the month-end edit list writes them: the
// first report's lines 10 and 13, then the second's line 10.
std::string month_of_lines() {
  // The higher report stands first, so file order and index order differ and a check that returned
  // 1, 2, 3 would fail.
  return transfer_record(10, 860402) + transfer_record(13, 860402) + transfer_record(10, 860401);
}

// Only whole records go into the image: 245 bytes are cut to 164, two records. Without the uncut
// length passed beside it, the missing byte would go unseen.
RecordImage lines_image(const std::string& bytes) {
  return RecordImage(bytes.substr(0, bytes.size() - bytes.size() % TRANSFER_LINE_RECORD_LENGTH),
                     TRANSFER_LINE_RECORD_LENGTH, "ZKR04901.DAT");
}

// Turns a PlatformError into its text. Another type of exception passes through and fails the
// test, and the text for no error matches none of the expected messages.
std::string failure_of(const std::function<void()>& check) {
  try {
    check();
  } catch (const PlatformError& error) {
    return error.what();
  }
  return "no error";
}

TEST(TransferLineCheck, TakesTheLinesTheEditWritesAndAnEmptyFile) {
  EXPECT_NO_THROW(check_transfer_lines(lines_image(month_of_lines()), month_of_lines().size()));
  EXPECT_NO_THROW(check_transfer_lines(lines_image(""), 0));
}

struct LineDamage {
  const char* name;
  std::function<void(std::string&)> damage;
  const char* message;
};

TEST(TransferLineCheck, NamesTheLineAndWhatDisagrees) {
  constexpr std::size_t L = TRANSFER_LINE_RECORD_LENGTH;
  const std::vector<LineDamage> cases = {
      {"cut by a byte", [](std::string& b) { b.pop_back(); },
       "ZKR04901.DAT: its last 81 bytes make no whole line (the file is cut short or has a piece added)"},
      {"a piece added", [](std::string& b) { b += "10"; }, "ZKR04901.DAT: its last 2 bytes make no whole line"},
      {"a line zeroed", [](std::string& b) { b.replace(L, L, L, '\0'); },
       "ZKR04901.DAT line 2: character 1 is byte 0x00, which is not a printable character"},
      {"a line of 0xFF", [](std::string& b) { b.replace(2 * L, L, L, '\xff'); },
       "ZKR04901.DAT line 3: character 1 is byte 0xFF"},
      {"an unused byte set", [](std::string& b) { b[L - 1] = 'X'; },
       "ZKR04901.DAT line 1: its unused last two bytes are \" X\", not blanks"},
      {"a kind that is no number", [](std::string& b) { b[L] = 'q'; },
       "ZKR04901.DAT line 2: its kind \"q3\" is not two digits"},
      {"an incident number that is no number", [](std::string& b) { b[2 * L + 9] = 'x'; },
       "ZKR04901.DAT line 3: its incident number \"00x604\" is not six digits"},
      {"the first two lines swapped", [](std::string& b) { std::swap_ranges(b.begin(), b.begin() + L, b.begin() + L); },
       "ZKR04901.DAT line 1: it is of kind \"13\", but a month's lines begin with an incident line (kind 10)"},
      {"the first line cut off", [](std::string& b) { b.erase(0, L); }, "ZKR04901.DAT line 1: it is of kind \"13\""},
      {"a month that is no number", [](std::string& b) { b[16] = 'p'; },
       "ZKR04901.DAT line 1: its month \"0p\" is not two digits"},
  };
  for (const LineDamage& c : cases) {
    std::string bytes = month_of_lines();
    c.damage(bytes);
    // A search with rfind from position 0 can match only at the very start, so 0 means the text
    // begins with c.message and the message may leave off the rest.
    EXPECT_EQ(failure_of([&] { check_transfer_lines(lines_image(bytes), bytes.size()); }).rfind(c.message, 0), 0u)
        << c.name << ": " << failure_of([&] { check_transfer_lines(lines_image(bytes), bytes.size()); });
  }
}

TEST(TransferLineCheck, AMonthOutsideOneToTwelveIsDataAndNamesTheFileWithJan) {
  const std::string bytes = transfer_record(10, 860401, "13");
  EXPECT_NO_THROW(check_transfer_lines(lines_image(bytes), bytes.size()));
}

// The sorted index of month_of_lines(): line 3 (report 860401), then lines
// 1 and 2 (report 860402, kinds 10 and 13).
std::vector<std::string> sorted_entries() {
  // Each entry is an owned string, so the result outlives this local image. The keys end in 0110,
  // 0210 and 0213, already ascending.
  const RecordImage lines = lines_image(month_of_lines());
  return {encode_transfer_index_entry(*lines.record(3), 3), encode_transfer_index_entry(*lines.record(1), 1),
          encode_transfer_index_entry(*lines.record(2), 2)};
}

std::string joined(const std::vector<std::string>& entries) {
  std::string bytes;
  for (const std::string& entry : entries) bytes += entry;
  return bytes;
}

std::vector<std::uint32_t> order_of(const std::string& index_bytes) {
  const RecordImage index(index_bytes.substr(0, index_bytes.size() - index_bytes.size() % TRANSFER_INDEX_RECORD_LENGTH),
                          TRANSFER_INDEX_RECORD_LENGTH, "ZKR04901.RDX");
  return checked_transfer_order(index, index_bytes.size(), lines_image(month_of_lines()));
}

TEST(TransferOrderCheck, GivesTheLinesInTheOrderOfTheSortedIndex) {
  EXPECT_EQ(order_of(joined(sorted_entries())), (std::vector<std::uint32_t>{3, 1, 2}));
}

// The damage works on whole entries before they are joined, so they can be dropped, swapped or
// copied. The message leaves out the remedy, which the test adds.
struct IndexDamage {
  const char* name;
  std::function<void(std::vector<std::string>&)> damage;
  const char* message;
};

TEST(TransferOrderCheck, NamesTheEntryAndWhatDisagrees) {
  const std::string remedy = "; create the NFIRS diskette again from the month-end menu";
  // Position 15, width 6 is the record number behind the key. In the swap, entry 2 still stands
  // above entry 1, so the fault shows at entry 3.
  const std::vector<IndexDamage> cases = {
      {"an entry left out", [](auto& e) { e.pop_back(); }, "ZKR04901.RDX: holds 2 entries for 3 transfer lines"},
      {"an entry past the end", [](auto& e) { e[2].replace(15, 6, "000004"); },
       "ZKR04901.RDX entry 3: names line 4 of ZKR04901.DAT, which holds 3 lines"},
      {"record number 000000", [](auto& e) { e[0].replace(15, 6, "000000"); },
       "ZKR04901.RDX entry 1: names line 0 of ZKR04901.DAT, which holds 3 lines"},
      {"an entry naming another key's line", [](auto& e) { e[0].replace(15, 6, "000001"); },
       "ZKR04901.RDX entry 1: names line 1 of ZKR04901.DAT, whose key is \"170010086040210\", not "
       "\"170010086040110\""},
      {"two entries swapped", [](auto& e) { std::swap(e[1], e[2]); },
       "ZKR04901.RDX entry 3: \"170010086040210000001\" does not stand above \"170010086040213000002\" of entry 2: "
       "the index is out of order or names a line twice"},
      {"a line named twice", [](auto& e) { e[2] = e[1]; },
       "ZKR04901.RDX entry 3: \"170010086040210000001\" does not stand above \"170010086040210000001\" of entry 2: "
       "the index is out of order or names a line twice"},
      {"cut by a byte", [](auto& e) { e[2].pop_back(); },
       "ZKR04901.RDX: its last 22 bytes make no whole entry (the file is cut short or has a piece added)"},
  };
  for (const IndexDamage& c : cases) {
    std::vector<std::string> entries = sorted_entries();
    c.damage(entries);
    // The whole text is compared here, so each of these faults must also carry the remedy.
    EXPECT_EQ(failure_of([&] { order_of(joined(entries)); }), std::string(c.message) + remedy) << c.name;
  }
}

}  // namespace
}  // namespace firedesk
