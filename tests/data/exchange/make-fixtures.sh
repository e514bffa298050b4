#!/bin/sh
# Rebuilds the fixtures of this folder (needed only to remake them; the tests read the
# files committed here): the SOTER and collections databases from their SQL through the
# SQLite-to-Access converter of the shared Jet folder (Java), and the plots workbooks from
# plots.csv with LibreOffice, every column as text (the import reads text columns).
set -e
cd "$(dirname "$0")"
conv=${JET_CONVERTER:-../../../../shared/jet/converter/run-tools.sh}
for db in soter collections; do
    rm -f "$db.sqlite"
    sqlite3 "$db.sqlite" < "$db.sql"
    sh "$conv" "$db.sqlite" "$db.mdb" "$db.mdb.json" V2003
done
# The collections file with its settings kinds in other letter cases.
sed "s/VALUES ('PRODUCT'/VALUES ('Product'/; s/VALUES ('DBSTRUCTURE'/VALUES ('dbstructure'/" collections.sql > kind.sql
rm -f kind.sqlite
sqlite3 kind.sqlite < kind.sql
sh "$conv" kind.sqlite collectionsKindCase.mdb collectionsKindCase.mdb.json V2003
rm -f kind.sql kind.sqlite
# A collections file of a later structure version, and one without rows.
sed "s/VALUES ('DBSTRUCTURE', '20100114')/VALUES ('DBSTRUCTURE', '20120101')/" collections.sql > later.sql
rm -f later.sqlite
sqlite3 later.sqlite < later.sql
sh "$conv" later.sqlite collectionsLaterStructure.mdb collectionsLaterStructure.mdb.json V2003
rm -f later.sql later.sqlite empty.sqlite
sqlite3 empty.sqlite < collections.sql
sqlite3 empty.sqlite "DELETE FROM Collections"
sh "$conv" empty.sqlite collectionsEmpty.mdb collectionsEmpty.mdb.json V2003
rm -f empty.sqlite
# Two rows of one place and date whose collectors differ by a trailing blank only.
rm -f blank.sqlite
{ sed -n '/^CREATE TABLE Settings/,/HerbarID TEXT(50));/p' collections.sql
  echo "INSERT INTO Collections (Latitude, Longitude, Altitude, Locality, GridRef, Date, Collector_Observer,"
  echo "  SpeciesName, Family, Genus, Epithet) VALUES"
  echo " (-22.5, 17.1, 1650, 'Gamsberg', 'G1', '20090312', 'Ann', 'Acacia erioloba', 'Fabaceae', 'Acacia', 'erioloba'),"
  echo " (-22.5, 17.1, 1650, 'Gamsberg', 'G1', '20090312', 'Ann ', 'Aloe dichotoma', 'Asphodelaceae', 'Aloe', 'dichotoma');"
} | sqlite3 blank.sqlite
sh "$conv" blank.sqlite collectionsCollectorBlank.mdb collectionsCollectorBlank.mdb.json V2003
rm -f blank.sqlite
# Files whose settings rows refuse them as collections databases: only [Settings], with the
# product or structure row missing, empty or of another product.
for case in "NoProduct|('DBSTRUCTURE', '20100114')" \
            "ProductNull|('PRODUCT', NULL), ('DBSTRUCTURE', '20100114')" \
            "OtherProduct|('PRODUCT', 'KAVROBase'), ('DBSTRUCTURE', '20100114')" \
            "NoStructure|('PRODUCT', 'KAVROCollections')" \
            "StructureNull|('PRODUCT', 'KAVROCollections'), ('DBSTRUCTURE', NULL)"; do
    name=${case%%|*}
    rm -f settings.sqlite
    sqlite3 settings.sqlite "CREATE TABLE Settings (Kind TEXT(50), Content TEXT(255)); INSERT INTO Settings VALUES ${case#*|};"
    sh "$conv" settings.sqlite "settings$name.mdb" "settings$name.mdb.json" V2003
done
rm -f settings.sqlite
out=$(mktemp -d)
for fmt in xlsx xls; do
    HOME="$out/home" soffice --headless --infilter="CSV:59,34,76,1,1/2/2/2/3/2/4/2/5/2/6/2/7/2" --convert-to "$fmt" --outdir "$out" plots.csv
    cp "$out/plots.$fmt" .
done
rm -rf "$out"
