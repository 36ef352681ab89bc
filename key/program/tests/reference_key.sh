#!/usr/bin/env bash
# The committed answer key: lab5-key's tsv for the entries 00 to 99 and the
# hard entries of hard_entries.txt (one entry a line, exactly as typed; an
# empty line is the empty text), once with "," and once with "." as decimal
# separator, in comma.tsv and full_stop.tsv; and in after_failed.tsv, with
# ",", the keys of 00 to 99 after a failed press of 1E4932, then the key of 5
# after failed presses of a 400-digit number, abc and 1E4932.
#
#   reference_key.sh check REFERENCE_DIR OUT_DIR COMMAND...
#       runs COMMAND (lab5-key, maybe behind an emulator) and compares its
#       output with the committed files byte for byte;
#   reference_key.sh write REFERENCE_DIR OUT_DIR COMMAND...
#       writes the committed files anew. Done once on x86, where the FPU is
#       the reference; a change needs its reason in the commit message.
set -euo pipefail

mode=$1 reference=$2 out=$3
shift 3
mapfile -t hard <"$reference/hard_entries.txt"
mapfile -t entries < <(seq -w 0 99)
entries+=("${hard[@]}")
mkdir -p "$out"

failed=0
# key FILE STATUS ARGUMENTS...: appends lab5-key's tsv for the arguments to
# FILE in OUT_DIR; STATUS is the exit status it must end with.
key() {
    local file=$1 expected=$2 status=0
    shift 2
    "${command[@]}" --format tsv "$@" >>"$out/$file" || status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "lab5-key for $file ended with status $status, expected $expected" >&2
        failed=1
    fi
}
command=("$@")
files=(comma.tsv full_stop.tsv after_failed.tsv)
for file in "${files[@]}"; do
    rm -f "$out/$file"
done
# Some hard entries are not numbers, so lab5-key reports a failed entry.
key comma.tsv 1 --separator , -- "${entries[@]}"
key full_stop.tsv 1 --separator . -- "${entries[@]}"
# An overflow fails after one value is drawn; a text that is no number
# before any.
key after_failed.tsv 0 --separator , --after-failed 1E4932 -- $(seq -w 0 99)
key after_failed.tsv 0 --separator , --after-failed "$(printf '9%.0s' {1..400})" --after-failed abc \
    --after-failed 1E4932 -- 5
[ "$failed" -eq 0 ] || exit 1

for file in "${files[@]}"; do
    if [ "$mode" = write ]; then
        cp "$out/$file" "$reference/$file"
    elif ! cmp "$reference/$file" "$out/$file"; then
        diff "$reference/$file" "$out/$file" | cat -A | head -40 >&2
        failed=1
    fi
done
exit "$failed"
