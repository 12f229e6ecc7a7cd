#!/usr/bin/env bash
# Builds the libFuzzer programs (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and, given a count, runs each
# over that many inputs starting from its corpus (the code-list, number and
# date readers, the settings reader and the command-line option reader):
#   tests/fuzz/build.sh            # build only
#   tests/fuzz/build.sh 1000000    # build, then 1 000 000 inputs per target
# Not part of the ordinary build; ./test replays the corpus through the same
# targets (FuzzCorpus.*).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build-fuzz
mkdir -p "$out"
flags=(-std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -DTOLARIUS_LIBFUZZER -Isrc -Itests/fuzz $(pkg-config --cflags Qt6Core))
libs=($(pkg-config --libs Qt6Core))
build() { # name, target source, program sources...
  local name=$1; shift
  clang++ "${flags[@]}" "$@" -o "$out/fuzz_$name" "${libs[@]}"
}
build codelist tests/fuzz/codelist_target.cpp src/shell/codelist.cpp src/shell/replacefile.cpp
build number tests/fuzz/number_target.cpp src/shell/czech.cpp
build date tests/fuzz/date_target.cpp src/shell/czech.cpp
build settings tests/fuzz/settings_target.cpp src/shell/inifile.cpp src/shell/codelist.cpp src/shell/replacefile.cpp
build cliargs tests/fuzz/cliargs_target.cpp src/cli/cliargs.cpp
if [ $# -ge 1 ]; then
  for name in codelist number date settings cliargs; do
    work="$out/corpus-$name"
    mkdir -p "$work"
    "$out/fuzz_$name" -runs="$1" -max_len=4096 -artifact_prefix="$out/" "$work" "tests/fuzz/corpus/$name"
  done
fi
