#!/usr/bin/env bash
# run_kill_test.sh [--full] [--jobs N] [--keep] STEP_DIR FIREDESK KILL_SHIM
#
# Kills one step of the suite with SIGKILL at many of its file-system calls
# and checks what each kill leaves. KILL_SHIM is the LD_PRELOAD library that
# numbers the calls that change the file system and kills the process just
# before a chosen one (kill_shim.c).
#
# The step runs once to its end, counting its calls: that gives the state
# after it. Then, for each kill point N, a fresh copy of the state before it
# runs the step with SIGKILL just before call N; the suite is started again
# there (FRONTDSK, signed off at once: every start finishes an interrupted
# commit); and the data directory must then equal, byte for byte, the state
# before the step, the state after it, or a state the step declares as
# committed on its way. Unless it is the state after, the step runs again and
# must give the state after. Every file and directory is compared, drives/
# included, except the printer output PRINTER.TXT, which a killed run may
# have half printed. A killed run must have made the same calls as the run
# to its end up to its kill point, or the point would name the wrong call.
#
# Kill points: the short form kills at 24 calls spread evenly over the run
# and at every rename, flush and removal (at most 48 of those, spread evenly
# when there are more); --full kills at every call. --jobs runs that many
# kill points at a time; --keep leaves the work directory for a look.
#
# STEP_DIR holds:
#   args      the words after `firedesk`, one a line (optional)
#   keys      the key script; the step runs headless with it (optional)
#   resumed.keys
#             the key script of the step run again when the restart left a
#             sort hand-off record (ZKSORTK.DAT) of the step's chain, which
#             makes the next program that reads it resume where it says
#             (optional; without it the step runs again with keys)
#   setup     a bash script that makes the state before the step in an empty
#             data directory (optional; without one the step starts empty)
#   state.*   bash scripts each run in a copy of the state before, making a
#             state committed on the step's way that a kill may leave
#             (optional; the name after "state." names it in the report)
#   transient names of hand-over and work files that a kill between two
#             programs of a chain may leave behind, one a line (optional):
#             whatever they hold, they are left out of the comparison after
#             the restart, and the step run again must still give the state
#             after it; for a step that makes the installation, the
#             temporaries a kill before its control file leaves, since the
#             suite does not start where there is no installation
#   status    the exit status of the step run to its end (default 0)
# The scripts run with FIREDESK set to the binary and SCRATCH to a directory
# outside the data directory for their own files.
set -euo pipefail

usage() {
  echo "usage: run_kill_test.sh [--full] [--jobs N] [--keep] STEP_DIR FIREDESK KILL_SHIM" >&2
  exit 2
}

full=false
jobs=1
keep=false
while [ $# -gt 0 ]; do
  case $1 in
    --full) full=true; shift ;;
    --jobs) [ $# -ge 2 ] || usage; jobs=$2; shift 2 ;;
    --keep) keep=true; shift ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -eq 3 ] || usage

step_dir=$(cd "$1" && pwd)
step=$(basename "$step_dir")
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
firedesk=$(absolute "$2")
shim=$(absolute "$3")
[ -x "$firedesk" ] || { echo "kill test $step: no firedesk at $firedesk" >&2; exit 2; }
[ -f "$shim" ] || { echo "kill test $step: no kill shim at $shim" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kill-$step.XXXXXX")
$keep && echo "kill test $step: work directory $work"

# Each kill point runs as a job of its own process group, so that an
# interrupted test can stop the points still running, firedesk with them,
# before their work goes.
set -m
stop_points() {
  local job
  for job in $(jobs -p); do kill -TERM -- "-$job" 2> /dev/null || true; done
  wait 2> /dev/null || true
  $keep || rm -rf "$work"
}
trap stop_points EXIT
trap 'exit 130' INT TERM

step_args=()
[ -f "$step_dir/args" ] && mapfile -t step_args < "$step_dir/args"
step_keys=
[ -f "$step_dir/keys" ] && step_keys=$step_dir/keys
expected_status=0
[ -f "$step_dir/status" ] && expected_status=$(cat "$step_dir/status")
transient=$work/transient
: > "$transient"
[ -f "$step_dir/transient" ] && grep -v '^$' "$step_dir/transient" > "$transient" || true

restart_keys=$work/restart.keys
printf '<F1>' > "$restart_keys"

# A fresh place for one state: PLACE/data is the data directory, PLACE/scratch
# is for the scripts' own files.
new_place() {
  mkdir -p "$1/data" "$1/scratch"
}

# run_script SCRIPT PLACE: runs a setup or state script in PLACE's data
# directory; its output goes to PLACE/script.log.
run_script() {
  (cd "$2/data" && FIREDESK=$firedesk SCRATCH=$2/scratch bash "$1") > "$2/script.log" 2>&1 < /dev/null
}

# run_step PLACE OUTPUT KEYS [VAR=value...]: runs the step in PLACE's data
# directory, headless with the key script KEYS unless it is empty, with the
# variables given, and prints its exit status.
run_step() {
  local place=$1 output=$2 keys=$3
  shift 3
  local command=("${step_args[@]}") status=0
  [ -z "$keys" ] || command=(--keys "$keys" "${command[@]}")
  (cd "$place/data" && exec env "$@" "$firedesk" "${command[@]}") > "$output" 2>&1 < /dev/null || status=$?
  echo "$status"
}

# Starts the suite in PLACE's data directory and signs off at once; prints
# the exit status.
restart_suite() {
  local status=0
  (cd "$1/data" && exec "$firedesk" --keys "$restart_keys") > "$1/restart.log" 2>&1 < /dev/null || status=$?
  echo "$status"
}

# no_installation_to_start STATUS PLACE: the restart found no installation
# (a step that makes one, killed before its control file was in place) and
# refused to start there, changing nothing: the step run again must then
# give the state after.
no_installation_to_start() {
  [ "$1" -eq 1 ] && grep -q '^firedesk: there is no installation in ' "$2/restart.log"
}

# manifest DIR: every directory and file under DIR, one a line sorted by
# name, "NAME<TAB>dir" or "NAME<TAB>SHA-256 of its bytes"; PRINTER.TXT left out.
manifest() {
  (
    cd "$1"
    find . -mindepth 1 -type d -printf '%P\tdir\n'
    find . -mindepth 1 ! -type d ! -type f -printf '%P\tnot a file\n'
    find . -type f ! -path ./PRINTER.TXT -print0 | xargs -0 -r sha256sum | sed -E 's#^([0-9a-f]+)  \./(.*)$#\2\t\1#'
  ) | LC_ALL=C sort
}

# The manifest without the step's transient files.
without_transient() {
  awk -F'\t' 'FILENAME == ARGV[1] { skip[$0] = 1; next } !($1 in skip)' "$transient" "$1"
}

# differences EXPECTED ACTUAL: what ACTUAL has that EXPECTED does not, one
# file a line.
differences() {
  awk -F'\t' '
    FILENAME == ARGV[1] { want[$1] = $2; next }
    { seen[$1] = 1
      if (!($1 in want)) print "  " $1 " should not be there"
      else if (want[$1] != $2) print "  " $1 " differs" }
    END { for (name in want) if (!(name in seen)) print "  " name " is missing" }' "$1" "$2" | LC_ALL=C sort
}

# calls LOG PLACE: the calls of a log, with the paths of PLACE's data
# directory made relative to it.
calls() {
  local line
  while IFS= read -r line; do
    line=${line//"$2/data/"/}
    line=${line//"$2/data"/the data directory}
    echo "${line//.\//}"
  done < "$1"
}

# The step's call N as the run to its end made it.
describe_call() {
  sed -n "$1{s/^[0-9]* //;p;q}" "$work/calls"
}

# --- the states the step may leave ---

before=$work/before
new_place "$before"
if [ -f "$step_dir/setup" ]; then
  run_script "$step_dir/setup" "$before" ||
    { echo "kill test $step: FAIL: setup failed" >&2; cat "$before/script.log" >&2; exit 1; }
fi
manifest "$before/data" > "$work/state.before"

after=$work/after
new_place "$after"
cp -a "$before/data/." "$after/data/"
status=$(run_step "$after" "$after/step.log" "$step_keys" LD_PRELOAD="$shim" KILL_SHIM_LOG="$work/calls.log" \
  ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}")
if [ "$status" -ne "$expected_status" ]; then
  echo "kill test $step: FAIL: the step run to its end exits with $status, expected $expected_status" >&2
  cat "$after/step.log" >&2
  exit 1
fi
manifest "$after/data" > "$work/state.after"
if cmp -s "$work/state.before" "$work/state.after"; then
  echo "kill test $step: FAIL: the step changes nothing, so a kill cannot show anything" >&2
  exit 1
fi
touch "$work/calls.log"
calls "$work/calls.log" "$after" > "$work/calls"
total=$(awk 'END { print NR ? $1 : 0 }' "$work/calls")
[ "$total" -gt 0 ] || { echo "kill test $step: FAIL: the kill shim counted no calls" >&2; exit 1; }

# Allowed states in the order they are tried: before, the declared ones,
# after.
allowed=(before)
for script in "$step_dir"/state.*; do
  [ -f "$script" ] || continue
  name=${script##*/state.}
  place=$work/state-place.$name
  new_place "$place"
  cp -a "$before/data/." "$place/data/"
  run_script "$script" "$place" ||
    { echo "kill test $step: FAIL: state $name cannot be made" >&2; cat "$place/script.log" >&2; exit 1; }
  manifest "$place/data" > "$work/state.$name"
  allowed+=("$name")
done
allowed+=(after)
for name in "${allowed[@]}"; do
  without_transient "$work/state.$name" > "$work/lasting.$name"
done

# --- the kill points ---

if $full; then
  mapfile -t points < <(seq 1 "$total")
else
  mapfile -t points < <(
    {
      awk -v total="$total" -v even=24 'BEGIN {
        if (total <= even) { for (i = 1; i <= total; i++) print i; exit }
        for (i = 0; i < even; i++) print 1 + int(i * (total - 1) / (even - 1)) }'
      awk '$2 ~ /^(rename|fsync|fdatasync|sync_file_range|unlink|remove|rmdir)$/ { print $1 }' "$work/calls" |
        awk -v cap=48 '{ call[NR] = $1 } END {
          if (NR <= cap) { for (i = 1; i <= NR; i++) print call[i]; exit }
          for (i = 0; i < cap; i++) print call[1 + int(i * (NR - 1) / (cap - 1))] }'
    } | sort -n -u
  )
fi

mkdir -p "$work/results"

# kill_at N: runs the step killed just before call N and writes what it
# found to results/N: the name of the state found, or lines starting "FAIL".
kill_at() {
  local n=$1 place=$work/point.$n result=$work/results/$1
  local what status current lasting name found="" nearest="" fewest=-1 count keys=$step_keys
  what="call $n of $total ($(describe_call "$n"))"
  new_place "$place"
  cp -a "$before/data/." "$place/data/"
  status=$(run_step "$place" "$place/step.log" "$step_keys" LD_PRELOAD="$shim" KILL_SHIM_AT="$n" \
    KILL_SHIM_LOG="$place/calls.log" ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}")
  if [ "$status" -ne 137 ]; then
    {
      echo "FAIL $step, kill at $what: the step was not killed but exited with $status"
      sed 's/^/  | /' "$place/step.log"
    } > "$result"
    return
  fi
  # The kill point names a call of the run to its end only if the killed run
  # made the same calls up to it.
  touch "$place/calls.log"
  if ! calls "$place/calls.log" "$place" | cmp -s - <(head -n "$n" "$work/calls"); then
    {
      echo "FAIL $step, kill at $what: the killed run made other calls than the run to its end:"
      calls "$place/calls.log" "$place" | diff <(head -n "$n" "$work/calls") - | sed 's/^/  /'
    } > "$result"
    return
  fi
  status=$(restart_suite "$place")
  if [ "$status" -ne 0 ] && ! no_installation_to_start "$status" "$place"; then
    {
      echo "FAIL $step, kill at $what: starting the suite again exits with $status"
      sed 's/^/  | /' "$place/restart.log"
    } > "$result"
    return
  fi

  current=$place/state
  lasting=$place/lasting
  manifest "$place/data" > "$current"
  without_transient "$current" > "$lasting"
  for name in "${allowed[@]}"; do
    if cmp -s "$work/state.$name" "$current"; then found=$name; break; fi
  done
  if [ -z "$found" ]; then
    for name in "${allowed[@]}"; do
      if cmp -s "$work/lasting.$name" "$lasting"; then found="$name, hand-over files left"; break; fi
    done
  fi
  if [ -z "$found" ]; then
    for name in "${allowed[@]}"; do
      count=$(differences "$work/lasting.$name" "$lasting" | wc -l)
      if [ "$fewest" -lt 0 ] || [ "$count" -lt "$fewest" ]; then fewest=$count; nearest=$name; fi
    done
    {
      echo "FAIL $step, kill at $what: after the restart the data directory is no state the step may leave;"
      echo "  nearest is the state $nearest:"
      differences "$work/lasting.$nearest" "$lasting"
    } > "$result"
    return
  fi

  if [ "$found" != after ]; then
    if [ -f "$step_dir/resumed.keys" ] && [ -e "$place/data/ZKSORTK.DAT" ]; then
      keys=$step_dir/resumed.keys
    fi
    status=$(run_step "$place" "$place/rerun.log" "$keys")
    manifest "$place/data" > "$current"
    if [ "$status" -ne "$expected_status" ] || ! cmp -s "$work/state.after" "$current"; then
      {
        echo "FAIL $step, kill at $what: the restart left the state $found, but the step run again there${keys:+ with ${keys##*/}}"
        echo "  exits with $status (expected $expected_status) and leaves, against the state after:"
        differences "$work/state.after" "$current"
        sed 's/^/  | /' "$place/rerun.log"
      } > "$result"
      return
    fi
  fi
  echo "$found" > "$result"
  rm -rf "$place"
}

for n in "${points[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  kill_at "$n" &
done
wait

# --- the report ---

for n in "${points[@]}"; do
  [ -s "$work/results/$n" ] || echo "FAIL $step, kill at call $n of $total: the harness broke off there" > "$work/results/$n"
done
failures=$(cat "$work"/results/* | grep -c '^FAIL' || true)
echo "kill test $step: $total calls, ${#points[@]} kills; states found after the restart:"
cat "$work"/results/* | grep -v -e '^FAIL' -e '^  ' | sort | uniq -c | sed 's/^/  /' || true
if [ "$failures" -gt 0 ]; then
  echo "  $failures kills failed:"
  for n in "${points[@]}"; do
    if grep -q '^FAIL' "$work/results/$n"; then cat "$work/results/$n"; fi
  done
  exit 1
fi
echo "kill test $step: passed"
