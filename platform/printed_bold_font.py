#!/usr/bin/python3
# Makes the face bold text is printed in: the installed CJK serif's bold Simplified Chinese face
# under a family name of its own, whose every printed glyph reads back from a PDF as the
# character printed.
#
# Qt's PDF writer names each printed glyph by the lowest code point that reaches it, and a glyph
# no code point reaches by no character at all. With the serif as installed, 工 reads back as the
# Kangxi radical ⼯ (U+2F2F), 面 as ⾯ and 力 as ⼒ (one glyph each), so a search for 工程 finds
# nothing and a copied label pastes radicals; the digits of "L=1.5" (a Latin run, whose digits
# the face swaps for others that no code point reaches) read back as "L=."; and the blank of
# " 1" as a tab (Qt gives the tab the space's glyph when a face has none). So the made face:
# - leaves out of its character map the radical forms and the older duplicates that share a
#   glyph with a common character below;
# - maps the tab to the en space's blank (the en space itself is left out), so the space's
#   glyph is the space's alone;
# - substitutes no glyphs (no GSUB table): every glyph printed is the one the character map
#   gives its character. The ideographs and punctuation of a Chinese text are those glyphs
#   already; a Latin run's digits now look as they do everywhere else.
# The outlines, metrics and positioning are copied as they are, so printed bold is as bold as
# before and the canvas measures it in this face.
#
# Usage: printed_bold_font.py SOURCE.ttc OUTPUT.otf (run by the build; needs fontTools)
import os
import sys
import unicodedata

from fontTools.ttLib import TTCollection, TTFont

FACE = "NotoSerifCJKsc-Bold"  # the face taken from the collection, by its PostScript name
FAMILY = "Printed Serif CJK SC"  # the one name the face answers to
POSTSCRIPT = "PrintedSerifCJKsc-Bold"

# Whole blocks of radical forms, most drawn with the glyph of the ideograph they come from. (The
# CJK strokes, U+31C0 on, have glyphs of their own and stay.)
RADICALS = [(0x2E80, 0x2EFF),  # CJK radicals supplement
            (0x2F00, 0x2FDF)]  # Kangxi radicals
# Compatibility ideographs: those that Unicode maps to a unified ideograph go (most are drawn with
# its glyph); the dozen in the block that are ideographs of their own (U+FA0E, U+FA0F, ...) stay.
COMPATIBILITY = [(0xF900, 0xFAFF), (0x2F800, 0x2FA1F)]
# Older code points whose glyph is that of a more common character above them.
OLD_DUPLICATES = {
    0x2003: "em space, drawn as the ideographic space U+3000",
    0x2012: "figure dash, drawn as the en dash U+2013",
    0x2035: "reversed prime, drawn as the full-width grave accent U+FF40",
    0x2215: "division slash, drawn as the full-width solidus U+FF0F",
    0x2329: "left-pointing angle bracket, drawn as 〈 U+3008",
    0x232A: "right-pointing angle bracket, drawn as 〉 U+3009",
    0x301C: "wave dash, drawn as the full-width tilde U+FF5E",
}


def left_out(cp):
    if any(lo <= cp <= hi for lo, hi in RADICALS):
        return True
    if any(lo <= cp <= hi for lo, hi in COMPATIBILITY):
        return unicodedata.decomposition(chr(cp)) != ""
    return cp in OLD_DUPLICATES


def open_face(source):
    for index in range(len(TTCollection(source, lazy=True).fonts)):
        font = TTFont(source, fontNumber=index, lazy=True, recalcBBoxes=False,
                       recalcTimestamp=False)
        if font["name"].getDebugName(6) == FACE:
            return font
    sys.exit(f"{source} has no face {FACE}")


def trim_character_map(font):
    for table in font["cmap"].tables:
        if table.format == 14:
            for selector, pairs in table.uvsDict.items():
                table.uvsDict[selector] = [p for p in pairs if not left_out(p[0])]
        elif table.cmap:
            table.cmap = {cp: g for cp, g in table.cmap.items() if not left_out(cp)}


def map_tab_apart(font):
    for table in font["cmap"].tables:
        if table.format != 14 and table.cmap and 0x2002 in table.cmap:
            table.cmap[0x09] = table.cmap.pop(0x2002)


def rename(font):
    name = font["name"]
    # Every localised family and full name goes: the face answers to its own name only.
    name.names = [r for r in name.names if r.nameID not in (1, 2, 3, 4, 6, 16, 17, 21, 22)]
    version = name.getDebugName(5) or ""
    for platform, encoding, language in ((3, 1, 0x409), (1, 0, 0)):
        for name_id, text in ((1, FAMILY), (2, "Bold"), (3, f"{POSTSCRIPT};{version}"),
                              (4, f"{FAMILY} Bold"), (6, POSTSCRIPT)):
            name.setName(text, name_id, platform, encoding, language)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: printed_bold_font.py SOURCE.ttc OUTPUT.otf")
    source, output = sys.argv[1:]
    font = open_face(source)
    trim_character_map(font)
    map_tab_apart(font)
    del font["GSUB"]
    rename(font)
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    partial = output + ".part"
    font.save(partial, reorderTables=False)
    os.replace(partial, output)


if __name__ == "__main__":
    main()
