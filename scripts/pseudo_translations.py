#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes the two pseudo-locales from the source catalogue, data/translations/brevia_en.ts.

  en_XA  every letter an accented look-alike, a third longer, in brackets:
         "Start Random Quiz" -> "[Šţåŕţ Ŕåñðöɱ Ǫûîž öñé ţŵö]"; shows a text that
         is not translated, and one cut short by a layout made for English.
  ar_XB  the English text shown right to left: a right-to-left mark first, so
         that the text reads as right-to-left and aligns so, and each word between
         U+202E and U+202C, so that its letters run from the right ("Start Quiz"
         is drawn "ziuQ tratS"); QT_LAYOUT_DIRECTION set to RTL. Shows what a
         right-to-left language does to the window.

Placeholders (%1, %L2, %n), HTML tags and entities and & mnemonics are kept as
they are. Run it after the source catalogue changes (`cmake --build build
--target update_translations`); with --check it writes nothing and exits with 1
when a committed pseudo-locale differs from what it would write (a CTest runs that).

Python 3 standard library only.
"""

import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

TRANSLATIONS = pathlib.Path(__file__).resolve().parent.parent / "data" / "translations"
SOURCE = "brevia_en.ts"

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "åƀçðéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))
# Accented too, so that a test can tell any plain English from the padding.
PADDING = ["öñé", "ţŵö", "ţĥŕéé", "ƒöûŕ", "ƒîṽé", "šîẋ", "šéṽéñ", "éîĝĥţ", "ñîñé", "ţéñ"]
LENGTHENING = 0.35

# What no language changes: placeholders, tags, entities, mnemonics and "&&".
KEPT = re.compile(r"%L?\d+|%n|%%|<[^>]*>|&[A-Za-z]+;|&#\d+;|&&|&(?=\w)")

RLM, RLO, PDF = "\u200f", "\u202e", "\u202c"
WORD = re.compile(r"\S+")
LETTER = re.compile(r"[A-Za-z]")

# The forms a catalogue of this language has for a text with a count (Qt's
# plural rules): English one/other; Arabic zero/one/two/few/many/other.
PLURAL_FORMS = {"en_XA": ["one", "other"], "ar_XB": ["other", "one", "other", "other", "other", "other"]}


def pieces(text):
    """The text as (kept, part) pairs: kept parts stay as they are."""
    position = 0
    for match in KEPT.finditer(text):
        if match.start() > position:
            yield False, text[position:match.start()]
        yield True, match.group(0)
        position = match.end()
    if position < len(text):
        yield False, text[position:]


def accented(text):
    out = []
    for kept, part in pieces(text):
        out.append(part if kept else "".join(ACCENTED.get(c, c) for c in part))
    letters = sum(1 for c in text if c.isalpha())
    padding, wanted = [], round(letters * LENGTHENING)
    while wanted > 0:
        word = PADDING[len(padding) % len(PADDING)]
        padding.append(word)
        wanted -= len(word) + 1
    return "[" + "".join(out) + (" " + " ".join(padding) if padding else "") + "]"


def turned(word):
    # A word drawn from the right; numbers ("1–4") read as they do in Arabic, left to right.
    text = word.group(0)
    return RLO + text + PDF if LETTER.search(text) else text


def right_to_left(text):
    # Only the words are turned: a value put in for %1 reads as it is, in its
    # place in the right-to-left line.
    out = [RLM]
    for kept, part in pieces(text):
        out.append(part if kept else WORD.sub(turned, part))
    return "".join(out)


PSEUDO = {"en_XA": accented, "ar_XB": right_to_left}


def escaped(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace("'", "&apos;").replace('"', "&quot;"))


def pseudo_catalogue(source, language):
    make = PSEUDO[language]
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{language}" sourcelanguage="en">']
    for context in source.getroot().iter("context"):
        lines += ["<context>", f"    <name>{escaped(context.findtext('name'))}</name>"]
        for message in context.iter("message"):
            text = message.findtext("source")
            numerus = message.get("numerus") == "yes"
            lines.append('    <message numerus="yes">' if numerus else "    <message>")
            lines.append(f"        <source>{escaped(text)}</source>")
            if message.find("comment") is not None:
                lines.append(f"        <comment>{escaped(message.findtext('comment'))}</comment>")
            if text == "QT_LAYOUT_DIRECTION":
                lines.append(f"        <translation>{'RTL' if language == 'ar_XB' else 'LTR'}</translation>")
            elif numerus:
                # From English's own forms: "Missed once", "Missed %n times".
                english = [form.text or text for form in message.iter("numerusform")] or [text, text]
                by_kind = {"one": english[0], "other": english[-1]}
                lines.append("        <translation>")
                for kind in PLURAL_FORMS[language]:
                    lines.append(f"            <numerusform>{escaped(make(by_kind[kind]))}</numerusform>")
                lines.append("        </translation>")
            else:
                lines.append(f"        <translation>{escaped(make(text))}</translation>")
            lines.append("    </message>")
        lines.append("</context>")
    lines.append("</TS>")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit with 1 when a pseudo-locale is not up to date")
    parser.add_argument("--folder", type=pathlib.Path, default=TRANSLATIONS,
                        help="the folder of the catalogues (data/translations)")
    arguments = parser.parse_args()

    source = ElementTree.parse(arguments.folder / SOURCE)
    stale = []
    for language in PSEUDO:
        path = arguments.folder / f"brevia_{language}.ts"
        text = pseudo_catalogue(source, language)
        if arguments.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(path.name)
        else:
            path.write_text(text, encoding="utf-8")
    if stale:
        print(f"{', '.join(stale)} not made from {SOURCE}: run scripts/pseudo_translations.py", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
