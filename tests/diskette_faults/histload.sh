#!/usr/bin/env bash
# histload.sh FIREDESK
#
# HISTLOAD reading a history set from diskettes that fail under it: the
# second diskette pulled out when the comment pages go on to it (its drive
# not ready), a second diskette whose piece of the comment pages cannot be
# read, and the diskette pulled out while EODH04.DAT is asked for. Each time
# the fault screen must appear; F1 there must leave the data directory byte
# for byte as it was (the month restored before, whole); the good diskette
# and Enter must finish the restore, with every file of the new month right.
# No mount is needed: a pulled diskette is a drive whose directory is gone.
set -uo pipefail

firedesk=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
set_tool=$here/../support/histload_set.py

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
contents() { (cd "$1" && find . -type f ! -name PRINTER.TXT -print0 | sort -z | xargs -0 -r sha256sum); }

# March restored earlier in the data directory; April's set over disk1 and
# disk2 beside it, the comment pages going on from one to the other; the
# eight files and EODH04.DAT that April must give in $work/april.
new_month() {
  rm -rf "$work/data" "$work/disk1" "$work/disk2" "$work/april" "$work/unreadable" "$work/last"
  mkdir -p "$work/data" "$work/april"
  (cd "$work/data" && "$firedesk" init --id 12345 --name "SPRINGFIELD FIRE DEPT" > /dev/null) ||
    { echo "FAIL: the installation cannot be made" >&2; exit 1; }
  local files="HST04001.DAT 3 HST04001.IDX 3 HST04002.DAT 2 HST04002.IDX 2 HST04003.DAT 5 HST04003.IDX 5
               HST04004.DAT 1 HST04004.IDX 1"
  {
    set -- $files
    while [ $# -gt 0 ]; do
      echo "file data/$1 $1 1 1 MAR"
      echo "file april/$1 $1 1 $2 APR"
      case $1 in
        HST04003.DAT) echo "piece disk1 $1 43087 1 more 1 2 APR"; echo "piece disk2 $1 43087 2 last 3 5 APR" ;;
        HST04001.* | HST04002.*) echo "piece disk1 $1 43087 1 last 1 $2 APR" ;;
        *) echo "piece disk2 $1 43087 1 last 1 $2 APR" ;;
      esac
      shift 2
    done
    echo "counts data/EODH04.DAT 1 1 1 1"
    echo "counts april/EODH04.DAT 3 2 5 1"
    echo "counts disk2/EODH04.DAT 3 2 5 1"
  } > "$work/set"
  (cd "$work" && python3 "$set_tool" set) || { echo "FAIL: the set cannot be made" >&2; exit 1; }
}

# run NAME KEYS: HISTLOAD headless in the data directory, disk1 in drive A
# to start with; its screens go to $work/screens.txt.
run() {
  printf '%s' "$2" > "$work/keys"
  local status=0
  (cd "$work/data" && FIREDESK_DRIVE_A=../disk1 exec "$firedesk" --keys "$work/keys" --screens "$work/screens.txt" \
    HISTLOAD) > "$work/out" 2>&1 < /dev/null || status=$?
  [ "$status" -eq 0 ] || { fail "$1: HISTLOAD exits with $status"; sed 's/^/  | /' "$work/out" >&2; }
}

expect_fault_screen() {
  local name=$1 reason=$2
  grep -q "DISKETTE CANNOT BE READ" "$work/screens.txt" || fail "$name: no fault screen"
  grep -q "$reason" "$work/screens.txt" || fail "$name: the fault screen does not say $reason"
  grep -q "OR PRESS 'F1' TO ABANDON THIS RUN" "$work/screens.txt" || fail "$name: the fault screen offers no way out"
}

expect_april_restored() {
  local name=$1 file
  for file in HST04001.DAT HST04001.IDX HST04002.DAT HST04002.IDX HST04003.DAT HST04003.IDX HST04004.DAT \
    HST04004.IDX EODH04.DAT; do
    cmp -s "$work/april/$file" "$work/data/$file" || fail "$name: $file is not April's"
  done
  grep -q "ALL FILES SUCCESSFULLY RESTORED" "$work/screens.txt" || fail "$name: no final screen"
  [ -z "$(find "$work/data" -name '*.NEW' -o -name COMMIT.JNL)" ] || fail "$name: temporaries left"
}

# The cases: how the fault comes about, the keys up to the fault screen,
# the keys that put the good diskette in and go on, and the reason shown.
# The run starts: drive A, Enter, the first diskette in, the date right.
start='A<ENTER><ENTER>Y'
cases=(
  "second diskette pulled|<DISK A=../pulled><ENTER>|<DISK A=../disk2><ENTER>|DRIVE A IS NOT READY"
  "comment pages unreadable|<DISK A=../unreadable><ENTER>|<DISK A=../disk2><ENTER>|IS A DIRECTORY"
  "pulled while EODH04.DAT is asked for|<DISK A=../disk2><ENTER><DISK A=../pulled><ENTER>|<DISK A=../disk2><ENTER>|DRIVE A IS NOT READY"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name to_fault good reason <<< "$entry"
  for answer in F1 Enter; do
    new_month
    case $name in
      "comment pages unreadable")
        # The second diskette with the comment pages' piece there but not a
        # file that can be read.
        mkdir -p "$work/unreadable/HST04003.DAT" ;;
      "pulled while EODH04.DAT is asked for")
        # The set's last diskette without EODH04.DAT: it is asked for, and
        # the diskette in the drive is pulled out meanwhile.
        mkdir -p "$work/last" && mv "$work/disk2/EODH04.DAT" "$work/last/" ;;
    esac
    before=$(contents "$work/data")
    if [ "$answer" = F1 ]; then
      run "$name, F1" "$start$to_fault<F1><F1><F1>"
      expect_fault_screen "$name, F1" "$reason"
      [ "$(contents "$work/data")" = "$before" ] || fail "$name, F1: the data directory changed"
      ! grep -q "ALL FILES SUCCESSFULLY RESTORED" "$work/screens.txt" || fail "$name, F1: the final screen after F1"
    else
      [ "$name" = "pulled while EODH04.DAT is asked for" ] && good='<DISK A=../last><ENTER>'
      run "$name, Enter" "$start$to_fault$good<ENTER><F1><F1>"
      expect_fault_screen "$name, Enter" "$reason"
      expect_april_restored "$name, Enter"
    fi
  done
done

[ "$failures" -eq 0 ] || exit 1
echo "diskette faults of HISTLOAD: passed"
