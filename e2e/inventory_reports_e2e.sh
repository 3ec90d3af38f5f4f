#!/usr/bin/env bash
# Inventory Reports from the start menu on a fresh data directory: the
# detail report goes to a spool file, the on-order report to the screen
# (after which the program starts itself again), and Esc goes back to the
# start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 3 8 Enter
e2e_wait "Inventory Reports"
e2e_wait "Exit / Leave  Menu"

# The printer panel: LPT1: to LPT4:, the screen, then the spool.
e2e_keys F4
e2e_wait "Printer Output Directed to - LPT1:"
e2e_keys 1 1 1 1 1
e2e_wait "Printer Output Directed to - SPOOL"
e2e_keys 5

# Inventory (Detail) to the spool file.
e2e_keys Down Down Down Enter
e2e_wait "Search/Match/Range - Item Specifications"
e2e_keys Enter
for _ in $(seq 100); do
  grep -q "End Report ----" "$data/store/SPOOL1.SPL" 2>/dev/null && break
  sleep 0.1
done
grep -q "Inventory Items Report ( Detail )" "$data/store/SPOOL1.SPL"
grep -q "Sub Totals:" "$data/store/SPOOL1.SPL"
e2e_wait "Type Report [(Detail)]"

# Back to the menu; the on-order report on the screen.
e2e_keys Escape
e2e_wait "Exit / Leave  Menu"
e2e_keys F4
e2e_wait "Printer Output Directed to - SPOOL"
e2e_keys 1 1 1 1 1
e2e_wait "Printer Output Directed to - SCRN:"
e2e_keys 5
e2e_keys Right Enter
e2e_wait "Type Report [On Order]"
e2e_keys Enter
e2e_wait "Inventory On Order Report"
e2e_wait "SYSXXX:Press any key to continue"
e2e_keys x
e2e_wait "Exit / Leave  Menu"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "inventory reports end-to-end: ok"
