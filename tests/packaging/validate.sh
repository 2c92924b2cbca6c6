#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a validator on files and fails on any error or warning it reports.
# Usage: validate.sh desktop|metainfo|mime FILE...
set -uo pipefail
kind=$1
shift
status=0
for file in "$@"; do
    echo "$file:"
    case $kind in
        desktop)
            # desktop-file-validate is silent on a clean file, hints included.
            output=$(desktop-file-validate "$file" 2>&1)
            echo "$output"
            [ -z "$output" ] || status=1
            ;;
        metainfo)
            # Infos (Debian 12's AppStream 0.16 does not know the 1.0 tag
            # <developer>) are listed beside errors and warnings.
            output=$(appstreamcli validate --no-net "$file" 2>&1) || status=1
            echo "$output"
            ! grep -qE '^(E|W):' <<<"$output" || status=1
            ;;
        mime)
            # The database is built from the file alone; each type must come
            # out with its glob, and nothing may be said against the file.
            data=$(mktemp -d)
            mkdir -p "$data/mime/packages"
            cp "$file" "$data/mime/packages/"
            output=$(XDG_DATA_HOME="$data" update-mime-database "$data/mime" 2>&1)
            echo "$output"
            [ -z "$output" ] || status=1
            for type in $(grep -oP '<mime-type type="\K[^"]+' "$file"); do
                grep -q "^50:$type:" "$data/mime/globs2" || { echo "$type has no glob"; status=1; }
            done
            rm -rf "$data"
            ;;
        *) echo "unknown kind $kind"; exit 2 ;;
    esac
done
exit $status
