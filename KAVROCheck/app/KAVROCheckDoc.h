// The document of a check panel: four record sets that the tool never opens; it reads and
// stores nothing.
#pragma once

#include "framework/Document.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/TaxaSet.h"

class CKAVROCheckDoc : public CDocument {
    Q_OBJECT
public:
    CKAVROCheckDoc();
    ~CKAVROCheckDoc() override;

    CPlotsSet m_plotsSet;
    CSpeciesSet m_speciesSet;
    CSpecimensSet m_specimensSet;
    CTaxaSet m_taxaSet;
};
