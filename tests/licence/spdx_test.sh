#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project says its licence in its first lines, as an SPDX identifier:
# C++ sources and headers, CMake files, shell and Python scripts. The fonts carry their own.
set -euo pipefail
root=${1:?usage: spdx_test.sh SOURCE_DIR}
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files)
else
  mapfile -t files < <(find . -type f -not -path './build/*' -not -path './.git/*' | sed 's|^\./||')
fi
missing=0
for f in "${files[@]}"; do
  case $f in
    src/faces/fonts/*) continue ;;
    *.cpp | *.h | *CMakeLists.txt | *.cmake | *.sh | *.py | .ci/run) ;;
    scripts/*) [[ $(basename "$f") == *.* ]] && continue ;;
    *) continue ;;
  esac
  [[ -f $f ]] || continue
  if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "no SPDX licence line at the top of $f"
    missing=1
  fi
done
((missing == 0)) && echo "PASS: every source file names its licence"
exit "$missing"
