#!/usr/bin/env bash
# Edit Inventory from the start menu on a fresh data directory holding one
# item: the item is selected by number and its fields show; the location
# quantities and the item and freight costs box open and close again with
# the form as it was; Esc goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

# Item 12 as the editor saves one: its texts at their offsets in record 12
# of the item file (410 bytes a record); the numbers stay zero.
item_file="$data/store/KORVUINV.DTA"
put_text() {
  printf '%s' "$2" | dd of="$item_file" bs=1 seek=$((11 * 410 + $1)) conv=notrunc status=none
}
put_text 0 "000"
put_text 3 "BRASS LAMP                    "
put_text 93 "EA00000000EA  0"
put_text 108 "0         "
put_text 122 "@"
put_text 153 "SHELF 1                       "
put_text 303 "11     00 Inventory "
put_text 333 "10        0         25        "
put_text 379 "0"
put_text 390 "0000000000"

# Waits until the screen no longer shows TEXT.
wait_gone() {
  local text="$1" deadline=$((SECONDS + 10))
  while [ $SECONDS -lt $deadline ]; do
    if ! e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "still showing: $text" >&2
  e2e_screen >&2 || true
  return 1
}

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 4 6 Enter
e2e_wait "Edit Inventory"
e2e_wait "Item Class/Category:"

e2e_keys 1 2 Tab
e2e_wait "BRASS LAMP"
e2e_wait "SHELF 1"
e2e_keys Tab
e2e_wait "Type a three letter"

# The form's rows 5-24; same_form ROWS NAME fails when they are not ROWS.
form_rows() { sleep 0.3; e2e_screen | sed -n '5,24p'; }
same_form() {
  if [ "$(form_rows)" != "$1" ]; then
    echo "the form changed around the $2:" >&2
    e2e_screen >&2
    exit 1
  fi
}

# Location quantities (Alt-L) and back.
form="$(form_rows)"
e2e_keys M-l
e2e_wait "Item Quantity By Location"
e2e_keys Escape
wait_gone "Item Quantity By Location"
same_form "$form" "location quantities"

# The costs box from the cost field (F5) and back.
for _ in $(seq 16); do e2e_keys Tab; done
e2e_wait "Type the amount paid"
form="$(form_rows)"
e2e_keys F5
e2e_wait "Item / Freight Costs"
e2e_wait "Item Cost @:     10.00"
e2e_keys Escape
wait_gone "Item / Freight Costs"
same_form "$form" "costs box"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "edit inventory end-to-end: ok"
