#!/bin/sh
# Makes oldestLayout.mdb from the oldest-layout fixture builder's database, with the
# converter of the shared Jet folder, once (the file is committed; tests need no Java).
#
#   KAVRO_WRITE_FIXTURES=/tmp/fx build/test/tests/test_KAVROUpdate \
#       --gtest_filter='AccessCopy.AnOldestLayout*'
#   tests/data/jet/make-oldestLayout.sh /tmp/fx/oldestLayout.sqlite tests/data/jet/oldestLayout.mdb
#
# Our files keep the structure's own description in kavro_* tables and triggers, and name
# the SQLite index of index I of table T "kavro_ix_T.I". The copy for the converter drops
# the first two, and the converter, patched in a work folder, writes each index under I, the
# name the update steps delete it by. Needs the packages the converter's README names.
set -eu
in=${1:?usage: make-oldestLayout.sh builder.sqlite out.mdb}
out=${2:?out.mdb missing}
conv=/work/shared/jet/converter
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$in" "$work/in.sqlite"
sqlite3 "$work/in.sqlite" "SELECT 'DROP TRIGGER \"' || name || '\";' FROM sqlite_master WHERE type='trigger';
  SELECT 'DROP TABLE \"' || name || '\";' FROM sqlite_master WHERE type='table' AND name LIKE 'kavro\_%' ESCAPE '\';" \
  | sqlite3 "$work/in.sqlite"
sed 's|      String accName = name;|      String accName = name.startsWith("kavro_ix_" + t.name + ".") ? name.substring(("kavro_ix_" + t.name + ".").length()) : name;|' \
  "$conv/src/SqliteToMdb.java" > "$work/SqliteToMdb.java"
javac -cp "$conv/lib/*" -d "$work" "$work/SqliteToMdb.java"
java -Djava.library.path=/usr/lib/x86_64-linux-gnu/jni \
  -cp "$work:/usr/share/java/xerial-sqlite-jdbc.jar:$conv/lib/*" SqliteToMdb "$work/in.sqlite" "$out" V2000
