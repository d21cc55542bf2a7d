#!/usr/bin/env bash
# sample_runs_together.sh FIREDESK
#
# Four `firedesk sample` runs started at one instant into one installation:
# exactly one adds its month and exits 0; the other three are refused with
# the line that names the one that holds the data directory (its process id
# and command), exit 1, and change nothing. The installation is then the
# same, byte for byte, as the winner's month added alone, and the trial
# incident edit of the month finds it clean.
#
# The runs wait behind a FIFO, whose opening for writing releases them all
# at once; each works on an installation of ten thousand incidents, long
# enough that all four are started before the first is done.
set -uo pipefail

firedesk=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'exec 3>&- 2> /dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# make_base DIR: an installation holding a March of 9999 incidents.
make_base() {
  mkdir -p "$1"
  (cd "$1" && "$firedesk" init --id 17001 --name "SPRINGFIELD FIRE DEPARTMENT" > /dev/null &&
    "$firedesk" sample --month 03/86 --incidents 9999 > /dev/null) ||
    { echo "FAIL: the installation cannot be made" >&2; exit 1; }
}

make_base "$work/data"
mkfifo "$work/start"
pids=()
for seed in 1 2 3 4; do
  (
    : < "$work/start"
    cd "$work/data" && exec "$firedesk" sample --month 04/86 --incidents 9999 --seed "$seed"
  ) > "$work/out.$seed" 2> "$work/err.$seed" < /dev/null &
  pids+=("$!")
done
# Held open until all have ended, so that a run that opens the FIFO late
# still goes.
exec 3> "$work/start"
winners=()
for i in 0 1 2 3; do
  seed=$((i + 1))
  status=0
  wait "${pids[$i]}" || status=$?
  echo "$status" > "$work/status.$seed"
  [ "$status" -eq 0 ] && winners+=("$seed")
done
exec 3>&-

if [ "${#winners[@]}" -ne 1 ]; then
  fail "${#winners[@]} of the four runs exit 0, not exactly one"
  for seed in 1 2 3 4; do sed "s/^/  | $seed: /" "$work/err.$seed" >&2; done
  exit 1
fi
winner=${winners[0]}
winner_pid=${pids[$((winner - 1))]}
grep -q "^added 9999 incident reports for 04/86" "$work/out.$winner" || fail "the winner says: $(cat "$work/out.$winner")"
data=$(cd "$work/data" && pwd)
refusal="^firedesk: sample: the data directory $data is in use by process $winner_pid \(firedesk sample --month 04/86 --incidents 9999 --seed $winner, user [^,]+, since [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\); try again when it has finished$"
for seed in 1 2 3 4; do
  [ "$seed" = "$winner" ] && continue
  [ "$(cat "$work/status.$seed")" -eq 1 ] || fail "run $seed exits $(cat "$work/status.$seed"), not 1"
  [ "$(wc -l < "$work/err.$seed")" -eq 1 ] || fail "run $seed says more than one line"
  grep -Eq "$refusal" "$work/err.$seed" || fail "run $seed says: $(cat "$work/err.$seed")"
  [ -s "$work/out.$seed" ] && fail "run $seed reports: $(cat "$work/out.$seed")"
done

# The winner's month alone, in an installation of its own.
make_base "$work/alone"
(cd "$work/alone" && "$firedesk" sample --month 04/86 --incidents 9999 --seed "$winner" > /dev/null) ||
  fail "the winner's month cannot be added alone"
diff -r "$work/alone" "$work/data" > "$work/diff" || { fail "the installation differs from the winner's month added alone"; cat "$work/diff" >&2; }

# The trial incident edit (REPORTER, function 2) of April.
printf '%s' '1' '2043086Y' '<ENTER>' '<F1><F1>' > "$work/trial.keys"
status=0
(cd "$work/data" && exec "$firedesk" --keys "$work/trial.keys" --screens "$work/screens.txt") > "$work/trial.out" 2>&1 \
  < /dev/null || status=$?
[ "$status" -eq 0 ] || { fail "the trial edit exits $status"; sed 's/^/  | /' "$work/trial.out" >&2; }
grep -q "NO ERRORS DETECTED" "$work/screens.txt" || fail "the trial edit is not clean"

[ "$failures" -eq 0 ] || exit 1
echo "four sample runs together: one added its month, three refused"
