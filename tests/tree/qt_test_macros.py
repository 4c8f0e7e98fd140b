#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Refuses Qt Test's checking macros in the tests' C++ files, which are all GoogleTest code.

Under GoogleTest a failing QVERIFY, QCOMPARE or QTRY_* returns from the test function without
reporting anything: the case passes. A wait that must hold is written
ASSERT_TRUE(QTest::qWaitFor(...)) instead. Qt Test's event helpers (QTest::keyClick,
QTest::qWaitFor...) are functions, not checks, and stay allowed.

Usage: qt_test_macros.py ROOT   (scans ROOT/tests; exits 1 naming each use)
"""
import pathlib
import re
import sys

MACRO = re.compile(
    r"\b(QTRY_\w+|QVERIFY\w*|QCOMPARE\w*|QFAIL|QSKIP|QEXPECT_FAIL|QFETCH\w*|QTEST|QWARN"
    r"|QBENCHMARK\w*|QTEST_\w*MAIN)\s*\(")
# Comments and string literals may name the macros (to say why they are not used).
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)
SOURCES = ("*.cpp", "*.h")


def uses(text):
    """The (line, macro) of every Qt Test check in C++ text."""
    found = []
    code = NOT_CODE.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    for number, line in enumerate(code.splitlines(), 1):
        found += [(number, m.group(1)) for m in MACRO.finditer(line)]
    return found


def self_check():
    """The scan finds what it must and only that, or the tree's answer means nothing."""
    caught = uses('TEST(A, B) {\n    QTRY_VERIFY(x);\n    QCOMPARE(a, b);\n}\n')
    assert caught == [(2, "QTRY_VERIFY"), (3, "QCOMPARE")], caught
    clean = uses('// no QVERIFY( here\nASSERT_TRUE(QTest::qWaitFor(f));\nauto s = "QFAIL(";\n')
    assert clean == [], clean


def main():
    self_check()
    root = pathlib.Path(sys.argv[1]) / "tests"
    bad = []
    for pattern in SOURCES:
        for path in sorted(root.rglob(pattern)):
            for number, macro in uses(path.read_text(encoding="utf-8")):
                bad.append(f"{path.relative_to(root.parent)}:{number}: {macro}")
    if bad:
        print("Qt Test checks in GoogleTest code (they pass silently when they fail):")
        print("\n".join(bad))
        return 1
    print(f"no Qt Test check in the tests' C++ files under {root}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
