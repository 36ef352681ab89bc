#!/usr/bin/env bash
# The committed answer key: lab5-key's tsv for the entries 00 to 99 and the
# hard entries of hard_entries.txt (one entry a line, exactly as typed; an
# empty line is the empty text), once with "," and once with "." as decimal
# separator, in comma.tsv and full_stop.tsv.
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
for pair in comma:, full_stop:.; do
    name=${pair%%:*} separator=${pair#*:}
    status=0
    "$@" --separator "$separator" --format tsv -- "${entries[@]}" >"$out/$name.tsv" || status=$?
    # Some hard entries are not numbers, so lab5-key reports a failed entry.
    if [ "$status" -ne 1 ]; then
        echo "lab5-key with separator '$separator' ended with status $status, expected 1" >&2
        failed=1
        continue
    fi
    if [ "$mode" = write ]; then
        cp "$out/$name.tsv" "$reference/$name.tsv"
    elif ! cmp "$reference/$name.tsv" "$out/$name.tsv"; then
        diff "$reference/$name.tsv" "$out/$name.tsv" | cat -A | head -40 >&2
        failed=1
    fi
done
exit "$failed"
