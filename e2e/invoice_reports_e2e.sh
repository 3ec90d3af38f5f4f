#!/usr/bin/env bash
# Invoice Reports from the start menu on a fresh data directory with one
# receipt: the invoice number listing goes to the printer file, the printer
# panel turns the output to the screen, the balances list shows the
# receipt there, and Esc goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

# Receipt 1: a cash sale by clerk 1 on 01-10-1991 at 09:30, total 25.00,
# 10.00 still due (MBF reals written as their bytes).
rec="$data/store/KORVUREC.DTA"
head -c 360 /dev/zero >"$rec"
put() { printf "$2" | dd of="$rec" bs=1 seek="$1" conv=notrunc status=none; }
put 4 'SAME                          '
put 134 '\x01\x00'
put 250 '\x00\x00\x00\x00\x00\x00\x48\x85'
put 282 '\x00\x00\x00\x00\x00\x00\x48\x85'
put 306 '\x00\x00\x00\x00\x00\x00\x20\x84'
put 354 '\xe0\x31\x5e\x94'
put 358 '\xa2\x03'

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 3 9 Enter
e2e_wait "Invoice  Reports"
e2e_wait "Exit / Leave This Menu"

# The invoice number listing on paper (LPT1: is LPT1.PRN of the data
# directory); a blank range is invoice 1 to the last.
e2e_keys Enter
e2e_wait "Enter Start #"
e2e_keys Enter
for _ in $(seq 50); do
  grep -q "End Report ----" "$data/store/LPT1.PRN" 2>/dev/null && break
  sleep 0.1
done
grep -q "INVOICES 1 THRU 1" "$data/store/LPT1.PRN"
grep -q "00001 01-10-1991 09:30 CASH SALE        01        25.00       15.00       10.00" \
  "$data/store/LPT1.PRN"
grep -q " 1 Invoice on this report" "$data/store/LPT1.PRN"
e2e_wait_gone "Enter Start #"

# The printer panel: LPT1: to LPT4:, then the screen.
e2e_keys F4
e2e_wait "Printer Output Directed to - LPT1:"
e2e_keys 1 1 1 1
e2e_wait "Printer Output Directed to - SCRN:"
e2e_keys 5

# The balances list on the screen.
e2e_keys Right Down Down Enter
e2e_wait "INVOICES WITH BALANCES"
e2e_wait "00001 01-10-91 00000 CASH SALE"
e2e_wait "SYSXXX:Press any key to continue"
e2e_keys x
e2e_wait "Exit / Leave This Menu"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "invoice reports end-to-end: ok"
