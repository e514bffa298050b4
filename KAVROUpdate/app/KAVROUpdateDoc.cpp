/*
 * Adds nothing to the base document when made or destroyed.
 */
#include "KAVROUpdateDoc.h"

CKAVROUpdateDoc::CKAVROUpdateDoc() = default;
CKAVROUpdateDoc::~CKAVROUpdateDoc() = default;
