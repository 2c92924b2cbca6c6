#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary prefix, as `cmake --install` does for a
# user, checks what lands there, and starts the installed program the way its
# desktop entry does, on a virtual display with a fresh home: its window must
# appear titled "Brevia", with its icon and the class its desktop entry names,
# and nothing may be loaded from the build or source folders.
# Usage: install_and_start.sh BUILD_DIR SOURCE_DIR APP_ID
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
id=$3

if [ -z "${BREVIA_INSTALL_TEST_INNER:-}" ]; then
    export BREVIA_INSTALL_TEST_INNER=1
    exec bash "$(dirname "$0")/../support/with_xvfb.sh" 1280x800x24 bash "$0" "$@"
fi

work=$(mktemp -d)
app=""
cleanup() {
    if [ -n "$app" ]; then
        kill "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; [ -f "$work/log" ] && { echo "--- program output:"; tail -40 "$work/log"; }; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }
for file in bin/brevia share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
        share/icons/hicolor/128x128/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
        share/man/man1/brevia.1.gz share/doc/brevia/copyright share/doc/brevia/changelog.gz \
        share/mime/packages/$id.xml share/brevia/samples/solar-system.gift \
        share/brevia/samples/chemical-elements.csv; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ -x "$prefix/bin/brevia" ] || fail "bin/brevia is not executable"
file "$prefix/share/icons/hicolor/48x48/apps/$id.png" | grep -q '48 x 48' || fail "the 48 px icon is not 48 px"

desktop=$prefix/share/applications/$id.desktop
# Started with no files, a launcher drops the entry's field code for them.
exec_line=$(grep -oP '^Exec=\K.*' "$desktop" | sed 's/ %F$//')
wm_class=$(grep -oP '^StartupWMClass=\K.*' "$desktop")

home=$work/home
mkdir -p "$home/data" "$home/config" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
# The entry's command, found on PATH as a launcher would; QML_IMPORT_TRACE
# names every folder the QML engine looks into.
(cd "$home" && exec env -u QT_QPA_PLATFORM HOME="$home" XDG_DATA_HOME="$home/data" \
    XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
    PATH="$prefix/bin:$PATH" QML_IMPORT_TRACE=1 $exec_line >"$work/log" 2>&1) &
app=$!

window=""
for _ in $(seq 1 100); do
    # By process as well: other programs may share a busy machine's displays.
    window=$(xdotool search --all --pid "$app" --onlyvisible --name '^Brevia$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || fail "the installed program ended before its window appeared"
    sleep 0.3
done
[ -n "$window" ] || fail "no window titled \"Brevia\" appeared"
echo "window $window titled \"$(xdotool getwindowname "$window")\""

classes=$(xprop -id "$window" WM_CLASS)
echo "$classes"
grep -q "\"$wm_class\"" <<<"$classes" || fail "StartupWMClass=$wm_class is not the window's class: $classes"
# Qt hands the window manager the sizes it sees fit; the 48 px one is always among them.
# The icon is set just after the window's first frame, so it may come a moment later.
for _ in $(seq 1 30); do
    icons=$(xprop -id "$window" _NET_WM_ICON)
    grep -q "Icon (48 x 48)" <<<"$icons" && break
    sleep 0.1
done
grep -q "Icon (48 x 48)" <<<"$icons" || fail "the window has no icon"

# Wait for the home screen's QML to load as well, then look at what was read.
sleep 5
kill -0 "$app" 2>/dev/null || fail "the installed program ended"
grep -q 'qt.qml.import: .*/qmldir' "$work/log" || fail "no QML import trace to look at"
if grep -F -e "$build" -e "$source" "$work/log"; then
    fail "the installed program looked into the build or source folder"
fi
echo "1 passed, 0 failed"
