// The structure check of an MS Excel 97-2003 (.xls) file, made before FreeXL opens it.
//
// FreeXL trusts the sizes and sector chains of the compound document it reads, and reads
// past its buffers on truncated or bit-flipped files. This check walks the compound
// document as a reader must (header, sector allocation table, directory, the workbook
// stream's chain) and the BIFF records of the workbook stream, and refuses a file whose
// structure does not add up: a sector or chain outside the file, a loop, a stream longer
// than its chain, a record longer than what is left of its stream.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace xls {

// True when the bytes of a whole .xls file hold a sound compound document with a sound
// workbook stream; otherwise false with the reason (a short phrase, in English).
bool CheckStructure(QByteArrayView file, QString& reason);

} // namespace xls
