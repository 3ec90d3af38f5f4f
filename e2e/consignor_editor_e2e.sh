#!/usr/bin/env bash
# Create/Edit Consignors from the start menu, then through the set-up menu:
# a new consignor is numbered 1; in set-up mode its save takes a
# pre-system balance whose total shows in the A/P total box.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 4 4 Enter
e2e_wait "Create/Edit Consignors"
e2e_wait "Module 44"

e2e_keys Tab
e2e_wait "New File"
e2e_keys -l "vera lamb"
e2e_keys Enter
e2e_wait "Is data correct"
e2e_keys y
e2e_wait "Account # 1 assigned."
e2e_keys Escape
e2e_wait "Program number:"

e2e_keys 5 6 Enter
e2e_wait "Set Up Consignors"
e2e_keys 3
e2e_wait "Create/Edit Consignors"
e2e_keys 1 Tab Enter
e2e_wait "Pre-System Activity"
e2e_keys -l "150"
e2e_keys Tab
e2e_keys -l "030190"
e2e_keys Enter
e2e_wait "Is data correct"
e2e_keys y
e2e_wait "A/P Total"
e2e_wait '$    150.00'
e2e_keys Space
e2e_wait "Account # 1 assigned."

e2e_keys Escape
e2e_wait "Set Up Consignors"
e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "consignor editor end-to-end: ok"
