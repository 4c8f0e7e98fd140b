#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An evening at the game table, on the real program and a virtual X server: a finished Elfe
# (Point De Vie 4) opened by `veldranox --play FILE`, as the desktop's action "Jouer" runs it,
# straight into "En jeu"; a hundred changes typed there (the purse and the experience raised
# point by point, hit points lost, the attack rolled into the journal by Ctrl+R), twenty
# undone by Ctrl+Z and ten redone by Ctrl+Y in that window; the hero kept after each; the
# window closed, the hero saved by Ctrl+S on the sheet, the program ended by Ctrl+Q; started
# again, the hero reopened from "Héros récents" by the keyboard, with its play; the saved file
# printed by --pdf, its play on paper. The build never moves: the code stays the Elfe's.
# No window manager runs; every wait is bounded.
set -euo pipefail

program=${1:?usage: play_evening.sh PATH_TO_VELDRANOX PATH_TO_VELDRANOX_SCRIPT}
driver=${2:?usage: play_evening.sh PATH_TO_VELDRANOX PATH_TO_VELDRANOX_SCRIPT}
source "$(dirname "$0")/../support/x11.sh"
require_tools Xvfb xdotool pdftotext

recent=$XDG_DATA_HOME/io.github.veldranox.Veldranox/heros-recents
hero=$work/aelys.veldranox
printf 'load-code 1B8D-1BG6-WX9\nsave %s\n' "$hero" | "$driver" >/dev/null ||
  fail "the driver did not write the Elfe"

kept() { cat "$recent"/*.veldranox 2>/dev/null || true; }
# Whether the kept hero's play holds "key": value ($1 and $2).
kept_play() { kept | grep -q "\"$1\": $2[,]*\$"; }
# Whether the kept hero's journal holds $1 entries.
kept_entries() { (($(kept | grep -c '"date"') == $1)); }
keys() {
  local times=$1
  shift
  for ((k = 0; k < times; k++)); do xdotool key --clearmodifiers --delay 15 "$@"; done
}

start_xvfb
"$program" --play "$hero" >"$work/veldranox.log" 2>&1 &
app_pid=$!
wait_first_window "En jeu"
play=$(visible_window "En jeu")
xdotool windowfocus --sync "$play"
sleep 0.5

# --- A hundred changes --------------------------------------------------------------------
# Alt+B is the purse's field: Up raises it a coin at a time, each a step.
xdotool key --clearmodifiers alt+b
keys 50 Up
wait_for 100 kept_play purse 50 || fail "the purse did not reach 50: $(kept)"
xdotool key --clearmodifiers alt+x
keys 30 Up
wait_for 100 kept_play experience 30 || fail "the experience did not reach 30: $(kept)"
xdotool key --clearmodifiers alt+p
keys 3 Down
wait_for 100 kept_play hitPoints 1 || fail "the hit points did not come down to 1: $(kept)"
keys 17 ctrl+r
wait_for 100 kept_entries 17 || fail "the rolls are not in the journal: $(kept)"

# --- Twenty undone, ten redone, in the window ----------------------------------------------
keys 20 ctrl+z
wait_for 100 kept_entries 0 || fail "undo left rolls in the journal: $(kept)"
# The three hit points came back with the last undos; the hero is unhurt again.
wait_for 100 kept_play hitPoints 4 || fail "undo did not heal the hero: $(kept)"
keys 10 ctrl+y
wait_for 100 kept_entries 7 || fail "redo did not write seven rolls again: $(kept)"
wait_for 100 kept_play hitPoints 1 || fail "redo did not take the hit points again: $(kept)"

# --- Closed, saved, ended ------------------------------------------------------------------
xdotool key --clearmodifiers Escape
wait_for 50 gone "En jeu" || fail "Escape did not close En jeu"
sheet=$(visible_window Form2)
xdotool windowfocus --sync "$sheet"
sleep 0.3
xdotool key --clearmodifiers ctrl+s
wait_for 100 grep -q '"purse": 50' "$hero" || fail "Ctrl+S did not save the play: $(cat "$hero")"
xdotool key --clearmodifiers ctrl+q
wait_for 100 ended || fail "Ctrl+Q did not end the program after the save"
expect_status_zero

summary() { printf 'open %s\nsummary\n' "$1" | "$driver" | tail -n 1; }
summary "$hero" >"$work/saved.summary" || fail "the driver refuses the saved hero"
nbsp=$'\xc2\xa0'
for line in "Code du héros${nbsp}: 1B8D-1BG6-WX9" "Points de vie actuels${nbsp}: 1 sur 4" \
  "Bourse${nbsp}: 50" "Expérience${nbsp}: 30" "Jet d'attaque 1D12+3"; do
  grep -q "$line" "$work/saved.summary" ||
    fail "the saved hero lacks '$line': $(cat "$work/saved.summary")"
done

# --- Reopened from the recent heroes -------------------------------------------------------
"$program" --new >"$work/veldranox.log" 2>&1 &
app_pid=$!
wait_first_window Form2
sheet=$(visible_window Form2)
open_first_recent_hero
xdotool key --clearmodifiers F5
wait_for 100 shown "En jeu" || fail "F5 did not open En jeu on the reopened hero"
xdotool key --clearmodifiers Escape
xdotool windowfocus --sync "$sheet"
sleep 0.3
xdotool key --clearmodifiers ctrl+shift+s
wait_for 100 shown "Enregistrer le héros" || fail "Ctrl+Shift+S did not bring the save dialog"
xdotool windowfocus --sync "$(visible_window "Enregistrer le héros")"
sleep 0.5
xdotool type --delay 20 "$work/relu"
xdotool key Return
wait_for 100 test -s "$work/relu.veldranox" || fail "the reopened hero was not saved"
wait_for 50 gone "Enregistrer le héros" || fail "the save dialog stayed"
xdotool windowfocus --sync "$sheet"
sleep 0.3
xdotool key --clearmodifiers ctrl+q
wait_for 100 ended || fail "Ctrl+Q did not end the reopened program"
expect_status_zero
summary "$work/relu.veldranox" >"$work/reopened.summary"
diff "$work/saved.summary" "$work/reopened.summary" >"$work/diff.log" ||
  fail "the hero reopened from the recent heroes differs: $(cat "$work/diff.log")"

# --- On paper ------------------------------------------------------------------------------
"$program" --pdf "$hero" "$work/aelys.pdf" >"$work/pdf.log" 2>&1 || fail "--pdf refused the hero"
pdftotext -layout "$work/aelys.pdf" "$work/aelys.txt"
grep -q '1 sur 4' "$work/aelys.txt" || fail "the page lacks the hit points: $(cat "$work/aelys.txt")"
grep -q 'JOURNAL' "$work/aelys.txt" || fail "the page has no journal"
(($(grep -c "Jet d'attaque 1D12+3" "$work/aelys.txt") == 7)) || fail "the journal page lacks rolls"
echo "PASS: an evening of play, undone, redone, saved, reopened from the recent heroes and printed"
