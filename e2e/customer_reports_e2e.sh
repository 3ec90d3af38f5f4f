#!/usr/bin/env bash
# Customer Reports from the start menu on a fresh data directory with three
# customers: the printer panel turns the output to the screen, the brief
# listing sorted by account balance shows them from the lowest balance up,
# and after the report the program starts afresh; Esc goes back to the
# start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

cus="$data/store/KORVUCUS.DTA"
customer() {
  printf '%-30s%-30s%-30s%-30s%-30s%-30s' "$1" "$2" "$3" "$4" "" ""
  printf '%-10s%-10s%-10s%-10s%-10s%-10s%-10s%-160s' \
    "01-10-1991" "02-20-1992" "7" "42.5" "1200" "$5" "500" ""
}
{
  customer "SMITH, JOHN" "12 OAK ST" "SPRINGFIELD, IL 62701" "(217) 555-0100" "30"
  customer "YOUNG, BETH" "4 ELM AVE" "DAYTON, OH 45402" "(937) 555-0199" "-20"
  customer "ACME SUPPLY, INC" "9 MILL RD" "AKRON, OH 44308" "(330) 555-0142" "7.5"
} >>"$cus"

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 3 7 Enter
e2e_wait "Module 37"
e2e_wait "Search / Match / Range  Specifications"

e2e_keys F4
e2e_wait "Printer Output Directed to - LPT1:"
e2e_keys 1 1 1 1
e2e_wait "Printer Output Directed to - SCRN:"
e2e_keys 5
e2e_wait "Account Balance"

# The sort column of the balance line: priority 1.
e2e_keys Down Down Down Down Down Down Down Down Tab Tab 1 Enter
e2e_wait "Type Report [1] 1 Line Brief"
e2e_keys 1
e2e_wait "CUSTOMER LISTING - BRIEF"
e2e_wait "00003 YOUNG, BETH"
e2e_wait "00002 SMITH, JOHN"
e2e_wait "SYSXXX:Press any key to continue"
e2e_screen | grep -n "0000[234]" | tr -d ' ' | cut -c1-10 >"$data/order"
printf '%s\n' "8:00003YOU" "9:00004ACM" "10:00002SM" | diff - "$data/order"
e2e_keys x
e2e_wait "Search / Match / Range  Specifications"
e2e_wait "[ Brief ]"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "customer reports end-to-end: ok"
