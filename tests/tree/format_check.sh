#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file of the tree is in the tree's one format (.clang-format at its root), as Debian
# 12's clang-format 14 writes it: a file out of format is named with the lines to change.
# scripts/format puts the tree in format.
set -euo pipefail
root=${1:?usage: format_check.sh ROOT}
cd "$root"
command -v clang-format >/dev/null ||
  { echo "FAIL: clang-format is missing (scripts/install-deps installs it)" >&2; exit 1; }
version=$(clang-format --version)
[[ $version == *" 14."* ]] || { echo "FAIL: the format is clang-format 14's, not: $version" >&2; exit 1; }
source scripts/cxx-files
((${#cxx_files[@]} > 0)) || { echo "FAIL: no C++ file found under $root" >&2; exit 1; }
clang-format --style=file --dry-run --Werror "${cxx_files[@]}" ||
  { echo "FAIL: files out of format: run scripts/format" >&2; exit 1; }
echo "all ${#cxx_files[@]} C++ files are in format"
