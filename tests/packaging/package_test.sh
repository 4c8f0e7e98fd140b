#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a player's machine gets it: CPack makes it from the built tree, its
# control fields name what the program needs, lintian finds no error and no warning in it, it
# unpacks into the standard places, the files it installs for the desktop pass their
# validators, and the unpacked program starts on a
# virtual X server, shows its start-up dialog and ends with status 0 on "QUITTER", then opens
# its print preview from the library the package holds. Every wait is bounded.
set -euo pipefail

cpack=${1:?usage: package_test.sh CPACK CPACK_CONFIG}
config=${2:?usage: package_test.sh CPACK CPACK_CONFIG}
app_id=io.github.veldranox.Veldranox
source "$(dirname "$0")/../support/x11.sh"
require_tools dpkg-deb desktop-file-validate appstreamcli lintian Xvfb xdotool openbox readelf

# --- The package -------------------------------------------------------------------------
timeout 120 "$cpack" --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  fail "cpack did not make the package"
packages=("$work"/out/veldranox_*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || fail "no single veldranox_*.deb was made"
deb=${packages[0]}

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 qt6-qpa-plugins \
              qt6-translations-l10n; do
  [[ ",$depends," =~ [,\ ]$needed[,\ ] ]] || fail "Depends lacks $needed: $depends"
done
# The program carries its own faces.
[[ ! ",$depends," =~ [,\ ]fonts-liberation[,\ ] ]] || fail "Depends names fonts-liberation"
[[ $(dpkg-deb -f "$deb" Package) == veldranox ]] || fail "the package is not named veldranox"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in the games section"

# Debian's own checks of a package; its informational remarks are not held against it.
lintian --fail-on error,warning --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian finds errors or warnings in the package"
if grep -E '^[EW]: ' "$work/lintian.log"; then fail "lintian has remarks"; fi

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot unpack $deb"
for file in usr/games/veldranox usr/lib/games/veldranox/libveldranox-preview.so \
            usr/share/doc/veldranox/copyright usr/share/doc/veldranox/changelog.gz \
            usr/share/doc/veldranox/hero-export.md.gz \
            usr/share/doc/veldranox/hero-export.schema.json.gz \
            usr/share/man/man6/veldranox.6.gz usr/share/man/fr/man6/veldranox.6.gz \
            "usr/share/applications/$app_id.desktop" \
            "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
            "usr/share/metainfo/$app_id.metainfo.xml" \
            "usr/share/mime/packages/$app_id.xml"; do
  [[ -f $root/$file ]] || fail "the package does not hold /$file"
done
[[ -x $root/usr/games/veldranox ]] || fail "/usr/games/veldranox is not executable"
# The headless driver is a tool for scripts and tests, not part of the players' package.
for place in usr/bin usr/games; do
  [[ ! -e $root/$place/veldranox-script ]] || fail "the package holds the headless driver"
done

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" >"$work/desktop.log" 2>&1 ||
  fail "the installed desktop entry does not validate"
[[ ! -s $work/desktop.log ]] || fail "desktop-file-validate has remarks"
appstreamcli validate --no-net --strict "$root/usr/share/metainfo/$app_id.metainfo.xml" \
  >"$work/appstream.log" 2>&1 || fail "the installed metainfo does not validate"
bash "$(dirname "$0")/mime_test.sh" "$root/usr/share/mime/packages/$app_id.xml" \
  "$root/usr/share/applications/$app_id.desktop" >"$work/mime.log" 2>&1 ||
  fail "the installed hero file type does not validate"
[[ $(dpkg-deb -f "$deb" Recommends) == *shared-mime-info* ]] ||
  fail "the package does not recommend shared-mime-info"
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' \
  "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the icon is no SVG image"

for binary in usr/games/veldranox usr/lib/games/veldranox/libveldranox-preview.so; do
  if ldd "$root/$binary" | grep -q 'not found'; then
    ldd "$root/$binary" >"$work/ldd.log" 2>&1
    fail "/$binary misses libraries"
  fi
done
# Qt's print support comes with the preview's library, opened at the first preview.
if readelf -d "$root/usr/games/veldranox" | grep -q 'NEEDED.*libQt6PrintSupport'; then
  fail "the program links Qt's print support"
fi

# --- The unpacked program ------------------------------------------------------------------
start_xvfb
start_program "$root/usr/games/veldranox"
wait_first_window VELDRANOX

# "QUITTER" of the start-up dialog: Command2 at (1560, 1080) twips in Frame1 at (120, 120),
# 1335 x 375 twips, 15 twips a pixel.
read -r x y _ _ < <(geometry_of VELDRANOX)
click_until $((x + $(px $((120 + 1560 + 1335 / 2))))) $((y + $(px $((120 + 1080 + 375 / 2))))) ended ||
  fail "the unpacked program did not end on QUITTER"
expect_status_zero

# The unpacked program finds the preview's library where the package put it; a window manager
# gives the keyboard back to the sheet when the preview closes.
start_openbox
preview() { [[ -n $(xdotool search --onlyvisible --name '^Aperçu avant impression' 2>/dev/null) ]]; }
no_preview() { ! preview; }
start_program "$root/usr/games/veldranox" --code 1B8D-1BG6-WX9
wait_first_window Form2
xdotool key ctrl+p
wait_for 300 preview || fail "the unpacked program opened no print preview"
xdotool key Escape
wait_for 100 no_preview || fail "Escape did not close the preview"
xdotool key ctrl+q
wait_for 100 ended || fail "Ctrl+Q did not end the unpacked program"
expect_status_zero
echo "PASS: $(basename "$deb") installs the program, its entry, icon, metainfo and preview, and runs"
