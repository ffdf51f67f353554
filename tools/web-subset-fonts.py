#!/usr/bin/python3
"""Cuts the web's script fonts down to the characters the game can show: every text of the
translation tables and of the terms' text files, plus printable ASCII for numbers and names. Each face of a collection keeps its
place, so a language still finds its face by index; every layout feature stays, so Arabic joins
and Thai marks still stack.

Usage: web-subset-fonts.py TABLE_DIR OUT_DIR FONT...
"""
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont


def characters(table_dir):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for name in sorted(os.listdir(table_dir)):
        path = os.path.join(table_dir, name)
        if name.endswith(".txt"):
            with open(path, encoding="utf-8") as f:
                chars.update(f.read())
        if not (name.startswith("translate") and name.endswith(".json")):
            continue
        with open(path, encoding="utf-8") as f:
            for row in json.load(f):
                for value in row.values():
                    if isinstance(value, str):
                        chars.update(value)
    return "".join(sorted(chars))


def cut(font, text):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)


def main():
    table_dir, out_dir, fonts = sys.argv[1], sys.argv[2], sys.argv[3:]
    text = characters(table_dir)
    os.makedirs(out_dir, exist_ok=True)
    for path in fonts:
        out = os.path.join(out_dir, os.path.basename(path))
        if path.endswith(".ttc"):
            collection = TTCollection(path)
            for face in collection.fonts:
                cut(face, text)
            collection.save(out + ".tmp")
        else:
            font = TTFont(path)
            cut(font, text)
            font.save(out + ".tmp")
        os.replace(out + ".tmp", out)
        print(f"{os.path.basename(path)}: {os.path.getsize(path)} -> {os.path.getsize(out)} bytes")


if __name__ == "__main__":
    main()
