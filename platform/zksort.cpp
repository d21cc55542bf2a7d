#include "platform/zksort.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "foundation/data_file_names.h"
#include "foundation/drives.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/regular_file.h"
#include "foundation/sort_handoff.h"
#include "foundation/suite_files.h"
#include "foundation/suite_sort_requests.h"
#include "platform/program_registry.h"
#include "platform/record_sort.h"

namespace firedesk {
namespace {

void write_whole_file(const std::filesystem::path& file, std::string_view bytes) {
  FileDescriptor fd = open_regular_file(file, O_WRONLY | O_CREAT | O_TRUNC, "sort work file");
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) throw PlatformError::from_errno("sort work file " + file.string());
    done += static_cast<std::size_t>(put);
  }
  if (::fsync(fd.get()) != 0) throw PlatformError::from_errno("sort work file " + file.string());
  if (::close(fd.release()) != 0) throw PlatformError::from_errno("sort work file " + file.string());
}

// The whole of the file to sort, read into a buffer that is not filled
// first: the read itself is the only pass over it before the sort.
struct FileBytes {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;
};

FileBytes read_file_to_sort(const std::filesystem::path& file) {
  const FileDescriptor fd = open_regular_file(file, O_RDONLY, "sort file");
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) throw PlatformError::from_errno("sort file " + file.string());
  FileBytes bytes;
  bytes.size = static_cast<std::size_t>(status.st_size);
  bytes.data.reset(new char[bytes.size]);
  std::size_t done = 0;
  while (done < bytes.size) {
    const ssize_t got = ::read(fd.get(), bytes.data.get() + done, bytes.size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw PlatformError::from_errno("sort file " + file.string());
    if (got == 0) throw PlatformError("sort file " + file.string(), "it shrank while it was read");
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

// The program the sort hands over to must be a program of the suite: a
// blank name would end the suite as if the operator had signed off, and
// ZKSORT itself would find the same request and sort again for ever.
std::optional<std::string> next_program_problem(const std::string& next_program) {
  if (next_program.empty()) return "the sort request names no program to start after the sort";
  if (next_program == "ZKSORT") return "the sort request names ZKSORT itself as the program to start after the sort";
  if (find_program(next_program) == nullptr) {
    return "the program to start after the sort, \"" + next_program + "\", is no program of the suite";
  }
  return std::nullopt;
}

}  // namespace

void sort_record_file(const std::filesystem::path& file, std::size_t record_length) {
  if (record_length == 0) throw PlatformError("sort file " + file.string(), "the record length is 0");
  FileBytes bytes = read_file_to_sort(file);
  if (bytes.size % record_length != 0) {
    throw PlatformError("sort file " + file.string(), "its length " + std::to_string(bytes.size) +
                                                          " is not a multiple of the record length " +
                                                          std::to_string(record_length));
  }
  // A work file killed half-written is removed at the next start, with
  // every other temporary named this way.
  const std::filesystem::path work = file.string() + ".NEW";
  try {
    const std::unique_ptr<char[]> sorted(new char[bytes.size]);
    sort_fixed_records(bytes.data.get(), bytes.size / record_length, record_length, sorted.get());
    bytes.data.reset();
    write_whole_file(work, std::string_view(sorted.get(), bytes.size));
    rename_file(work, file);
  } catch (...) {
    // A full disk leaves no half-written work file behind; the file to sort
    // is as it was.
    std::error_code ignored;
    std::filesystem::remove(work, ignored);
    throw;
  }
}

std::optional<std::string> sort_request_problem(const SortHandoffRecord& request) {
  if (std::optional<std::string> problem = next_program_problem(request.next_program)) return problem;
  const std::string& file_name = request.sort_file_name;
  const double length = request.sort_record_length;
  if (!is_plain_file_name(file_name)) return "\"" + file_name + "\" is not a file of the data directory";
  if (!(length >= 1) || length != std::floor(length) || length > 65535) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", length);
    return "the record length of " + file_name + " is " + shown + ", not a whole number of bytes";
  }
  if (!is_suite_file(file_name, SuiteFilePlace::data_directory)) {
    return "\"" + file_name + "\" is no file of the suite";
  }
  if (!is_suite_sort_request(request)) {
    return "no program of the suite has " + file_name + " sorted in records of " +
           std::to_string(static_cast<long>(length)) + (length == 1 ? " byte" : " bytes") + " and then starts " +
           request.next_program;
  }
  return std::nullopt;
}

void finish_interrupted_sort(const std::filesystem::path& data_directory) {
  const std::optional<SortHandoffRecord> request = peek_sort_handoff(data_directory);
  if (!request || asks_for_no_sort(*request)) return;
  // A request the suite never makes is left where it is, for the operator
  // to look at: every start reports it again, and nothing is sorted.
  if (const std::optional<std::string> problem = sort_request_problem(*request)) {
    throw PlatformError(std::string(SORT_HANDOFF_FILE), *problem + "; nothing was sorted (remove " +
                                                            std::string(SORT_HANDOFF_FILE) + " to start afresh)");
  }
  const std::filesystem::path file = data_file_path(data_directory, request->sort_file_name);
  const auto record_length = static_cast<std::size_t>(request->sort_record_length);
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) return;
  const std::uintmax_t length = std::filesystem::file_size(file, error);
  if (error || length % record_length != 0) return;
  sort_record_file(file, record_length);
}

NextProgram run_zksort(ProgramContext& context) {
  const std::optional<SortHandoffRecord> request = peek_sort_handoff(context.data_directory);
  if (!request) throw PlatformError(std::string(SORT_HANDOFF_FILE), "there is no sort request");
  if (const std::optional<std::string> problem = sort_request_problem(*request)) {
    throw PlatformError(std::string(SORT_HANDOFF_FILE), *problem);
  }
  sort_record_file(context.data_file(request->sort_file_name), static_cast<std::size_t>(request->sort_record_length));
  return hand_over(request->next_program);
}

}  // namespace firedesk
