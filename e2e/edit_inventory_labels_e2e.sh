#!/usr/bin/env bash
# Labels from Edit Inventory (Alt-B) in a real terminal: while a label
# waits on its template's <PAUSE>, row 25 shows "SYSXXX:Printing # 1" (the
# terminal follows the screen while the labels print), and Esc pressed
# during label 1 of 3 makes it the last: one label in the output.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/lib.sh"

data="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$data"' EXIT
store="$data/store"
"$bin/korvu-init" "$store" >/dev/null

# Item 12, BRASS LAMP, with 3 on hand (the MBF double 3 at offset 191).
e2e_brass_lamp_item "$store"
printf '\000\000\000\000\000\000\100\202' |
  dd of="$store/KORVUINV.DTA" bs=1 seek=$((11 * 410 + 191)) conv=notrunc status=none

# Each label: one line into LABELS.TXT, then a pause of three seconds.
printf 'LABELS.TXT<PRINTER>\r\nLABEL <DESC>\r\n3 <PAUSE>\r\n' >"$store/KORVUBAR.DTA"

e2e_start "$bin" "$store" XJ
e2e_wait "Program number:"
e2e_keys 4 6 Enter
e2e_wait "Item Class/Category:"
e2e_keys 1 2 Tab
e2e_wait "BRASS LAMP"
e2e_keys Tab
e2e_wait "Type a three letter"

e2e_keys M-b
e2e_wait "SYSXXX:Printing # 1" 3
if ! e2e_screen | sed -n '25p' | grep -qF "SYSXXX:Printing # 1"; then
  echo "the label's number is not on row 25:" >&2
  e2e_screen >&2
  exit 1
fi
e2e_keys Escape

# The run ends after label 1: the message line is cleared.
e2e_wait_gone "SYSXXX:Printing #"
labels="$(grep -c '^LABEL BRASS LAMP' "$store/LABELS.TXT" || true)"
if [ "$labels" != 1 ]; then
  echo "expected one label after Esc during the first, found $labels:" >&2
  cat "$store/LABELS.TXT" >&2 || true
  exit 1
fi
e2e_wait "Type a three letter"

e2e_keys Escape
e2e_wait "Program number:"
e2e_keys Escape
e2e_wait "PROGRAM-ENDED-0"
echo "edit inventory labels end-to-end: ok"
