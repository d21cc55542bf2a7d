#include "records/working_file_check.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/escaped_text.h"
#include "foundation/platform_error.h"
#include "records/casualty_layouts.h"
#include "records/comment_page_layout.h"
#include "records/comment_page_record.h"
#include "records/incident_master_layout.h"
#include "records/incident_master_record.h"

namespace firedesk {

namespace {

bool is_printable(char c) { return c >= 0x20 && c <= 0x7E; }

std::string shown_byte(char c) {
  char shown[5];
  std::snprintf(shown, sizeof shown, "0x%02X", static_cast<unsigned char>(c));
  return shown;
}

std::string counted(std::uint32_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// What the check needs of each record type: its layout, how to decode it,
// its key, and the texts of it that the NFIRS transfer lines 10 to 53 carry
// as stored. Codes and digits fields always read as digits, and the marks of
// mutual aid, sex and status are translated, so only these can carry a
// damaged byte into the file; a test beside the transfer lines holds the
// list and the lines together.
struct IncidentRecords {
  using Record = IncidentMasterRecord;
  static constexpr std::string_view KEY_NAME = "report number";
  template <class Field>
  static void layout(Record& r, Field&& field) {
    for_each_incident_field(r, field);
  }
  static void decode(std::string_view bytes, Record& record) { decode_incident_texts(bytes, record); }
  static const std::string& key(const Record& record) { return record.report_number; }
  template <class Check>
  static void transfer_texts(const Record& r, Check&& check) {
    check("report number", r.report_number);
    check("incident month", r.incident_month);
    check("incident day", r.incident_day);
    check("incident year", r.incident_year);
    check("incident address", r.incident_address);
    check("occupant name", r.occupant_name);
    check("room or apartment", r.room_or_apt);
    check("owner name", r.owner_name);
    check("owner address", r.owner_address);
    check("inspection district", r.inspection_district);
    check("shift", r.shift);
    check("estimated dollar loss", r.estimated_dollar_loss);
  }
};

struct CivilianCasualtyRecords {
  using Record = CivilianCasualtyRecord;
  static constexpr std::string_view KEY_NAME = "casualty key";
  template <class Field>
  static void layout(Record& r, Field&& field) {
    for_each_civilian_field(r, field);
  }
  static void decode(std::string_view bytes, Record& record) { record = decode_civilian_casualty(bytes); }
  static const std::string& key(const Record& record) { return record.casualty_key; }
  template <class Check>
  static void transfer_texts(const Record& r, Check&& check) {
    check("last name", r.last_name);
    check("first name", r.first_name);
    check("middle initial", std::string_view(&r.middle_initial, 1));
    check("birth month", r.birth_month);
    check("birth year", r.birth_year);
    check("address", r.address);
  }
};

struct FireServiceCasualtyRecords {
  using Record = FireServiceCasualtyRecord;
  static constexpr std::string_view KEY_NAME = "casualty key";
  template <class Field>
  static void layout(Record& r, Field&& field) {
    for_each_fire_service_field(r, field);
  }
  static void decode(std::string_view bytes, Record& record) { record = decode_fire_service_casualty(bytes); }
  static const std::string& key(const Record& record) { return record.casualty_key; }
  template <class Check>
  static void transfer_texts(const Record& r, Check&& check) {
    check("name", r.name);
  }
};

// Comment pages stay in the department: none of their texts is sent.
struct CommentRecords {
  using Record = CommentPageRecord;
  static constexpr std::string_view KEY_NAME = "comment key";
  template <class Field>
  static void layout(Record& r, Field&& field) {
    for_each_comment_page_field(r, field);
  }
  static void decode(std::string_view bytes, Record& record) { record = decode_comment_page(bytes); }
  static const std::string& key(const Record& record) { return record.comment_key; }
  template <class Check>
  static void transfer_texts(const Record&, Check&&) {}
};

// A run of bytes of a record.
struct BytePlace {
  std::size_t offset = 0;
  std::size_t width = 0;
  std::string_view of(std::string_view record) const { return record.substr(offset, width); }
};

// Where a record type's key and sent texts lie, so that a sound record is
// checked on its bytes alone: a decode copies texts and one-byte fields as
// stored, so the bytes are what the decoded fields would hold. The places
// are learned from the layout (the one place that says them) by matching
// the fields that the key and the list of sent texts name in a probe
// record; the sent texts are kept merged into runs of adjacent bytes.
template <class Records>
struct RecordPlaces {
  BytePlace key;
  std::vector<BytePlace> sent_text_runs;

  static const RecordPlaces& learned() {
    static const RecordPlaces places = learn();
    return places;
  }

 private:
  // The first byte of a text or one-byte field in the record, or null for
  // a field of digits or code digits, which never hold a text.
  static const char* first_byte(const std::string& text) { return text.data(); }
  static const char* first_byte(const char& character) { return &character; }
  template <class Other>
  static const char* first_byte(const Other&) {
    return nullptr;
  }

  static RecordPlaces learn() {
    typename Records::Record probe;
    const char* const key_byte = Records::key(probe).data();
    std::vector<const char*> sent_bytes;
    Records::transfer_texts(probe, [&](std::string_view, std::string_view text) { sent_bytes.push_back(text.data()); });
    std::optional<BytePlace> key;
    std::vector<BytePlace> sent;
    Records::layout(probe, [&](std::string_view, std::size_t offset, std::size_t width, const auto& member) {
      const char* const byte = first_byte(member);
      if (byte == nullptr) return;
      if (byte == key_byte) key = BytePlace{offset, width};
      if (std::find(sent_bytes.begin(), sent_bytes.end(), byte) != sent_bytes.end()) sent.push_back({offset, width});
    });
    if (!key || sent.size() != sent_bytes.size()) {
      throw std::logic_error("a field that the working file check reads has no place in its record's layout");
    }
    std::sort(sent.begin(), sent.end(), [](const BytePlace& a, const BytePlace& b) { return a.offset < b.offset; });
    RecordPlaces places{*key, {}};
    for (const BytePlace& place : sent) {
      std::vector<BytePlace>& runs = places.sent_text_runs;
      if (!runs.empty() && runs.back().offset + runs.back().width == place.offset) {
        runs.back().width += place.width;
      } else {
        runs.push_back(place);
      }
    }
    return places;
  }
};

bool all_printable(std::string_view bytes) {
  // One comparison per byte, with no early exit, so that the compiler can
  // take many bytes at a time: the bytes 0x20 to 0x7E are those that stay
  // below 0x5F once 0x20 is taken off as unsigned.
  unsigned char outside = 0;
  for (const char c : bytes) outside |= static_cast<unsigned char>(static_cast<unsigned char>(c) - 0x20) >= 0x5F;
  return outside == 0;
}

void check_counts(const WorkingFileImage& file) {
  const std::string& index = file.index.name();
  if (file.index_trailing_bytes != 0) {
    throw PlatformError(index, "its last " + std::to_string(file.index_trailing_bytes) +
                                   " bytes make no whole entry (the file is cut short or has a piece added)");
  }
  if (file.index.entry_count() != file.search_count) {
    // Record 1 goes unnamed: it is the one every program of the month reads.
    const std::string counts = file.counts_record == 1
                                   ? std::string(EOD04_FILE)
                                   : std::string(EOD04_FILE) + " record " + std::to_string(file.counts_record);
    throw PlatformError(index, "holds " + counted(file.index.entry_count(), "entry", "entries") + ", but " + counts +
                                   " counts " + std::to_string(file.search_count));
  }
}

// One entry checked on its decoded record, each check in turn, the first
// that fails thrown with the words of what disagrees. Every entry that the
// check on the bytes finds at fault comes here to be worded.
template <class Records>
void check_entry_in_full(const WorkingFileImage& file, std::uint32_t entry_number, const IndexEntry& entry,
                         const IndexEntry& previous) {
  const std::string& data = file.records.name();
  const std::string entry_name = file.index.name() + " entry " + std::to_string(entry_number);
  auto names_record = [&] { return "names record " + std::to_string(entry.record_number) + " of " + data; };
  const std::optional<std::string_view> bytes = file.records.record(entry.record_number);
  if (!bytes) {
    throw PlatformError(entry_name,
                        names_record() + ", which holds " + counted(file.records.record_count(), "record", "records"));
  }
  typename Records::Record record;
  Records::decode(*bytes, record);
  if (Records::key(record) != entry.key) {
    throw PlatformError(entry_name, names_record() + ", whose " + std::string(Records::KEY_NAME) + " is " +
                                        quoted_record_text(Records::key(record)) + ", not " +
                                        quoted_record_text(entry.key));
  }
  if (entry_number > 1 && entry.key < previous.key) {
    throw PlatformError(entry_name, "its key " + quoted_record_text(entry.key) + " is below " +
                                        quoted_record_text(previous.key) + " of entry " +
                                        std::to_string(entry_number - 1) + ": the index is out of order");
  }
  Records::transfer_texts(record, [&](std::string_view field, std::string_view text) {
    const auto bad = std::find_if_not(text.begin(), text.end(), is_printable);
    if (bad == text.end()) return;
    throw PlatformError(data + " record " + std::to_string(entry.record_number),
                        "the " + std::string(field) + " " + quoted_record_text(text) + " holds byte " +
                            shown_byte(*bad) + ", which is not a printable character");
  });
  // Keys are report numbers and page or casualty numbers: a byte outside
  // the printable range is a record zeroed or overwritten, whose index entry
  // a rebuild would make to match it.
  if (const auto bad = std::find_if_not(entry.key.begin(), entry.key.end(), is_printable); bad != entry.key.end()) {
    throw PlatformError(data + " record " + std::to_string(entry.record_number),
                        "its " + std::string(Records::KEY_NAME) + " " + quoted_record_text(entry.key) + " holds byte " +
                            shown_byte(*bad) + ", which is not a printable character");
  }
}

// Each entry is checked on the bytes of its record; only one at fault is
// decoded, to word the message exactly as check_entry_in_full does.
template <class Records>
void check_working_file(const WorkingFileImage& file) {
  check_counts(file);
  const RecordPlaces<Records>& places = RecordPlaces<Records>::learned();
  IndexEntry previous;
  for (std::uint32_t entry_number = 1; entry_number <= file.index.entry_count(); ++entry_number) {
    IndexEntry entry = file.index.entry(entry_number);
    const std::optional<std::string_view> bytes = file.records.record(entry.record_number);
    const bool sound = bytes && places.key.of(*bytes) == entry.key && all_printable(entry.key) &&
                       (entry_number == 1 || !(entry.key < previous.key)) &&
                       std::all_of(places.sent_text_runs.begin(), places.sent_text_runs.end(),
                                   [&](const BytePlace& run) { return all_printable(run.of(*bytes)); });
    if (!sound) check_entry_in_full<Records>(file, entry_number, entry, previous);
    previous = std::move(entry);
  }
}

}  // namespace

void check_working_files(const WorkingFileImages& files) {
  check_working_file<IncidentRecords>(files.incidents);
  check_working_file<CivilianCasualtyRecords>(files.civilian_casualties);
  check_working_file<CommentRecords>(files.comments);
  check_working_file<FireServiceCasualtyRecords>(files.fire_service_casualties);
}

}  // namespace firedesk
