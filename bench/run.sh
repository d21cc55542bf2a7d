#!/usr/bin/env bash
# run.sh BUILD_DIR: runs every benchmark of an optimised build.
set -euo pipefail
build=$1
echo "== ZKSORT against GNU sort"
"$build/bench/zksort_bench"
echo
echo "== find_index_entry over 1,000,000 entries"
"$build/bench/index_search_bench" --benchmark_counters_tabular=true
echo
echo "== firedesk sample, 50,000 and 100,000 incidents"
"$build/bench/sample_bench"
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
echo "== the monthly report file and every monthly report (REPORTER 3 and 4), against cp of the month's files"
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
