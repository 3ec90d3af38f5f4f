#!/usr/bin/env bash
# Commission Reports from the start menu on a fresh data directory with one
# sales person: the commission review of today goes to the printer file,
# and Esc goes back to the start menu.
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

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "commission reports end-to-end: ok"
