#!/usr/bin/env bash
# refused_start_changes_nothing.sh FIREDESK
#
# While another process holds the data directory, every start that would
# write it is refused before it does anything: the suite headless, a
# program, ZKSORT with a sort request waiting, init, sample and import each
# exit 1 with the one line that names the holder, and the directory is byte
# for byte as it was (no PRINTER.TXT, no drives/, no screens file, the
# temporaries and the sort request of a stopped step still there). The key
# check needs no lock and still runs.
set -uo pipefail

firedesk=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2> /dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
contents() { (cd "$1" && find . -print0 | sort -z | xargs -0 -r ls -ld --time-style=+ | awk '{print $1, $5, $NF}';
  find . -type f -print0 | sort -z | xargs -0 -r sha256sum); }

# The holder: a process of its own that locks the directory it starts in
# and says so, then waits to be killed.
cat > "$work/hold.py" <<'PY'
import fcntl, os, sys, time
fd = os.open(".", os.O_RDONLY | os.O_DIRECTORY)
fcntl.flock(fd, fcntl.LOCK_EX)
print("locked", flush=True)
time.sleep(600)
PY
# hold DIR: the holder started in DIR, its pid in $holder once it holds.
hold() {
  rm -f "$work/holding"
  (cd "$1" && exec python3 "$work/hold.py") > "$work/holding" 2> /dev/null < /dev/null &
  holder=$!
  while [ "$(cat "$work/holding" 2> /dev/null)" != locked ]; do
    kill -0 "$holder" 2> /dev/null || { echo "FAIL: the holder cannot lock $1" >&2; exit 1; }
    sleep 0.05
  done
}

mkdir -p "$work/data" "$work/empty" "$work/import"
(cd "$work/data" && "$firedesk" init > /dev/null && "$firedesk" sample --month 03/86 --incidents 20 > /dev/null &&
  "$firedesk" export --csv "$work/import" > /dev/null) || { echo "FAIL: the installation cannot be made" >&2; exit 1; }
# What a stopped step leaves for the next start: a temporary and a sort
# request.
cp "$work/data/ZKR04001.IDX" "$work/data/ZKR04001.IDX.NEW"
printf 'REPORTER 1  ZKR04001.IDX    11' > "$work/data/ZKSORTK.DAT"
: > "$work/keys"

for dir in data empty; do
  hold "$work/$dir"
  before=$(contents "$work/$dir")
  path=$(cd "$work/$dir" && pwd)
  if [ "$dir" = data ]; then
    starts=("--keys $work/keys --screens $work/data/SCREENS.TXT" "--keys $work/keys MONTHEND"
            "--keys $work/keys ZKSORT" "sample --month 04/86" "import $work/import" "init --codes")
  else
    starts=("init")
  fi
  for start in "${starts[@]}"; do
    status=0
    # shellcheck disable=SC2086 # the words of the start
    (cd "$work/$dir" && exec "$firedesk" $start) > "$work/out" 2> "$work/err" < /dev/null || status=$?
    [ "$status" -eq 1 ] || fail "$dir: firedesk $start exits $status"
    prefix=
    case $start in sample* | import* | init*) prefix="${start%% *}: " ;; esac
    line="^firedesk: ${prefix}the data directory $path is in use by process $holder \(python3 $work/hold.py, user [^,]+, since [^)]+\); try again when it has finished$"
    { [ "$(wc -l < "$work/err")" -eq 1 ] && grep -Eq "$line" "$work/err"; } ||
      fail "$dir: firedesk $start says: $(cat "$work/err")"
    [ -s "$work/out" ] && fail "$dir: firedesk $start reports: $(cat "$work/out")"
    [ "$(contents "$work/$dir")" = "$before" ] || fail "$dir: firedesk $start changed the directory"
  done
  kill "$holder"
  wait "$holder" 2> /dev/null
  holder=
done

# The key check takes no lock: it runs while the holder holds on.
hold "$work/data"
printf '<F1>' > "$work/keys"
(cd "$work/data" && exec "$firedesk" keys --keys "$work/keys") > "$work/out" 2>&1 < /dev/null ||
  fail "the key check does not run beside the holder: $(cat "$work/out")"

[ "$failures" -eq 0 ] || exit 1
echo "starts refused while the data directory is held: nothing changed"
