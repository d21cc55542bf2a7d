#include "maintenance/history_print_runs.h"

#include <optional>
#include <string>

#include "foundation/platform_error.h"
#include "maintenance/casualty_printout.h"
#include "maintenance/comment_printout.h"
#include "maintenance/printout_lines.h"
#include "records/casualty_records.h"
#include "records/comment_page_record.h"

namespace firedesk {

namespace {

// A header stands over at most three comment parts of one report.
constexpr int PARTS_UNDER_ONE_HEADER = 3;

// The incident report of a casualty or comment, or nothing (the operator is
// told) when the history files do not hold it.
std::optional<IncidentMasterRecord> incident_of(HistoryPrinting& printing, HistoryFiles& files,
                                                std::string_view report_number) {
  const std::optional<std::string> record = files.incidents.find(report_number);
  if (!record) {
    printing.report_missing();
    return std::nullopt;
  }
  return decode_incident_record(*record);
}

const IncidentMasterRecord* pointer_to(const std::optional<IncidentMasterRecord>& incident) {
  return incident ? &*incident : nullptr;
}

void print_record(HistoryPrinting& printing, HistoryFiles& files, HistoryReportKind kind, const std::string& record) {
  switch (kind) {
    case HistoryReportKind::incident:
      print_incident_report(printing.printer, decode_incident_record(record), printing.heading, printing.codes,
                            IncidentReportEdition::history);
      break;
    case HistoryReportKind::civilian_casualty: {
      const CivilianCasualtyRecord casualty = decode_civilian_casualty(record);
      const std::optional<IncidentMasterRecord> incident = incident_of(printing, files, casualty.report_number);
      print_civilian_casualty_report(printing.printer, casualty, pointer_to(incident), printing.heading,
                                     printing.codes);
      break;
    }
    case HistoryReportKind::fire_service_casualty:
      print_fire_service_casualty_report(printing.printer, decode_fire_service_casualty(record), printing.heading,
                                         printing.codes);
      break;
    case HistoryReportKind::comments:
      break;
  }
}

HistoryFile& file_of(HistoryFiles& files, HistoryReportKind kind) {
  switch (kind) {
    case HistoryReportKind::incident:
      return files.incidents;
    case HistoryReportKind::civilian_casualty:
      return files.civilian_casualties;
    case HistoryReportKind::fire_service_casualty:
      return files.fire_service_casualties;
    case HistoryReportKind::comments:
      break;
  }
  return files.comments;
}

void print_all_comments(HistoryPrinting& printing, HistoryFiles& files) {
  std::string previous_report;
  int parts_under_header = 0;
  bool header_printed = false;
  for (std::uint32_t entry = 1; entry <= files.comments.entries(); ++entry) {
    const CommentPageRecord part = decode_comment_page(files.comments.record_of_entry(entry));
    if (!header_printed || part.report_number != previous_report || parts_under_header == PARTS_UNDER_ONE_HEADER) {
      if (header_printed) send_form_feed(printing.printer);
      const std::optional<IncidentMasterRecord> incident = incident_of(printing, files, part.report_number);
      print_comment_header(printing.printer, part, pointer_to(incident), printing.heading);
      header_printed = true;
      previous_report = part.report_number;
      parts_under_header = 0;
    }
    print_comment_lines(printing.printer, part);
    ++parts_under_header;
  }
}

void print_comment_page(HistoryPrinting& printing, HistoryFiles& files, std::string_view first_part_key) {
  const std::optional<std::string> first = files.comments.find(first_part_key);
  if (!first) throw PlatformError(std::string(first_part_key), "not in HST04003.IDX");
  const CommentPageRecord part = decode_comment_page(*first);
  const std::optional<IncidentMasterRecord> incident = incident_of(printing, files, part.report_number);
  print_comment_header(printing.printer, part, pointer_to(incident), printing.heading);
  print_comment_lines(printing.printer, part);
  std::string key(first_part_key);
  for (char next_part = '2'; next_part <= '3'; ++next_part) {
    key.back() = next_part;
    const std::optional<std::string> further = files.comments.find(key);
    if (!further) break;
    print_comment_lines(printing.printer, decode_comment_page(*further));
  }
}

}  // namespace

void print_all_history_reports(HistoryPrinting& printing, HistoryFiles& files, HistoryReportKind kind) {
  if (kind == HistoryReportKind::comments) {
    print_all_comments(printing, files);
  } else {
    HistoryFile& file = file_of(files, kind);
    // Civilian casualty reports end with their own empty lines and follow
    // each other on the page; the other reports start a page each.
    const bool page_each = kind != HistoryReportKind::civilian_casualty;
    for (std::uint32_t entry = 1; entry <= file.entries(); ++entry) {
      const std::string record = file.record_of_entry(entry);
      if (page_each && entry > 1) send_form_feed(printing.printer);
      print_record(printing, files, kind, record);
    }
  }
  send_form_feed(printing.printer);
}

void print_one_history_report(HistoryPrinting& printing, HistoryFiles& files, HistoryReportKind kind,
                              std::string_view key) {
  if (kind == HistoryReportKind::comments) {
    print_comment_page(printing, files, key);
  } else {
    const std::optional<std::string> record = file_of(files, kind).find(key);
    if (!record) throw PlatformError(std::string(key), "no longer in the history files");
    print_record(printing, files, kind, *record);
  }
  send_form_feed(printing.printer);
}

}  // namespace firedesk
