#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Cuts the Material Icons font down to the icons the application draws.

  subset_icons.py <MaterialIcons-Regular.ttf> <icons.txt> <out.ttf>

Icons are drawn by name: the font's ligatures turn the letters of a name into
the icon's glyph. The result keeps the letters, the listed icons' glyphs and
only the ligatures that lead to them, under the same family name.
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def ligature_glyphs(font):
    """Maps each ligature's text to its glyph."""
    to_char = {glyph: chr(code) for code, glyph in font.getBestCmap().items()}
    found = {}
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for table in lookup.SubTable:
            if lookup.LookupType == 7:
                table = table.ExtSubTable
            for first, ligatures in getattr(table, "ligatures", {}).items():
                for ligature in ligatures:
                    sequence = [first] + ligature.Component
                    found["".join(to_char.get(g, "\0") for g in sequence)] = ligature.LigGlyph
    return found


def main():
    source, names_file, out = sys.argv[1:4]
    with open(names_file, encoding="utf-8") as f:
        names = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    font = TTFont(source)
    ligatures = ligature_glyphs(font)
    missing = [name for name in names if name not in ligatures]
    if missing:
        sys.exit(f"{source} has no icon named {', '.join(missing)}")
    letters = sorted({c for name in names for c in name})
    options = subset.Options()
    options.layout_features = ["liga", "rlig"]
    # The letters would otherwise pull in every ligature made of them.
    options.layout_closure = False
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=[ligatures[name] for name in names], unicodes=[ord(c) for c in letters])
    subsetter.subset(font)
    kept = ligature_glyphs(font)
    lost = [name for name in names if name not in kept]
    if lost:
        sys.exit(f"the cut-down font lost {', '.join(lost)}")
    font.save(out)


if __name__ == "__main__":
    main()
