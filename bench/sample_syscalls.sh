#!/usr/bin/env bash
# sample_syscalls.sh FIREDESK: the system calls of `firedesk sample`, 50,000
# incidents onto a fresh installation and 50,000 more onto those (the month
# carried), counted by `strace -c -f`. Written record by record, they took
# 213,545 calls (106,443 writes and as many fstat calls) and 424,454 calls
# (with a read of each carried index entry); the goal is a tenth of that.
set -euo pipefail
firedesk=$(realpath "$1")
command -v strace >/dev/null || { echo "sample_syscalls: strace is not installed (scripts/install-deps.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
"$firedesk" --data "$work/data" init >/dev/null

count() {
  local label=$1 month=$2 before=$3
  strace -c -f -o "$work/$label.strace" "$firedesk" --data "$work/data" sample --month "$month" --incidents 50000 >/dev/null
  awk -v label="$label" -v before="$before" '
    $NF == "pwrite64" || $NF == "write" { writes += $4 }
    $NF == "newfstatat" || $NF == "fstat" { stats += $4 }
    $NF == "total" { total = $4 }
    END {
      printf "%-34s %8d calls, %7d writes, %7d fstat; %.4f of %d (goal at most 0.1)\n",
             label, total, writes, stats, total / before, before
    }' "$work/$label.strace"
}
count "sample, 50,000 incidents:" 03/86 213545
count "sample, 50,000 onto 50,000 carried:" 04/86 424454
