#!/usr/bin/env bash
# Takes the answer key's messages, each marked by Translated, from the
# sources of lab5-key and the key page into a template:
#   extract_messages.sh SOURCE_ROOT OUTPUT.pot
set -euo pipefail
root=$1 output=$2
cd "$root"
mapfile -t sources < <(ls key/answer_key/*.cpp key/answer_key/*.h key/program/*.cpp web/key_interface.cpp)
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=Translated --sort-by-file --add-location=file \
  --package-name=lab5-key --msgid-bugs-address= --omit-header -o "$output" "${sources[@]}"
