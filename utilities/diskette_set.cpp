#include "utilities/diskette_set.h"

#include <stdexcept>

namespace firedesk {
namespace {
[[noreturn]] void not_yet() { throw std::logic_error("the diskette-set machinery is being built"); }
}  // namespace

DriveScreenExit DisketteSet::enter_drive_fields(const DisketteEstimate*) { not_yet(); }
bool DisketteSet::enter_set_date(const std::function<void()>&) { not_yet(); }
bool DisketteSet::wait_for_first_diskette() { not_yet(); }
WriteResult DisketteSet::write_file(const std::filesystem::path&, std::size_t, std::string_view, const TitleRoutine&) {
  not_yet();
}
CopyOutcome DisketteSet::write_plain_file(std::string_view, std::string_view) { not_yet(); }
ReadResult DisketteSet::read_file(std::string_view, std::size_t, const std::filesystem::path&, bool&,
                                  const TitleRoutine&) {
  not_yet();
}
void DisketteSet::set_drive(char letter) { drive_ = letter; }
void DisketteSet::set_capacity(float thousands_of_bytes) { capacity_thousands_ = thousands_of_bytes; }
void show_diskette_help(Console&, std::span<const ScreenTable>, int) { not_yet(); }
double usable_capacity(float) { not_yet(); }
int diskettes_needed(std::uint64_t, double) { not_yet(); }

}  // namespace firedesk
