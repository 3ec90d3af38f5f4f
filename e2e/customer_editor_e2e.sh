#!/usr/bin/env bash
# Create/Edit Customers from the start menu on a fresh data directory: a
# new account is created, found again by name in the pick list, edited and
# saved, and Esc goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 4 3 Enter
e2e_wait "Create/Edit  Customers"
e2e_wait "Query Field #8:"

# A blank account row makes a new account.
e2e_keys Tab
e2e_wait "New File"
e2e_keys j o h n Space s m i t h Tab 1 2 Space o a k Space s t Tab
e2e_keys s p r i n g f i e l d Tab 5 5 5 1 2 3 4 5 6 7 Enter
e2e_wait "SYS106:Is data correct"
e2e_keys y
e2e_wait "Account #2 assigned."

# Found by name in the pick list, then edited and saved.
e2e_keys F3
e2e_wait "Cus #  Customer Name"
e2e_keys J O H
e2e_wait "John Smith"
e2e_keys Enter
e2e_wait "12 Oak St"
e2e_wait "(555) 123-4567"
e2e_keys Down Down C-End 9 9 Space E l m Space A v e Enter
e2e_wait "SYS106:Is data correct"
e2e_keys Enter
e2e_wait "Account #2 assigned."

e2e_keys 2 Tab
e2e_wait "99 Elm Ave"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "customer editor end-to-end: ok"
