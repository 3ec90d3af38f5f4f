#!/usr/bin/env bash
# Cash Receipts Journal from the start menu on a fresh data directory with
# checking account 1100 named: a zero batch is refused, a deposit of 250.00
# from cash into 1100 posts and lands in the journal and the register, and
# Esc goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null
# Account 1100 is chart record 11 (20 bytes a record).
printf '%-20s' "FIRST NATIONAL" |
  dd of="$data/store/KORVUCOA.DTA" bs=1 seek=$((10 * 20)) conv=notrunc status=none

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 4 7 Enter
e2e_wait "Make Deposits  (C/R)"
e2e_wait "Number of Batch Entries"

e2e_keys Enter
e2e_wait "SYS168:Cannot Post a Zero Batch"

e2e_keys Tab
e2e_wait "CASH ON HAND"
e2e_keys Tab
e2e_wait "FIRST NATIONAL"
e2e_keys 2 5 0 Tab
e2e_wait '$   250.00'
e2e_keys Enter
e2e_wait "SYS106:Is data correct ?"
e2e_keys y
e2e_wait "SYS142:Transaction complete."

journal="$(cat "$data/store/KORVUGLA.DTA")"
case "$journal" in
  *XXX5*1100A1000250.00*1000A1100-250*XXXX*) ;;
  *) echo "journal: $journal" >&2; exit 1 ;;
esac
grep -q "DEPOSIT" "$data/store/KORVUCA0.DTA"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "cash receipts end-to-end: ok"
