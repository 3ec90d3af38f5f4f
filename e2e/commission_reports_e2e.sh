#!/usr/bin/env bash
# Commission Reports from the start menu on a fresh data directory with one
# sales person: the commission review of today goes to the printer file,
# the commission detail of January 1991 (one receipt) to a spool file, and
# Esc goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

# Employee 1: ANN ADAMS, sales person 1, class percentages 10 and 5.
emp="$data/store/KORVUEMP.DTA"
head -c 572 /dev/zero | tr '\0' ' ' >"$emp"
put() { printf "$2" | dd of="$emp" bs=1 seek="$1" conv=notrunc status=none; }
put 0 'ANN ADAMS'
put 165 ' 1'
put 203 '10'
put 205 ' 5'

# Receipt 1 of 01-15-1991: sales person 1 at 100 percent, sub-total 150.00,
# item line 1: item 5 (commission code 1, owned, cost 4.00) for 20.00.
at() { printf "$3" | dd of="$data/store/$1" bs=1 seek="$2" conv=notrunc status=none; }
head -c 360 /dev/zero >"$data/store/KORVUREC.DTA"
at KORVUREC.DTA 4 'SAME'
at KORVUREC.DTA 124 '\x00\x00\x00\x81\x00\x00\x00\x81'
at KORVUREC.DTA 134 '\x01\x00\x00\x00\x48\x87'
at KORVUREC.DTA 250 '\x00\x00\x00\x00\x00\x00\x16\x88'
at KORVUREC.DTA 354 '\x30\x32\x5e\x94'
line='00005\xba   \xbaSOLD            \xba  \xba     1\xba  \xba          20.00               '
head -c 70 /dev/zero | tr '\0' ' ' >"$data/store/KORVUITM.DTA"
at KORVUITM.DTA 0 "$line"
at KORVUINV.DTA $((4 * 410 + 107)) '1'
at KORVUINV.DTA $((4 * 410 + 303)) '1'
at KORVUINV.DTA $((4 * 410 + 333)) '4.00      '

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 3 5 Enter
e2e_wait "Commission Reports"
e2e_wait "Exit This Selection Menu"

# The review of today, on paper (LPT1.PRN of the data directory).
e2e_keys Enter
e2e_wait "Starting Date"
e2e_keys Enter
for _ in $(seq 50); do
  grep -q "End Report -------" "$data/store/LPT1.PRN" 2>/dev/null && break
  sleep 0.1
done
grep -q "COMMISSION REVIEW" "$data/store/LPT1.PRN"
grep -q " 1  ANN ADAMS                       10.000 %   5.000 %        0.00" \
  "$data/store/LPT1.PRN"
grep -q "TIME OF SALE." "$data/store/LPT1.PRN"
e2e_wait_gone "Starting Date"

# The detail by item codes to a spool file.
e2e_keys F4
e2e_wait "Printer Output Directed to - LPT1:"
e2e_keys 1 1 1 1 1
e2e_wait "Printer Output Directed to - SPOOL"
e2e_keys 5
e2e_keys Tab Enter
e2e_wait "Starting Date"
e2e_keys 0 1 0 1 9 1 Tab 0 1 3 1 Enter
e2e_wait "Print Specifications"
e2e_keys Enter
for _ in $(seq 50); do
  grep -q "End Report -------" "$data/store/SPOOL1.SPL" 2>/dev/null && break
  sleep 0.1
done
grep -q "COMMISSION DETAIL FOR ANN ADAMS" "$data/store/SPOOL1.SPL"
grep -q "    1  01-15-91      5         20.00         20.00    001   10.00%         2.00" \
  "$data/store/SPOOL1.SPL"
grep -q "TIME OF THIS REPORT." "$data/store/SPOOL1.SPL"
e2e_wait_gone "Print Specifications"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "commission reports end-to-end: ok"
