#!/usr/bin/env bash
# nfirs.sh FIREDESK
#
# The NFIRS diskette onto a write-protected diskette (a read-only mount, which
# stops root as it stops anyone): the fault screen names the drive, F1 there
# goes back to the month-end menu with the transfer index kept and nothing
# written, and another diskette and Enter take the transfer file.
set -uo pipefail

firedesk=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=small_drive.sh
source "$here/small_drive.sh"

work=$(mktemp -d)
trap 'unmount_small_drives; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mount_small_drive "$work/protected" 1048576
make_read_only "$work/protected"

# Three transfer lines of two reports, as the month-end edit list leaves them.
new_month() {
  rm -rf "$work/data" "$work/good"
  mkdir -p "$work/data" "$work/good"
  (cd "$work/data" && "$firedesk" init --id 12345 --name "SPRINGFIELD FIRE DEPT" > /dev/null &&
    printf '%02d12345%08d03%-63s  ' 10 860402 'SECOND REPORT, KIND 10' 20 860402 'SECOND REPORT, KIND 20' \
      10 860401 'FIRST REPORT' > ZKR04901.DAT) || { echo "FAIL: the month cannot be made" >&2; exit 1; }
}

# run NAME KEYS: TOOLMENU headless with the write-protected diskette in drive A.
run() {
  printf '%s' "$2" > "$work/keys"
  local status=0
  (cd "$work/data" && FIREDESK_DRIVE_A=$work/protected exec "$firedesk" --keys "$work/keys" \
    --screens "$work/screens.txt" TOOLMENU) > "$work/out" 2>&1 < /dev/null || status=$?
  [ "$status" -eq 0 ] || { fail "$1: TOOLMENU exits with $status"; sed 's/^/  | /' "$work/out" >&2; }
  grep -q "DISKETTE IN DRIVE A IS WRITE-PROTECTED" "$work/screens.txt" || fail "$1: the fault screen does not name drive A"
  grep -q "OR PRESS 'F1' TO ABANDON THIS RUN" "$work/screens.txt" || fail "$1: the fault screen offers no way out"
  [ -z "$(ls -A "$work/protected")" ] || fail "$1: the write-protected diskette holds $(ls -A "$work/protected")"
}

# The month-end menu's NFIRS diskette through the sort; drive A, correct;
# Enter with the write-protected diskette in.
start='32<ENTER>AY<ENTER>'

new_month
run "F1" "$start<F1><F1><F1><F1>"
[ -e "$work/data/ZKR04901.RDX" ] || fail "F1: the transfer index is gone"
grep -q "REPORTS TRANSFERRED" "$work/screens.txt" && fail "F1: the transfer went on"
grep -q "MONTH END PROCESSING" <(sed -n '/DISKETTE IN DRIVE A IS WRITE-PROTECTED/,$p' "$work/screens.txt") ||
  fail "F1: not back at the month-end menu"

new_month
run "another diskette" "$start<DISK A=../good><ENTER><ENTER><F1><F1><F1>"
grep -q "FUNCTION COMPLETE.  2  REPORTS TRANSFERRED." "$work/screens.txt" || fail "another diskette: no transfer"
[ "$(wc -c < "$work/good/12345MAR.TRN")" -eq 246 ] || fail "another diskette: 12345MAR.TRN is not three lines"
[ ! -e "$work/data/ZKR04901.RDX" ] || fail "another diskette: the transfer index is still there"

# A read-only directory stops anyone but root: the same screen from the
# EACCES of the real write, for a clerk's own account (nobody here). Left
# out where the account cannot run the binary where it was built.
if command -v setpriv > /dev/null && setpriv --reuid=65534 --regid=65534 --clear-groups "$firedesk" --version \
  > /dev/null 2>&1; then
  new_month
  mkdir -p "$work/read-only"
  chmod -R a+rwX "$work/data" "$work/good"
  chmod 555 "$work/read-only"
  chmod 755 "$work"
  printf '%s' "$start<F1><F1><F1><F1>" > "$work/keys"
  chmod a+r "$work/keys"
  status=0
  (cd "$work/data" && FIREDESK_DRIVE_A=$work/read-only exec setpriv --reuid=65534 --regid=65534 --clear-groups \
    "$firedesk" --keys "$work/keys" --screens "$work/data/screens.txt" TOOLMENU) > "$work/out" 2>&1 < /dev/null ||
    status=$?
  [ "$status" -eq 0 ] || { fail "read-only directory: TOOLMENU exits with $status"; sed 's/^/  | /' "$work/out" >&2; }
  grep -q "DISKETTE IN DRIVE A IS WRITE-PROTECTED" "$work/data/screens.txt" ||
    fail "read-only directory: the fault screen does not name drive A"
  [ -z "$(ls -A "$work/read-only")" ] || fail "read-only directory: it holds $(ls -A "$work/read-only")"
else
  echo "the read-only directory as another account: left out (setpriv cannot run $firedesk as nobody)"
fi

[ "$failures" -eq 0 ] || exit 1
echo "diskette faults of the NFIRS diskette: passed"
