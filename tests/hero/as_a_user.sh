#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as an ordinary user when started as root: root may write where a user may
# not, and the writer's refusals must hold for both. Skipped (77) when there is no user to be,
# or when that user cannot reach the program.
program="$1"
shift
if [ "$(id -u)" != 0 ]; then exec "$program" "$@"; fi
command -v setpriv >/dev/null 2>&1 || exit 77
as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
$as_user test -x "$program" || exit 77
exec env TMPDIR=/tmp $as_user "$program" "$@"
