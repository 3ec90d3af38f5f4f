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
