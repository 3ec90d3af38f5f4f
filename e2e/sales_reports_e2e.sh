#!/usr/bin/env bash
# Sales Reports from the start menu on a fresh data directory with one
# cash register day (today): today's report goes to the printer file, the
# printer panel turns the output to the screen, this month's report shows
# there with its projection columns, and Esc goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

# Today's register day: regular sales 123.45, their cost 23.45, the first
# receipt 1 (record n is day n of the year).
yy="$(date -u +%y)"
day="$(date -u +%j)"
day=$((10#$day))
reg="$data/store/KORVUC$yy.DTA"
head -c $((220 * day)) /dev/zero | tr '\0' ' ' >"$reg"
put() { printf '%s' "$2" | dd of="$reg" bs=1 seek="$(((day - 1) * 220 + $1))" conv=notrunc status=none; }
put 120 '123.45    '
put 150 '23.45     '
put 210 '1    '

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 4 0 Enter
e2e_wait "Sales  Reports"
e2e_wait "Exit/Leave This Menu"

# Today's report on paper (LPT1: is LPT1.PRN of the data directory).
e2e_keys Enter
for _ in $(seq 50); do
  grep -q "End Report ----" "$data/store/LPT1.PRN" 2>/dev/null && break
  sleep 0.1
done
grep -qF "SALES REPORT FOR $(date -u +%m-%d-%Y)" "$data/store/LPT1.PRN"
grep -qF "    REGULAR/DISCOUNT SALES   \$      123.45" "$data/store/LPT1.PRN"
grep -qF "        GROSS PROFIT SALES   \$      100.00" "$data/store/LPT1.PRN"

# The printer panel: LPT1: to LPT4:, then the screen.
e2e_wait "Exit/Leave This Menu"
e2e_keys F4
e2e_wait "Printer Output Directed to - LPT1:"
e2e_keys 1 1 1 1
e2e_wait "Printer Output Directed to - SCRN:"
e2e_keys 5

# This month's report on the screen.
e2e_keys Down Enter
e2e_wait "PROJECTED TM"
e2e_wait "REGULAR/DISCOUNT SALES   \$      123.45"
e2e_wait "SYSXXX:Press any key to continue"
e2e_keys x
e2e_wait "Exit/Leave This Menu"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "sales reports end-to-end: ok"
