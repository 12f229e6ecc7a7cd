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
       -DTOLARIUS_LIBFUZZER -Isrc -I"$out/generated" -Itests/fuzz $(pkg-config --cflags Qt6Core))
libs=($(pkg-config --libs Qt6Core))
build() { # name, target source, program sources...
  local name=$1; shift
  clang++ "${flags[@]}" "$@" -o "$out/fuzz_$name" "${libs[@]}"
}
build codelist tests/fuzz/codelist_target.cpp src/shell/codelist.cpp src/shell/replacefile.cpp src/shell/fileerrors.cpp
build number tests/fuzz/number_target.cpp src/shell/czech.cpp
build date tests/fuzz/date_target.cpp src/shell/czech.cpp
# The document reader with what opening and saving use: the calculation and
# its grids (their meta-object code from moc), the Czech conventions and the
# claims' "Přidat".
moc=$(pkg-config --variable=libexecdir Qt6Core)/moc
mkdir -p "$out/generated"
for header in src/shell/calculation.h src/shell/calcgrid.h; do
  "$moc" -Isrc "$header" -o "$out/generated/moc_$(basename "$header" .h).cpp"
done
[ -f "$out/generated/version.h" ] || echo '#define TOLARIUS_VERSION ""' > "$out/generated/version.h"
build document tests/fuzz/document_target.cpp src/document/*.cpp src/interest/*.cpp \
  src/shell/calculation.cpp src/shell/calcgrid.cpp src/shell/czech.cpp src/shell/money.cpp \
  src/shell/messages.cpp src/shell/lawmarks.cpp src/shell/addchecks.cpp src/shell/inifile.cpp src/shell/replacefile.cpp src/shell/fileerrors.cpp src/shell/codelist.cpp \
  "$out"/generated/moc_calculation.cpp "$out"/generated/moc_calcgrid.cpp
build settings tests/fuzz/settings_target.cpp src/shell/inifile.cpp src/shell/codelist.cpp src/shell/replacefile.cpp src/shell/fileerrors.cpp
build cliargs tests/fuzz/cliargs_target.cpp src/cli/cliargs.cpp
if [ $# -ge 1 ]; then
  for name in codelist number date document settings cliargs; do
    work="$out/corpus-$name"
    mkdir -p "$work"
    "$out/fuzz_$name" -runs="$1" -max_len=4096 -artifact_prefix="$out/" "$work" "tests/fuzz/corpus/$name"
  done
fi
