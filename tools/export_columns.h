#pragma once

#include <string_view>

namespace firedesk {

// The names that `firedesk export` and `firedesk import` share. Every table
// of the export has one column per field of its record, named as the field
// is named in the record's layout; besides those it adds the columns below,
// which say where a row came from or restate a date, and which import
// therefore passes over.

// The data file a row was read from, as its name is stored ("ZKR04001.DAT").
inline constexpr std::string_view SOURCE_FILE_COLUMN = "source_file";
// The row's record number in that file, from 1.
inline constexpr std::string_view RECORD_NUMBER_COLUMN = "record_number";
// A date kept as two-digit month, day and year fields (incident_month,
// incident_day, incident_year) is restated as ISO text YYYY-MM-DD in the
// column named after the date with this suffix (incident_date_iso). Years
// 00 to 49 are 2000 to 2049, years 50 to 99 are 1950 to 1999; a date that is
// blank or no calendar date has no ISO text (NULL, an empty CSV field).
inline constexpr std::string_view ISO_DATE_SUFFIX = "_iso";

// The tables of the working files, which are also the CSV file names
// (incidents.csv) that import reads. The month-end copies and the history
// sets have the same columns under the prefixes "month_", "carried_",
// "history_" and "restored_".
inline constexpr std::string_view INCIDENT_TABLE = "incidents";
inline constexpr std::string_view CIVILIAN_CASUALTY_TABLE = "civilian_casualties";
inline constexpr std::string_view FIRE_SERVICE_CASUALTY_TABLE = "fire_service_casualties";
inline constexpr std::string_view COMMENT_TABLE = "comment_pages";
inline constexpr std::string_view CSV_FILE_EXTENSION = ".csv";

// Whether a column is one that export adds beside the record's fields.
constexpr bool is_export_only_column(std::string_view name) {
  return name == SOURCE_FILE_COLUMN || name == RECORD_NUMBER_COLUMN ||
         (name.size() > ISO_DATE_SUFFIX.size() && name.ends_with(ISO_DATE_SUFFIX));
}

}  // namespace firedesk
