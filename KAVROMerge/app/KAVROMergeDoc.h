// The merge tool's document: record sets of plots, species records, taxa and specimens
// and one text, none of which the tool opens; it reads and writes nothing.
#pragma once

#include "framework/Document.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/TaxaSet.h"

#include <QString>

class CKAVROMergeDoc : public CDocument {
    Q_OBJECT
public:
    CKAVROMergeDoc();
    ~CKAVROMergeDoc() override;

    CPlotsSet m_plotsSet;
    CSpeciesSet m_speciesSet;
    CTaxaSet m_taxaSet;
    CSpecimensSet m_specimensSet;
    QString m_strText;
};
