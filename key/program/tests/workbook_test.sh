#!/usr/bin/env bash
# lab5-key --roster on workbooks as a teacher runs it: the list of
# wide_sheet.csv as LibreOffice Calc and Gnumeric save it (.xlsx, .ods)
# gives the CSV's keys and lines on standard error, byte for byte; --sheet
# takes another sheet; other binary files, archives without a sheet and
# zip bombs are refused by name, with status 2. A lab5-key built without
# the reading of workbooks (WITH_WORKBOOKS OFF) refuses them and says so.
# Usage: workbook_test.sh ROSTERS_DIR WITH_WORKBOOKS(ON|OFF) COMMAND...
# (COMMAND is lab5-key, maybe behind an emulator.)
set -uo pipefail
export LC_ALL=C.UTF-8
rosters=$(cd "$1" && pwd) with_workbooks=$2
shift 2
command=("$@")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Relative names, which an emulator hands on as they are.
cd "$dir" || exit 1
cp "$rosters"/wide_sheet* "$rosters"/two_sheets* .
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# key STATUS OUT ERR ARGUMENTS...: runs the key; its lines on standard
# error are ended as on Linux (Windows ends them with CRLF).
key() {
    local status=$1 out=$2 err=$3
    shift 3
    "${command[@]}" "$@" >"$out" 2>"$err"
    local got=$?
    sed -i 's/\r$//' "$err"
    [ "$got" -eq "$status" ] || fail "lab5-key $*: status $got, expected $status: $(cat "$err")"
}

# refused FILE REASON [ARGUMENTS...]: status 2, and the reason told.
refused() {
    local file=$1 reason=$2
    shift 2
    key 2 out err "$@" --roster "$file"
    [ "$(cat err)" = "lab5-key: cannot read $file: $reason" ] || fail "$file: $(cat err)"
    [ ! -s out ] || fail "$file wrote a key: $(head -2 out)"
}

sheets=(wide_sheet_libreoffice.xlsx wide_sheet_libreoffice.ods wide_sheet_gnumeric.xlsx wide_sheet_gnumeric.ods)
if [ "$with_workbooks" = ON ]; then
    for format in tsv text; do
        key 0 csv.out csv.err --separator , --format "$format" --columns 2,3 --roster wide_sheet.csv
        [ -s csv.out ] || fail "wide_sheet.csv gave no key: $(cat csv.err)"
        for file in "${sheets[@]}"; do
            key 0 out err --separator , --format "$format" --columns 2,3 --roster "$file"
            cmp -s csv.out out || fail "$file, $format: $(diff csv.out out | head -5)"
            sed "s/^lab5-key: wide_sheet.csv/lab5-key: $file/" csv.err | cmp -s - err ||
                fail "$file, $format: $(cat err)"
        done
    done
    # Standard input, and the list on a second sheet, by its name.
    key 0 out err --separator , --format tsv --columns 2,3 --roster - <wide_sheet_libreoffice.ods
    key 0 csv.out csv.err --separator , --format tsv --columns 2,3 --roster wide_sheet.csv
    cmp -s csv.out out || fail "standard input: $(diff csv.out out | head -5)"
    for file in two_sheets_gnumeric.xlsx two_sheets_libreoffice.ods; do
        key 0 out err --separator , --format tsv --columns 2,3 --sheet ПМ-23 --roster "$file"
        cmp -s csv.out out || fail "$file, --sheet ПМ-23: $(diff csv.out out | head -5)"
        # The first sheet is a note, with no student.
        key 1 out err --columns 2,3 --roster "$file"
        grep -qx "lab5-key: $file holds no student" err || fail "$file, first sheet: $(cat err)"
        refused "$file" "it has no sheet 'Нет'; its sheets are 'Справка', 'ПМ-23'" --sheet Нет
    done
    refused wide_sheet.csv "--sheet names a sheet, but the file is text, which has none" --sheet ПМ-23

    # Archives that hold no sheet, a damaged one, and zip bombs: a part that
    # unpacks to thousands of times its size, and one whose document type
    # would expand an entity a billion times.
    python3 - <<'PYTHON'
import zipfile
def archive(name, parts):
    with zipfile.ZipFile(name, "w", zipfile.ZIP_DEFLATED) as z:
        for part, text in parts.items():
            z.writestr(part, text)
archive("notes.zip", {"notes.txt": "Иванов Иван;2023-0437\n"})
archive("report.docx", {"[Content_Types].xml": "<Types/>", "word/document.xml": "<document/>"})
archive("bomb.ods", {"content.xml": "<document-content>" + " " * (8 << 20) + "</document-content>"})
laughs = "".join(f'<!ENTITY a{i} "{"&a%d;" % (i - 1) * 10}">' for i in range(1, 10))
archive("laughs.xlsx", {"xl/workbook.xml": f'<!DOCTYPE w [<!ENTITY a0 "ha">{laughs}]><workbook>&a9;</workbook>'})
archive("broken.ods", {"content.xml": "<document-content><body>"})
with open("cut.xlsx", "wb") as out:
    out.write(open("wide_sheet_libreoffice.xlsx", "rb").read()[:3000])
PYTHON
    refused notes.zip "it is a zip archive with no sheet in it, not a table; save the list as CSV or .xlsx"
    refused report.docx "it is a Word document (.docx), not a table; save the list as CSV or .xlsx"
    refused bomb.ods "its part content.xml unpacks to more than 100 times its packed size, as no sheet does: it is taken for a zip bomb"
    refused laughs.xlsx "its part xl/workbook.xml declares a document type, which no workbook does: it is not read"
    refused broken.ods "its part content.xml is not well-formed XML"
    refused cut.xlsx "it is a zip archive that is damaged or packed in a way that is not read; save the list as CSV or .xlsx again"
else
    for file in "${sheets[@]}"; do
        refused "$file" "it is a zip archive, such as a workbook, which this lab5-key (built without libzip and expat) does not read; save the list as CSV, or open it in the key page"
    done
fi

# Binary files that are no list, by their first bytes, wherever the key runs.
printf '%%PDF-1.4\n%%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n' >group.pdf
printf '\x89PNG\r\n\x1A\n\0\0\0\rIHDR' >group.png
printf '\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0\0' >group.xls
refused group.pdf "it is a PDF document, not a table; save the list as CSV or .xlsx"
refused group.png "it is a PNG image, not a table; save the list as CSV or .xlsx"
refused group.xls "it is an old binary Office file, such as .xls or .doc, not a table; save the list as CSV or .xlsx"

[ "$failures" -eq 0 ] || exit 1
echo "workbook_test: all passed"
