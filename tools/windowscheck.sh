#!/usr/bin/env bash
# The hand-over to the information system compiles for Windows: its sources
# are checked with the MinGW-w64 cross compiler (-fsyntax-only, so Q_OS_WIN
# and <windows.h> are seen) against the Qt headers, where that compiler is
# installed; elsewhere the check is skipped (exit 77).
#   tools/windowscheck.sh SRC_DIR GENERATED_DIR QT_INCLUDE_DIRS(:-separated) SOURCE...
set -euo pipefail
src=$1
generated=$2
IFS=: read -r -a qt <<<"$3"
shift 3
cxx=$(command -v x86_64-w64-mingw32-g++ || command -v x86_64-w64-mingw32-g++-posix || true)
if [ -z "$cxx" ]; then
  echo "x86_64-w64-mingw32-g++ is not installed: the Windows sources were not compiled"
  exit 77
fi
includes=(-I"$src" -I"$generated")
# Qt's headers as system headers: their own warnings under MinGW are not ours.
for dir in "${qt[@]}"; do includes+=(-isystem "$dir"); done
for f in "$@"; do
  echo "$cxx -fsyntax-only ${f#"$src"/}"
  "$cxx" -std=c++20 -fsyntax-only -Wall -Wextra -Werror "${includes[@]}" "$src/$f"
done
