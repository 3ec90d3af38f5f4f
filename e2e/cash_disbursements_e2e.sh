#!/usr/bin/env bash
# Cash Disbursements Journal from the start menu on a fresh data directory
# with checking account 1100 and expense account 6000 named: a check of
# 125.50 to 6000 made out to LANDLORD is written, printed to LPT1 with its
# amount in words and posted into the journal and the register; Alt-D
# opens the check layout designer, where item C is placed at line 3,
# column 2 and saved; Esc goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null
# Account a is chart record a / 10 - 99 (20 bytes a record).
printf '%-20s' "FIRST NATIONAL" |
  dd of="$data/store/KORVUCOA.DTA" bs=1 seek=$((10 * 20)) conv=notrunc status=none
printf '%-20s' "RENT" |
  dd of="$data/store/KORVUCOA.DTA" bs=1 seek=$((500 * 20)) conv=notrunc status=none

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 4 8 Enter
e2e_wait "Write a Check  (C/D)"
e2e_wait "Pay to the order of"

e2e_keys 1 1 0 0 Tab
e2e_wait "FIRST NATIONAL"
e2e_keys Tab 6 0 0 0 Tab
e2e_wait "RENT"
e2e_keys 1 2 5 . 5 0 Tab
e2e_wait '$    125.50'
e2e_keys Tab Tab L A N D L O R D Enter
e2e_wait "SYS181:Checking Account Overdrawn"
e2e_keys y
e2e_wait "SYS106:Is data correct ?"
e2e_keys y
e2e_wait "Print Check ?"
e2e_keys y
e2e_wait "Eject Form ?"
e2e_keys y
e2e_wait "Did the check print O.K. ?"
e2e_keys y
e2e_wait "SYS142:Transaction complete."

grep -q "ONE HUNDRED TWENTY FIVE DOLLARS AND 50/100" "$data/store/LPT1.PRN"
grep -q "LANDLORD" "$data/store/LPT1.PRN"
journal="$(cat "$data/store/KORVUGLA.DTA")"
case "$journal" in
  *XXX4*1100*-125.5*6000*125.5*3990*9000*XXXX*) ;;
  *) echo "journal: $journal" >&2; exit 1 ;;
esac
grep -q "LANDLORD" "$data/store/KORVUCA0.DTA"

e2e_keys M-d
e2e_wait "F7=Test"
e2e_keys Enter
e2e_wait "Field Selection Menu"
e2e_keys c Enter
e2e_wait "C. Check Date (##-##-##)     ]"
e2e_keys Down Down Enter
e2e_wait "Esc=Exit"
e2e_keys Escape
e2e_wait "Write Changes to File ?"
e2e_keys y
e2e_wait "Pay to the order of"
# Record 3 (item C) of the layout: line 3, column 2.
[ "$(od -An -tu1 -j8 -N4 "$data/store/KORVURCK.DTA" | tr -s ' ')" = " 3 0 2 0" ]

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "cash disbursements end-to-end: ok"
