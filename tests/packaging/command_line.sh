#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's options answer and exit without a display, without a window and
# without creating anything in the user's folders.
# Usage: command_line.sh APP VERSION SAMPLES_FOLDER
set -uo pipefail
app=$1
version=$2
samples=$3
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A session's runtime folder exists before any program starts.
mkdir -m 700 "$home/runtime"
fail() { echo "FAILED: $*"; exit 1; }

# run ARGS...: sets out, err and code; no display, a fresh home and XDG folders.
run() {
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_DATA_HOME="$home/data" \
        XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
        ${platform:+QT_QPA_PLATFORM=$platform} "$app" "$@" 2>"$home.err")
    code=$?
    err=$(cat "$home.err")
    rm -f "$home.err"
}

# Each answer is the same on every window system, none of which has a display
# here (the default one, X11 and Wayland) and on the one that needs none.
for platform in "" xcb wayland offscreen; do
    on="on ${platform:-the default platform}"
    run --help
    [ $code -eq 0 ] || fail "--help $on exited with $code: $err"
    grep -q '^Usage: brevia \[options\] \[FILE\.\.\.\]$' <<<"$out" || fail "--help $on printed: $out"
    grep -q -- '--version' <<<"$out" || fail "--help $on does not list --version: $out"
    grep -q -- '^  --check ' <<<"$out" || fail "--help $on does not list --check: $out"
    [ -z "$err" ] || fail "--help $on wrote to standard error: $err"

    for option in --version -v; do
        run $option
        [ $code -eq 0 ] && [ "$out" = "Brevia $version" ] || fail "$option $on exited with $code and printed: $out $err"
    done

    # Qt's own options are set aside for the application object.
    run -platform offscreen --version
    [ $code -eq 0 ] && [ "$out" = "Brevia $version" ] || fail "-platform offscreen --version $on: $code $out $err"

    # args|expected message on standard error
    for case in "--bogus|Unknown option 'bogus'" "--check|--check needs the files" \
            "--version --bogus|Unknown option 'bogus'" "-platform offscreen --check|--check needs the files"; do
        args=${case%%|*}
        run $args
        [ $code -eq 1 ] || fail "$args $on exited with $code: $err"
        [ -z "$out" ] || fail "$args $on wrote to standard output: $out"
        grep -qF -- "${case#*|}" <<<"$err" || fail "$args $on printed: $err"
    done

    # --check reads the files and says what an import would take, on
    # standard output; 0 only when every question would be taken.
    run --check "$samples/solar-system.gift" "$samples/chemical-elements.csv"
    [ $code -eq 0 ] || fail "--check of the samples $on exited with $code: $out $err"
    [ "$out" = "$samples/solar-system.gift: 36 questions ready
$samples/chemical-elements.csv: 32 questions ready" ] || fail "--check of the samples $on printed: $out"
    printf 'Which is red? {=Mars ~Mars}\n\nWhich is large? {=Jupiter ~Io}\n' >"$home.gift"
    run --check "$home.gift"
    [ $code -eq 1 ] || fail "--check of a faulty file $on exited with $code: $out $err"
    run --check "$home.gift" "$home/none.csv"
    rm -f "$home.gift"
    [ $code -eq 2 ] || fail "--check of faulty files and a missing one $on exited with $code: $out $err"
    [ "$out" = "$home.gift: line 1: the option \"Mars\" is there twice
$home.gift: 1 question ready
$home/none.csv: cannot be read: No such file or directory" ] || fail "--check of faulty files $on printed: $out"
    [ -z "$err" ] || fail "--check $on wrote to standard error: $err"

    # Without a display the window system cannot be opened: one line, exit 1.
    if [ "$platform" != offscreen ]; then
        run
        [ $code -eq 1 ] || fail "a start without a display $on exited with $code: $err"
        [ "$(wc -l <<<"$err")" -eq 1 ] && grep -q '^brevia: cannot open a window: ' <<<"$err" \
            || fail "a start without a display $on printed: $err"
    fi
done

left=$(find "$home" -mindepth 1 ! -path "$home/runtime")
[ -z "$left" ] || fail "the options left files behind: $left"
echo "1 passed, 0 failed"
