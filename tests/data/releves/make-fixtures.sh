#!/bin/sh
# Rebuilds the relevé workbooks from releves.csv with LibreOffice, every column as text
# (needed only to remake them; the tests read the files committed here).
set -e
cd "$(dirname "$0")"
out=$(mktemp -d)
for fmt in xlsx xls; do
    HOME="$out/home" soffice --headless --infilter="CSV:59,34,76,1,1/2/2/2/3/2/4/2/5/2/6/2" --convert-to "$fmt" --outdir "$out" releves.csv
    cp "$out/releves.$fmt" .
done
rm -rf "$out"
