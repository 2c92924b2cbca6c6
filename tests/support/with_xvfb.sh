#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a virtual X display of its own, and ends the display after it.
# Servers are started one at a time, each on the first number that has neither a
# lock file nor a socket, so that tests started at the same moment never share a
# display: xvfb-run -a's look at the lock files races with another start, and
# Xvfb's own choice (-displayfd) takes no lock file, so two servers can take one
# number and the second's socket replaces the first's.
# Usage: with_xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGS...]
set -euo pipefail
screen=$1
shift

work=$(mktemp -d)
server=""
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

exec 9>/tmp/.brevia-xvfb-start.lock
flock 9
number=0
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
    number=$((number + 1))
done
# Once its socket is there, a client's connection waits for the server rather
# than being refused.
Xvfb ":$number" -screen 0 "$screen" -nolisten tcp 2>"$work/log" 9>&- &
server=$!
while [ ! -S "/tmp/.X11-unix/X$number" ]; do
    if ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb did not start on :$number:" >&2
        cat "$work/log" >&2
        exit 1
    fi
    sleep 0.05
done
exec 9>&-

status=0
DISPLAY=":$number" "$@" || status=$?
exit $status
