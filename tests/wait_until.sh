# SPDX-License-Identifier: MIT
# Sourced by the test scripts, so that they wait for what they need and never for a fixed time.

# wait_until SECONDS COMMAND [ARG...]: runs COMMAND every tenth of a second until it succeeds;
# returns 1 when it has not succeeded within SECONDS.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS <= deadline)) || return 1
    sleep 0.1
  done
}
