#!/usr/bin/env bash
# No test writes into the source tree: the tests' own folder and the shipped
# data look after a test run as they did before it (a lock file beside a
# document a test opened, an output written next to its input). The first
# and the last test of a run call it:
#   tools/sourcetreecheck.sh before|after SOURCE_DIR BUILD_DIR
# Outside a git work tree (an unpacked release) there is nothing to compare
# with, and `after` says so and is skipped (exit 77).
set -euo pipefail
mode=$1
src=$2
snapshot=$3/sourcetree-before.txt

# Every file on its own line, new, changed, removed or ignored alike; the
# index is only read, so that a run beside the developer's git leaves it be.
state() { git --no-optional-locks -C "$src" status --porcelain --ignored --untracked-files=all -- tests data; }

case $mode in
before)
  if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    state >"$snapshot"
  else
    rm -f "$snapshot"
  fi
  ;;
after)
  if [ ! -f "$snapshot" ]; then
    echo "the source tree is no git work tree: nothing to compare"
    exit 77
  fi
  new=$(comm -13 <(sort "$snapshot") <(state | sort))
  if [ -n "$new" ]; then
    echo "The test run left these in the source tree (git status of tests/ and data/):" >&2
    echo "$new" >&2
    exit 1
  fi
  echo "the source tree is as it was before the tests"
  ;;
*)
  echo "usage: $0 before|after SOURCE_DIR BUILD_DIR" >&2
  exit 2
  ;;
esac
