#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# No hero is ever lost, on the real program and a virtual X server: a hero built by real
# clicks is in the program's data folder after each of them; the program is killed with
# kill -9; started again, it offers the hero among the recent heroes of its context menu,
# reached by keys alone (Shift+F10, the submenu's letter, Enter); saved from there by Ctrl+S
# through Qt's own file dialog, in the documents folder and with the suffix added, the hero
# has the same records as the one kept before the kill, as the headless driver reads both.
# The clicks go where the twips of the sheet put the controls; no window manager runs, so the
# windows have no frame. Every wait is bounded.
set -euo pipefail

program=${1:?usage: recent_hero.sh PATH_TO_VELDRANOX PATH_TO_VELDRANOX_SCRIPT}
driver=${2:?usage: recent_hero.sh PATH_TO_VELDRANOX PATH_TO_VELDRANOX_SCRIPT}
source "$(dirname "$0")/../support/x11.sh"
require_tools Xvfb xdotool

mkdir -p "$HOME/Documents"
echo "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
recent=$XDG_DATA_HOME/io.github.veldranox.Veldranox/heros-recents

kept() { cat "$recent"/*.veldranox 2>/dev/null || true; }
# Whether the kept hero holds the action ($1) at least ($2, 1 if not given) times.
kept_holds() { (($(kept | grep -c "\"$1\"") >= ${2:-1})); }

# Opens the sheet by the dialog's "OK" and sets sheet_x, sheet_y to its corner on the screen.
open_sheet() {
  wait_first_window VELDRANOX
  local x y
  read -r x y _ _ < <(geometry_of VELDRANOX)
  # "OK": Command1 at (120, 1080), 1335 x 375 twips, in Frame1 at (120, 120).
  click_until $((x + $(px $((120 + 120 + 1335 / 2))))) $((y + $(px $((120 + 1080 + 375 / 2))))) \
    shown Form2 || fail "the window Form2 did not appear after OK"
  read -r sheet_x sheet_y _ _ < <(geometry_of Form2)
}

# Clicks the sheet at (x, y) twips and waits for the kept hero to hold the action.
click_sheet() {
  local x=$1 y=$2
  shift 2
  click_until $((sheet_x + $(px "$x"))) $((sheet_y + $(px $((sheet_menu_twips + y))))) kept_holds "$@" ||
    fail "the kept hero does not hold $* after a click at ($x, $y) twips: $(kept)"
}

# --- A hero, built by real clicks ----------------------------------------------------------
start_xvfb
start_program "$program"
open_sheet
# Frame1 (RACE) at (120, 120): "Elfe", Option6, at (2760, 600), clicked on its round box;
# "Valider la race du héro", Command1, at (720, 1680), 2895 x 495.
# A race picked alone is no hero yet and is not kept: both are clicked until the kept hero
# holds the confirmation (once confirmed, the race frame takes no more clicks).
for ((try = 0; try < 10; try++)); do
  click_at $((sheet_x + $(px $((120 + 2760 + 120))))) $((sheet_y + $(px $((sheet_menu_twips + 120 + 600 + 127)))))
  click_at $((sheet_x + $(px $((120 + 720 + 1447))))) $((sheet_y + $(px $((sheet_menu_twips + 120 + 1680 + 247)))))
  wait_for 10 kept_holds "valider-race" && break
done
kept_holds "race Elfe" && kept_holds "valider-race" || fail "the kept hero is not the confirmed Elfe: $(kept)"
# Frame2 (FICHE) at (120, 2520): the "+" of Force, Command5, at (2760, 720), 255 x 255.
click_sheet $((120 + 2760 + 127)) $((2520 + 720 + 127)) "plus Force" 1
click_sheet $((120 + 2760 + 127)) $((2520 + 720 + 127)) "plus Force" 2
# Frame5 (MAGIE) at (4560, 3960): the first box of Blanc, Check1, at (1080, 240), 255 x 255.
click_sheet $((4560 + 1080 + 127)) $((3960 + 240 + 127)) "magie Blanc 1"
kept >"$work/before.veldranox"

# --- Killed, and started again ------------------------------------------------------------
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
start_program "$program"
open_sheet
open_first_recent_hero

# --- Saved from the sheet, and compared -------------------------------------------------
xdotool key --clearmodifiers ctrl+s
wait_for 100 shown "Enregistrer le héros" || fail "Ctrl+S did not bring the save dialog"
xdotool windowfocus --sync "$(visible_window "Enregistrer le héros")"
sleep 0.5
xdotool type --delay 20 "relu"
xdotool key Return
saved=$HOME/Documents/relu.veldranox
wait_for 100 test -s "$saved" || fail "the dialog did not save $saved"

records() { printf 'open %s\nstate\nhistory\n' "$1" | "$driver" | tail -n 2; }
records "$work/before.veldranox" >"$work/before.records" || fail "the driver refuses the kept hero"
records "$saved" >"$work/after.records" || fail "the driver refuses the saved hero"
grep -q '"Label14":{[^}]*"Caption":"3"' "$work/after.records" ||
  fail "the saved hero's Force is not 3: $(cat "$work/after.records")"
diff "$work/before.records" "$work/after.records" >"$work/diff.log" ||
  fail "the hero opened from the recent heroes differs from the one kept before the kill"
grep -q '"name": "relu"' "$saved" || fail "the saved hero is not named after its file"

# "QUITTER": Command15 at (120, 5640), 2055 x 1095, on the window itself.
click_until $((sheet_x + $(px $((120 + 2055 / 2))))) $((sheet_y + $(px $((sheet_menu_twips + 5640 + 1095 / 2))))) ended ||
  fail "the program did not end after QUITTER"
expect_status_zero
echo "PASS: the hero killed with kill -9 came back from the recent heroes with the same records"
