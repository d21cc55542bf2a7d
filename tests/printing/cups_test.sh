#!/usr/bin/env bash
# cups_test.sh FIREDESK
#
# Prints the incident list through a real CUPS scheduler: starts a cupsd of
# its own (configuration, spool, logs and socket in a temporary directory,
# not the system's), adds a cups-pdf queue with lpadmin, runs the list with
# FIREDESK_PRINTER='|lp -h SOCKET -d QUEUE', waits (bounded) for the PDF that
# cups-pdf writes, and checks that it has as many pages as the printout.
# The scheduler it started is stopped and its files removed. Skipped (exit
# 77) only where cupsd cannot run at all.
set -uo pipefail

firedesk=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "skipped: $*"; exit 77; }
for tool in cupsd lpadmin lp lpstat pdfinfo; do
  command -v "$tool" > /dev/null || [ -x "/usr/sbin/$tool" ] || skip "$tool is not installed"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is not installed"
ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2> /dev/null || ls /usr/share/ppd/cups-pdf/*.ppd 2> /dev/null | head -1)
[ -n "$ppd" ] || skip "no cups-pdf PPD"
[ "$(id -u)" -eq 0 ] || skip "cupsd with the cups-pdf backend needs root"

work=$(mktemp -d)
chmod 755 "$work"
scheduler_pid=
cleanup() {
  [ -n "$scheduler_pid" ] && kill "$scheduler_pid" 2> /dev/null && wait "$scheduler_pid" 2> /dev/null
  [ -n "$cups_pdf_conf" ] && rm -f "$cups_pdf_conf"
  rm -rf "$work"
}
cups_pdf_conf=
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/log/*; do [ -s "$log" ] && { echo "--- $log:" >&2; tail -30 "$log" >&2; }; done
  exit 1
}

socket=$work/cups.sock
mkdir -p "$work"/{conf,spool/tmp,cache,state,log,out,data} "$work/conf/ppd"
cat > "$work/conf/cupsd.conf" << CONF
Listen $socket
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$work/conf/cups-files.conf" << CONF
ServerRoot $work/conf
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Printcap $work/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF

/usr/sbin/cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" > "$work/log/cupsd.out" 2>&1 &
scheduler_pid=$!
for ((i = 0; i < 200; i++)); do
  [ -S "$socket" ] && break
  kill -0 "$scheduler_pid" 2> /dev/null || skip "cupsd cannot run here: $(tail -3 "$work/log/cupsd.out" "$work/log/error_log" 2> /dev/null)"
  sleep 0.05
done
[ -S "$socket" ] || fail "cupsd never opened its socket"

# cups-pdf reads the settings of a queue named in its device URI from
# /etc/cups/cups-pdf-NAME.conf, a name of this run's own, removed on exit:
# its PDFs, spool and log go under the temporary directory.
queue=firedesk-test-$$
cups_pdf_conf=/etc/cups/cups-pdf-$queue.conf
[ -d /etc/cups ] || skip "no /etc/cups for the cups-pdf settings"
cat > "$cups_pdf_conf" << CONF
Out $work/out
AnonDirName $work/out
Spool $work/spool/cups-pdf
Log $work/log
LogType 3
Label 0
CONF
lpadmin -h "$socket" -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" > "$work/log/lpadmin.out" 2>&1 ||
  fail "lpadmin cannot add the cups-pdf queue: $(cat "$work/log/lpadmin.out")"

# The incident list of a sample month, printed through lp; the same list to a
# text file gives the printout's pages.
cd "$work/data" || fail "no data directory"
"$firedesk" init --id 17001 --name "SPRINGFIELD FIRE DEPARTMENT" > /dev/null &&
  "$firedesk" sample --month 03/86 --incidents 30 --seed 5 > /dev/null || fail "cannot make the sample month"
printf '11030186033186YN<F1><F1>' > ../list.keys
FIREDESK_PRINTER="|lp -h $socket -d $queue" "$firedesk" --keys ../list.keys --screens ../screens.txt > ../run.out 2>&1 ||
  fail "the list through lp: $(cat ../run.out)"
grep -q "PRINTER COMMAND FAILED" ../screens.txt && fail "lp failed: $(grep -A8 'PRINTER COMMAND FAILED' ../screens.txt)"
FIREDESK_PRINTER=../list.txt "$firedesk" --keys ../list.keys > /dev/null || fail "the list to a text file"
# The printout's sheets: a form feed ends one, and what follows the last holds nothing but line ends.
printout_pages=$(awk 'BEGIN { RS = "\f" } /[^ \n]/ { n++ } END { print n }' ../list.txt)

pdf=
for ((i = 0; i < 600; i++)); do
  pdf=$(find "$work/out" -name '*.pdf' -size +0 | head -1)
  [ -n "$pdf" ] && ! lpstat -h "$socket" -o "$queue" 2> /dev/null | grep -q . && break
  sleep 0.1
done
[ -n "$pdf" ] || fail "cups-pdf wrote no PDF within a minute: $(lpstat -h "$socket" -l -o 2>&1)"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" = "$printout_pages" ] || fail "the PDF from CUPS has $pages pages, the printout $printout_pages"
echo "the incident list went through lp and CUPS as a PDF of $pages pages, as the printout"
