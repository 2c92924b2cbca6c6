#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The version is set once, in CMake; the newest release of the metainfo and of
# the Debian changelog must name that same version.
# Usage: versions.sh VERSION METAINFO CHANGELOG
set -euo pipefail
version=$1
release=$(grep -m1 -oP '<release version="\K[^"]+' "$2")
changelog=$(head -1 "$3" | grep -oP '^brevia \(\K[^)]+')
echo "project $version, metainfo $release, changelog $changelog"
[ "$release" = "$version" ] && [ "$changelog" = "$version" ]
