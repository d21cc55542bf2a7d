#!/usr/bin/env bash
# shared_drive.sh FIREDESK
#
# Two installations name one drive (a stick both mount as drive A). While
# another process holds the stick, a BACKREST back-up shows the drive fault
# screen with the holder named; F1 abandons it with the stick and the data
# directory as they were. Once the holder has ended (killed: its lock goes
# with it), the same back-up goes through. A start meanwhile leaves the
# holder's temporaries on the stick.
set -uo pipefail

firedesk=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2> /dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
contents() { (cd "$1" && find . -type f ! -name PRINTER.TXT -print0 | sort -z | xargs -0 -r sha256sum); }

mkdir -p "$work/data" "$work/stick"
(cd "$work/data" && "$firedesk" init --id 12345 --name "SPRINGFIELD FIRE DEPT" > /dev/null &&
  "$firedesk" sample --month 03/86 --incidents 20 > /dev/null) ||
  { echo "FAIL: the installation cannot be made" >&2; exit 1; }
# The other installation's run, in the middle of writing a piece.
echo "a piece in the making" > "$work/stick/ZKR04001.BUP.NEW"
cat > "$work/hold.py" << 'PY'
import fcntl, os, time
fd = os.open(".", os.O_RDONLY | os.O_DIRECTORY)
fcntl.flock(fd, fcntl.LOCK_EX)
print("locked", flush=True)
time.sleep(600)
PY
(cd "$work/stick" && exec python3 "$work/hold.py") > "$work/holding" 2> /dev/null < /dev/null &
holder=$!
while [ "$(cat "$work/holding" 2> /dev/null)" != locked ]; do
  kill -0 "$holder" 2> /dev/null || { echo "FAIL: the holder cannot lock the stick" >&2; exit 1; }
  sleep 0.05
done

# back_up KEYS: BACKREST's back-up headless, the stick in drive A.
back_up() {
  printf '%s' "1" "A1200<ENTER>" "122286Y<ENTER>" "$1" > "$work/keys"
  status=0
  (cd "$work/data" && FIREDESK_DRIVE_A=../stick exec "$firedesk" --keys "$work/keys" --screens "$work/screens.txt" \
    BACKREST) > "$work/out" 2>&1 < /dev/null || status=$?
}

stick_before=$(contents "$work/stick")
data_before=$(contents "$work/data")
back_up "<F1><F1><F1>"
[ "$status" -eq 0 ] || fail "the abandoned back-up exits $status: $(cat "$work/out")"
grep -q "DISKETTE CANNOT BE WRITTEN" "$work/screens.txt" || fail "no drive fault screen"
grep -q "DRIVE A IS IN USE BY PROCESS $holder (PYTHON3 " "$work/screens.txt" || fail "the holder is not named"
grep -q "SUCCESSFULLY BACKED UP" "$work/screens.txt" && fail "the back-up went on"
[ "$(contents "$work/stick")" = "$stick_before" ] || fail "the held stick changed"
[ "$(contents "$work/data")" = "$data_before" ] || fail "the data directory changed"
grep -q "drive A: the temporaries of a stopped run are left on the diskette" "$work/out" ||
  fail "the start says nothing of the held stick: $(cat "$work/out")"

kill "$holder"
wait "$holder" 2> /dev/null
holder=
back_up "<ENTER><ENTER><ENTER><ENTER><ENTER><ENTER><ENTER><ENTER><ENTER><F1><F1>"
[ "$status" -eq 0 ] || fail "the back-up after the holder ended exits $status: $(cat "$work/out")"
grep -q "ALL FILES SUCCESSFULLY BACKED UP" "$work/screens.txt" || fail "the back-up did not finish"
[ -e "$work/stick/ZKR04001.BUP.NEW" ] && fail "the temporary of the ended run is still on the stick"
[ -s "$work/stick/ZKR04001.BUP" ] || fail "nothing was backed up"

[ "$failures" -eq 0 ] || exit 1
echo "one drive named by two installations: held, named, abandoned; free, backed up"
