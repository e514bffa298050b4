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

# Damaged .xls files that FreeXL opens without a complaint (it reads past the damage): the
# directory's last sector cut off, a flipped bit in the mini-stream chain of the workbook
# stream, a flipped bit in a record length of the workbook stream.
flip() {   # flip <out> <offset> <bit value>
    cp Workbook.xls "$1"
    byte=$(od -An -tu1 -j"$2" -N1 Workbook.xls | tr -d ' ')
    printf "$(printf '\\%03o' $((byte ^ $3)))" | dd of="$1" bs=1 seek="$2" conv=notrunc 2>/dev/null
}
head -c 6656 Workbook.xls > Truncated.xls
flip BadSectorChain.xls 1611 32
flip BadRecordLength.xls 4159 8

# Workbooks on which FreeXL itself fails (the reader process takes the fall): a NUMBER
# record's type made a second DIMENSIONS record (heap corruption in freexl_open), and a
# FORMAT record's string length made 0xFFFF (a read past the record's buffer).
set_bytes() {   # set_bytes <out> <offset> <byte values in octal>...
    out=$1 at=$2
    shift 2
    cp Workbook.xls "$out"
    for value in "$@"; do
        printf "\\$value" | dd of="$out" bs=1 seek="$at" conv=notrunc 2>/dev/null
        at=$((at + 1))
    done
}
set_bytes SecondDimensions.xls 4639 000
set_bytes LongFormatString.xls 2439 377 377
