#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package with CPack, checks its name, its description, that
# its Depends hold the QML modules' packages beside the libraries' and that it
# recommends the Wayland platform, and runs lintian on it, which must report no
# error and no unhardened binary.
# Usage: debian_package.sh BUILD_DIR VERSION -- QML_PACKAGES_COMMAND...
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/brevia_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$work"; fail "no $(basename "$deb")"; }
dpkg-deb --field "$deb" Package Version Section Depends Recommends Description

# A synopsis, then the long description's first sentence.
description=$(dpkg-deb --field "$deb" Description)
[ "$(head -1 <<<"$description")" = "quiz trainer for school subjects" ] || fail "synopsis: $(head -1 <<<"$description")"
sed -n 2p <<<"$description" | grep -q '^ Brevia offers multiple-choice quizzes' \
    || fail "the long description starts with: $(sed -n 2p <<<"$description")"
dpkg-deb --field "$deb" Recommends | tr -d ' ' | tr ',' '\n' | grep -qx qt6-wayland \
    || fail "qt6-wayland is not recommended"

depends=$(dpkg-deb --field "$deb" Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
qml_packages=$("$@" 2>&1)
for package in $qml_packages qt6-qpa-plugins libqt6core6 libqt6quick6 libqt6quickcontrols2-6 libc6; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package"
done

status=0
lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1 || status=$?
# lintian warns when run as root, which CI does.
grep -v 'running with root privileges' "$work/lintian.log" || true
[ $status -eq 0 ] || fail "lintian reports errors"
# Built with Debian's hardening flags, lintian finds nothing unhardened (the
# package overrides a false positive, packaging/lintian-overrides), and the
# program has the stack protector and relocations read-only and bound at start.
! grep -E '^[EWI]: brevia: hardening-' "$work/lintian.log" || fail "lintian finds the program unhardened"
dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/brevia
grep -q ' __stack_chk_fail' <<<"$(readelf --dyn-syms --wide "$program")" || fail "no stack protector"
grep -q GNU_RELRO <<<"$(readelf --program-headers --wide "$program")" || fail "no read-only relocations"
grep -q BIND_NOW <<<"$(readelf --dynamic "$program")" || fail "relocations are not bound at start"
echo "1 passed, 0 failed"
