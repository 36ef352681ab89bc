#!/usr/bin/env bash
# The catalog against the sources: lab5-key.pot holds every message the
# sources mark and no other, and ru.po translates each of them, none fuzzy,
# with the placeholders of the English (msgfmt --check).
#   catalog_test.sh SOURCE_ROOT WORK_FOLDER
set -euo pipefail
root=$1 work=$2
po=$root/key/po
mkdir -p "$work"
bash "$po/extract_messages.sh" "$root" "$work/sources.pot"
fail=0
msgcmp --use-untranslated "$po/lab5-key.pot" "$work/sources.pot" ||
  { echo "lab5-key.pot lacks messages of the sources: run the target key_pot" >&2; fail=1; }
msgcmp --use-untranslated "$work/sources.pot" "$po/lab5-key.pot" ||
  { echo "lab5-key.pot holds messages no source has: run the target key_pot" >&2; fail=1; }
msgcmp "$po/ru.po" "$work/sources.pot" || { echo "ru.po does not translate every message" >&2; fail=1; }
statistics=$(msgfmt --check --statistics -o /dev/null "$po/ru.po" 2>&1) || fail=1
echo "ru.po: $statistics"
if [[ $statistics == *fuzzy* || $statistics == *untranslated* ]]; then
  echo "ru.po has fuzzy or untranslated messages" >&2
  fail=1
fi
exit $fail
