#!/usr/bin/env bash
# A fresh data directory, the start module in a real terminal: the menu
# shows, a stand-in starts and going back lands in the menu again; a
# program started from the shell without a context lands in the start
# module; Esc leaves to the shell.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null

e2e_start "$bin" "$data/store" XJ
e2e_wait "Start Menu"
e2e_wait "46  Edit Inventory"

# The set-up menu and back.
e2e_keys 5 6 Enter
e2e_wait "[1] - Set Up Customers"
e2e_keys Escape
e2e_wait "Program number:"

# The sign-on stand-in returns to the start menu.
e2e_keys 2 5 Enter
e2e_wait "signed on at level 99"
e2e_keys x
e2e_wait "Program number:"

e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
e2e_cleanup

# Started from the shell with no context, a program goes to the start module.
e2e_start "$bin" "$data/store" XJDESK
e2e_wait "Start Menu"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "start menu end-to-end: ok"
