#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A hero file opened from the desktop, on the real program and a virtual X server:
# `veldranox FILE` shows the sheet at once, never the start-up dialog, and ends on "QUITTER"
# with status 0; so does `veldranox --code CODE`; a file that holds no hero brings a box that
# says so, and once it is closed, the start-up dialog. The headless driver makes the hero file
# and the code. Every wait is bounded.
set -euo pipefail

program=${1:?usage: open_file.sh PATH_TO_VELDRANOX PATH_TO_VELDRANOX_SCRIPT}
driver=${2:?usage: open_file.sh PATH_TO_VELDRANOX PATH_TO_VELDRANOX_SCRIPT}
source "$(dirname "$0")/../support/x11.sh"
require_tools Xvfb xdotool

hero="$work/Mon héros.veldranox"
# The driver's paths are single words; the file then takes its name.
printf 'click Command1\nclick Option6\nclick Command1\nclick Command5\nsave %s\ncode\n' "$work/hero" |
  "$driver" >"$work/driver.log" 2>&1 || fail "the driver did not save the hero"
mv "$work/hero" "$hero"
code=$(sed -n 's/^{"code":"\(.*\)"}$/\1/p' "$work/driver.log")
[[ -n $code ]] || fail "the driver gave no code"

# Shows the sheet at once for the arguments given, and ends on "QUITTER" with status 0.
sheet_at_once() {
  "$program" "$@" >"$work/veldranox.log" 2>&1 &
  app_pid=$!
  wait_first_window Form2
  ! shown VELDRANOX || fail "the start-up dialog is shown beside the hero of $*"
  local x y
  read -r x y _ _ < <(geometry_of Form2)
  # "QUITTER": Command15 at (120, 5640), 2055 x 1095, on the window itself.
  click_until $((x + $(px $((120 + 2055 / 2))))) $((y + $(px $((sheet_menu_twips + 5640 + 1095 / 2))))) ended ||
    fail "the program did not end after QUITTER"
  expect_status_zero
}

start_xvfb
# Started as the desktop starts it for a file: a path, spaces and accents included.
sheet_at_once "$hero"
sheet_at_once --code "$code"

printf 'pas un héros' >"$work/faux.veldranox"
"$program" "$work/faux.veldranox" >"$work/veldranox.log" 2>&1 &
app_pid=$!
wait_first_window "Ouverture impossible"
! shown VELDRANOX || fail "the start-up dialog came before the refusal was read"
xdotool windowfocus --sync "$(visible_window "Ouverture impossible")"
sleep 0.3
xdotool key Return
wait_for 100 shown VELDRANOX || fail "no start-up dialog after the refusal"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
echo "PASS: a hero file or code opens the sheet at once; a refused file says so, then the start-up dialog"
