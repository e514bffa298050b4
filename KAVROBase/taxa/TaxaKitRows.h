// The record-view kit's rows of the taxa, synonyms and work-names form views.
#pragma once

#include "views/RecordViewKit.h"

namespace kit {

const KitViewRow& TaxaRow();
const KitViewRow& SynonymsRow();
const KitViewRow& WorkNamesRow();

} // namespace kit
