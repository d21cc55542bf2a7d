/* kill_fake_step: a stand-in for firedesk in the kill harness's own test,
 * with steps whose behaviour under a kill is known.
 *
 *   kill_fake_step --keys FILE   the restart: removes leftover *.NEW files
 *   kill_fake_step atomic        writes BOTH.DAT in full as BOTH.NEW and
 *                                renames it: a kill leaves before or after
 *   kill_fake_step torn          writes ONE.DAT, then TWO.DAT, in place: a
 *                                kill between them leaves neither state
 *   kill_fake_step stale_handover
 *                                puts HAND.DAT in place, writes RESULT.DAT
 *                                and removes HAND.DAT; a run that finds
 *                                HAND.DAT writes a wrong RESULT.DAT, so a
 *                                kill between the two spoils the next run
 *   kill_fake_step wanders       like atomic, but through another temporary
 *                                when it is to be killed (KILL_SHIM_AT set),
 *                                as a step that does not repeat its calls
 *
 * Exit status 0, or 1 when a call fails.
 */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int fail(const char* what) {
  perror(what);
  return 1;
}

/* Writes `text` into `name`, created or emptied, in two halves so that a
 * kill can fall between them. */
static int write_file(const char* name, const char* text) {
  int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return fail(name);
  size_t length = strlen(text), half = length / 2;
  int failed = write(fd, text, half) != (ssize_t)half || write(fd, text + half, length - half) != (ssize_t)(length - half) ||
               fsync(fd) != 0;
  if (close(fd) != 0 || failed) return fail(name);
  return 0;
}

static int replace_file(const char* name, const char* temporary, const char* text) {
  if (write_file(temporary, text) != 0) return 1;
  if (rename(temporary, name) != 0) return fail(name);
  return 0;
}

static int remove_leftovers(void) {
  DIR* directory = opendir(".");
  if (directory == NULL) return fail(".");
  struct dirent* entry;
  while ((entry = readdir(directory)) != NULL) {
    size_t length = strlen(entry->d_name);
    if (length > 4 && strcmp(entry->d_name + length - 4, ".NEW") == 0 && unlink(entry->d_name) != 0) {
      closedir(directory);
      return fail(entry->d_name);
    }
  }
  closedir(directory);
  return 0;
}

static int stale_handover(void) {
  if (access("HAND.DAT", F_OK) == 0) {
    if (write_file("RESULT.DAT", "resumed from a stale hand-over\n") != 0) return 1;
  } else {
    if (replace_file("HAND.DAT", "HAND.NEW", "hand-over\n") != 0) return 1;
    if (replace_file("RESULT.DAT", "RESULT.NEW", "result\n") != 0) return 1;
  }
  if (unlink("HAND.DAT") != 0) return fail("HAND.DAT");
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 3 && strcmp(argv[1], "--keys") == 0) return remove_leftovers();
  if (argc != 2) {
    fprintf(stderr, "usage: kill_fake_step --keys FILE | atomic | torn | stale_handover | wanders\n");
    return 2;
  }
  if (strcmp(argv[1], "atomic") == 0) return replace_file("BOTH.DAT", "BOTH.NEW", "one\ntwo\n");
  if (strcmp(argv[1], "wanders") == 0) {
    return replace_file("BOTH.DAT", getenv("KILL_SHIM_AT") != NULL ? "ELSEWHERE.NEW" : "BOTH.NEW", "one\ntwo\n");
  }
  if (strcmp(argv[1], "torn") == 0) return write_file("ONE.DAT", "one\n") || write_file("TWO.DAT", "two\n");
  if (strcmp(argv[1], "stale_handover") == 0) return stale_handover();
  fprintf(stderr, "kill_fake_step: no step %s\n", argv[1]);
  return 2;
}
