#!/usr/bin/env bash
# The program's options answer and exit without a display, without a window and
# without creating anything in the user's folders.
# Usage: command_line.sh APP VERSION
set -uo pipefail
app=$1
version=$2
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

platform=
run --help
[ $code -eq 0 ] || fail "--help exited with $code: $err"
grep -q '^Usage: brevia \[options\]$' <<<"$out" || fail "--help printed: $out"
grep -q -- '--version' <<<"$out" || fail "--help does not list --version: $out"
[ -z "$err" ] || fail "--help wrote to standard error: $err"

run --version
[ $code -eq 0 ] && [ "$out" = "Brevia $version" ] || fail "--version exited with $code and printed: $out $err"

run -v
[ "$out" = "Brevia $version" ] || fail "-v printed: $out $err"

# Qt's own options are taken out by the application object, which needs a
# platform: the offscreen one opens no window.
platform=offscreen
run -platform offscreen --version
[ $code -eq 0 ] && [ "$out" = "Brevia $version" ] || fail "-platform offscreen --version: $code $out $err"

run --bogus
[ $code -eq 1 ] || fail "--bogus exited with $code"
[ -z "$out" ] || fail "--bogus wrote to standard output: $out"
grep -q "Unknown option 'bogus'" <<<"$err" || fail "--bogus printed: $err"

run physics
[ $code -eq 1 ] && grep -q "Unexpected argument 'physics'" <<<"$err" || fail "an argument: $code $err"

left=$(find "$home" -mindepth 1 ! -path "$home/runtime")
[ -z "$left" ] || fail "the options left files behind: $left"
echo "1 passed, 0 failed"
