#!/usr/bin/env bash
# run.sh BUILD_DIR: runs every benchmark of an optimised build. Each
# comparison with cp or sort runs the two in turn, in pairs, and prints the
# median of the pairs' ratios with its goal.
set -euo pipefail
build=$1
# Everything printed is kept, so that the figures with goals (and the time
# of `sample`, whose goal is in its system calls) can be gathered at the end.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
{
  echo "== ZKSORT against LC_ALL=C sort"
  "$build/bench/zksort_bench"
  echo
  echo "== find_index_entry over 1,000,000 entries"
  "$build/bench/index_search_bench" --benchmark_counters_tabular=true
  echo
  echo "== firedesk sample, 50,000 and 100,000 incidents, and its system calls for 50,000"
  "$build/bench/sample_bench" "$build/firedesk"
  echo
  echo "== EDTMONTH over 50,000 and 100,000 incidents, against cp of its input files"
  "$build/bench/edtmonth_bench" "$build/firedesk"
  echo
  echo "== the incident list of 50,000 incidents (REPORTER, ZKSORT, CALLLIST), against cp of ZKR04001.DAT"
  "$build/bench/incident_list_bench" "$build/firedesk"
  echo
  echo "== SUMBUILD over 50,000 and 100,000 incidents, against cp of its input files"
  "$build/bench/sumbuild_bench"
  echo
  echo "== the monthly report file (REPORTER 3), SUMUPDAT alone and every monthly report (MONSUMRY), against cp of their inputs"
  "$build/bench/monthly_reports_bench" "$build/firedesk"
  echo
  echo "== key scripts of 1, 4 and 8 MB on one line, parsed and run by firedesk --keys"
  "$build/bench/key_script_bench" "$build/firedesk"
  echo
  echo "== BACKREST: a back-up onto diskettes of 1,200 K and its restore, 50,000 and 100,000 incidents with the year to date, against cp"
  "$build/bench/backrest_bench" "$build/firedesk"
  echo
  echo "== YTDPURGE over 600,000 and 1,200,000 year-to-date incidents with their casualties, against cp of the history files"
  "$build/bench/ytdpurge_bench" "$build/firedesk"
  echo
  echo "== export of 100,000 and 200,000 incidents to SQLite and CSV, against sqlite3's .import of the same CSV"
  "$build/bench/export_bench"
  echo
  echo "== import of that CSV into a new installation, against sqlite3's .import of the same files"
  "$build/bench/import_bench"
} | tee "$log"
echo
echo "== every figure with its goal"
grep -E '\(goal|^firedesk sample, 100,000 incidents:' "$log"
