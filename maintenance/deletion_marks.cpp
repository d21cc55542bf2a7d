#include "maintenance/deletion_marks.h"

#include "records/casualty_records.h"
#include "records/comment_page_record.h"
#include "records/incident_master_record.h"

namespace firedesk {

namespace {

// The codec of each file's records, chosen once per call.
template <typename Visit>
auto with_decoded(DeletedFile file, std::string_view record, Visit&& visit) {
  switch (file) {
    case deleted_incidents: {
      IncidentMasterRecord decoded = decode_incident_record(record);
      return visit(
          decoded, [](const IncidentMasterRecord& r) { return encode_incident_record(r); }, decoded.report_number);
    }
    case deleted_civilian_casualties: {
      CivilianCasualtyRecord decoded = decode_civilian_casualty(record);
      return visit(
          decoded, [](const CivilianCasualtyRecord& r) { return encode_civilian_casualty(r); }, decoded.casualty_key);
    }
    case deleted_comment_pages: {
      CommentPageRecord decoded = decode_comment_page(record);
      return visit(
          decoded, [](const CommentPageRecord& r) { return encode_comment_page(r); }, decoded.comment_key);
    }
    case deleted_fire_service_casualties:
    default: {
      FireServiceCasualtyRecord decoded = decode_fire_service_casualty(record);
      return visit(
          decoded, [](const FireServiceCasualtyRecord& r) { return encode_fire_service_casualty(r); },
          decoded.casualty_key);
    }
  }
}

}  // namespace

const WorkingFile& deleted_file_of(DeletedFile file) { return WORKING_FILES.at(file); }

char deletion_mark_of(DeletedFile file) { return file == deleted_incidents ? STATUS_DELETED : STATUS_DELETE; }

bool is_marked_deleted(DeletedFile file, std::string_view record) {
  return with_decoded(file, record, [&](const auto& decoded, auto, const std::string&) {
    return decoded.status_mark == deletion_mark_of(file);
  });
}

std::string report_number_of(DeletedFile file, std::string_view record) {
  return with_decoded(file, record,
                      [](const auto& decoded, auto, const std::string&) { return decoded.report_number; });
}

std::string index_key_of(DeletedFile file, std::string_view record) {
  return with_decoded(file, record, [](const auto&, auto, const std::string& key) { return key; });
}

std::string marked_deleted(DeletedFile file, std::string_view record) {
  return with_decoded(file, record, [&](auto& decoded, auto encode, const std::string&) {
    decoded.status_mark = deletion_mark_of(file);
    return encode(decoded);
  });
}

std::string normalised(DeletedFile file, std::string_view record) {
  return with_decoded(file, record,
                      [](const auto& decoded, auto encode, const std::string&) { return encode(decoded); });
}

}  // namespace firedesk
