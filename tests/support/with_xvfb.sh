#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a virtual X display of its own, and ends the display after it.
# The X server takes the first free display number itself and says which
# (-displayfd), so tests started at the same moment never race for one, as
# xvfb-run -a's look at the lock files does.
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

# The number is written once the server takes connections.
: >"$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/log" &
server=$!
number=""
while [ -z "$number" ]; do
    if ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb did not start:" >&2
        cat "$work/log" >&2
        exit 1
    fi
    read -r number <"$work/display" || true
    [ -n "$number" ] || sleep 0.05
done

status=0
DISPLAY=":$number" "$@" || status=$?
exit $status
