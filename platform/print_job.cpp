/*
 * Both functions only look at the job's bytes; the fresh-sheet result is a view into them, so they
 * must outlive it.
 */
#include "platform/print_job.h"

#include "foundation/text.h"

namespace firedesk {

bool is_blank_job(std::string_view job) {
  return job.find_first_not_of(std::string_view("\f\n\r ")) == std::string_view::npos;
}

std::string_view job_for_a_fresh_sheet(std::string_view job) {
  const std::size_t first = job.find_first_not_of(FORM_FEED);
  return first == std::string_view::npos ? std::string_view() : job.substr(first);
}

}  // namespace firedesk
