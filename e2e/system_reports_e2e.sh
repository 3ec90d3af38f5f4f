#!/usr/bin/env bash
# System Reports from the start menu on a fresh data directory: the
# catalogue goes to the printer file, the printer panel turns the output to
# the screen, the directory listing shows the data files (a name with shell
# characters as it is, nothing run) and then the programs, and Esc goes
# back to the start menu.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
"$bin/korvu-init" "$data/store" >/dev/null
: > "$data/store/KORVU;rm.DTA"

e2e_start "$bin" "$data/store" XJ
e2e_wait "Program number:"
e2e_keys 4 1 Enter
e2e_wait "System Reports"
e2e_wait "Exit / Leave This Menu"

# The catalogue on paper (LPT1: is the file LPT1.PRN of the data directory).
e2e_keys Tab Enter
e2e_wait "Module 41"
for _ in $(seq 50); do
  grep -q "End Report ----" "$data/store/LPT1.PRN" 2>/dev/null && break
  sleep 0.1
done
grep -q "MERCHANTIVALE SYSTEM FILES / FUNCTIONS (PROGRAM)" "$data/store/LPT1.PRN"
grep -q "KORVU041.EXE    System Reports" "$data/store/LPT1.PRN"

# The printer panel: LPT1: to LPT4:, then the screen.
e2e_keys F4
e2e_wait "Printer Output Directed to - LPT1:"
e2e_keys 1 1 1 1
e2e_wait "Printer Output Directed to - SCRN:"
e2e_keys 5

# The directory listing on the screen.
e2e_keys BTab Enter
e2e_wait "Data Files Currently On System"
e2e_wait "KORVU;rm.DTA"
# A key for each full screen of data files, until the listing's end.
for _ in $(seq 20); do
  screen="$(e2e_screen)"
  grep -qF "SYSXXX:Press any key to continue" <<<"$screen" && break
  if grep -qF -- "-- More --" <<<"$screen"; then e2e_keys x; sleep 0.3; else sleep 0.1; fi
done
e2e_wait "KORVUVEN.DTA"
e2e_wait "SYSXXX:Press any key to continue"
e2e_keys x
e2e_wait "Program Files Currently On System"
e2e_wait "KORVU041"
# A key for each full screen of program files, until the listing's end.
for _ in $(seq 20); do
  screen="$(e2e_screen)"
  grep -qF "SYSXXX:Press any key to continue" <<<"$screen" && break
  if grep -qF -- "-- More --" <<<"$screen"; then e2e_keys x; sleep 0.3; else sleep 0.1; fi
done
e2e_wait "SYSXXX:Press any key to continue"
e2e_keys x
e2e_wait "Exit / Leave This Menu"
[ -f "$data/store/rm" ] && exit 1

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "system reports end-to-end: ok"
