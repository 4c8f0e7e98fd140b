#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every font built into the program says, in its own licence field (the name
# table's record 13), that it is under the SIL Open Font License 1.1, and that the licence file
# beside the fonts names each of them and holds that licence whole.
import pathlib
import struct
import sys

LICENCE_RECORD = 13
FULL_NAME_RECORD = 4


def names(path):
    data = path.read_bytes()
    tables = struct.unpack_from(">H", data, 4)[0]
    for i in range(tables):
        tag, _, offset, _ = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        if tag == b"name":
            break
    else:
        return {}
    _, count, strings = struct.unpack_from(">HHH", data, offset)
    found = {}
    for i in range(count):
        platform, _, _, name_id, length, at = struct.unpack_from(">HHHHHH", data, offset + 6 + 12 * i)
        raw = data[offset + strings + at : offset + strings + at + length]
        # Windows records are UTF-16 big-endian; Macintosh ones are Roman, read here as Latin-1.
        text = raw.decode("utf-16-be") if platform == 3 else raw.decode("latin-1")
        found.setdefault(name_id, text)
    return found


def main(folder):
    fonts = sorted(folder.glob("*.tt[fc]")) + sorted(folder.glob("*.otf"))
    licence = (folder / "LICENSE").read_text(encoding="utf-8")
    faults = []
    if not fonts:
        faults.append(f"no font in {folder}")
    for whole in ("SIL OPEN FONT LICENSE Version 1.1", "DEALINGS IN THE FONT SOFTWARE."):
        if whole not in licence:
            faults.append(f"LICENSE lacks {whole!r}")
    for font in fonts:
        record = names(font)
        said = record.get(LICENCE_RECORD, "")
        if "SIL Open Font License" not in said or "1.1" not in said:
            faults.append(f"{font.name}: its licence field says {said!r}")
        family = " ".join(record.get(FULL_NAME_RECORD, "").split()[:2])
        if not family or family not in licence:
            faults.append(f"{font.name}: LICENSE does not name {family!r}")
    for fault in faults:
        print(fault)
    print(f"{len(fonts)} fonts checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
