#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one acceptance script against the application: a virtual X display (or,
# with BREVIA_WINDOW_SYSTEM=wayland, Weston's headless Wayland compositor and no
# X display at all; with wayland-seat, Weston with a keyboard and a pointer and
# no X display for the application), a session bus and the accessibility bus,
# and a fresh per-user data folder.
# Usage: run.sh APP SCRIPT
set -euo pipefail
app=$1
script=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${BREVIA_ACCEPTANCE_INNER:-}" ]; then
    export BREVIA_ACCEPTANCE_INNER=1
    if [ "${BREVIA_WINDOW_SYSTEM:-x11}" = wayland ]; then
        exec dbus-run-session -- bash "$0" "$@"
    fi
    # wayland-seat: Weston draws its own window on the virtual display.
    exec bash "$here/../support/with_xvfb.sh" 1280x800x24 dbus-run-session -- bash "$0" "$@"
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# TMPDIR too: the single-instance lock and socket live there, and a script may
# check that the application leaves none behind.
export XDG_DATA_HOME=$data/data XDG_RUNTIME_DIR=$data/runtime XDG_CONFIG_HOME=$data/config TMPDIR=$data/tmp
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"

compositor=""
case "${BREVIA_WINDOW_SYSTEM:-x11}" in
    # Weston's headless backend: no X display at all, and no seat (no keyboard
    # or pointer), as on a kiosk or a remote session without input.
    wayland) backend=headless-backend.so ;;
    # Weston's X11 backend inside the virtual display: a seat with a keyboard and
    # a pointer, as on a desktop. The application sees only Wayland.
    wayland-seat) backend=x11-backend.so ;;
    *) backend="" ;;
esac
if [ -n "$backend" ]; then
    export WAYLAND_DISPLAY=wayland-brevia QT_QPA_PLATFORM=wayland
    weston --backend="$backend" --socket="$WAYLAND_DISPLAY" --width=1280 --height=800 --idle-time=0 \
        >"$data/weston.log" 2>&1 &
    compositor=$!
    trap 'kill $compositor 2>/dev/null || true; rm -rf "$data"' EXIT
    for _ in $(seq 300); do
        [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
        kill -0 $compositor 2>/dev/null || { echo "weston ended early:"; cat "$data/weston.log"; exit 1; }
        sleep 0.2
    done
    # The compositor may have an X display; the application has none.
    unset DISPLAY
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher ${compositor:-} 2>/dev/null || true; rm -rf "$data"' EXIT
# The accessibility bus is up once its launcher owns its name on the session bus
# (asked without starting a second launcher by activation).
for _ in $(seq 300); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
    kill -0 $launcher 2>/dev/null || { echo "at-spi-bus-launcher ended early"; exit 1; }
    sleep 0.2
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export BREVIA_APP=$app BREVIA_STORE=$XDG_DATA_HOME/Brevia/Brevia/preferences.json
# Debian's python3 has pyatspi; the machine's default python3 may be another one.
/usr/bin/python3 "$script"
