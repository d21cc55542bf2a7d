#!/usr/bin/env bash
# sample_until_the_disk_is_full.sh FIREDESK
#
# Adds a sample month to an installation on a small disk of its own (a
# tmpfs) that a filler file leaves with 0, 1, 2, ... pages free, until the
# month fits: the disk runs out at every point of the run in turn (copying a
# file, appending to it, writing the commit journal, ...). Every run that
# fails must say "No space left on device", leave no temporary (.NEW, .TMP,
# the commit journal) and leave every file of the installation as it was.
# Mounting needs root: where it is not permitted the test is skipped
# (exit 77).
set -uo pipefail

firedesk=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
disk=$work/disk
mkdir -p "$disk"
if ! mount -t tmpfs -o size=1m,mode=0700 tmpfs "$disk" 2> "$work/mount.log"; then
  echo "skipped: cannot mount a small tmpfs: $(cat "$work/mount.log")"
  rm -rf "$work"
  exit 77
fi
trap 'cd /; umount -l "$disk"; rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Every file of the installation with its checksum, names sorted.
contents() { find . -type f ! -name FILLER -print0 | sort -z | xargs -0 -r md5sum; }
free_bytes() { df -B1 --output=avail . | tail -1 | tr -d ' '; }

cd "$disk" || exit 1
"$firedesk" init --id 17001 --name "SPRINGFIELD FIRE DEPARTMENT" --ambulance Y > /dev/null &&
  "$firedesk" sample --month 03/86 --incidents 60 --seed 4 > /dev/null ||
  { echo "FAIL: the installation on the small disk" >&2; exit 1; }

page=4096
full_runs=0
for ((pages_free = 0; pages_free < 200; pages_free++)); do
  head -c $(($(free_bytes) - pages_free * page)) /dev/zero > FILLER ||
    { echo "FAIL: cannot fill the disk" >&2; exit 1; }
  contents > "$work/before"
  status=0
  "$firedesk" sample --month 04/86 --incidents 60 --seed 5 > /dev/null 2> "$work/stderr" || status=$?
  rm -f FILLER
  [ "$status" -eq 0 ] && break
  full_runs=$((full_runs + 1))
  what="with $pages_free pages free"
  [ "$status" -eq 1 ] || fail "$what: exit status $status, expected 1"
  grep -q 'No space left on device' "$work/stderr" || fail "$what: the full disk is not named: $(cat "$work/stderr")"
  leftovers=$(find . -type f \( -name '*.NEW' -o -name '*.TMP' -o -name 'COMMIT.JNL' \) | tr '\n' ' ')
  [ -z "$leftovers" ] || fail "$what: temporaries left behind: $leftovers"
  contents > "$work/after"
  diff "$work/before" "$work/after" > "$work/changes" ||
    fail "$what: the installation changed: $(tr '\n' ' ' < "$work/changes")"
  # The next run starts from the same files.
  find . -type f \( -name '*.NEW' -o -name '*.TMP' -o -name 'COMMIT.JNL' \) -delete
done

[ "$status" -eq 0 ] || fail "the month never fitted: $(cat "$work/stderr")"
[ "$full_runs" -ge 5 ] || fail "the disk ran full in only $full_runs runs; the filler no longer fills it"
[ "$failures" -eq 0 ] || exit 1
echo "sample on a full disk: $full_runs runs, each reported as a full disk and without a trace"
