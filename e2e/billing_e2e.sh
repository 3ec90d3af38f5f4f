#!/usr/bin/env bash
# Billing Functions from the start menu on a fresh data directory with one
# customer owing 150.00: the receivables total, a balance-forward statement
# on paper (LPT1: is LPT1.PRN of the data directory) that moves the
# customer's start point, and Esc back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null
store="$data/store"

field() { printf "%-${2}s" "$1"; }
# Customer 2 after the cash-sale customer: name, street, city, ... total
# balance at offset 230.
{
  field "ALICE BROWN" 30
  field "1 MAIN ST" 30
  field "SPRINGFIELD" 30
  field "" 140
  field "150" 10
  field "" 170
} >>"$store/KORVUCUS.DTA"
mkdir -p "$store/CUSTOMER"
{
  printf "%s" "01-01-1990OPEN NEW ACCOUNT    0         0         0         "
  printf "%s" "01-15-1990INVOICE # 1         100       0         100       "
  printf "%s" "03-05-1990INVOICE # 2         50        0         150       "
} >"$store/CUSTOMER/C2.DTA"

e2e_start "$bin" "$store" XJ
e2e_wait "Program number:"
e2e_keys 3 0 Enter
e2e_wait "Statements / Notices"
e2e_wait "Exit  this  Menu"

e2e_keys P
e2e_wait "Current Total of Accounts Receivable"
e2e_keys p
e2e_wait_gone "Current Total of Accounts Receivable"

e2e_keys Enter
for _ in $(seq 50); do
  grep -q "Your Business is Appreciated" "$store/LPT1.PRN" 2>/dev/null && break
  sleep 0.1
done
grep -q "ALICE BROWN" "$store/LPT1.PRN"
grep -q "Account Number C0000002" "$store/LPT1.PRN"
grep -q "INVOICE # 2" "$store/LPT1.PRN"
e2e_wait "SYSXXX:Process completed."
# The start point moved past the last line.
grep -q "BALANCE FORWARD     START AT # 4" "$store/CUSTOMER/C2.DTA"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "billing end-to-end: ok"
