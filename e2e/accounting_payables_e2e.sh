#!/usr/bin/env bash
# Accounting Reports from the start menu on a fresh data directory with
# two vendors and three payables items: the payables ledger sorted by
# first word goes to the printer file with each vendor's open items and
# totals, the header's first record to scan is written back, and Esc goes
# back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

# Vendors of 240 bytes: name, then blanks.
ven="$data/store/KORVUVEN.DTA"
vendor() { printf '%-240s' "$1" >>"$ven"; }
vendor 'HOUSE VENDOR'
vendor 'ZETA SUPPLY'
vendor 'ACME WIDGETS'
# Payables of 74 bytes: the header (total, count, first record to scan),
# then items: amount, invoice date, invoice, payee, ledger account, due
# date, discount date, discount account, discounted amount.
apf="$data/store/KORVUAPF.DTA"
printf '%-10s%-10s%-20s%-10s%-24s' 162.5 3 '' 4 '' >>"$apf"
item() { printf '%-10s%-10s%-10s%-5s%-5s%-10s%-10s%-4s%-10s' "$@" >>"$apf"; }
item 100 01-02-2026 Z-1 'V 2' ' 2100' 02-01-2026 '' '' 0
item 0 01-03-2026 PAID 'V 3' ' 2100' 02-01-2026 '' '' 0
item 50 01-04-2026 A-7 'V 3' ' 2100' 02-15-2026 '' '' 0
item 12.5 01-05-2026 Z-2 'V 2' ' 2100' 01-20-2026 '' '' 0

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 3 4 Enter
e2e_wait "Accounting Reports"
e2e_wait "Exit/Leave Menu"

e2e_keys Down Enter
e2e_wait "Specify Sort Routine"
e2e_keys 1
prn="$data/store/LPT1.PRN"
for _ in $(seq 50); do
  grep -q "End Report -------" "$prn" 2>/dev/null && break
  sleep 0.1
done
grep -q "Accounts Payable Ledger" "$prn"
# ACME before ZETA by first word; ZETA's items by due date.
acme=$(grep -n "^V0003 ACME WIDGETS" "$prn" | cut -d: -f1)
zeta=$(grep -n "^V0002 ZETA SUPPLY" "$prn" | cut -d: -f1)
[ "$acme" -lt "$zeta" ]
grep -q "^          00004         A-7  00-00-0000  02-15-2026   \$     50.00   \$     50.00" "$prn"
z2=$(grep -n "00005         Z-2" "$prn" | cut -d: -f1)
z1=$(grep -n "00002         Z-1" "$prn" | cut -d: -f1)
[ "$z2" -lt "$z1" ]
grep -q "GRAND TOTAL  \$    162.50   \$    162.50" "$prn"
# The first record to scan moved back to the first open item.
[ "$(dd if="$apf" bs=1 skip=40 count=10 status=none)" = " 2        " ]
e2e_wait "Exit/Leave Menu"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "accounting payables end-to-end: ok"
