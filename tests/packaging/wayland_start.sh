#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary prefix and plays a question with the
# installed program on Weston's headless Wayland compositor (QT_QPA_PLATFORM=
# wayland, no X display), through the screen-reader interface.
# Usage: wayland_start.sh BUILD_DIR ACCEPTANCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
acceptance=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
BREVIA_WINDOW_SYSTEM=wayland bash "$acceptance/run.sh" "$work/prefix/bin/brevia" "$acceptance/play_on_wayland.py"
