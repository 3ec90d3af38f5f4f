#!/usr/bin/env bash
# Two stations from the start menu on one data directory: both post cash
# receipts into checking account 1100 at the same moment, three rounds, and
# every deposit lands once in the journal, the register, the month totals
# and the account's balance. Then one station starts a billing run (which
# holds the update lock for the whole run, its printer slow) and is killed
# in the middle of it; the other station's waiting deposit posts at once.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null
store="$data/store"
# Account 1100 is chart record 11 (20 bytes a record).
printf '%-20s' "FIRST NATIONAL" |
  dd of="$store/KORVUCOA.DTA" bs=1 seek=$((10 * 20)) conv=notrunc status=none
# One customer with history, so that the billing run prints a statement.
printf '%-30s%-30s%-30s%-140s%-10s%-170s' "ALICE BROWN" "1 MAIN ST" "SPRINGFIELD" "" "150" "" \
  >>"$store/KORVUCUS.DTA"
mkdir -p "$store/CUSTOMER"
printf '%s' "01-01-1990OPEN NEW ACCOUNT    0         0         0         " \
  "01-15-1990INVOICE # 1         150       0         150       " >"$store/CUSTOMER/C2.DTA"
# The second station's printer takes its time.
printf '#!/bin/sh\nsleep 10\ncat >/dev/null\n' >"$data/slow-printer"
chmod +x "$data/slow-printer"

# Station A is the lib's session; station B a second session beside it.
B="$E2E_SESSION-b"
e2e_start "$bin" "$store" XJ
e2e_tmux new-session -d -s "$B" -x 80 -y 25 \
  "cd '$store' && KORVU_SOUND=off KORVU_LPT1='|$data/slow-printer' KORVU_BIN_DIR='$bin' '$bin/XJ'; echo PROGRAM-ENDED-\$?; sleep 30"
on() {
  local s="$1"
  shift
  E2E_SESSION="$s" "$@"
}
A="$E2E_SESSION"

deposit() {
  local s="$1"
  shift
  on "$s" e2e_keys Tab
  on "$s" e2e_wait "CASH ON HAND"
  on "$s" e2e_keys Tab
  on "$s" e2e_wait "FIRST NATIONAL"
  on "$s" e2e_keys "$@" Tab Enter
  on "$s" e2e_wait "SYS106:Is data correct ?"
}

for s in "$A" "$B"; do
  on "$s" e2e_wait "Program number:"
  on "$s" e2e_keys 4 7 Enter
  on "$s" e2e_wait "Number of Batch Entries"
done
for _ in 1 2 3; do
  deposit "$A" 1 0
  deposit "$B" 2 5
  on "$A" e2e_keys y
  on "$B" e2e_keys y
  on "$A" e2e_wait "SYS142:Transaction complete." 20
  on "$B" e2e_wait "SYS142:Transaction complete." 20
done

# Station B bills; station A's deposit waits for the lock.
deposit "$A" 1
on "$B" e2e_keys Escape
on "$B" e2e_wait "Program number:"
on "$B" e2e_keys 3 0 Enter
on "$B" e2e_wait "Exit  this  Menu"
on "$B" e2e_keys P
on "$B" e2e_wait "Current Total of Accounts Receivable"
on "$B" e2e_keys p
on "$B" e2e_wait_gone "Current Total of Accounts Receivable"
on "$B" e2e_keys Enter
on "$B" e2e_wait "NETWORK FILES LOCKED"
on "$A" e2e_keys y
sleep 1
if on "$A" e2e_screen | grep -qF "SYS142:Transaction complete."; then
  echo "the deposit posted while the billing run held the lock" >&2
  exit 1
fi
e2e_tmux kill-session -t "$B"
on "$A" e2e_wait "SYS142:Transaction complete." 10

# Every file whole; 106.00 posted once each way.
for f in KORVUGLA.DTA:29 KORVUCA0.DTA:70 KORVUROA.DTA:20 KORVUPL6.DTA:96; do
  size=$(stat -c %s "$store/${f%%:*}")
  [ $((size % ${f##*:})) -eq 0 ] || {
    echo "${f%%:*} holds a partial record ($size bytes)" >&2
    exit 1
  }
done
[ "$(grep -o 'XXX5' "$store/KORVUGLA.DTA" | wc -l)" -eq 7 ]
[ "$(grep -o 'DEPOSIT' "$store/KORVUCA0.DTA" | wc -l)" -eq 7 ]
sum="$(fold -w 29 "$store/KORVUGLA.DTA" | awk 'substr($0, 11, 4) == "1100" { s += substr($0, 20) } END { printf "%.2f", s }')"
[ "$sum" = "106.00" ] || {
  echo "journal total of 1100: $sum" >&2
  exit 1
}
reg="$(fold -w 70 "$store/KORVUCA0.DTA" | awk '{ s += substr($0, 51, 10) } END { printf "%.2f", s }')"
[ "$reg" = "106.00" ] || {
  echo "register total: $reg" >&2
  exit 1
}

on "$A" e2e_keys Escape
on "$A" e2e_wait "Program number:"
on "$A" e2e_keys Escape
on "$A" e2e_wait "PROGRAM-ENDED-0"
echo "two stations end-to-end: ok"
