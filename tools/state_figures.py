#!/usr/bin/env python3
"""How much state the code reaches without being handed it:

    python3 tools/state_figures.py [TREE] [--list]

Counts, in TREE/src (default: this checkout): the mutable variables at namespace scope (headers
and .cpp files; constants, function-local statics and members not counted), the call sites of the
global accessors (::Get(), ::Instance(), Data::Play(), the profile's ProfileInPlay() and
AppProfile(), and the names the profile replaced), and, with Universal Ctags installed, the member
counts of the five largest classes (fields and member functions declared in headers). --list
names every variable counted. Text is read as text: a count is a place to look, not a proof.
"""
import pathlib
import re
import shutil
import subprocess
import sys

AREAS_DATA = r"(Achievement|Ball|DailyBonus|DailyFree|FreeItem|Item|Level|PlayTime|Setting|User)"
AREAS_SAVE = r"(Achievement|Ball|DailyBonus|DailyFree|Item|Level|PlayTime|Setting|UserData)"
ACCESSORS = {
    "::Get()": r"::Get\(\)",
    "::Instance()": r"::Instance\(\)",
    "Data::Play()": r"\bData::Play\(\)",
    "ProfileInPlay()": r"\bProfileInPlay\(\)",
    "AppProfile()": r"\bAppProfile\(\)",
    "Data::<area>:: (before the profile)": r"\bData::" + AREAS_DATA + "::",
    "Save::<area>:: (before the profile)": r"\bSave::" + AREAS_SAVE + "::",
    "Save::MarkChanged/SaveData/... (before the profile)":
        r"\bSave::(MarkChanged|SaveData|SaveIfChanged|HasUnsavedChanges|IsSaveFailing|HoldSaving)\(",
}
# A declaration of one variable: type, name, an optional initialiser, a semicolon.
VARIABLE = re.compile(r"^(static\s+|inline\s+)?(?!return|using|typedef|namespace|template|class|struct|union|enum|"
                      r"friend|extern|concept|#)[A-Za-z_][\w:<>,\s\*&]*?[\s\*&]([a-zA-Z_]\w*)\s*(=[^=].*|\{.*\})?;"
                      r"\s*(//.*)?$")


def namespace_variables(text):
    """The mutable variables declared where only namespaces enclose them."""
    found, scopes = [], []  # a scope is True for a namespace (or extern "C") brace
    for line in text.splitlines():
        code = line.strip()
        if all(scopes) and not code.startswith(("//", "#")) and VARIABLE.match(line):
            head = line.split("=")[0]
            if "(" not in head and not re.search(r"\b(const|constexpr|constinit)\b", head):
                found.append(code)
        opens_namespace = bool(re.match(r'^\s*((inline\s+)?namespace\b|extern "C")', line))
        for ch in re.sub(r'"([^"\\]|\\.)*"|\'([^\'\\]|\\.)*\'|//.*', "", line):
            if ch == "{":
                scopes.append(opens_namespace)
            elif ch == "}" and scopes:
                scopes.pop()
    return found


def largest_classes(src, count=5):
    if shutil.which("ctags") is None:
        return None
    headers = "\n".join(str(p) for p in sorted(src.rglob("*.h")))
    out = subprocess.run(["ctags", "-L", "-", "--languages=C++", "--kinds-C++=+p-l", "--fields=+s", "--extras=-q",
                          "-x", "--_xformat=%K %s %N"], input=headers, capture_output=True, text=True).stdout
    members = {}
    for row in out.splitlines():
        kind, scope, *_ = row.split(" ") + [""]
        if kind in ("member", "prototype", "function") and scope not in ("-", ""):
            members[scope] = members.get(scope, 0) + 1
    return sorted(members.items(), key=lambda kv: -kv[1])[:count]


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    src = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parent.parent) / "src"
    if not src.is_dir():
        sys.exit(f"state_figures: no src folder in {src.parent}")
    in_headers, in_sources, counts = [], [], dict.fromkeys(ACCESSORS, 0)
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".inl"):
            continue
        text = path.read_text(errors="replace")
        for name, pattern in ACCESSORS.items():
            counts[name] += len(re.findall(pattern, text))
        rows = [f"{path.relative_to(src.parent)}: {v}" for v in namespace_variables(text)]
        (in_headers if path.suffix == ".h" else in_sources).extend(rows)
    print(f"mutable variables at namespace scope: {len(in_headers) + len(in_sources)} "
          f"({len(in_headers)} in headers, {len(in_sources)} in .cpp files)")
    if "--list" in sys.argv:
        print("\n".join("  " + row for row in in_headers + in_sources))
    print("call sites of global accessors:")
    for name, n in counts.items():
        print(f"  {name}: {n}")
    classes = largest_classes(src)
    if classes is None:
        print("largest classes: needs Universal Ctags (apt-get install universal-ctags)")
    else:
        print("largest classes (members declared in headers): " + ", ".join(f"{c} {n}" for c, n in classes))


if __name__ == "__main__":
    main()
