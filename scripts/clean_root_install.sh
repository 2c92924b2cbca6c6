#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs a built package into a fresh, minimal Debian 12 root, as a user's apt
# would: every dependency must come from the archive. Then the installed program
# answers --version and fails cleanly without a display, and the package is
# removed again, leaving none of its files. Needs root, mmdebstrap and the network.
# Usage: clean_root_install.sh PACKAGE.deb [ROOT_DIR]
set -euo pipefail
deb=$(realpath "$1")
root=${2:-$(mktemp -d)/root}
fail() { echo "FAILED: $*"; exit 1; }

if [ ! -x "$root/usr/bin/apt-get" ]; then
    mmdebstrap --variant=apt bookworm "$root" \
        "deb http://deb.debian.org/debian bookworm main" \
        "deb http://deb.debian.org/debian bookworm-updates main" \
        "deb http://deb.debian.org/debian-security bookworm-security main"
fi
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }

in_root apt-get update -qq
in_root apt-get install -y -q "/tmp/$(basename "$deb")" | tail -3
in_root dpkg -s brevia | grep -E '^(Status|Version|Depends|Recommends):'
in_root dpkg -s qt6-wayland | grep -q 'install ok installed' || fail "qt6-wayland, recommended, was not installed"
version=$(in_root brevia --version)
echo "$version"
[[ $version == "Brevia "* ]] || fail "--version printed: $version"
status=0
in_root brevia --bogus 2>/dev/null || status=$?
[ $status -eq 1 ] || fail "--bogus exited with $status"
status=0
message=$(in_root env XDG_RUNTIME_DIR=/tmp brevia 2>&1) || status=$?
echo "without a display: exit $status, $message"
[ $status -eq 1 ] || fail "a start without a display exited with $status"

in_root apt-get remove -y -q brevia | tail -1
left=$(in_root dpkg -L brevia 2>/dev/null | grep -v '^/\.$' || true)
[ -z "$left" ] || fail "files left after removal: $left"
echo "1 passed, 0 failed"
