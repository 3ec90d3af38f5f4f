#!/usr/bin/env bash
# Edit Chart of Accounts from the start menu on a fresh data directory: a
# control account refuses editing, account 1050 is named (and stored in
# capitals at its record), the chart goes to the printer with F7, and Esc
# goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 3 1 Enter
e2e_wait "Edit Chart of Accounts"
e2e_wait "SYS153:After Selecting the Account to Edit Press Enter"
e2e_wait "CASH ON HAND"

# 1000 is a system control account.
e2e_keys Enter
e2e_wait "SYSXXX:System Control Account-No Editing Allowed"

# Five lines down is 1050.
e2e_keys Down Down Down Down Down Enter
e2e_wait "SYS154:Enter New Account Name"
e2e_keys -l "petty cash"
e2e_keys Enter
e2e_wait "SYS152:After Selecting Account to Edit Press Enter"
e2e_wait "PETTY CASH"
# Record 6 of the chart (20 bytes a record) holds the name.
[ "$(dd if="$data/store/KORVUCOA.DTA" bs=20 skip=5 count=1 status=none)" = "PETTY CASH          " ]

# The chart on the printer (LPT1: is the file LPT1.PRN of the data directory).
e2e_keys F7
for _ in $(seq 50); do
  grep -q " DEPARTMENTS" "$data/store/LPT1.PRN" 2>/dev/null && break
  sleep 0.1
done
grep -q "CHART OF ACCOUNTS" "$data/store/LPT1.PRN"
grep -q "     1050 PETTY CASH" "$data/store/LPT1.PRN"
grep -q "     2100 GEN ACCOUNTS PAYABLE" "$data/store/LPT1.PRN"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "chart of accounts end-to-end: ok"
