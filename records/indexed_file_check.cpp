/*
 * Loads a data file together with its index and checks that the two agree, entry by entry. The
 * read accepts leftover bytes at the end of either file and carries their counts in the image; the
 * check turns them into errors. Both steps look up the same table of record kinds, so one image
 * must be read and checked with the same kind. The check returns nothing when the files agree and
 * throws a PlatformError at the first disagreement.
 */
#include "records/indexed_file_check.h"

#include <string>
#include <system_error>
#include <vector>

#include "foundation/data_file_names.h"
#include "foundation/escaped_text.h"
#include "foundation/index_file.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/whole_records.h"
#include "records/casualty_layouts.h"
#include "records/comment_page_layout.h"
#include "records/field_places.h"
#include "records/incident_master_layout.h"

namespace firedesk {

namespace {

// What the check needs of a kind of record: its length, its key's length
// and name, and where its key lies in its bytes (a text field, stored as
// the decoded record holds it).
struct KindOfRecord {
  std::size_t record_length;
  std::size_t key_length;
  std::string_view key_name;
  FieldPlace key;
};

constexpr std::string_view KEY_PLACE_MISSING = "an index key has no place in its record's layout";

const KindOfRecord& kind_of(IndexedRecordKind kind) {
  // All four descriptions are built on the first call, whatever kind is asked for, and live until
  // the program ends, so the returned reference stays valid. A key that its layout does not name
  // throws std::logic_error from that call. For incidents the key place comes out as offset 0,
  // width 8.
  static const KindOfRecord incidents{
      INCIDENT_RECORD_LENGTH, INCIDENT_INDEX_KEY_LENGTH, "report number",
      places_of<IncidentMasterRecord>([](auto& r, auto&& f) { for_each_incident_field(r, f); }, KEY_PLACE_MISSING,
                                      &IncidentMasterRecord::report_number)[0]};
  static const KindOfRecord civilians{
      CIVILIAN_CASUALTY_RECORD_LENGTH, CASUALTY_INDEX_KEY_LENGTH, "casualty key",
      places_of<CivilianCasualtyRecord>([](auto& r, auto&& f) { for_each_civilian_field(r, f); }, KEY_PLACE_MISSING,
                                        &CivilianCasualtyRecord::casualty_key)[0]};
  static const KindOfRecord comments{
      COMMENT_PAGE_RECORD_LENGTH, COMMENT_INDEX_KEY_LENGTH, "comment key",
      places_of<CommentPageRecord>([](auto& r, auto&& f) { for_each_comment_page_field(r, f); }, KEY_PLACE_MISSING,
                                   &CommentPageRecord::comment_key)[0]};
  static const KindOfRecord fire_service{
      FIRE_SERVICE_CASUALTY_RECORD_LENGTH, CASUALTY_INDEX_KEY_LENGTH, "casualty key",
      places_of<FireServiceCasualtyRecord>([](auto& r, auto&& f) { for_each_fire_service_field(r, f); },
                                           KEY_PLACE_MISSING, &FireServiceCasualtyRecord::casualty_key)[0]};
  switch (kind) {
    case IndexedRecordKind::incident:
      return incidents;
    case IndexedRecordKind::civilian_casualty:
      return civilians;
    case IndexedRecordKind::comment_page:
      return comments;
    case IndexedRecordKind::fire_service_casualty:
      break;
  }
  // Reached for fire service casualties and for any value without a case above, so a new kind
  // needs its own case.
  return fire_service;
}

// The quotes make trailing blanks visible, and the escaping keeps control characters in a damaged
// key out of the message.
std::string shown_key(std::string_view text) { return "\"" + escape_control_characters(text) + "\""; }

std::string counted(std::uint32_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

void check_whole(const std::string& name, std::size_t trailing_bytes, std::string_view unit) {
  if (trailing_bytes == 0) return;
  throw PlatformError(name, "its last " + std::to_string(trailing_bytes) + " bytes make no whole " + std::string(unit) +
                                " (the file is cut short or has a piece added)");
}

}  // namespace

IndexedFileImage read_indexed_file(const std::filesystem::path& data_directory, std::string_view data_file,
                                   std::string_view index_file, IndexedRecordKind kind) {
  const KindOfRecord& of = kind_of(kind);
  WholeRecords data = read_whole_records_or_empty(data_file_path(data_directory, data_file), of.record_length);
  WholeRecords index =
      read_whole_records_or_empty(data_file_path(data_directory, index_file), index_record_length(of.key_length));
  return IndexedFileImage{std::move(data.records), data.trailing_bytes,
                          IndexImage(std::move(index.records), of.key_length), index.trailing_bytes};
}

void check_index_lists_every_record(const IndexedFileImage& file, IndexedRecordKind kind) {
  const KindOfRecord& of = kind_of(kind);
  const std::string& data = file.records.name();
  const std::string& index = file.index.name();
  // Leftover bytes are reported before the counts are compared, since a file cut short could
  // otherwise show up as a mere count mismatch.
  check_whole(data, file.record_trailing_bytes, "record");
  check_whole(index, file.index_trailing_bytes, "entry");
  const std::uint32_t records = file.records.record_count();
  // Equal counts, with the loop's rule that no record is named twice, prove that every record is
  // listed, so unlisted records need no search. With 3 records and entries naming 1, 3 and 3, the
  // third entry fails as a repeat.
  if (file.index.entry_count() != records) {
    throw PlatformError(index, "holds " + counted(file.index.entry_count(), "entry", "entries") + ", but " + data +
                                   " holds " + counted(records, "record", "records"));
  }
  // The entry that first names each record, 0 for none yet.
  std::vector<std::uint32_t> named_by(static_cast<std::size_t>(records) + 1, 0);
  for (std::uint32_t number = 1; number <= file.index.entry_count(); ++number) {
    const IndexEntry entry = file.index.entry(number);
    const std::string entry_name = index + " entry " + std::to_string(number);
    const std::string names = "names record " + std::to_string(entry.record_number) + " of " + data;
    const std::optional<std::string_view> bytes = file.records.record(entry.record_number);
    // This test has to come before named_by is indexed: the record number comes from the index
    // file and may lie beyond the vector's end.
    if (!bytes) {
      throw PlatformError(entry_name, names + ", which holds " + counted(records, "record", "records"));
    }
    if (named_by[entry.record_number] != 0) {
      throw PlatformError(entry_name, names + ", as entry " + std::to_string(named_by[entry.record_number]) + " does");
    }
    named_by[entry.record_number] = number;
    // The key is a view of the stored bytes at full width, so blanks count in the comparison.
    const std::string_view key = of.key.in(*bytes);
    if (key != entry.key) {
      throw PlatformError(entry_name, names + ", whose " + std::string(of.key_name) + " is " + shown_key(key) +
                                          ", not " + shown_key(entry.key));
    }
  }
}

}  // namespace firedesk
