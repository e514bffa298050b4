#include "KAVROCheckDoc.h"

CKAVROCheckDoc::CKAVROCheckDoc() = default;
CKAVROCheckDoc::~CKAVROCheckDoc() = default;
