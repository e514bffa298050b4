#!/bin/sh
# Damaged Access files on which libmdb itself fails (the reader process takes the fall):
# oldestLayout.mdb with one catalog byte cleared (libmdb allocates 1.5 GB for the catalog),
# and test2V2003.mdb with the long-value pages 30, 31 and 32 each pointing to itself as
# their next page (libmdb follows the chain for about two seconds of the Debug build); and
# files cut short, which libmdb reads without a word as if their lost pages held nothing:
# oldestLayout.mdb after its first 98 pages, collections.mdb without its last page.
set -e
cd "$(dirname "$0")"
cp oldestLayout.mdb oldestLayoutBadCatalog.mdb
printf '\000' | dd of=oldestLayoutBadCatalog.mdb bs=1 seek=98162 conv=notrunc 2>/dev/null
cp test2V2003.mdb test2V2003LoopingLongValues.mdb
for page in 30 31 32; do
    # The row of each page starts at 0x14; its first four bytes are the next page and row.
    printf "\\000\\$(printf '%03o' "$page")\\000\\000" |
        dd of=test2V2003LoopingLongValues.mdb bs=1 seek=$((page * 4096 + 20)) conv=notrunc 2>/dev/null
done
head -c 401408 oldestLayout.mdb > oldestLayoutCut.mdb
head -c 241664 ../exchange/collections.mdb > ../exchange/collectionsCut.mdb
