#!/usr/bin/env bash
# General Ledger Accounts Recap from the start menu: the year's monthly
# totals file gives account 1000 a balance of 50.05; End on the expenses
# range shows accounts 7900 to 7990; Esc goes back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null
store="$data/store"

# Record 1 of this year's totals: January 100.10 and February -50.05 as
# MBF doubles, ten months of zeros.
year_digit="$(date -u +%Y | cut -c4)"
printf '\x33\x33\x33\x33\x33\x33\x48\x87\x33\x33\x33\x33\x33\x33\xc8\x86' >"$store/KORVUPL$year_digit.DTA"
head -c 80 /dev/zero >>"$store/KORVUPL$year_digit.DTA"

e2e_start "$bin" "$store" XJ
e2e_wait "Program number:"
e2e_keys 3 2 Enter
e2e_wait "G/L Account Balances"
e2e_wait " 1000 "
e2e_wait "50.05"
e2e_keys BTab BTab BTab End
e2e_wait " 7990 "
e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "balances end-to-end: ok"
