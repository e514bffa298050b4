#!/bin/sh
# Rebuilds the workbooks of this folder from species.csv with LibreOffice (needed only to
# remake them; the tests read the files committed here): ';'-separated, every column as
# text (the import reads text columns).
set -e
cd "$(dirname "$0")"
out=$(mktemp -d)
for fmt in xlsx xls; do
    HOME="$out/home" soffice --headless --infilter="CSV:59,34,76,1,1/2/2/2/3/2/4/2/5/2/6/2" --convert-to "$fmt" --outdir "$out" species.csv
    cp "$out/species.$fmt" .
done
rm -rf "$out"
