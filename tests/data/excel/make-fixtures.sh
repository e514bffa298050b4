#!/bin/sh
# Rebuilds the workbooks of this folder from Workbook.fods with LibreOffice (needed only
# to remake them; the tests read the files committed here).
set -e
cd "$(dirname "$0")"
out=$(mktemp -d)
HOME="$out/home" soffice --headless --convert-to xlsx --outdir "$out" Workbook.fods
HOME="$out/home" soffice --headless --convert-to xls --outdir "$out" Workbook.fods
cp "$out/Workbook.xlsx" "$out/Workbook.xls" .
# A damaged workbook: the first half of the .xlsx, its zip directory cut off.
head -c 3000 Workbook.xlsx > Damaged.xlsx
rm -rf "$out"
