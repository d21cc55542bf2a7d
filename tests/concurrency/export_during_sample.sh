#!/usr/bin/env bash
# export_during_sample.sh FIREDESK
#
# Exports run again and again while `firedesk sample` adds a month: each one
# either is refused with the line that names the sample run (or says it
# has just ended, when it ends between the refusal and the look-up: exit 1, no
# database written) or holds the incidents of before the month or of after
# it, never a count between; an export once the sample has ended holds the
# month.
set -uo pipefail

firedesk=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

incidents() { python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM incidents").fetchone()[0])' "$1"; }

mkdir -p "$work/data"
(cd "$work/data" && "$firedesk" init --id 17001 --name "SPRINGFIELD FIRE DEPARTMENT" > /dev/null &&
  "$firedesk" sample --month 03/86 --incidents 9999 > /dev/null) ||
  { echo "FAIL: the installation cannot be made" >&2; exit 1; }
(cd "$work/data" && "$firedesk" export --sqlite "$work/before.db" > /dev/null) || fail "the first export fails"
before=$(incidents "$work/before.db")

(cd "$work/data" && exec "$firedesk" sample --month 04/86 --incidents 9999) > "$work/sample.out" 2>&1 < /dev/null &
sample=$!
data=$(cd "$work/data" && pwd)
# The exports start once the sample holds the data directory (its lock in
# /proc/locks: device major:minor in hex, then the inode), so that it is
# never the one refused; a probe of our own would take the lock itself.
inode=$(stat -c %i "$work/data")
while kill -0 "$sample" 2> /dev/null && ! grep -Eq "FLOCK +ADVISORY +WRITE +$sample +[0-9a-f]+:[0-9a-f]+:$inode " /proc/locks; do
  sleep 0.01
done
# The sample may end between a refusal and the look-up of its holder.
refusal="^firedesk: export: the data directory $data is in use by (process $sample \(firedesk sample --month 04/86 --incidents 9999, user [^,]+, since [^)]+\)|a process that cannot be named \(.*\)); try again when it has finished$"
runs=0 refused=0
while kill -0 "$sample" 2> /dev/null; do
  runs=$((runs + 1))
  db=$work/during.$runs.db
  status=0
  (cd "$work/data" && exec "$firedesk" export --sqlite "$db") > "$work/export.out" 2> "$work/export.err" < /dev/null ||
    status=$?
  if [ "$status" -eq 1 ]; then
    refused=$((refused + 1))
    grep -Eq "$refusal" "$work/export.err" || fail "export $runs says: $(cat "$work/export.err")"
    [ -e "$db" ] && fail "refused export $runs wrote its database"
  elif [ "$status" -eq 0 ]; then
    count=$(incidents "$db")
    [ "$count" -eq "$before" ] || [ "$count" -eq $((before + 9999)) ] ||
      fail "export $runs holds $count incidents, neither $before nor $((before + 9999))"
  else
    fail "export $runs exits $status: $(cat "$work/export.err")"
  fi
  rm -f "$db"
done
wait "$sample" || fail "the sample run fails: $(cat "$work/sample.out")"
(cd "$work/data" && "$firedesk" export --sqlite "$work/after.db" > /dev/null) || fail "the export after fails"
[ "$(incidents "$work/after.db")" -eq $((before + 9999)) ] || fail "the export after does not hold the month"

[ "$failures" -eq 0 ] || exit 1
echo "exports during a sample run: $runs, $refused of them refused, none between"
