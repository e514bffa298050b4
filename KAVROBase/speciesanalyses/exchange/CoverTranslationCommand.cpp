#include "SpeciesExchange.h"

#include "DialogCoverTransPattern.h"

namespace speciesanalyses::exchange {

void OnSetCoverTranslationPattern(CSpeciesFormView&)
{
    // The dialog keeps the pattern itself; how it ends changes nothing here.
    CDialogCoverTransPattern dlg;
    dlg.DoModal();
}

} // namespace speciesanalyses::exchange
