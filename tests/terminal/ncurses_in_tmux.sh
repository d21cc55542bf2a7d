#!/usr/bin/env bash
# Drives the real terminal of `firedesk` inside tmux, on a tmux server of its
# own, and checks what an operator would see:
#   - the key check shows the code of every key the suite uses, F1 to F10 as
#     the suite's characters, and F1 ends it with status 0;
#   - the FRONTDSK menu shows, F1 leaves the suite with status 0;
#   - after each run the terminal is back in its own modes (icanon, echo);
#   - a 70 x 20 terminal is refused with one clear line on stderr, status 1;
#   - a terminal made too small meanwhile shows a notice and comes back;
#   - SIGTERM ends the run with the terminal restored;
#   - a second firedesk on the data directory of one that runs is refused
#     before it paints anything, with one line naming the first, status 1
#     and the terminal restored, while the key check still runs beside it.
#
# usage: ncurses_in_tmux.sh FIREDESK_BINARY
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 FIREDESK_BINARY" >&2
  exit 2
fi
FIREDESK=$(realpath "$1")
if ! command -v tmux >/dev/null; then
  echo "FAIL: tmux is not installed; the real terminal cannot be tested" >&2
  exit 1
fi

WORK=$(mktemp -d)
SOCKET="$WORK/tmux.socket"
CONF="$WORK/tmux.conf"
DATA="$WORK/data"
mkdir -p "$DATA"
# The suite starts only in an installation.
(cd "$DATA" && "$FIREDESK" init > /dev/null)
# The panes stay after their command ends, so that a failure can still be
# shown; no status line, so that the pane is the whole window.
cat >"$CONF" <<'EOF'
set -g default-size 80x25
set -g status off
set -g remain-on-exit on
EOF

tm() { tmux -S "$SOCKET" -f "$CONF" "$@"; }
cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  rm -rf "$WORK"
}
trap cleanup EXIT

capture() { tm capture-pane -p -t "$1" 2>/dev/null || true; }

fail() {
  echo "FAIL: $1" >&2
  if [[ -n "${2:-}" ]]; then
    echo "--- pane $2:" >&2
    capture "$2" >&2
    echo "---" >&2
    for f in "$WORK/$2".err "$WORK/$2".status; do
      [[ -s "$f" ]] && { echo "--- ${f##*/}:" >&2; cat "$f" >&2; }
    done
  fi
  exit 1
}

# Polls in short steps, for at most about 10 seconds.
POLL_STEPS=200
POLL_STEP=0.05

# wait_for_text SESSION TEXT
wait_for_text() {
  local i
  for ((i = 0; i < POLL_STEPS; i++)); do
    [[ "$(capture "$1")" == *"$2"* ]] && return 0
    [[ -s "$WORK/$1.status" ]] && fail "firedesk ended before the screen showed \"$2\"" "$1"
    sleep "$POLL_STEP"
  done
  fail "the screen never showed \"$2\"" "$1"
}

# wait_for_file SESSION FILE: the file exists and is not empty.
wait_for_file() {
  local i
  for ((i = 0; i < POLL_STEPS; i++)); do
    [[ -s "$2" ]] && return 0
    sleep "$POLL_STEP"
  done
  fail "${2##*/} was never written (did firedesk end?)" "$1"
}

# start SESSION COLUMNS ROWS [FIREDESK ARGUMENTS...]: runs firedesk in a new
# pane of that size from the data directory, under the terminal type that
# tmux gives its panes, or PANE_TERM when set. The pane writes firedesk's
# pid, stderr and exit status, then the terminal modes it is left with, to
# WORK/SESSION.{pid,err,status,stty}.
PANE_TERM=
start() {
  local session=$1 columns=$2 rows=$3
  shift 3
  local script="$WORK/$session.sh" base="$WORK/$session"
  {
    printf 'cd %q || exit 99\n' "$DATA"
    [[ -z "$PANE_TERM" ]] || printf 'export TERM=%q\n' "$PANE_TERM"
    printf '( echo $BASHPID > %q; exec %q' "$base.pid" "$FIREDESK"
    (($# == 0)) || printf ' %q' "$@"
    printf ' ) 2> %q\n' "$base.err"
    printf 'echo $? > %q\n' "$base.status"
    printf 'stty -a > %q\n' "$base.stty"
  } >"$script"
  tm new-session -d -s "$session" -x "$columns" -y "$rows" "bash $(printf %q "$script")"
  local size
  size=$(tm display-message -p -t "$session" '#{pane_width}x#{pane_height}')
  [[ "$size" == "${columns}x${rows}" ]] || fail "the pane is $size, not ${columns}x${rows}" "$session"
}

# expect_status SESSION STATUS
expect_status() {
  wait_for_file "$1" "$WORK/$1.status"
  local status
  status=$(<"$WORK/$1.status")
  [[ "$status" == "$2" ]] || fail "firedesk ended with status $status, not $2" "$1"
}

# A terminal in its own modes has line editing and echo on.
has_mode() { grep -Eq "(^|[[:space:]])$2([[:space:]]|;|$)" <<<"$1"; }

# expect_restored SESSION: the modes the pane was left with after firedesk.
expect_restored() {
  wait_for_file "$1" "$WORK/$1.stty"
  local modes
  modes=$(<"$WORK/$1.stty")
  has_mode "$modes" icanon && has_mode "$modes" echo ||
    fail "the terminal was left without icanon or echo: $(tr '\n' ' ' <<<"$modes")" "$1"
}

# expect_raw SESSION: while firedesk runs, its terminal has no line editing.
expect_raw() {
  local modes
  modes=$(stty -a -F "$(tm display-message -p -t "$1" '#{pane_tty}')")
  has_mode "$modes" -icanon && has_mode "$modes" -echo ||
    fail "firedesk runs without raw mode: $(tr '\n' ' ' <<<"$modes")" "$1"
}

# --- the key check: every key shows the code the suite receives ---------------
# tmux key name, then what the key check shows for it.
KEY_TABLE=(
  "F2 CHARACTER 2" "F3 CHARACTER 3" "F4 CHARACTER 4" "F5 CHARACTER 6" "F6 CHARACTER 14"
  "F7 CHARACTER 15" "F8 CHARACTER 17" "F9 CHARACTER 20" "F10 CHARACTER 21"
  "Up EXTENDED 72" "Down EXTENDED 80" "Left EXTENDED 75" "Right EXTENDED 77"
  "Home EXTENDED 71" "End EXTENDED 79" "PPage EXTENDED 73" "NPage EXTENDED 81"
  "IC EXTENDED 82" "DC EXTENDED 83" "BSpace CHARACTER 8" "C-h CHARACTER 8"
  "Enter CHARACTER 13" "Tab CHARACTER 9" "Escape CHARACTER 27"
  # Raw mode: Ctrl+C and Ctrl+Z are keys, not signals.
  "C-c CHARACTER 3" "C-z CHARACTER 26" "a CHARACTER 97"
)

# check_keys SESSION: runs the key check through the table, then F1.
check_keys() {
  local session=$1 reads=0 entry key expected last
  start "$session" 80 25 keys
  wait_for_text "$session" "KEYS READ: 0"
  wait_for_text "$session" "ZKS00099"
  expect_raw "$session"
  for entry in "${KEY_TABLE[@]}"; do
    read -r key expected <<<"$entry"
    tm send-keys -t "$session" "$key"
    reads=$((reads + 1))
    wait_for_text "$session" "KEYS READ: $reads"
    last=$(grep -m1 -o 'LAST KEY: .*' <<<"$(capture "$session")" || true)
    [[ "$last" == "LAST KEY: $expected" || "$last" == "LAST KEY: $expected "* ]] ||
      fail "tmux key $key showed \"$last\", expected \"LAST KEY: $expected\"" "$session"
  done
  tm send-keys -t "$session" F1
  expect_status "$session" 0
  expect_restored "$session"
}

check_keys keys
# A terminal type that does not match what tmux sends (a common setting):
# tmux sends ESC [ 1 ~ for Home, which the xterm entry does not know.
PANE_TERM=xterm-256color check_keys keys_as_xterm

# --- FRONTDSK: the menu shows, F1 ends the suite ------------------------------
start menu 80 25
wait_for_text menu "1 - INCIDENT REPORTS"
wait_for_text menu "2 - INCIDENT REPORTING UTILITIES"
expect_raw menu
tm send-keys -t menu F1
expect_status menu 0
expect_restored menu

# --- a terminal too small is refused --------------------------------------------
start small 70 20
expect_status small 1
expect_restored small
message=$(<"$WORK/small.err")
[[ $(wc -l <"$WORK/small.err") -eq 1 ]] || fail "stderr should be one line: $message" small
[[ "$message" == *80* && "$message" == *25* ]] || fail "the message does not name 80 and 25: $message" small

# --- made too small while it runs, then large again; then SIGTERM ---------------
start resize 80 25 keys
wait_for_text resize "KEYS READ: 0"
tm resize-window -t resize -x 70 -y 20
wait_for_text resize "FIREDESK NEEDS 80 X 25"
# A key typed at the notice is dropped.
tm send-keys -t resize x
tm resize-window -t resize -x 90 -y 30
wait_for_text resize "ZKS00099"
tm send-keys -t resize y
wait_for_text resize "KEYS READ: 1"
wait_for_text resize "LAST KEY: CHARACTER 121"
wait_for_file resize "$WORK/resize.pid"
kill -TERM "$(<"$WORK/resize.pid")"
expect_status resize 143
expect_restored resize

# --- two terminals on one data directory ----------------------------------------
start first 80 25
wait_for_text first "1 - INCIDENT REPORTS"
wait_for_file first "$WORK/first.pid"
start second 80 25
expect_status second 1
expect_restored second
[[ "$(capture second)" != *ZKS000* ]] || fail "the second run painted a screen" second
message=$(<"$WORK/second.err")
[[ $(wc -l <"$WORK/second.err") -eq 1 ]] || fail "stderr should be one line: $message" second
expected="firedesk: the data directory $(cd "$DATA" && pwd) is in use by process $(<"$WORK/first.pid") (firedesk, user "
[[ "$message" == "$expected"*"; try again when it has finished" ]] ||
  fail "the refusal does not name the first run: $message" second
start beside 80 25 keys
wait_for_text beside "KEYS READ: 0"
tm send-keys -t beside F1
expect_status beside 0
tm send-keys -t first F1
expect_status first 0
expect_restored first

echo "PASS: the real terminal in tmux"
