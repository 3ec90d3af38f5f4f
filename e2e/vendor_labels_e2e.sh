#!/usr/bin/env bash
# Vendor labels from the start menu into a spool file: the printer panel
# turns the output to the spool, the label layout designer puts the
# account number on line 1, the range is vendors 2 to 3, the alignment
# test is taken, and the spool file holds the test and both labels, the
# blank street of vendor 2 moved to the end of its label.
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
  vendor "BOLT AND NUT WORKS" "" "DAYTON OH 45402" "937-555-9876" "CALL FIRST"
  vendor "CAPE GOODS" "9 SEA RD" "MYSTIC CT 06355" "860-555-0101" ""
} >"$ven"

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 4 2 Enter
e2e_wait "Exit  /   Leave  This Menu"

e2e_keys F4
e2e_wait "Printer Output Directed to - LPT1:"
e2e_keys 1 1 1 1 1
e2e_wait "Printer Output Directed to - SPOOL"
e2e_keys 5

e2e_keys Down Down Enter
e2e_wait "Design Label Format"
e2e_wait "On line 1 print # 8"
e2e_keys 7
e2e_wait "On line 1 print # 7"
e2e_keys Enter
e2e_wait "Enter Start #"
e2e_keys 2 Tab 3 Enter
e2e_wait "Check Alignment;Press ENTER"
e2e_keys Enter
e2e_wait_gone "Check Alignment;Press ENTER"

# The report end closes the spool file before the menu comes back.
spool="$data/store/SPOOL1.SPL"
for _ in $(seq 100); do
  grep -q "End Report ---- " "$spool" && break
  sleep 0.1
done
e2e_wait "Vendor List By Account No."
expected="$(mktemp)"
{
  for i in 1 2 3 4 5; do
    printf '%s\r\n' "***  ALIGNMENT TEST LABEL  ***" "LINE 1 XXXXXXXXXXXXXXXXXXXXXXX" \
      "LINE 2 XXXXXXXXXXXXXXXXXXXXXXX" "LINE 3 XXXXXXXXXXXXXXXXXXXXXXX" \
      "123456789012345678901234567890" " "
  done
  printf '\f'
  printf '%s\r\n' "00002" "$(printf '%-30s' "BOLT AND NUT WORKS")" \
    "$(printf '%-30s' "DAYTON OH 45402")" "" "" ""
  printf '%s\r\n' "00003" "$(printf '%-30s' "CAPE GOODS")" "$(printf '%-30s' "9 SEA RD")" \
    "$(printf '%-30s' "MYSTIC CT 06355")" "" ""
  printf ' \r\n'
} >"$expected"
# The spool file up to the report end's time of day.
head -c "$(stat -c %s "$expected")" "$spool" | cmp - "$expected"
grep -q "End Report ---- " "$spool"
rm -f "$expected"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "vendor labels end-to-end: ok"
