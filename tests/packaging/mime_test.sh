#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The hero files' type as the desktop reads it: the shared-mime-info XML is well formed, and
# Debian's update-mime-database, run over it beside the system's own types into a scratch
# folder, takes it without a remark and records its glob, its parent type and its French
# comment; the desktop entry opens that type and hands the program the file.
set -euo pipefail

mime_xml=${1:?usage: mime_test.sh MIME_XML DESKTOP_ENTRY}
desktop=${2:?usage: mime_test.sh MIME_XML DESKTOP_ENTRY}
type=application/x-veldranox-hero
source "$(dirname "$0")/../support/x11.sh"
require_tools xmllint update-mime-database

xmllint --noout "$mime_xml" 2>"$work/xmllint.log" || fail "the MIME XML is not well formed"

database=$work/share/mime
mkdir -p "$database/packages"
cp "$mime_xml" "$database/packages/io.github.veldranox.Veldranox.xml"
# The parent type, application/json, is the system's own.
cp /usr/share/mime/packages/freedesktop.org.xml "$database/packages/"
# In the data folders searched, or it warns that nobody will read it.
XDG_DATA_DIRS=$work/share XDG_DATA_HOME=$work/share \
  update-mime-database "$database" >"$work/update-mime-database.log" 2>&1 ||
  fail "update-mime-database refuses the MIME XML"
[[ ! -s $work/update-mime-database.log ]] || fail "update-mime-database has remarks"

grep -qx "50:$type:\*\.veldranox" "$database/globs2" || fail "no glob *.veldranox for $type"
grep -qx "$type application/json" "$database/subclasses" || fail "$type is no kind of JSON"
grep -q '<comment xml:lang="fr">Héros de Veldranox</comment>' "$database/application/x-veldranox-hero.xml" ||
  fail "$type has no French comment"

grep -qx "MimeType=$type;" "$desktop" || fail "the desktop entry does not open $type"
grep -qx 'Exec=veldranox %f' "$desktop" || fail "the desktop entry does not hand over the file"
echo "PASS: $type, *.veldranox, a kind of JSON, opened by the desktop entry"
