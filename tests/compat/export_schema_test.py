#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every frozen hero's JSON export against docs/hero-export.schema.json.

    export_schema_test.py DRIVER SCHEMA COMPAT_FOLDER [PROGRAM]

The schema itself is checked against JSON Schema 2020-12 first. Then each hero file and each
typed code of every version's folder is exported by the headless driver (`export json`) and
validated, with the hero's own words checked beside (its code, its name); with PROGRAM, the
whole collection is exported once more as a party (`--export json OUT.json HERO...`), which
must be an array of as many heroes. A hero played at the table (its play part filled by the
driver's play commands) is exported and validated too: the frozen collection predates play.
Exits 1 naming every hero whose export fails.
"""
import json
import pathlib
import subprocess
import sys
import tempfile

import jsonschema


def heroes(root):
    for path in sorted(root.rglob("*")):
        if path.name.endswith(".veldranox") or path.name.endswith(".typed.txt"):
            yield path


def export_by_driver(driver, hero, scratch):
    out = scratch / "export.json"
    if out.exists():
        out.unlink()
    if hero.name.endswith(".veldranox"):
        # The driver's paths are one word: the clone's folder may hold a blank.
        copy = scratch / "hero.veldranox"
        copy.write_bytes(hero.read_bytes())
        script = f"open {copy}\n"
    else:
        script = "click Command1\nload-code " + hero.read_text().strip() + "\n"
    script += f"code\nexport json {out}\n"
    run = subprocess.run([driver], input=script.encode(), capture_output=True, timeout=60)
    if run.returncode != 0:
        raise AssertionError(run.stderr.decode(errors="replace"))
    code = None
    for line in run.stdout.decode().splitlines():
        said = json.loads(line)
        if "code" in said:
            code = said["code"]
    return json.loads(out.read_text(encoding="utf-8")), code


# A finished Elfe, played: every field of the play part holds something.
PLAYED = """click Command1
load-code 1B8D-1BG6-WX9
hp 2
purse 12
xp 40
gear add Arc long
gear add Corde elfique
log Le pont de Vorn
"""


def export_played(driver, scratch):
    out = scratch / "played.json"
    run = subprocess.run([driver], input=(PLAYED + f"export json {out}\n").encode(),
                         capture_output=True, timeout=60)
    if run.returncode != 0:
        raise AssertionError(run.stderr.decode(errors="replace"))
    exported = json.loads(out.read_text(encoding="utf-8"))
    play = exported.get("play")
    if not play or play.get("hitPoints") != 2 or play.get("gear") != ["Arc long", "Corde elfique"]:
        raise AssertionError(f"the play part is not exported whole: {play}")
    if len(play.get("journal", [])) != 1:
        raise AssertionError(f"the journal is not exported whole: {play}")
    return exported


def main():
    driver, schema_path, root = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    program = sys.argv[4] if len(sys.argv) > 4 else None
    schema = json.loads(schema_path.read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    faults = []
    files = []
    count = 0
    with tempfile.TemporaryDirectory() as folder:
        scratch = pathlib.Path(folder)
        for hero in heroes(root):
            count += 1
            try:
                exported, code = export_by_driver(driver, hero, scratch)
                validator.validate(exported)
                if exported["code"] != code:
                    raise AssertionError(f"code {exported['code']} where the driver says {code}")
                if exported["finished"] != (exported["raceConfirmed"] and exported["demiPoints"] == 0):
                    raise AssertionError("finished does not follow the race and the demi-points")
            except (AssertionError, jsonschema.ValidationError, OSError, ValueError) as fault:
                faults.append(f"{hero.relative_to(root)}: {fault}")
            if hero.name.endswith(".veldranox"):
                files.append(str(hero))
        try:
            validator.validate(export_played(driver, scratch))
        except (AssertionError, jsonschema.ValidationError, OSError, ValueError) as fault:
            faults.append(f"the played hero: {fault}")
        if count < 20:
            faults.append(f"only {count} heroes found under {root}")
        if program:
            out = scratch / "groupe.json"
            run = subprocess.run([program, "--export", "json", str(out), *files],
                                 capture_output=True, timeout=120)
            try:
                if run.returncode != 0:
                    raise AssertionError(run.stderr.decode(errors="replace"))
                party = json.loads(out.read_text(encoding="utf-8"))
                validator.validate(party)
                if not isinstance(party, list) or len(party) != len(files):
                    raise AssertionError(f"{len(files)} heroes given, not as many in the array")
            except (AssertionError, jsonschema.ValidationError, OSError, ValueError) as fault:
                faults.append(f"the party: {fault}")
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{count} heroes exported and valid" if not faults else f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
