#!/usr/bin/env bash
# harness_test.sh RUN_KILL_TEST FAKE_STEP KILL_SHIM
#
# The kill harness's own test: steps of kill_fake_step whose behaviour under
# a kill is known must pass or fail as they should, and a failure must name
# the kill point, the call and the files.
set -uo pipefail
run_kill_test=$1
fake=$2
shim=$3
here=$(cd "$(dirname "$0")" && pwd)
failures=0
output=$(mktemp)
trap 'rm -f "$output"' EXIT

# expect STEP STATUS LINE...: the harness on STEP exits with STATUS and its
# output holds every LINE as fixed text.
expect() {
  local step=$1 expected=$2 status=0 line earlier=$failures
  shift 2
  "$run_kill_test" "$here/$step" "$fake" "$shim" > "$output" 2>&1 || status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL: the harness on $step exits with $status, expected $expected" >&2
    failures=$((failures + 1))
  fi
  for line in "$@"; do
    if ! grep -F -q -x -- "$line" "$output"; then
      echo "FAIL: the harness on $step does not report: $line" >&2
      failures=$((failures + 1))
    fi
  done
  if [ "$failures" -gt "$earlier" ]; then
    sed 's/^/  | /' "$output" >&2
  fi
}

# Every call killed (open, two writes, fsync, rename): the rename divides
# before from after.
expect atomic 0 \
  "kill test atomic: 5 calls, 5 kills; states found after the restart:" \
  "        5 before" \
  "kill test atomic: passed"

# ONE.DAT written in place before TWO.DAT is even opened.
expect torn 1 \
  "FAIL torn, kill at call 5 of 8 (open TWO.DAT): after the restart the data directory is no state the step may leave;" \
  "  nearest is the state before:" \
  "  ONE.DAT should not be there"

# A kill after HAND.DAT is in place leaves only a hand-over file, which the
# comparison forgives, but the run after it goes wrong.
expect stale_handover 1 \
  "FAIL stale_handover, kill at call 6 of 11 (open RESULT.NEW): the restart left the state before, hand-over files left, but the step run again there" \
  "  RESULT.DAT differs"

# A kill point names a call only if the killed run repeats the calls before it.
expect wanders 1 \
  "FAIL wanders, kill at call 1 of 5 (open BOTH.NEW): the killed run made other calls than the run to its end:" \
  "  < 1 open BOTH.NEW" \
  "  > 1 open ELSEWHERE.NEW"

[ "$failures" -eq 0 ] || exit 1
echo "kill harness: passed"
