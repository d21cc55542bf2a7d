#include "platform/zksort.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/data_file_names.h"
#include "foundation/drives.h"
#include "foundation/platform_error.h"
#include "foundation/record_file.h"
#include "foundation/regular_file.h"
#include "foundation/sort_handoff.h"
#include "platform/program_registry.h"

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

// The first eight bytes of a record as a big-endian number: comparing these
// numbers compares the records' first eight bytes in byte order.
std::uint64_t leading_bytes(const char* record, std::size_t record_length) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    value = (value << 8) | (i < record_length ? static_cast<unsigned char>(record[i]) : 0U);
  }
  return value;
}

struct SortKey {
  std::uint64_t leading;  // the record's first eight bytes, big-endian
  std::uint32_t record;   // its number in the file, from 0
};

// Orders the keys by their leading bytes: a least-significant-digit radix
// sort on 16-bit digits, stable, linear in the number of records. A pass
// whose digit is the same for every key is skipped.
void radix_sort(std::vector<SortKey>& keys) {
  constexpr std::size_t BUCKETS = 1 << 16;
  std::vector<SortKey> moved(keys.size());
  std::vector<std::size_t> start(BUCKETS + 1);
  for (int shift = 0; shift < 64; shift += 16) {
    std::fill(start.begin(), start.end(), 0);
    for (const SortKey& key : keys) ++start[((key.leading >> shift) & 0xFFFF) + 1];
    if (std::find(start.begin(), start.end(), keys.size()) != start.end()) continue;
    for (std::size_t bucket = 1; bucket <= BUCKETS; ++bucket) start[bucket] += start[bucket - 1];
    for (const SortKey& key : keys) moved[start[(key.leading >> shift) & 0xFFFF]++] = key;
    keys.swap(moved);
  }
}

std::string sorted_records(const std::string& bytes, std::size_t record_length) {
  const std::size_t count = bytes.size() / record_length;
  std::vector<SortKey> keys(count);
  for (std::size_t i = 0; i < count; ++i) {
    keys[i] = SortKey{leading_bytes(bytes.data() + i * record_length, record_length), static_cast<std::uint32_t>(i)};
  }
  radix_sort(keys);

  // Records that share their first eight bytes are ordered by the rest.
  if (record_length > 8) {
    const std::size_t rest = record_length - 8;
    const auto by_rest = [&](const SortKey& a, const SortKey& b) {
      return std::memcmp(bytes.data() + a.record * record_length + 8, bytes.data() + b.record * record_length + 8,
                         rest) < 0;
    };
    for (auto run = keys.begin(); run != keys.end();) {
      auto run_end = run + 1;
      while (run_end != keys.end() && run_end->leading == run->leading) ++run_end;
      if (run_end - run > 1) std::sort(run, run_end, by_rest);
      run = run_end;
    }
  }

  std::string sorted(bytes.size(), '\0');
  for (std::size_t i = 0; i < count; ++i) {
    std::memcpy(sorted.data() + i * record_length, bytes.data() + keys[i].record * record_length, record_length);
  }
  return sorted;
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
  const std::string bytes = read_regular_file(file, "sort file");
  if (bytes.size() % record_length != 0) {
    throw PlatformError("sort file " + file.string(), "its length " + std::to_string(bytes.size()) +
                                                          " is not a multiple of the record length " +
                                                          std::to_string(record_length));
  }
  if (bytes.size() / record_length > UINT32_MAX) {
    throw PlatformError("sort file " + file.string(), "it holds more records than the sort can number");
  }
  // A work file killed half-written is removed at the next start, with
  // every other temporary named this way.
  const std::filesystem::path work = file.string() + ".NEW";
  try {
    write_whole_file(work, sorted_records(bytes, record_length));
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
  return std::nullopt;
}

void finish_interrupted_sort(const std::filesystem::path& data_directory) {
  const std::optional<SortHandoffRecord> request = peek_sort_handoff(data_directory);
  // A record that returns to a menu asks for no sort (length 0, or no file).
  if (!request || request->sort_record_length == 0 || request->sort_file_name.empty()) return;
  if (sort_request_problem(*request)) return;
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
