#!/usr/bin/env bash
# backrest.sh FIREDESK
#
# BACKREST on diskettes that fail under it. A back-up onto a diskette that
# fills in the middle of the comment pages (a small tmpfs, though the
# estimate said they would fit), and one onto a diskette that turns out to
# be write-protected between two files (a swap to a read-only mount): each
# time the fault screen must appear; F1 there must leave the data directory
# byte for byte as it was, and a good diskette and Enter must finish the
# back-up with every piece as it should be. A restore whose diskette is
# pulled in the middle of its first file: F1 leaves the data directory as it
# was, and the diskette put back and Enter finishes the restore.
set -uo pipefail

firedesk=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
set_tool=$here/../support/backrest_set.py
# shellcheck source=small_drive.sh
source "$here/small_drive.sh"

work=$(mktemp -d)
trap 'unmount_small_drives; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
contents() { (cd "$1" && find . -type f ! -name PRINTER.TXT -print0 | sort -z | xargs -0 -r sha256sum); }

# 12 incidents, 5 civilian casualties, 8 comment pages (11,440 bytes), 2 fire
# service casualties, 4 prior summaries and a year-to-date history; the
# diskettes live outside the data directory, so that it can be compared
# whole.
new_data() {
  rm -rf "$work/data" "$work/good"
  mkdir -p "$work/data" "$work/good"
  (cd "$work/data" && "$firedesk" init --id 12345 --name "SPRINGFIELD FIRE DEPT" > /dev/null &&
    python3 "$set_tool" /dev/stdin) <<'SET' || { echo "FAIL: the data cannot be made" >&2; exit 1; }
file ZKR04001.DAT ZKR04001.DAT 1 12 BAK
index ZKR04001.IDX ZKR04001.DAT 1 12 BAK
file ZKR04002.DAT ZKR04002.DAT 1 5 BAK
index ZKR04002.IDX ZKR04002.DAT 1 5 BAK
file ZKR04003.DAT ZKR04003.DAT 1 8 BAK
index ZKR04003.IDX ZKR04003.DAT 1 8 BAK
file ZKR04004.DAT ZKR04004.DAT 1 2 BAK
index ZKR04004.IDX ZKR04004.DAT 1 2 BAK
file ZKR04010.DAT ZKR04010.DAT 1 4 BAK
file HSTY4001.DAT HSTY4001.DAT 1 20 BAK
index HSTY4001.IDX HSTY4001.DAT 1 20 BAK
file HSTY4002.DAT HSTY4002.DAT 1 6 BAK
index HSTY4002.IDX HSTY4002.DAT 1 6 BAK
file HSTY4004.DAT HSTY4004.DAT 1 3 BAK
index HSTY4004.IDX HSTY4004.DAT 1 3 BAK
counts EOD04.DAT 12 5 8 2
SET
  contents "$work/data" > "$work/data.before"
}

# run NAME KEYS: BACKREST headless in the data directory with drive A in
# $work/drive; its screens go to $work/screens.txt.
run() {
  printf '%s' "$2" > "$work/keys"
  local status=0
  (cd "$work/data" && FIREDESK_DRIVE_A=$work/drive exec "$firedesk" --keys "$work/keys" \
    --screens "$work/screens.txt" BACKREST) > "$work/out" 2>&1 < /dev/null || status=$?
  [ "$status" -eq 0 ] || { fail "$1: BACKREST exits with $status"; sed 's/^/  | /' "$work/out" >&2; }
}

expect_fault_screen() {
  local name=$1 heading=$2 reason=$3
  grep -q "$heading" "$work/screens.txt" || fail "$name: no fault screen ($heading)"
  grep -q "$reason" "$work/screens.txt" || fail "$name: the fault screen does not say $reason"
  grep -q "OR PRESS 'F1' TO ABANDON THIS RUN" "$work/screens.txt" || fail "$name: the fault screen offers no way out"
}

expect_data_unchanged() {
  contents "$work/data" | cmp -s "$work/data.before" - || {
    fail "$1: the data directory changed"
    contents "$work/data" | diff "$work/data.before" - >&2
  }
}

# The pieces that must be on a diskette DIR: each of the files named, whole,
# number 1 and flagged last, dated 12/22/86, and nothing else.
expect_pieces() {
  local name=$1 dir=$2 file
  shift 2
  rm -rf "$work/expected" && mkdir -p "$work/expected"
  for file in "$@"; do
    echo "piece $work/expected $file 122286 1 last 1 $(records "$file") BAK"
  done | python3 "$set_tool" /dev/stdin
  diff -r "$work/expected" "$dir" > "$work/pieces.diff" ||
    { fail "$name: the pieces on $(basename "$dir")"; sed 's/^/  | /' "$work/pieces.diff" >&2; }
}
records() {
  case $1 in
    ZKR04001.DAT) echo 12 ;; ZKR04002.DAT) echo 5 ;; ZKR04003.DAT) echo 8 ;; ZKR04004.DAT) echo 2 ;;
    ZKR04010.DAT) echo 4 ;; HSTY4001.DAT) echo 20 ;; HSTY4002.DAT) echo 6 ;; HSTY4004.DAT) echo 3 ;;
  esac
}

start_back_up='1A1200<ENTER>122286Y<ENTER>'
after_two_files='<ENTER><ENTER>'
rest_of_back_up='<ENTER><ENTER><ENTER><ENTER><ENTER><ENTER><ENTER><F1><F1>'
abandon='<F1><F1><F1>'

# --- a diskette of four pages: ZKR04001.BUP and ZKR04002.BUP take three, the
# comment pages outgrow the fourth ---
for answer in abandon good; do
  name="back-up, diskette full, $answer"
  new_data
  mount_small_drive "$work/drive" 16384
  if [ "$answer" = abandon ]; then
    run "$name" "$start_back_up$after_two_files$abandon"
  else
    run "$name" "$start_back_up$after_two_files<DISK A=$work/good><ENTER>$rest_of_back_up"
    grep -q "ALL FILES SUCCESSFULLY BACKED UP" "$work/screens.txt" || fail "$name: the back-up did not complete"
    expect_pieces "$name" "$work/good" ZKR04003.DAT ZKR04004.DAT ZKR04010.DAT HSTY4001.DAT HSTY4002.DAT HSTY4004.DAT
  fi
  expect_fault_screen "$name" "DISKETTE CANNOT BE WRITTEN" "NO SPACE LEFT ON DEVICE"
  expect_pieces "$name" "$work/drive" ZKR04001.DAT ZKR04002.DAT
  expect_data_unchanged "$name"
  unmount_small_drives
  small_drive_mounts=()
done

# --- the diskette in the drive is swapped for a write-protected one at the
# second file's record count ---
for answer in abandon good; do
  name="back-up, read-only diskette, $answer"
  new_data
  mkdir -p "$work/drive"
  rm -rf "$work/drive"/*
  mount_small_drive "$work/protected" 1048576
  make_read_only "$work/protected"
  keys="$start_back_up<ENTER><DISK A=$work/protected><ENTER>"
  if [ "$answer" = abandon ]; then
    run "$name" "$keys$abandon"
  else
    run "$name" "$keys<DISK A=$work/good><ENTER>$rest_of_back_up"
    grep -q "ALL FILES SUCCESSFULLY BACKED UP" "$work/screens.txt" || fail "$name: the back-up did not complete"
    expect_pieces "$name" "$work/good" ZKR04003.DAT ZKR04004.DAT ZKR04010.DAT HSTY4001.DAT HSTY4002.DAT HSTY4004.DAT
  fi
  expect_fault_screen "$name" "DISKETTE CANNOT BE WRITTEN" "DISKETTE IN DRIVE A IS WRITE-PROTECTED"
  expect_pieces "$name" "$work/drive" ZKR04001.DAT ZKR04002.DAT
  [ -z "$(ls -A "$work/protected")" ] || fail "$name: the write-protected diskette holds $(ls -A "$work/protected")"
  expect_data_unchanged "$name"
  unmount_small_drives
  small_drive_mounts=()
  rm -rf "$work/drive"
done

# --- a restore from a set whose incidents span two diskettes; the drive is
# emptied (the diskette pulled) when the second is asked for ---
for answer in abandon again; do
  name="restore, diskette pulled, $answer"
  new_data
  rm -rf "$work/disk1" "$work/disk2" "$work/drive"
  python3 "$set_tool" /dev/stdin <<SET
piece $work/disk1 ZKR04001.DAT 122286 1 not 1 7 OLD
piece $work/disk2 ZKR04001.DAT 122286 2 last 8 9 OLD
piece $work/disk2 ZKR04002.DAT 122286 1 last 1 0 OLD
piece $work/disk2 ZKR04003.DAT 122286 1 last 1 1 OLD
piece $work/disk2 ZKR04004.DAT 122286 1 last 1 0 OLD
piece $work/disk2 ZKR04010.DAT 122286 1 last 1 0 OLD
piece $work/disk2 HSTY4001.DAT 122286 1 last 1 2 OLD
piece $work/disk2 HSTY4002.DAT 122286 1 last 1 0 OLD
piece $work/disk2 HSTY4004.DAT 122286 1 last 1 0 OLD
SET
  ln -s "$work/disk1" "$work/drive"
  keys="2A<ENTER><ENTER>Y<DISK A=$work/pulled><ENTER>"
  if [ "$answer" = abandon ]; then
    run "$name" "$keys<F1><F1><F1>"
    expect_data_unchanged "$name"
  else
    # The first diskette back, the file read again from its first piece
    # (already confirmed), then the second.
    run "$name" "$keys<DISK A=$work/disk1><ENTER><DISK A=$work/disk2><ENTER><ENTER><ENTER><ENTER><ENTER><ENTER><ENTER><ENTER><ENTER><ENTER><F1><F1>"
    grep -q "ALL FILES SUCCESSFULLY RESTORED" "$work/screens.txt" || fail "$name: the restore did not complete"
    python3 "$set_tool" /dev/stdin <<SET
file $work/expected.dat ZKR04001.DAT 1 9 OLD
SET
    cmp -s "$work/expected.dat" "$work/data/ZKR04001.DAT" || fail "$name: ZKR04001.DAT is not the backed-up file"
    [ ! -e "$work/data/DRVNAM.\$\$\$" ] || fail "$name: DRVNAM.\$\$\$ is left behind"
  fi
  expect_fault_screen "$name" "DISKETTE CANNOT BE READ" "DRIVE A IS NOT READY"
  rm -f "$work/drive"
done

[ "$failures" -eq 0 ] || exit 1
echo "diskette faults, BACKREST: passed"
