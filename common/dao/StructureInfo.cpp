// Sizes of the number types, as the old engine reported them.
#include "StructureInfo.h"

namespace dao {

long DefaultSizeOf(short type)
{
    switch (type) {
    case dbBoolean: return 1;
    case dbByte: return 1;
    case dbInteger: return 2;
    case dbLong: return 4;
    case dbCurrency: return 8;
    case dbSingle: return 4;
    case dbDouble: return 8;
    case dbDate: return 8;
    case dbGUID: return 16;
    default: return 0;   // texts give their size in characters; memos and binaries 0
    }
}

} // namespace dao
