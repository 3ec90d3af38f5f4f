#!/usr/bin/env bash
# Consignor Reports from the start menu on a fresh data directory with
# three consignors: the printer panel turns the output to the screen, the
# consignor list by account number shows them, the alphabetical list by
# second word shows them last name first, the commission report takes its
# entry, a consignor's history shows, and Esc goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

con="$data/store/KORVUCON.DTA"
consignor() {
  printf '%-30s%-30s%-30s%-30s%-30s%-30s%-60s' "$1" "$2" "$3" "$4" "" "" ""
}
{
  consignor "MARY JONES" "4 OAK LANE" "SPRINGFIELD IL 62704" "217-555-4321"
  consignor "ALBERT BROWN" "9 ELM ST" "DECATUR IL 62521" "217-555-7777"
  consignor "ANTIQUE BARN, INC" "RR 2" "PANA IL 62557" "217-555-2020"
} >"$con"

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 3 6 Enter
e2e_wait "Consignor Reports"
e2e_wait "Exit  /  Leave  Report Menu"

e2e_keys F4
e2e_wait "Printer Output Directed to - LPT1:"
e2e_keys 1 1 1 1
e2e_wait "Printer Output Directed to - SCRN:"
e2e_keys 5

e2e_keys Enter
e2e_wait "CONSIGNOR LISTING"
e2e_wait "   1 MARY JONES           4 OAK LANE"
e2e_wait "   2 ALBERT BROWN         9 ELM ST"
e2e_wait "   3 ANTIQUE BARN, INC    RR 2"
e2e_wait "SYSXXX:Press any key to continue"
e2e_keys x
e2e_wait "Exit  /  Leave  Report Menu"

e2e_keys Down Enter
e2e_wait "Specify Sort Routine:"
e2e_keys 2
e2e_wait "Consignor Name"
e2e_wait "   3 ANTIQUE BARN, INC    RR 2"
e2e_wait "   2 BROWN, ALBERT        9 ELM ST"
e2e_wait "   1 JONES, MARY          4 OAK LANE"
e2e_wait "SYSXXX:Press any key to continue"
e2e_keys x
e2e_wait "Exit  /  Leave  Report Menu"

# The commission report of consignor 1 for February 1992 (no sales yet):
# two-digit years by the suite's rule, the end date in the start's year.
e2e_keys Down Down Down Enter
e2e_wait "Combine Items"
e2e_keys 0 2 0 1 9 2 Tab
e2e_wait "02-01-1992"
e2e_keys 0 2 2 9 Tab 1 Enter
e2e_wait "CONSIGNOR COMMISSIONS"
e2e_wait "FROM 02-01-1992 THRU 02-29-1992"
e2e_wait "Consignor #   1  MARY JONES"
e2e_wait "TOTALS"
e2e_wait "SYSXXX:Press any key to continue"
e2e_keys x
e2e_wait "Exit  /  Leave  Report Menu"

# The history of consignor 2 (no items yet) without the profit column.
e2e_keys Right Enter
e2e_wait "Enter Consignor No."
e2e_keys 2 Enter
e2e_wait "Show Profit?"
e2e_keys n
e2e_wait "CONSIGNOR HISTORY"
e2e_wait "Consignor  #2    ALBERT BROWN"
e2e_wait "TOTALS"
e2e_wait "SYSXXX:Press any key to continue"
e2e_keys x
e2e_wait "Exit  /  Leave  Report Menu"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "consignor reports end-to-end: ok"
