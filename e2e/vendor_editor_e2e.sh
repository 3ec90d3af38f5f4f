#!/usr/bin/env bash
# Create/Edit Vendors from the start menu on a fresh data directory: a new
# vendor is numbered 1, its telephone takes the mask, the pick list finds it
# by name, and Esc goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 4 5 Enter
e2e_wait "Create / Edit  Vendors"
e2e_wait "Module 45"

e2e_keys Tab
e2e_wait "New File"
e2e_keys -l "acme lamps"
e2e_keys Tab Tab Tab
e2e_keys -l "5035550199"
e2e_wait "(503) 555-0199"
e2e_keys Enter
e2e_wait "Is data correct"
e2e_keys y
e2e_wait "Account # 1 assigned."

e2e_keys F3
e2e_wait "Ven #  Vendor Name"
e2e_keys -l "AC"
e2e_wait "00001  Acme Lamps"
e2e_keys Enter
e2e_wait_gone "Ven #  Vendor Name"
e2e_wait "Acme Lamps"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "vendor editor end-to-end: ok"
