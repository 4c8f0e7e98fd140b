#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The spaces of French typography in the program's own texts.

Reads every string literal of the program's C++ sources under src/ (without src/forms/,
whose tables hold the windows' captions and the races' descriptions as they are), and the
README's "Pour les joueurs", which the program shows as its players' guide, and reports
each one that puts an ordinary space, or the wrong no-break space, where French wants a
no-break one: a NO-BREAK SPACE (U+00A0) before « : » and inside « », a NARROW NO-BREAK SPACE
(U+202F) before « ; », « ! » and « ? ».

    french_spaces.py [--fix] [--tests] ROOT

prints FILE:LINE and the literal for each fault, and exits 1 if there is one; with --fix it
puts the right space in place of the wrong one in the files themselves instead (a line marked
as below is never changed). With --tests it reads the tests' sources instead of the program's
(C++, Python and shell, outside tests/forms, which holds the windows' captions as they are):
`--fix --tests` makes the tests expect the texts as the program now writes them.
"""
import pathlib
import re
import sys

NBSP = "\u00a0"
NNBSP = "\u202f"

# The folders read, under the root, those left out, and the files' kinds.
PROGRAM = (["src"], ["src/forms"], (".cpp", ".h"))
TESTS = (["tests"], ["tests/forms", "tests/typography"], (".cpp", ".h", ".py", ".sh"))

# A literal outside src/forms that is a window's caption, or a piece of one (the separator that
# a race's captions put after their heading), keeps its spaces: its line says so in a comment
# ("// the captions' own spaces", or with "#" in Python and shell).
KEPT = "the captions' own spaces"

# An ordinary or narrow space before a colon or inside « », an ordinary or wide no-break space
# before ; ! ?. A literal's leading space counts too: the text goes on before it, as in the
# " : " that joins a name to its value.
FAULTS = [
    (re.compile(r"[ \u202f](?=:)"), NBSP, "before « : » wants U+00A0"),
    (re.compile(r"(?<=«)[ \u202f]"), NBSP, "inside « » wants U+00A0"),
    (re.compile(r"[ \u202f](?=»)"), NBSP, "inside « » wants U+00A0"),
    (re.compile(r"[ \u00a0](?=[;!?])"), NNBSP, "before « ; ! ? » wants U+202F"),
]

LITERAL = re.compile(
    r'''//[^\n]*|/\*.*?\*/|'(?:\\.|[^'\\\n])*'|(?:u8|u|U|L)?R"([^(\s]*)\((.*?)\)\1"|(?:u8|u|U|L)?"((?:\\.|[^"\\\n])*)"''',
    re.S,
)


def literals(text):
    """Yields (offset of the text, text) for each string literal, comments skipped."""
    for m in LITERAL.finditer(text):
        if m.group(2) is not None:
            yield m.start(2), m.group(2)
        elif m.group(3) is not None:
            yield m.start(3), m.group(3)


GUIDE_HEADING = "## Pour les joueurs\n"


def guide_texts(text):
    """Yields (offset, text) for each run of the README's players' guide outside code: from its
    heading to the next section of the same level, without fenced blocks and `code` spans."""
    start = text.find("\n" + GUIDE_HEADING)
    if start < 0:
        return
    end = text.find("\n## ", start + 1)
    end = len(text) if end < 0 else end
    fenced = False
    at = start + 1
    for line in text[start + 1 : end].splitlines(keepends=True):
        if line.startswith("    ") or line.lstrip().startswith("```"):
            fenced = fenced != line.lstrip().startswith("```")
        elif not fenced:
            for i, piece in enumerate(line.split("`")):
                if i % 2 == 0:
                    yield at + sum(len(p) + 1 for p in line.split("`")[:i]), piece
        at += len(line)


def files(root, kind):
    scanned, left_out, suffixes = kind
    for folder in scanned:
        for path in sorted((root / folder).rglob("*")):
            rel = path.relative_to(root).as_posix()
            if path.suffix not in suffixes or any(
                rel == o or rel.startswith(o + "/") for o in left_out
            ):
                continue
            yield path, rel


def main(argv):
    fix = "--fix" in argv
    kind = TESTS if "--tests" in argv else PROGRAM
    args = [a for a in argv if not a.startswith("--")]
    root = pathlib.Path(args[0] if args else ".").resolve()
    faults = mended = 0
    sources = list(files(root, kind))
    if kind is PROGRAM and (root / "README.md").exists():
        sources.append((root / "README.md", "README.md"))
    for path, rel in sources:
        text = path.read_text(encoding="utf-8")
        edits = []
        for start, s in guide_texts(text) if rel == "README.md" else literals(text):
            line_start = text.rfind("\n", 0, start) + 1
            line_end = text.find("\n", start)
            if KEPT in text[line_start : line_end if line_end >= 0 else len(text)]:
                continue
            for pattern, right, why in FAULTS:
                for m in pattern.finditer(s):
                    edits.append((start + m.start(), right, s, why))
        if fix and edits:
            chars = list(text)
            for at, right, _, _ in edits:
                chars[at] = right
            path.write_text("".join(chars), encoding="utf-8")
            print(f"{rel}: {len(edits)} spaces put right")
            mended += len(edits)
            continue
        for at, _, s, why in edits:
            line = text.count("\n", 0, at) + 1
            print(f"{rel}:{line}: {why}: \"{s}\"".replace(NBSP, "⍽").replace(NNBSP, "˽"))
            faults += 1
    if fix:
        print(f"{mended} spaces put right")
        return 0
    print(f"{faults} texts with an ordinary space where French typography wants a no-break one")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
