/*
 * Defines the document's defaulted constructor and destructor outside the header.
 */
#include "KAVROMergeDoc.h"

CKAVROMergeDoc::CKAVROMergeDoc() = default;

CKAVROMergeDoc::~CKAVROMergeDoc() = default;
