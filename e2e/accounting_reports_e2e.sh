#!/usr/bin/env bash
# Accounting Reports from the start menu on a fresh data directory with a
# register of checking account 1100: the checking account register of the
# year to date goes to the printer file with its balance forward, lines and
# totals; a key the menu does not use shows message 3; the general ledger
# of a one-entry journal with its summary, and the posting audit of it;
# Esc goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

# Register lines of 70 bytes: date, reference, description, amount, link,
# source, cleared.
reg="$data/store/KORVUCA0.DTA"
row() { printf '%-10s%-10s%-30s%-10s%-8s%-1s%-1s' "$@" >>"$reg"; }
row 12-31-2025 '' 'OPENING BALANCE' 0 1 5 ''
row 12-31-2025 '' 'DEPOSIT' 500 2 5 ''
row 01-05-2026 'CK 101' 'Rent' -50 3 4 ''
row 01-06-2026 '' 'DEPOSIT' 120.25 4 5 ''

# Journal lines of 29 bytes from record 2: date, account, reference, amount.
gla="$data/store/KORVUGLA.DTA"
printf '%29s' '' >>"$gla"
line() { printf '%-10s%-4s%-5s%-10s' "$@" >>"$gla"; }
line 01-05-2026 XXX6 '' 1
line 01-05-2026 1000 '' ' 25'
line 01-05-2026 4010 '' '-25'
line 01-05-2026 XXXX '' 0
# Waits until the printer file holds `1` and ends with the report's end.
printed() {
  for _ in $(seq 50); do
    grep -q "$1" "$data/store/LPT1.PRN" 2>/dev/null &&
      tail -c 40 "$data/store/LPT1.PRN" | grep -q "End Report -------" && return
    sleep 0.1
  done
}

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 3 4 Enter
e2e_wait "Accounting Reports"
e2e_wait "Exit/Leave Menu"

# A key the menu does not use: message 3.
e2e_keys x
e2e_wait "Invalid Operator Response"

e2e_keys Down Down Down Enter
e2e_wait "Starting Date"
e2e_wait "PgUp-PgDn to Select"
e2e_keys 0 1 0 1 2 6 Tab Enter
for _ in $(seq 50); do
  grep -q "End Report -------" "$data/store/LPT1.PRN" 2>/dev/null && break
  sleep 0.1
done
prn="$data/store/LPT1.PRN"
grep -q "Checking Account Register" "$prn"
grep -q "FROM 01-01-2026 THRU" "$prn"
grep -q "^01-01-2026     0000000  BALANCE FORWARD" "$prn"
grep -q "^01-05-2026  CK 0000101  RENT" "$prn"
grep -q "^01-06-2026     0000000  DEPOSIT" "$prn"
grep -q "   1 Checks Totaling  <->" "$prn"
grep -q "   1 Deposits Totaling" "$prn"
e2e_wait "Exit/Leave Menu"

# General Ledger (Down three times from the register): the whole range.
e2e_keys Down Down Down Enter
e2e_wait "Account Range"
e2e_keys Tab 0 1 0 1 2 6 Tab Enter
printed "General Ledger Summary"
prn="$data/store/LPT1.PRN"
grep -q "^     01-05-2026  J/E # 0000000001 G/J  " "$prn"
grep -q "^4010 SALES / DISCOUNT                 0.00             25.00-            25.00-" "$prn"
test -f "$data/store/KORVUGLA.000"
e2e_wait "Exit/Leave Menu"

# Posting / Audit (Right from the ledger), all transactions.
e2e_keys Right Enter
e2e_wait "Starting Date"
e2e_keys 0 1 0 1 2 6 Tab Enter
e2e_wait "Transaction Selection Menu"
e2e_keys 0
printed "GRAND TOTALS"
grep -q "GRAND TOTALS         25.00         25.00" "$prn"
e2e_wait "Exit/Leave Menu"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "accounting reports end-to-end: ok"
