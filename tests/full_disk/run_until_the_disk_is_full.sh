#!/usr/bin/env bash
# run_until_the_disk_is_full.sh FIREDESK
#
# Each step of the table below runs on a small disk of its own (a tmpfs)
# that a filler file leaves with 0, 1, 2, ... pages free, until the step
# fits: the disk runs out at every point of the step in turn (copying a
# file, appending to it, writing the commit journal, ...). Every run that
# fails must say "No space left on device", leave no temporary (.NEW, .TMP,
# the commit journal) and leave every file as it was: it has created,
# changed and deleted none. Where the step is a chain of programs and a
# later one fails (the sort), the earlier ones have handed over and their
# hand-over files may stay. The printer writes off the small disk: a printer
# file that cannot be written is no platform error but a notice on the
# screen, after which the program goes on (the scenario
# printer_file_on_a_full_disk).
# Mounting needs root: where it is not permitted the test is skipped (exit
# 77).
set -uo pipefail

firedesk=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
disk=$work/disk
mkdir -p "$disk"
if ! mount -t tmpfs -o size=1m,mode=0700 tmpfs "$disk" 2> "$work/mount.log"; then
  echo "skipped: cannot mount a small tmpfs: $(cat "$work/mount.log")"
  rm -rf "$work"
  exit 77
fi
trap 'cd /; umount -l "$disk"; rm -rf "$work"' EXIT
export FIREDESK_PRINTER=$work/PRINTER.TXT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Every file with its checksum, names sorted, but the filler and the printer.
contents() { find . -type f ! -name FILLER ! -name PRINTER.TXT -print0 | sort -z | xargs -0 -r md5sum; }
free_bytes() { df -B1 --output=avail . | tail -1 | tr -d ' '; }
month() {
  "$firedesk" init --id 17001 --name "SPRINGFIELD FIRE DEPARTMENT" --ambulance Y > /dev/null &&
    "$firedesk" sample --month 03/86 --incidents 60 --seed 4 > /dev/null && mkdir -p drives/A
}

# step NAME SETUP ARGS [KEYS [HANDOVER]]: SETUP makes the state before the
# step; ARGS are the words after `firedesk`; with KEYS the step runs
# headless; HANDOVER names the files that the first program of a chain hands
# over to the later ones.
step() {
  local name=$1 setup=$2 args=$3 keys=${4-} handover=${5-}
  find "$disk" -mindepth 1 -delete
  cd "$disk" || exit 1
  eval "$setup" || { fail "$name: the state before the step"; return; }
  local command=("$firedesk")
  if [ -n "$keys" ]; then
    printf '%s' "$keys" > "$work/keys"
    command+=(--keys "$work/keys")
  fi
  read -r -a words <<< "$args"
  command+=("${words[@]}")

  local page=4096 full_runs=0 status=0 pages_free
  for ((pages_free = 0; pages_free < 200; pages_free++)); do
    head -c $(($(free_bytes) - pages_free * page)) /dev/zero > FILLER || { fail "$name: cannot fill the disk"; return; }
    contents > "$work/before"
    status=0
    "${command[@]}" > /dev/null 2> "$work/stderr" < /dev/null || status=$?
    rm -f FILLER
    [ "$status" -eq 0 ] && break
    full_runs=$((full_runs + 1))
    local what="$name with $pages_free pages free"
    [ "$status" -eq 1 ] || fail "$what: exit status $status, expected 1: $(cat "$work/stderr")"
    grep -q 'No space left on device' "$work/stderr" || fail "$what: the full disk is not named: $(cat "$work/stderr")"
    local leftovers
    leftovers=$(find . -type f \( -name '*.NEW' -o -name '*.TMP' -o -name 'COMMIT.JNL' \) | tr '\n' ' ')
    [ -z "$leftovers" ] || fail "$what: temporaries left behind: $leftovers"
    contents > "$work/after"
    local first_program=${words[0]}
    if [ -n "$handover" ] && ! grep -q "^firedesk: $first_program:" "$work/stderr"; then
      local name_pattern
      name_pattern="  \./($(tr ' ' '|' <<< "$handover"))\$"
      grep -v -E "$name_pattern" "$work/before" > "$work/before.kept"
      grep -v -E "$name_pattern" "$work/after" > "$work/after.kept"
      mv "$work/before.kept" "$work/before"
      mv "$work/after.kept" "$work/after"
    fi
    diff "$work/before" "$work/after" > "$work/changes" ||
      fail "$what: the files changed: $(grep '^[<>]' "$work/changes" | awk '{print $1 $3}' | tr '\n' ' ')"
    # The next run starts from the same files.
    find . -type f \( -name '*.NEW' -o -name '*.TMP' -o -name 'COMMIT.JNL' \) -delete
  done
  [ "$status" -eq 0 ] || fail "$name never fitted: $(cat "$work/stderr")"
  [ "$full_runs" -ge 3 ] || fail "$name: the disk ran full in only $full_runs runs; the filler no longer fills it"
  echo "$name: $full_runs runs on a full disk"
}

step "a sample month" month "sample --month 04/86 --incidents 60 --seed 5"
step "the month-end edit" month "EDTMONTH" "033186Y<ENTER><F1><F1><F1>"
step "the incident list" month "REPORTER" "1030186033186YN<F1><F1>" "RPTDAT.DAT ZKR04001.RDX ZKSORTK.DAT"
step "the NFIRS diskette" \
  'month && printf "033186Y<ENTER><F1><F1><F1>" > ../edit.keys && "$firedesk" --keys ../edit.keys EDTMONTH > /dev/null' \
  "TOOLMENU" "32<ENTER>AY<ENTER><ENTER><F1><F1><F1>" "ZKR04901.RDX ZKSORTK.DAT"
step "the code descriptions rebuilt" month "init --codes"
step "the monthly report file" 'month && printf "\"03\",\"31\",\"86\"\r\n" > TESTDATE.DAT' \
  "SUMBUILD" "N<F1><F1>" "ZKR04007.DAT ZKR04007.RDX ZKSORTK.DAT ZKR04008.DAT ZKR04009.DAT ZKR04010.DAT"
step "the history restore" \
  '"$firedesk" init --id 17001 --name "SPRINGFIELD FIRE DEPARTMENT" > /dev/null &&
    python3 "$here/../support/histload_set.py" "$here/histload_month.set"' \
  "HISTLOAD" "A<ENTER><ENTER>Y<ENTER><F1><F1>"

# The history diskette is a directory off the small disk, so that only the
# reset and the append run out of room.
step "the month-end reset and year-to-date append" \
  '"$firedesk" init --id 17001 --name "SPRINGFIELD FIRE DEPARTMENT" > /dev/null &&
    python3 "$here/../support/monthend_month.py" month 60,3,2,1 4,1,0,2 100,7,5 &&
    mkdir -p "$work/monthend_drive" drives && ln -s "$work/monthend_drive" drives/A' \
  "MONTHEND" "A1200<ENTER>033186Y<ENTER><ENTER>YY<F1><F1>"

[ "$failures" -eq 0 ] || exit 1
echo "every step on a full disk was reported as such and left no trace"
