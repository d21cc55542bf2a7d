/* kill_shim: an LD_PRELOAD library for the kill tests.
 *
 * It numbers, from 1, every call of the process that can change the file
 * system: opens and creates for writing, writes, truncations, flushes to
 * disk, renames, removals, directory creation and in-kernel copies. Calls made
 * inside the C library itself (fopen's own open, remove's own unlink) are not
 * seen twice, because only the calls the program and its other libraries make
 * are interposed.
 *
 * Environment:
 *   KILL_SHIM_AT=N    the process sends itself SIGKILL just before call N
 *                     would be made, so calls 1 to N-1 happened and N did not.
 *   KILL_SHIM_LOG=F   one line per call is appended to F just before it is
 *                     made (or the process killed): "N CALL WHAT", WHAT being
 *                     the path (or the file behind the descriptor) it acts
 *                     on. The last line's N is the number of calls of the run.
 * Without either the shim only passes the calls on.
 *
 * The real functions are found with dlsym(RTLD_NEXT), so the shim works in
 * front of AddressSanitizer's own interceptors (run such a process with
 * ASAN_OPTIONS=verify_asan_link_order=0). The process is single-threaded,
 * but the counter is atomic all the same.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

/* The log line for one call; longer paths are cut short. */
#define LINE_SIZE (2 * PATH_MAX + 64)

static unsigned long call_count;
static unsigned long kill_at; /* 0: never */
static int log_fd = -2;       /* -2: settings not read yet, -1: no log wanted */

/* A real function of the next library, or of the C library. Conversion from
 * dlsym's object pointer is done by copying, which ISO C allows. */
static void* next_function(const char* name) {
  void* found = dlsym(RTLD_NEXT, name);
  if (found == NULL) {
    fprintf(stderr, "kill_shim: the real %s cannot be found\n", name);
    abort();
  }
  return found;
}

#define REAL(type, name, ...)                         \
  static type (*real_##name)(__VA_ARGS__);            \
  if (real_##name == NULL) {                          \
    void* found = next_function(#name);               \
    memcpy(&real_##name, &found, sizeof real_##name); \
  }

static void read_settings(void) {
  const char* at = getenv("KILL_SHIM_AT");
  if (at != NULL) kill_at = strtoul(at, NULL, 10);
  const char* file = getenv("KILL_SHIM_LOG");
  log_fd = -1;
  if (file == NULL || *file == '\0') return;
  REAL(int, open, const char*, int, ...);
  log_fd = real_open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
}

static void append_log(const char* line, size_t length) {
  REAL(ssize_t, write, int, const void*, size_t);
  while (length > 0) {
    ssize_t put = real_write(log_fd, line, length);
    if (put <= 0) return;
    line += put;
    length -= (size_t)put;
  }
}

/* Where a descriptor points, for the log: the path, or what the kernel calls
 * it ("pipe:[...]"). */
static void describe_descriptor(int fd, char* out, size_t size) {
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t length = readlink(link, out, size - 1);
  if (length < 0) {
    snprintf(out, size, "fd %d", fd);
  } else {
    out[length] = '\0';
  }
}

/* Counts and logs one call, and dies at the chosen one before it is made
 * (but after it is logged, so that a killed run's log ends with the call it
 * was killed at). `first` and `second` name what the call acts on. */
static void count_call(const char* call, const char* first, const char* second) {
  if (log_fd == -2) read_settings();
  unsigned long number = __atomic_add_fetch(&call_count, 1, __ATOMIC_SEQ_CST);
  if (log_fd >= 0) {
    char line[LINE_SIZE];
    int length = snprintf(line, sizeof line, "%lu %s %s%s%s\n", number, call, first, second[0] ? " -> " : "", second);
    if ((size_t)length >= sizeof line) {
      length = (int)sizeof line - 1;
      line[length - 1] = '\n';
    }
    if (length > 0) append_log(line, (size_t)length);
  }
  if (number == kill_at) kill(getpid(), SIGKILL);
}

static void count_descriptor_call(const char* call, int fd) {
  char what[PATH_MAX];
  if (log_fd == -2) read_settings();
  if (log_fd == -1) {
    what[0] = '\0';
  } else {
    describe_descriptor(fd, what, sizeof what);
  }
  count_call(call, what, "");
}

static int opens_for_change(int flags) {
  return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

static int mode_opens_for_change(const char* mode) {
  return strpbrk(mode, "wa+") != NULL;
}

/* open and friends take a mode only when they may create the file. */
#define MODE_ARGUMENT(flags, mode)                  \
  mode_t mode = 0;                                  \
  if (((flags) & (O_CREAT | __O_TMPFILE)) != 0) {   \
    va_list arguments;                              \
    va_start(arguments, flags);                     \
    mode = (mode_t)va_arg(arguments, int);          \
    va_end(arguments);                              \
  }

int open(const char* path, int flags, ...) {
  REAL(int, open, const char*, int, ...);
  MODE_ARGUMENT(flags, mode);
  if (opens_for_change(flags)) count_call("open", path, "");
  return real_open(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  REAL(int, open64, const char*, int, ...);
  MODE_ARGUMENT(flags, mode);
  if (opens_for_change(flags)) count_call("open", path, "");
  return real_open64(path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
  REAL(int, openat, int, const char*, int, ...);
  MODE_ARGUMENT(flags, mode);
  if (opens_for_change(flags)) count_call("openat", path, "");
  return real_openat(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
  REAL(int, openat64, int, const char*, int, ...);
  MODE_ARGUMENT(flags, mode);
  if (opens_for_change(flags)) count_call("openat", path, "");
  return real_openat64(dirfd, path, flags, mode);
}

/* The checked forms that _FORTIFY_SOURCE builds call. */
int __open_2(const char* path, int flags) {
  REAL(int, __open_2, const char*, int);
  if (opens_for_change(flags)) count_call("open", path, "");
  return real___open_2(path, flags);
}

int __open64_2(const char* path, int flags) {
  REAL(int, __open64_2, const char*, int);
  if (opens_for_change(flags)) count_call("open", path, "");
  return real___open64_2(path, flags);
}

int creat(const char* path, mode_t mode) {
  REAL(int, creat, const char*, mode_t);
  count_call("creat", path, "");
  return real_creat(path, mode);
}

int creat64(const char* path, mode_t mode) {
  REAL(int, creat64, const char*, mode_t);
  count_call("creat", path, "");
  return real_creat64(path, mode);
}

/* std::ofstream opens its files through fopen. */
FILE* fopen(const char* path, const char* mode) {
  REAL(FILE*, fopen, const char*, const char*);
  if (mode_opens_for_change(mode)) count_call("fopen", path, "");
  return real_fopen(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
  REAL(FILE*, fopen64, const char*, const char*);
  if (mode_opens_for_change(mode)) count_call("fopen", path, "");
  return real_fopen64(path, mode);
}

ssize_t write(int fd, const void* buffer, size_t count) {
  REAL(ssize_t, write, int, const void*, size_t);
  count_descriptor_call("write", fd);
  return real_write(fd, buffer, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
  REAL(ssize_t, pwrite, int, const void*, size_t, off_t);
  count_descriptor_call("pwrite", fd);
  return real_pwrite(fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset) {
  REAL(ssize_t, pwrite64, int, const void*, size_t, off64_t);
  count_descriptor_call("pwrite", fd);
  return real_pwrite64(fd, buffer, count, offset);
}

ssize_t writev(int fd, const struct iovec* vector, int count) {
  REAL(ssize_t, writev, int, const struct iovec*, int);
  count_descriptor_call("writev", fd);
  return real_writev(fd, vector, count);
}

ssize_t pwritev(int fd, const struct iovec* vector, int count, off_t offset) {
  REAL(ssize_t, pwritev, int, const struct iovec*, int, off_t);
  count_descriptor_call("pwritev", fd);
  return real_pwritev(fd, vector, count, offset);
}

int ftruncate(int fd, off_t length) {
  REAL(int, ftruncate, int, off_t);
  count_descriptor_call("ftruncate", fd);
  return real_ftruncate(fd, length);
}

int ftruncate64(int fd, off64_t length) {
  REAL(int, ftruncate64, int, off64_t);
  count_descriptor_call("ftruncate", fd);
  return real_ftruncate64(fd, length);
}

int truncate(const char* path, off_t length) {
  REAL(int, truncate, const char*, off_t);
  count_call("truncate", path, "");
  return real_truncate(path, length);
}

int truncate64(const char* path, off64_t length) {
  REAL(int, truncate64, const char*, off64_t);
  count_call("truncate", path, "");
  return real_truncate64(path, length);
}

int fsync(int fd) {
  REAL(int, fsync, int);
  count_descriptor_call("fsync", fd);
  return real_fsync(fd);
}

int fdatasync(int fd) {
  REAL(int, fdatasync, int);
  count_descriptor_call("fdatasync", fd);
  return real_fdatasync(fd);
}

int sync_file_range(int fd, off64_t offset, off64_t count, unsigned int flags) {
  REAL(int, sync_file_range, int, off64_t, off64_t, unsigned int);
  count_descriptor_call("sync_file_range", fd);
  return real_sync_file_range(fd, offset, count, flags);
}

int rename(const char* from, const char* to) {
  REAL(int, rename, const char*, const char*);
  count_call("rename", from, to);
  return real_rename(from, to);
}

int renameat(int from_dir, const char* from, int to_dir, const char* to) {
  REAL(int, renameat, int, const char*, int, const char*);
  count_call("rename", from, to);
  return real_renameat(from_dir, from, to_dir, to);
}

int renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned int flags) {
  REAL(int, renameat2, int, const char*, int, const char*, unsigned int);
  count_call("rename", from, to);
  return real_renameat2(from_dir, from, to_dir, to, flags);
}

int unlink(const char* path) {
  REAL(int, unlink, const char*);
  count_call("unlink", path, "");
  return real_unlink(path);
}

int unlinkat(int dirfd, const char* path, int flags) {
  REAL(int, unlinkat, int, const char*, int);
  count_call("unlink", path, "");
  return real_unlinkat(dirfd, path, flags);
}

int remove(const char* path) {
  REAL(int, remove, const char*);
  count_call("remove", path, "");
  return real_remove(path);
}

int rmdir(const char* path) {
  REAL(int, rmdir, const char*);
  count_call("rmdir", path, "");
  return real_rmdir(path);
}

int mkdir(const char* path, mode_t mode) {
  REAL(int, mkdir, const char*, mode_t);
  count_call("mkdir", path, "");
  return real_mkdir(path, mode);
}

int mkdirat(int dirfd, const char* path, mode_t mode) {
  REAL(int, mkdirat, int, const char*, mode_t);
  count_call("mkdir", path, "");
  return real_mkdirat(dirfd, path, mode);
}

/* std::filesystem::copy_file copies inside the kernel with these. */
ssize_t copy_file_range(int in_fd, off64_t* in_offset, int out_fd, off64_t* out_offset, size_t length,
                        unsigned int flags) {
  REAL(ssize_t, copy_file_range, int, off64_t*, int, off64_t*, size_t, unsigned int);
  count_descriptor_call("copy_file_range", out_fd);
  return real_copy_file_range(in_fd, in_offset, out_fd, out_offset, length, flags);
}

ssize_t sendfile(int out_fd, int in_fd, off_t* offset, size_t count) {
  REAL(ssize_t, sendfile, int, int, off_t*, size_t);
  count_descriptor_call("sendfile", out_fd);
  return real_sendfile(out_fd, in_fd, offset, count);
}

ssize_t sendfile64(int out_fd, int in_fd, off64_t* offset, size_t count) {
  REAL(ssize_t, sendfile64, int, int, off64_t*, size_t);
  count_descriptor_call("sendfile", out_fd);
  return real_sendfile64(out_fd, in_fd, offset, count);
}
