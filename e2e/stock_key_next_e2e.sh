#!/usr/bin/env bash
# Edit Inventory from the start menu: item 12 is given the stock key
# KEEPME and saved; after Next, row 5 still holds 12, and taking that
# number again (Tab without typing) shows the item's key, so saving the
# item again keeps KEEPME in the key file.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

e2e_brass_lamp_item "$data/store"

# Record 12 of the stock-key file (14 bytes a record).
key_of_12() {
  dd if="$data/store/KORVUIDK.DTA" bs=14 skip=11 count=1 status=none
}
expect_key() {
  local key
  key="$(key_of_12)"
  if [ "$key" != "$1" ]; then
    echo "KORVUIDK.DTA record 12 is '$key', expected '$1' ($2)" >&2
    e2e_screen >&2
    exit 1
  fi
}

# Enter on the form, Y to "Is Data Correct ?", then Enter (Next).
save_and_next() {
  e2e_keys Enter
  e2e_wait "Is Data Correct ?"
  e2e_keys Y
  e2e_wait "Entry Complete."
  e2e_keys Enter
  e2e_wait_gone "Entry Complete."
  e2e_wait_gone "BRASS LAMP"
}

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 4 6 Enter
e2e_wait "Item Class/Category:"

e2e_keys 1 2 Tab
e2e_wait "BRASS LAMP"
e2e_keys K E E P M E
e2e_wait "KEEPME"
save_and_next
expect_key "KEEPME        " "after the first save"

# Row 5 still shows 12: Tab takes it without a look-up.
e2e_keys Tab
e2e_wait "BRASS LAMP"
e2e_wait "KEEPME"
e2e_keys Tab Tab
e2e_wait "Describe the item ex-"
save_and_next
expect_key "KEEPME        " "after saving the item taken again from row 5"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "stock key kept after Next end-to-end: ok"
