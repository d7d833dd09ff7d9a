#!/usr/bin/python3
"""Cuts the carried fonts down to the characters the browser's page can show, so that the page
carries only those glyphs (Debian's python3-fonttools).

    subset-fonts.py OUT_DIR --texts FILE... --fonts FILE... [--typed FILE...]

Kept in every font: all of Windows-1251 and Latin-1 (a saved game and the name boxes hold nothing
else), and every character of the given texts: the game's sources and forms, its translation, and
Qt's own Russian translation (.qm), which the file dialogs and message boxes show. The fonts after
--typed (those of the file dialogs and messages) also keep the rest of the Latin, Greek and
Cyrillic letters, the general punctuation and the signs of money, for a file name a player types.
Everything else of a font stays as it was: outlines, hinting, metrics, kerning, every layout
feature, the names, so what is drawn is drawn exactly as by the whole font. Each font goes to
OUT_DIR under its own file name.
"""
import os
import struct
import sys

from fontTools import subset

TEXT = [(0x20, 0x7E), (0xA0, 0xFF)]
TYPED = [(0x100, 0x24F), (0x370, 0x3FF), (0x400, 0x52F), (0x2000, 0x206F), (0x20A0, 0x20BF),
         (0x2100, 0x2122)]


def code_page():
    text = bytes(b for b in range(0x20, 0x100) if b not in (0x7F, 0x98)).decode("cp1251")
    return set(map(ord, text))


def qm_texts(data):
    """The translations of a Qt .qm file: UTF-16 strings in its messages block."""
    out = []
    pos = 16  # the file's magic number
    while pos + 5 <= len(data):
        tag, length = data[pos], struct.unpack(">I", data[pos + 1:pos + 5])[0]
        block = data[pos + 5:pos + 5 + length]
        pos += 5 + length
        if tag != 0x69:  # the messages
            continue
        at = 0
        while at < len(block):
            item = block[at]
            at += 1
            if item == 1:  # the end of a message
                continue
            if item == 5:  # an obsolete field of four bytes
                at += 4
                continue
            size = struct.unpack(">I", block[at:at + 4])[0]
            at += 4
            if size == 0xFFFFFFFF:
                continue
            if item == 3:  # a translation
                out.append(block[at:at + size].decode("utf-16-be", "replace"))
            at += size
    return out


def characters(texts):
    wanted = code_page()
    for low, high in TEXT:
        wanted.update(range(low, high + 1))
    for name in texts:
        with open(name, "rb") as file:
            data = file.read()
        if name.endswith(".qm"):
            found = "".join(qm_texts(data))
        else:
            found = data.decode("utf-8")
        wanted.update(ord(c) for c in found if ord(c) >= 0x20)
    return wanted


def main(argv):
    out_dir = argv[1]
    typed = argv[argv.index("--typed") + 1:] if "--typed" in argv else []
    texts = argv[argv.index("--texts") + 1:argv.index("--fonts")]
    fonts = argv[argv.index("--fonts") + 1:len(argv) - len(typed) - (1 if typed else 0)]
    wanted = characters(texts)
    letters = set(wanted)
    for low, high in TYPED:
        letters.update(range(low, high + 1))
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = True
    options.legacy_kern = True
    options.symbol_cmap = True
    options.legacy_cmap = True
    options.prune_unicode_ranges = False
    options.hinting = True
    os.makedirs(out_dir, exist_ok=True)
    for name in fonts + typed:
        font = subset.load_font(name, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=sorted(letters if name in typed else wanted))
        subsetter.subset(font)
        subset.save_font(font, os.path.join(out_dir, os.path.basename(name)), options)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
