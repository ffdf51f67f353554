#!/usr/bin/env python3
"""Writes the screen templates compactly: a list or object that fits on one line within the width
is kept on one line; anything longer opens with one member per line. Key order is kept.

    tools/format_templates.py [PATH ...]          rewrites the files (default: resources/Template)
    tools/format_templates.py --check [PATH ...]  writes nothing; exits 1 naming each file it would change
"""

import argparse
import json
import pathlib
import sys

WIDTH = 120
INDENT = "  "


def one_line(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def render(value, indent, lead):
    """`value` as text starting after `lead` characters already on its first line."""
    flat = one_line(value)
    if not isinstance(value, (dict, list)) or not value or lead + len(flat) < WIDTH:
        return flat
    inner = indent + INDENT
    if isinstance(value, dict):
        rows = []
        for key, member in value.items():
            head = inner + json.dumps(key, ensure_ascii=False) + ": "
            rows.append(head + render(member, inner, len(head)))
        return "{\n" + ",\n".join(rows) + "\n" + indent + "}"
    rows = [inner + render(member, inner, len(inner)) for member in value]
    return "[\n" + ",\n".join(rows) + "\n" + indent + "]"


def formatted(text):
    return render(json.loads(text), "", 0) + "\n"


def files(paths):
    for p in paths:
        path = pathlib.Path(p)
        if path.is_dir():
            yield from sorted(path.rglob("*.json"))
        else:
            yield path


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="only report the files that are not formatted")
    parser.add_argument("paths", nargs="*")
    args = parser.parse_args()
    paths = args.paths or [pathlib.Path(__file__).resolve().parent.parent / "resources" / "Template"]
    bad = []
    seen = 0
    for path in files(paths):
        seen += 1
        if not path.is_file():
            print(f"{path}: no such file", file=sys.stderr)
            bad.append(path)
            continue
        text = path.read_text(encoding="utf-8")
        try:
            out = formatted(text)
        except json.JSONDecodeError as e:
            print(f"{path}: not JSON ({e})", file=sys.stderr)
            bad.append(path)
            continue
        if out == text:
            continue
        if args.check:
            print(f"{path}: not formatted (run tools/format_templates.py)", file=sys.stderr)
            bad.append(path)
        else:
            path.write_text(out, encoding="utf-8")
    if seen == 0:
        # An empty folder passing the check would hide a wrong path.
        print("no template found in " + " ".join(str(p) for p in paths), file=sys.stderr)
        return 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
