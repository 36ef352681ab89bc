#!/usr/bin/env bash
# lab5-key --roster as a teacher runs it, on rosters written here as
# spreadsheets save them. The tables are checked against the committed
# answer key (REFERENCE_DIR/comma.tsv) with the name put before each line.
# Usage: roster_test.sh REFERENCE_DIR WITH_PDF(ON|OFF) COMMAND...
# (COMMAND is lab5-key, maybe behind an emulator.)
set -uo pipefail
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
reference=$1 with_pdf=$2
# The rosters that were read wrongly, as files of their own.
cases=$(cd "$(dirname "$0")/../../rosters" && pwd)
shift 2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/runtime"
export XDG_RUNTIME_DIR=$dir/runtime
# Relative names, which an emulator hands on as they are.
cd "$dir" || exit 1
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# key STATUS ARGUMENTS...: runs the key with output in out, errors in err
# (their lines ended as on Linux: Windows ends them with CRLF).
key() {
    local status=$1
    shift
    "${command[@]}" "$@" >out 2>err
    local got=$?
    sed -i 's/\r$//' err
    [ "$got" -eq "$status" ] || fail "lab5-key $*: status $got, expected $status: $(cat err)"
}
command=("$@")

# reference NAME ENTRY: the committed tsv of the entry with the name first.
reference() {
    grep -P "^\Q$2\E\t" "$reference/comma.tsv" | sed "s/^/$1\t/"
}

# One group, in UTF-8 with a mark and semicolons, in Windows-1251 with
# tabs (the same names as bytes), and in UTF-8 with commas; with a header,
# an empty row and a name that holds the delimiter and quotes.
printf '\xEF\xBB\xBFФИО;Зачётная книжка\r\nИванов Иван;2023-0437\r\n;;\r\n"Ёлкина; Алёна ""Ёлка""";1205\r\nЩукин Юрий;07\r\n' >semicolon.csv
printf '\xD4\xC8\xCE\t\xCD\xEE\xEC\xE5\xF0\r\n\xC8\xE2\xE0\xED\xEE\xE2 \xC8\xE2\xE0\xED\t2023-0437\r\n\r\n"\xA8\xEB\xEA\xE8\xED\xE0\t \xC0\xEB\xB8\xED\xE0 ""\xA8\xEB\xEA\xE0"""\t1205\r\n\xD9\xF3\xEA\xE8\xED \xDE\xF0\xE8\xE9\t07\r\n' >tab.txt
printf 'name,number\n"Иванов Иван",2023-0437\n\n"Ёлкина, Алёна ""Ёлка""",1205\nЩукин Юрий,07\n' >comma.csv

for roster in semicolon.csv:';' tab.txt:'\t' comma.csv:','; do
    file=${roster%%:*} delimiter=${roster#*:}
    key 0 --separator , --format tsv --roster "$file"
    {
        reference "Иванов Иван" 37
        # tsv writes the tab inside a name as \t
        reference "Ёлкина${delimiter/\\t/\\\\t} Алёна \"Ёлка\"" 05
        reference "Щукин Юрий" 07
    } >expected
    cmp -s expected out || fail "$file: $(diff expected out | head -5)"
    # The header is told as a note, which leaves the status 0.
    [ "$(cat err)" = "lab5-key: $file, line 1: taken as the header, not as a student" ] ||
        fail "$file wrote errors: $(cat err)"
done

# Standard input, and each student's table after a press of 1E4932 that
# failed by overflow (d of the first trial is 37,02, not 37,04).
"${command[@]}" --separator , --after-failed 1E4932 --format tsv --roster - <semicolon.csv >out 2>err ||
    fail "roster on standard input: status $?: $(cat err)"
grep -qxP 'Иванов Иван\t37\t1\t   37,02\t   37\t   37,04\t   37,06\t   37,08' out ||
    fail "--after-failed did not reach the roster: $(head -3 out)"
[ "$(wc -l <out)" -eq 15 ] || fail "standard input gave $(wc -l <out) lines, expected 15"

# For people: the name, the entry used and its number above each table.
key 0 --separator , --roster comma.csv
grep -qx 'Иванов Иван — номер 37 (зачётная книжка 2023-0437)' out || fail "text heading: $(head -2 out)"
grep -qx 'Щукин Юрий — номер 07 (зачётная книжка 07)' out || fail "text heading of 07: $(cat out)"

# csv: the name quoted where it holds a comma or quotes, kept text where a
# spreadsheet would run it, then the fields as for entries.
printf '"Ёлкина, Алёна ""Ёлка""";1205\n=HYPERLINK("x");99\n' >formula.csv
key 0 --separator , --format csv --roster formula.csv
head -1 out | grep -qxF $'"Ёлкина, Алёна ""Ёлка""",05,0,     1,     2,     3,     4,     5\r' ||
    fail "csv name: $(head -1 out | cat -A)"
sed -n 6p out | grep -qxF $'"\'=HYPERLINK(""x"")",99,0,     1,     2,     3,     4,     5\r' ||
    fail "csv formula name: $(sed -n 6p out | cat -A)"

# A wider sheet with its columns named, and bad rows: each told by its line,
# the others still written, status 1.
printf '№,Группа,ФИО,Зачётка\n1,ФИ-21,Иванов Иван,2021-0537\n2,ФИ-21,,2021-0505\n3,ФИ-21,Петров Пётр,нет\n\n5,ФИ-21,Щукин Юрий,7\n' >wide.csv
key 1 --separator , --format tsv --columns 3,4 --roster wide.csv
reference "Иванов Иван" 37 >expected
head -5 out | cmp -s expected - || fail "wide sheet: $(head -5 out | diff expected -)"
[ "$(grep -c $'^Щукин Юрий\t7\t' out)" -eq 5 ] || fail "wide sheet, entry 7: $(tail -5 out)"
[ "$(wc -l <out)" -eq 10 ] || fail "wide sheet: $(wc -l <out) lines, expected 10"
grep -qx 'lab5-key: wide.csv, line 3: no name in column 3' err || fail "no name: $(cat err)"
grep -qx 'lab5-key: wide.csv, line 4: no digit of a record-book number in column 4' err || fail "no digit: $(cat err)"
[ "$(wc -l <err)" -eq 3 ] || fail "bad rows and the header's note: $(cat err)"

# Rosters that read wrongly without a word before: each gives its line on
# standard error and status 1 (a header taken, a note and status 0; UTF-16
# without a mark, refused with status 2), and the students it still gives.
cp "$cases"/* .
roster_case() {
    local file=$1 status=$2 students=$3 line=$4
    shift 4
    key "$status" --format tsv --roster "$file" "$@"
    grep -qxF "lab5-key: $file$line" err || fail "$file: no line '$line' in: $(cat err)"
    [ "$(grep -c $'\t0\t' out)" -eq "$students" ] || fail "$file: $(grep -c $'\t0\t' out) students, expected $students"
}
roster_case stray_quote.csv 1 4 ', line 2: a quote opened on this line would run to line 4, over rows with numbers of their own: each line is read as a row, the quote as a character'
for file in stray_quote_first_row.csv stray_quote_first_row_tab.txt; do
    roster_case "$file" 1 3 ', line 1: a quote opened on this line would run to line 3, over rows with numbers of their own: each line is read as a row, the quote as a character'
done
roster_case wide_sheet.csv 1 6 ': column 6 gives the same entry, 23, to 6 of the 6 students: it may not be the column of record-book numbers' --columns 2,6
roster_case wide_sheet.csv 1 6 ": column 1 holds numbers that run from 1 to 6, as a list's own numbering does: it may not be the column of record-book numbers" --columns 2,1
roster_case comma_in_name.csv 1 3 ', line 3: the number of fields is 6 on this row and 5 on most rows: a delimiter inside a field, or a field left out, may have moved its name or number to another column' --columns 3,5
roster_case wide_sheet.csv 1 6 ': column 7 holds more letters than digits: it may not be the column of record-book numbers' --columns 2,7
roster_case wide_sheet.csv 0 6 ', line 1: taken as the header, not as a student' --columns 2,3
roster_case header_with_digits.csv 0 2 ', line 1: taken as the header, not as a student'
roster_case first_without_number.csv 0 2 ', line 1: taken as the header, not as a student'
roster_case utf8_one_other_byte.csv 1 4 ', line 3: a byte on this line is no UTF-8, though most of the file is: it is read as Windows-1251, and its names may be garbled'
roster_case mark_on_windows1251.csv 1 2 ", line 2: the file starts with UTF-8's byte-order mark, but a byte on this line is no UTF-8: it is read as Windows-1251, and its names may be garbled"
grep -q $'^Ivanov\t' out || fail "the mark was kept before the first name: $(head -1 out)"
for file in utf16le_no_mark.csv utf16be_no_mark.csv; do
    key 2 --roster "$file"
    grep -q 'NUL bytes in most lines' err || fail "$file: $(cat err)"
done

# An output that is the roster itself, by its name, a link or standard
# input, is refused and the roster kept.
cp wide.csv kept.csv
ln -s kept.csv link.csv
for output in kept.csv ./link.csv; do
    key 2 --format pdf --output "$output" --roster kept.csv
    grep -qx 'lab5-key: --output names the roster kept.csv, which it would write over' err || fail "$output: $(cat err)"
    cmp -s wide.csv kept.csv || fail "--output $output changed the roster"
done
"${command[@]}" --format pdf --output kept.csv --roster - <kept.csv >/dev/null 2>err
[ $? -eq 2 ] && cmp -s wide.csv kept.csv || fail "--output on standard input's roster: $(cat err)"

# Files that cannot be read: status 2 and the reason, nothing written.
key 2 --roster missing.csv
grep -q 'lab5-key: cannot read missing.csv: ' err || fail "missing file: $(cat err)"
[ ! -s out ] || fail "missing file wrote: $(cat out)"
mkdir folder.csv
key 2 --roster folder.csv
grep -q 'lab5-key: cannot read folder.csv: ' err || fail "folder: $(cat err)"
printf '\xFF\xFEa\x00' >utf16.txt
key 2 --roster utf16.txt
grep -q 'UTF-16' err || fail "UTF-16: $(cat err)"
# A roster with no student says so.
printf 'ФИО;Номер\n' >header.csv
key 1 --roster header.csv
grep -qx 'lab5-key: header.csv holds no student' err || fail "no student: $(cat err)"

# The grading sheet: one student a page, with the name, the roster's file
# name and the date.
if [ "$with_pdf" = ON ]; then
    # The date of the start or of the end of the run, should it pass midnight.
    before=$(date +%d.%m.%Y)
    key 0 --separator , --format pdf --output sheet.pdf --roster semicolon.csv
    after=$(date +%d.%m.%Y)
    pages=$(pdfinfo sheet.pdf | sed -n 's/^Pages: *//p')
    [ "$pages" = 3 ] || fail "pdf has $pages pages, expected 3"
    for page in 1 2 3; do
        pdftotext -f "$page" -l "$page" -layout sheet.pdf page.txt
        grep -q -e "Список группы: semicolon.csv, $before" -e "Список группы: semicolon.csv, $after" page.txt ||
            fail "pdf page $page: $(cat page.txt)"
    done
    pdftotext -f 2 -l 2 sheet.pdf - | grep -q 'Ёлкина; Алёна "Ёлка"' || fail "pdf page 2 lacks the name"
    pdftotext -f 2 -l 2 sheet.pdf - | grep -q 'Номер 05 (зачётная книжка 1205)' || fail "pdf page 2 lacks the entry"

    # The rows that gave no student, with their lines, on the first page,
    # before the students' pages.
    key 1 --separator , --format pdf --output bad.pdf --columns 3,4 --roster wide.csv
    pdftotext -f 1 -l 1 bad.pdf page.txt
    grep -qx 'wide.csv, line 3: no name in column 3' page.txt && grep -qx 'wide.csv, line 4: no digit of a record-book number in column 4' page.txt ||
        fail "pdf first page lacks the bad rows: $(cat page.txt)"
    [ "$(pdfinfo bad.pdf | sed -n 's/^Pages: *//p')" = 3 ] || fail "bad rows' pdf: $(pdfinfo bad.pdf | grep Pages)"
fi

# Without the pdf format, its status 2 stays whatever bad rows there are.
if [ "$with_pdf" != ON ]; then
    key 2 --format pdf --output sheet.pdf --roster wide.csv
    grep -q 'the pdf format is not built into this lab5-key' err || fail "pdf not built: $(cat err)"
fi

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "all roster cases passed"
