# Helpers for end-to-end tests that drive a built program in tmux the way a
# person would: type keys, read the screen.
#   e2e_start BIN_DIR DATA_DIR PROGRAM   starts PROGRAM in a detached 80x25 session
#   e2e_wait TEXT [SECONDS]              waits until the screen shows TEXT
#   e2e_keys KEY...                      tmux send-keys
#   e2e_screen                           prints the screen
set -euo pipefail

E2E_SESSION="korvu-e2e-$$"
# A private tmux server, so tests never touch a user's sessions.
E2E_SOCKET="$(mktemp -u /tmp/korvu-e2e-sock.XXXXXX)"

e2e_tmux() { tmux -S "$E2E_SOCKET" "$@"; }

e2e_cleanup() {
  e2e_tmux kill-server >/dev/null 2>&1 || true
  rm -f "$E2E_SOCKET"
}
trap e2e_cleanup EXIT

e2e_start() {
  local bin="$1" data="$2" program="$3"
  e2e_tmux -f /dev/null new-session -d -s "$E2E_SESSION" -x 80 -y 25 \
    "cd '$data' && KORVU_SOUND=off KORVU_BIN_DIR='$bin' '$bin/$program'; echo PROGRAM-ENDED-\$?; sleep 30"
}

e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_SESSION"; }

e2e_wait() {
  local text="$1" seconds="${2:-10}"
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -lt $deadline ]; do
    if e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for: $text" >&2
  echo "---- screen ----" >&2
  e2e_screen >&2 || true
  return 1
}

e2e_keys() { e2e_tmux send-keys -t "$E2E_SESSION" "$@"; }

# Waits until the screen no longer shows TEXT.
e2e_wait_gone() {
  local text="$1" seconds="${2:-10}"
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -lt $deadline ]; do
    if ! e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "still showing: $text" >&2
  e2e_screen >&2 || true
  return 1
}

# TEXT at OFFSET of record N of the item file in DATA_DIR (410 bytes a
# record).
e2e_put_item_text() {
  printf '%s' "$4" | dd of="$1/KORVUINV.DTA" bs=1 seek=$((($2 - 1) * 410 + $3)) conv=notrunc status=none
}

# Item 12 in DATA_DIR as the editor saves one: BRASS LAMP on SHELF 1, cost
# 10, price 25, from vendor 1; its numbers stay zero.
e2e_brass_lamp_item() {
  local data="$1"
  e2e_put_item_text "$data" 12 0 "000"
  e2e_put_item_text "$data" 12 3 "BRASS LAMP                    "
  e2e_put_item_text "$data" 12 93 "EA00000000EA  0"
  e2e_put_item_text "$data" 12 108 "0         "
  e2e_put_item_text "$data" 12 122 "@"
  e2e_put_item_text "$data" 12 153 "SHELF 1                       "
  e2e_put_item_text "$data" 12 303 "11     00 Inventory "
  e2e_put_item_text "$data" 12 333 "10        0         25        "
  e2e_put_item_text "$data" 12 379 "0"
  e2e_put_item_text "$data" 12 390 "0000000000"
}
