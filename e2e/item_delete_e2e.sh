#!/usr/bin/env bash
# Void/Delete Items from the start menu on a fresh data directory: a
# perpetual item is refused, a unique item is deleted and restored, and
# Esc goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 3 3 Enter
e2e_wait "Delete / Restore Items"
e2e_wait "Enter Item to Delete / Restore"

e2e_keys 5 Enter
e2e_wait "SYS174:Cannot Delete Perpetual Item Number"

e2e_keys 1 5 0 0 Enter
e2e_wait "Delete this Item from Inventory"
e2e_keys y
e2e_wait "SYS172:Item Has Been Deleted"
e2e_wait "* DELETED"

e2e_keys 1 5 0 0 Enter
e2e_wait "Restore this Item to Inventory"
e2e_keys Enter
e2e_wait "SYS172:Item Has Been Restored"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "item delete end-to-end: ok"
