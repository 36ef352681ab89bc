#!/usr/bin/env bash
# Exports the workbooks among the test rosters from their CSV, with the
# spreadsheet programs teachers use (scripts/setup workbooks): the list of
# wide_sheet.csv as LibreOffice Calc and Gnumeric save it, .xlsx and .ods,
# and a workbook of two sheets whose second holds that list. The tests read
# the files committed; run this again where a program's export changes.
#   key/rosters/make_workbooks.sh
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
mkdir "$HOME"

# LibreOffice reads the CSV as UTF-8 (76) with semicolons (59) and double
# quotes (34); each sheet is named after its file.
calc() {
    soffice --headless --infilter="CSV:59,34,76,1" --convert-to "$1" --outdir "$work" "$2" >/dev/null
}

cp wide_sheet.csv "$work/ПМ-23.csv"
printf 'Список группы ПМ-23 на втором листе\nсдать отчёты до 1 марта\n' >"$work/Справка.csv"
for csv in "$work/ПМ-23.csv" "$work/Справка.csv"; do
    calc xlsx "$csv"
done
cp "$work/ПМ-23.xlsx" wide_sheet_libreoffice.xlsx
calc ods "$work/ПМ-23.csv"
cp "$work/ПМ-23.ods" wide_sheet_libreoffice.ods
# Gnumeric saves the list it opens from LibreOffice's workbook, and joins
# the two workbooks as the sheets of one.
ssconvert wide_sheet_libreoffice.xlsx wide_sheet_gnumeric.xlsx 2>/dev/null
ssconvert wide_sheet_libreoffice.xlsx wide_sheet_gnumeric.ods 2>/dev/null
ssconvert --merge-to="$work/two_sheets.xlsx" "$work/Справка.xlsx" "$work/ПМ-23.xlsx" 2>/dev/null
cp "$work/two_sheets.xlsx" two_sheets_gnumeric.xlsx
calc ods two_sheets_gnumeric.xlsx
cp "$work/two_sheets_gnumeric.ods" two_sheets_libreoffice.ods
