// The document of an update panel: it holds nothing and reads and stores nothing.
#pragma once

#include "framework/Document.h"

class CKAVROUpdateDoc : public CDocument {
    Q_OBJECT
public:
    CKAVROUpdateDoc();
    ~CKAVROUpdateDoc() override;
};
