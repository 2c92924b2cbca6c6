#!/usr/bin/env bash
# Runs one acceptance script against the application: a virtual X display, a
# session bus and the accessibility bus, and a fresh per-user data folder.
# Usage: run.sh APP SCRIPT
set -euo pipefail
app=$1
script=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${BREVIA_ACCEPTANCE_INNER:-}" ]; then
    export BREVIA_ACCEPTANCE_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- bash "$0" "$@"
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data/data XDG_RUNTIME_DIR=$data/runtime XDG_CONFIG_HOME=$data/config
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 1

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export BREVIA_APP=$app BREVIA_STORE=$XDG_DATA_HOME/Brevia/Brevia/preferences.json
# Debian's python3 has pyatspi; the machine's default python3 may be another one.
/usr/bin/python3 "$script"
