#!/usr/bin/env bash
# run_scenario.sh SCENARIO_DIR FIREDESK
#
# Runs the real firedesk binary headless in a fresh data directory and
# compares what it leaves. A scenario folder holds:
#   keys        the key script (the run is headless even without one)
#   args        the words after `firedesk` (optional), e.g. ZKSORT
#   env         VAR=value lines exported for the run (optional)
#   before/     files copied into the data directory first (optional)
#   setup       a bash script run in the data directory after before/ is
#               copied, with FIREDESK set to the binary (optional), e.g. to
#               make an installation and a sample month with it
#   after/      files the data directory must then hold, byte for byte
#   absent      names of files that must not exist afterwards, one a line
#   check       a bash script run in the data directory after the run, with
#               FIREDESK set to the binary and SCENARIO to the scenario's
#               folder (optional); the scenario fails when
#               it fails, e.g. a query of an exported database that does not
#               give what it should
#   screens.txt the expected snapshots of the screen (optional)
#   screens_contain  lines each of which must occur somewhere in the
#               snapshots, as fixed text (optional)
#   status      the expected exit status (default 0)
#   stderr      an extended regular expression the standard error must match
#               (without one, standard error must be empty)
set -euo pipefail

scenario=$(cd "$1" && pwd)
firedesk=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir -p "$data"
[ -d "$scenario/before" ] && cp -R "$scenario/before/." "$data/"
if [ -f "$scenario/setup" ]; then
  (cd "$data" && FIREDESK=$firedesk bash "$scenario/setup") > "$work/setup.log" 2>&1 ||
    { echo "FAIL: setup failed" >&2; cat "$work/setup.log" >&2; exit 1; }
fi

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

keys=$scenario/keys
[ -f "$keys" ] || { keys=$work/no-keys; : > "$keys"; }
args=()
[ -f "$scenario/args" ] && read -r -a args < "$scenario/args"

status=0
(
  cd "$data"
  if [ -f "$scenario/env" ]; then
    while IFS= read -r line; do [ -n "$line" ] && export "${line?}"; done < "$scenario/env"
  fi
  exec "$firedesk" --keys "$keys" --screens "$work/screens.txt" "${args[@]}"
) > "$work/stdout" 2> "$work/stderr" < /dev/null || status=$?

expected_status=0
[ -f "$scenario/status" ] && expected_status=$(cat "$scenario/status")
[ "$status" -eq "$expected_status" ] || fail "exit status $status, expected $expected_status"

if [ -f "$scenario/stderr" ]; then
  grep -E -q -f "$scenario/stderr" "$work/stderr" || fail "standard error does not match $(cat "$scenario/stderr")"
elif [ -s "$work/stderr" ]; then
  fail "unexpected standard error"
fi

if [ -d "$scenario/after" ]; then
  while IFS= read -r -d '' expected; do
    name=${expected#"$scenario/after/"}
    if [ ! -f "$data/$name" ]; then
      fail "$name is missing"
    elif ! cmp -s "$expected" "$data/$name"; then
      fail "$name differs from the expected file"
      cmp "$expected" "$data/$name" >&2 || true
    fi
  done < <(find "$scenario/after" -type f -print0)
fi

if [ -f "$scenario/absent" ]; then
  while IFS= read -r name; do
    [ -z "$name" ] || [ ! -e "$data/$name" ] || fail "$name should not exist"
  done < "$scenario/absent"
fi

if [ -f "$scenario/check" ]; then
  (cd "$data" && FIREDESK=$firedesk SCENARIO=$scenario bash "$scenario/check") > "$work/check.log" 2>&1 ||
    { fail "check failed"; cat "$work/check.log" >&2; }
fi

if [ -f "$scenario/screens.txt" ] && ! diff -u "$scenario/screens.txt" "$work/screens.txt" >&2; then
  fail "the screens differ from screens.txt"
fi

if [ -f "$scenario/screens_contain" ]; then
  while IFS= read -r line; do
    [ -z "$line" ] || grep -F -q -- "$line" "$work/screens.txt" || fail "no screen shows: $line"
  done < "$scenario/screens_contain"
fi

if [ "$failures" -gt 0 ]; then
  echo "--- standard error:" >&2
  cat "$work/stderr" >&2
  exit 1
fi
echo "scenario $(basename "$scenario"): passed"
