#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The print preview under openbox, on the real program and a virtual X server: its library is
# opened at the first preview, not at the start; the preview opens as
# tall as most of the screen, and its frame, title bar included, stays on the screen once the
# window manager has drawn it, so that it can be moved and closed by its title bar. Every wait
# is bounded.
set -euo pipefail

program=${1:?usage: print_preview.sh PATH_TO_VELDRANOX}
source "$(dirname "$0")/../support/x11.sh"
require_tools Xvfb xdotool xprop xwininfo openbox

start_xvfb
start_openbox

"$program" --code 1B8D-1BG6-WX9 >"$work/veldranox.log" 2>&1 &
app_pid=$!
wait_first_window Form2
# Qt's print support comes with the preview's library, at the first preview, not at the start.
if grep -q libQt6PrintSupport "/proc/$app_pid/maps"; then
  fail "print support was loaded before any preview"
fi
xdotool key ctrl+p
preview() { xdotool search --onlyvisible --name '^Aperçu avant impression' 2>/dev/null | head -n 1; }
framed() {
  [[ -n $(preview) ]] && [[ $(xprop -id "$(preview)" _NET_FRAME_EXTENTS 2>/dev/null) == *=* ]]
}
wait_for 300 framed || fail "no print preview framed by openbox"
grep -q libveldranox-preview "/proc/$app_pid/maps" || fail "the preview's library is not loaded"
# Openbox places the frame within the screen as it maps it; the program's own placement comes
# after, and must keep it there.
sleep 1
read -r left right top bottom < <(xprop -id "$(preview)" _NET_FRAME_EXTENTS |
  sed 's/.*= //; s/,//g')
x=$(xwininfo -id "$(preview)" | sed -n 's/.*Absolute upper-left X: *//p')
y=$(xwininfo -id "$(preview)" | sed -n 's/.*Absolute upper-left Y: *//p')
width=$(xwininfo -id "$(preview)" | sed -n 's/.*Width: *//p')
height=$(xwininfo -id "$(preview)" | sed -n 's/.*Height: *//p')
frame="$((x - left)),$((y - top)) to $((x + width + right)),$((y + height + bottom))"
((y - top >= 0 && x - left >= 0 && x + width + right <= 1280 && y + height + bottom <= 1024)) ||
  fail "the preview's frame runs off the 1280 x 1024 screen: $frame"
((height >= 1024 * 8 / 10)) || fail "the preview opened $height pixels tall"

xdotool key Escape
wait_for 100 test -z "$(preview)" || fail "Escape did not close the preview"
xdotool key ctrl+q
wait_for 100 ended || fail "Ctrl+Q did not end the program"
expect_status_zero
echo "PASS: the print preview opens tall, its frame and title bar on the screen"
