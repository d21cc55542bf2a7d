#!/usr/bin/env bash
# man_page.sh MAN_PAGE FIREDESK
#
# The man page renders without a warning from groff or man, has every
# section a reader looks for, documents every command and program that
# `firedesk --help` lists, and tells the version the binary tells.
set -euo pipefail

page=$1
firedesk=$2
# groff comes with scripts/install-deps.sh; without it there is nothing to
# render with.
command -v groff > /dev/null || { echo "SKIP: groff is not installed" >&2; exit 77; }
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

warnings=$(groff -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"
if command -v man > /dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
  [ -z "$warnings" ] || fail "man warns: $warnings"
fi

text=$(MANWIDTH=80 groff -man -Tutf8 -P-c -P-b -P-u "$page" 2> /dev/null)

for section in NAME SYNOPSIS DESCRIPTION COMMANDS PROGRAMS OPTIONS "KEY SCRIPTS" "SCREEN SNAPSHOTS" ENVIRONMENT \
  FILES "EXIT STATUS" EXAMPLES; do
  grep -q -x "$section" <<< "$text" || fail "no section $section"
done

# The text of one section: from its heading to the next.
section() { awk -v name="$1" '/^[A-Z][A-Z ]*$/ { inside = ($0 == name); next } inside' <<< "$text"; }

help=$("$firedesk" --help)
programs=$(sed -n '/^Programs:/,/^$/p' <<< "$help" | awk '/^  [A-Z]+  / { print $1 }')
[ "$(wc -l <<< "$programs")" -ge 15 ] || fail "firedesk --help lists only: $programs"
program_section=$(section PROGRAMS)
for program in $programs; do
  grep -q -E "^ +$program( |$)" <<< "$program_section" || fail "PROGRAMS does not describe $program"
done
command_section=$(section COMMANDS)
for command in init sample export import keys; do
  grep -q -E "^ +$command( |$)" <<< "$command_section" || fail "COMMANDS does not describe $command"
done
grep -q -E "^ +firedesk PROGRAM" <<< "$command_section" || fail "COMMANDS does not describe firedesk PROGRAM"

environment_section=$(section ENVIRONMENT)
for variable in FIREDESK_DATA FIREDESK_PRINTER FIREDESK_DRIVE_A FIREDESK_DRIVE_P "|COMMAND" "pdf:DIR" "pdf-a4:DIR"; do
  grep -q -F -- "$variable" <<< "$environment_section" || fail "ENVIRONMENT does not mention $variable"
done
exit_section=$(section "EXIT STATUS")
for status in 0 1 2 3; do
  grep -q -E "^ +$status( |$)" <<< "$exit_section" || fail "EXIT STATUS does not explain $status"
done
option_section=$(section OPTIONS)
for option in --data --keys --screens --help --version; do
  grep -q -F -- "$option" <<< "$option_section" || fail "OPTIONS does not describe $option"
done

version=$("$firedesk" --version)
header=$(grep -m1 '^\.TH' "$page")
[[ "$header" == *"\"$version\""* ]] || fail "the page's header ($header) does not tell \"$version\""

[ "$failures" -eq 0 ] || exit 1
echo "man page: renders cleanly and documents $(wc -l <<< "$programs") programs"
