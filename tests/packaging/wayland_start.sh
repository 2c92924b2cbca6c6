#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary prefix and plays a question with the
# installed program on Weston (QT_QPA_PLATFORM=wayland, no X display), through
# the screen-reader interface: once on its headless backend, which has no seat,
# and once on its X11 backend, whose seat has a keyboard and a pointer. No input
# method is set: the program must start on both as a user's session starts it.
# Usage: wayland_start.sh BUILD_DIR ACCEPTANCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
acceptance=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
unset QT_IM_MODULE
for system in wayland wayland-seat; do
    echo "== $system"
    BREVIA_WINDOW_SYSTEM=$system bash "$acceptance/run.sh" "$work/prefix/bin/brevia" "$acceptance/play_on_wayland.py"
done
