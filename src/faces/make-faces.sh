#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the faces built into the program (fonts/Veldranox*.ttf) from the Liberation fonts 2.1.5,
# as Debian 12 ships them in fonts-liberation2 (1:2.1.5-1), and as this repository held them
# before (git show 98b1618:src/faces/fonts/LiberationSans-Regular.ttf, and so on):
#
#     apt-get install python3-fonttools    # fontTools.subset is pyftsubset
#     src/faces/make-faces.sh FOLDER-OF-THE-LIBERATION-FILES
#
# Each face keeps only the characters that the program's texts and a hero's name can use:
# Latin-1, Latin Extended-A, the general punctuation, and a few signs of the guide (arrows, the
# minus, the euro, the replacement character); a character outside them is drawn in a face of
# the system, as Qt falls back for any glyph a face lacks. Every glyph kept is kept whole, with
# its hinting and the layout features. A subset is a modified version under the SIL Open Font
# License, and Liberation (like Arimo, Tinos and Cousine) is a reserved font name: the subsets
# are named Veldranox Sans and Veldranox Mono, and keep the copyright, the trademark notice and
# the licence of the originals (fonts/LICENSE). The files are committed, so that a build needs
# neither fontTools nor the originals.
set -euo pipefail
from="${1:?usage: make-faces.sh FOLDER-OF-THE-LIBERATION-FILES}"
to="$(dirname "$0")/fonts"
unicodes="U+0020-007E,U+00A0-017F,U+2000-206F,U+20AC,U+2122,U+2190-2195,U+2212,U+FFFD"
for face in Sans-Regular Sans-Bold Mono-Regular Mono-Bold; do
  /usr/bin/python3 -m fontTools.subset "$from/Liberation$face.ttf" --unicodes="$unicodes" \
    --layout-features='*' --name-IDs='*' --name-languages='*' --notdef-outline \
    --output-file="$to/Veldranox$face.ttf"
  # The names that a modified version may not bear, in every record that names the face.
  /usr/bin/python3 - "$to/Veldranox$face.ttf" <<'PY'
import sys
from fontTools.ttLib import TTFont
path = sys.argv[1]
font = TTFont(path)
for record in font["name"].names:
    if record.nameID in (1, 3, 4, 6, 16, 17, 18, 21, 22, 25):
        text = record.toUnicode().replace("Liberation", "Veldranox")
        record.string = text
font.save(path)
PY
done
