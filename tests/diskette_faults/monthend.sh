#!/usr/bin/env bash
# monthend.sh FIREDESK
#
# MONTHEND's history transfer onto diskettes that fail under it: one that
# fills in the middle of the set (a small tmpfs that the comment pages
# outgrow, though the estimate said they would fit) and one that is
# write-protected (a read-only mount) when the transfer starts. Each time the
# fault screen must appear; F1 there must leave the data directory byte for
# byte as it was; a good diskette and Enter must finish the transfer, with
# every file of the set on the good diskette as it should be, and the reset
# and the year-to-date append after it must be right.
set -uo pipefail

firedesk=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
month_tool=$here/../support/monthend_month.py
# shellcheck source=small_drive.sh
source "$here/small_drive.sh"

work=$(mktemp -d)
trap 'unmount_small_drives; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
contents() { (cd "$1" && find . -type f ! -name PRINTER.TXT -print0 | sort -z | xargs -0 -r sha256sum); }

# A month of 60 incidents (27,000 bytes in ZKR06401.DAT) with casualties and
# comments, and a year-to-date history of 100 incidents; the diskettes live
# outside the data directory, so that it can be compared whole.
new_month() {
  rm -rf "$work/data" "$work/good"
  mkdir -p "$work/data" "$work/good"
  (cd "$work/data" && "$firedesk" init --id 12345 --name "SPRINGFIELD FIRE DEPT" > /dev/null &&
    python3 "$month_tool" month 60,3,2,1 4,1,0,2 100,7,5) || { echo "FAIL: the month cannot be made" >&2; exit 1; }
}

# run KEYS: MONTHEND headless in the data directory; its screens go to
# $work/screens.txt and its status to $work/status.
run() {
  printf '%s' "$1" > "$work/keys"
  local status=0
  (cd "$work/data" && FIREDESK_DRIVE_A=../drive exec "$firedesk" --keys "$work/keys" --screens "$work/screens.txt" \
    MONTHEND) > "$work/out" 2>&1 < /dev/null || status=$?
  echo "$status" > "$work/status"
  [ "$status" -eq 0 ] || { fail "$2: MONTHEND exits with $status"; sed 's/^/  | /' "$work/out" >&2; }
}

expect_fault_screen() {
  local name=$1 reason=$2
  grep -q "DISKETTE CANNOT BE WRITTEN" "$work/screens.txt" || fail "$name: no fault screen"
  grep -q "$reason" "$work/screens.txt" || fail "$name: the fault screen does not say $reason"
  grep -q "OR PRESS 'F1' TO ABANDON THIS RUN" "$work/screens.txt" || fail "$name: the fault screen offers no way out"
}

# The history set, the reset and the append as they must be after a good
# diskette took the rest of the set: each file of the set whole on one of
# the two diskettes (the files before the fault on the failed one), nothing
# else on the failed one.
expect_month_closed() {
  local name=$1 file piece on_good=false
  for file in ZKR06401.DAT ZKR06401.IDX ZKR06402.DAT ZKR06402.IDX ZKR06403.DAT ZKR06403.IDX ZKR06404.DAT ZKR06404.IDX; do
    piece=HST0400${file:7}
    (cd "$work/before" && python3 "$month_tool" diskette "$file" 33186 1 1) > "$work/expected"
    if [ -e "$work/good/$piece" ]; then
      on_good=true
      cmp -s "$work/expected" "$work/good/$piece" || fail "$name: $piece on the good diskette"
      [ ! -e "$work/drive/$piece" ] || fail "$name: $piece on both diskettes"
    else
      $on_good && fail "$name: $piece is not on the good diskette after an earlier file"
      cmp -s "$work/expected" "$work/drive/$piece" || fail "$name: $piece on the first diskette"
    fi
  done
  [ "$(find "$work/drive" -type f | wc -l)" -eq "$(find "$work/drive" -name 'HST*' -type f | wc -l)" ] ||
    fail "$name: the failed diskette holds a file other than whole pieces: $(ls "$work/drive")"
  dd if="$work/before/EOD04.DAT" bs=75 skip=1 count=1 status=none > "$work/expected"
  cmp -s "$work/expected" "$work/good/EODH04.DAT" || fail "$name: EODH04.DAT on the good diskette"
  for file in HSTY4001.DAT HSTY4001.IDX HSTY4002.DAT HSTY4002.IDX HSTY4004.DAT HSTY4004.IDX; do
    (cd "$work/before" && python3 "$month_tool" year-to-date "$file") > "$work/expected"
    cmp -s "$work/expected" "$work/data/$file" || fail "$name: $file after the append"
  done
  for kind in 1 2 3 4; do
    cmp -s "$work/before/ZKR0650$kind.DAT" "$work/data/ZKR0400$kind.DAT" || fail "$name: ZKR0400$kind.DAT"
    cmp -s "$work/before/ZKR0650$kind.IDX" "$work/data/ZKR0400$kind.IDX" || fail "$name: ZKR0400$kind.IDX"
  done
  [ ! -e "$work/data/ZKR04901.DAT" ] || fail "$name: the transfer file is still there"
}

# drive A, 1200 thousand bytes (the estimate: one diskette), continue; the
# month-end date 03/31/86, correct.
start='A1200<ENTER>033186Y'
# after the transfer: reset, add to the year to date; TOOLMENU's utilities
# menu and FRONTDSK signed off.
close='<ENTER>YY<F1><F1>'

for fault in full read-only; do
  for answer in F1 good; do
    name="$fault diskette, $answer"
    new_month
    rm -rf "$work/before"
    cp -a "$work/data" "$work/before"
    rm -rf "$work/drive"
    if [ "$fault" = full ]; then
      # Room for the incidents and their index and the civilian casualties,
      # not for the comment pages after them.
      mount_small_drive "$work/drive" 40960
      reason='NO SPACE LEFT ON DEVICE'
    else
      mount_small_drive "$work/drive" 1048576
      make_read_only "$work/drive"
      reason='DISKETTE IN DRIVE A IS WRITE-PROTECTED'
    fi
    if [ "$answer" = F1 ]; then
      run "$start<ENTER><F1><F1><F1>" "$name"
      expect_fault_screen "$name" "$reason"
      [ "$(contents "$work/before")" = "$(contents "$work/data")" ] || fail "$name: the data directory changed"
      grep -q "RESET FILES" "$work/screens.txt" && fail "$name: the run went on after F1"
    else
      run "$start<ENTER><DISK A=../good><ENTER>$close" "$name"
      expect_fault_screen "$name" "$reason"
      grep -q "ALL FILES SUCCESSFULLY TRANSFERRED" "$work/screens.txt" || fail "$name: the transfer did not finish"
      expect_month_closed "$name"
    fi
    umount -l "$work/drive"
  done
done

[ "$failures" -eq 0 ] || exit 1
echo "diskette faults of MONTHEND: passed"
