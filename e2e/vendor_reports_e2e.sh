#!/usr/bin/env bash
# Vendor Reports from the start menu on a fresh data directory with two
# vendors: the printer panel turns the output to the screen, the vendor
# list by account number shows both, the second one's complete history,
# and Esc goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

ven="$data/store/KORVUVEN.DTA"
vendor() {
  printf '%-30s%-30s%-30s%-30s%-30s%-30s%-60s' "$1" "$2" "$3" "$4" "$5" "" ""
}
{
  vendor "ACME SUPPLY COMPANY" "1 MAIN ST" "SPRINGFIELD IL 62701" "217-555-1234" "NET 30"
  vendor "BOLT AND NUT WORKS" "22 RIVER RD" "DAYTON OH 45402" "937-555-9876" "CALL FIRST"
} >"$ven"

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 4 2 Enter
e2e_wait "Vendor Reports"
e2e_wait "Exit  /   Leave  This Menu"

e2e_keys F4
e2e_wait "Printer Output Directed to - LPT1:"
e2e_keys 1 1 1 1
e2e_wait "Printer Output Directed to - SCRN:"
e2e_keys 5

e2e_keys Enter
e2e_wait "Vendor Listing"
e2e_wait "   1  ACME SUPPLY COMPANY        1 MAIN ST"
e2e_wait "   2  BOLT AND NUT WORKS         22 RIVER RD"
e2e_wait "DAYTON OH 45402"
e2e_wait "SYSXXX:Press any key to continue"
e2e_keys x
e2e_wait "Exit  /   Leave  This Menu"

e2e_keys Right Enter
e2e_wait "Enter  Vendor Number"
e2e_keys 2 Enter
e2e_wait "Business  Name:BOLT AND NUT WORKS"
e2e_wait "SYSXXX:Press any key to continue"
e2e_keys x
e2e_wait "Exit  /   Leave  This Menu"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "vendor reports end-to-end: ok"
