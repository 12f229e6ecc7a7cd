#!/usr/bin/env bash
# Whether the C++ sources keep the format of .clang-format: lists what is off
# and fails, changes nothing. `./test` runs it; `clang-format -i` on a file mends it.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 \
  | xargs -0 clang-format --dry-run --Werror
