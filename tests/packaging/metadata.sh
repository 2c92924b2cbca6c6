#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop entry and the metainfo say the same of Brevia: the same search
# words and categories, a smallest display that holds the smallest window, and
# web addresses only where they were given.
# Usage: metadata.sh MAIN_QML DESKTOP METAINFO METAINFO_WITH_ADDRESSES
set -euo pipefail
main_qml=$1 desktop=$2 metainfo=$3 with_addresses=$4
fail() { echo "FAILED: $*"; exit 1; }

desktop_list() { grep -oP "^$1=\K.*" "$desktop" | tr ';' '\n' | sed '/^$/d'; }
metainfo_list() { grep -oP "<$1>\K[^<]+" "$metainfo"; }

[ "$(desktop_list Keywords)" = "$(metainfo_list keyword)" ] \
    || fail "keywords differ: $(desktop_list Keywords | xargs) / $(metainfo_list keyword | xargs)"
# "Qt" names the toolkit, not a field: the desktop entry alone has it.
[ "$(desktop_list Categories | grep -vx Qt)" = "$(metainfo_list category)" ] \
    || fail "categories differ: $(desktop_list Categories | xargs) / $(metainfo_list category | xargs)"
[ "$(metainfo_list category | wc -l)" -ge 2 ] || fail "no secondary category"

height=$(grep -oP '^\s*minimumHeight:\s*\K\d+' "$main_qml")
width=$(grep -oP '^\s*minimumWidth:\s*\K\d+' "$main_qml")
length=$(grep -oP '<display_length compare="ge">\K\d+' "$metainfo")
echo "smallest window ${width} x ${height}, display length $length"
[ "$length" = "$height" ] && [ "$height" -ge "$width" ] \
    || fail "display_length $length does not hold the smallest window, $width x $height"

for type in homepage bugtracker help; do
    grep -q "<url type=\"$type\">https://" "$with_addresses" || fail "no $type address when one is given"
done
if grep -q '<url ' "$metainfo"; then
    grep -q "<url type=\"[a-z]*\"></url>" "$metainfo" && fail "an empty address was written"
fi
echo "1 passed, 0 failed"
