#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program where it can open no window: without DISPLAY, with an empty one, with a display
# that no server answers, with a platform that Qt does not know. Each time it must say in
# French that it needs a graphical session and how to run without one, print nothing of Qt's
# own, and exit with status 1 rather than abort. Off screen it still starts.
set -euo pipefail

program=${1:?usage: no_display.sh PATH_TO_VELDRANOX}
source "$(dirname "$0")/../support/x11.sh"

# A display number that no server holds: the first free one from 90 on.
free_display=90
while [[ -e /tmp/.X11-unix/X$free_display || -e /tmp/.X$free_display-lock ]]; do
  ((free_display++))
done

# Each row: what the environment is, and the reason the message must give.
rows=(
  "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|la variable DISPLAY n'est pas définie"
  "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=|la variable DISPLAY est vide"
  "-u WAYLAND_DISPLAY DISPLAY= QT_QPA_PLATFORM=|la variable DISPLAY est vide"
  "-u DISPLAY QT_QPA_PLATFORM=xcb|la variable DISPLAY n'est pas définie"
  "QT_QPA_PLATFORM=xcb DISPLAY=:$free_display|l'affichage « :$free_display » ne répond pas"
  "QT_QPA_PLATFORM=nowhere DISPLAY=:$free_display|la plateforme graphique « nowhere » n'a pas pu démarrer"
)
for row in "${rows[@]}"; do
  read -r -a environment <<<"${row%%|*}"
  reason=${row#*|}
  status=0
  timeout 30 env "${environment[@]}" "$program" >"$work/out.log" 2>"$work/err.log" || status=$?
  ((status == 1)) || fail "with ${row%%|*}: status $status, not 1"
  [[ ! -s $work/out.log ]] || fail "with ${row%%|*}: it wrote on standard output"
  grep -qF "a besoin d'une session graphique" "$work/err.log" &&
    grep -qF "$reason" "$work/err.log" && grep -qF "QT_QPA_PLATFORM=offscreen" "$work/err.log" ||
    fail "with ${row%%|*}: not the French message with « $reason »"
  (($(wc -l <"$work/err.log") == 2)) || fail "with ${row%%|*}: more than the message"
done

# Off screen it needs no display: it starts and runs until it is stopped.
status=0
timeout 5 env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
  "$program" >"$work/out.log" 2>"$work/err.log" || status=$?
((status == 124)) && ! grep -qF "session graphique" "$work/err.log" ||
  fail "off screen: status $status, not still running"
echo "PASS: without a display the program explains itself in French and exits with status 1"
