// The fixed pick lists of the plots form, filled from the built-in code lists.
#include "services/StammDatenFunktionen.h"

#include "reference/CodeLists.h"

#include <QComboBox>

namespace {

void Refill(QComboBox* combo, const QStringList& terms)
{
    if (!combo)
        return;
    combo->clear();
    combo->addItems(terms);
}

} // namespace

void CStammDatenFunktionen::FillComboMarkCode(QComboBox* combo)
{
    Refill(combo, reference::CodeListTermList(reference::CodeList::MarkCode));
}

void CStammDatenFunktionen::FillComboSlopeComplexity(QComboBox* combo)
{
    Refill(combo, reference::CodeListTermList(reference::CodeList::SlopeComplexity));
}

void CStammDatenFunktionen::FillComboSlopePosition(QComboBox* combo)
{
    Refill(combo, reference::CodeListTermList(reference::CodeList::SlopePosition));
}

void CStammDatenFunktionen::FillComboSlopeShape(QComboBox* combo)
{
    Refill(combo, reference::CodeListTermList(reference::CodeList::SlopeShape));
}

void CStammDatenFunktionen::FillComboLandscapeElementGroups(QComboBox* combo, bool withAll)
{
    Refill(combo, reference::LandscapeElementGroups(withAll));
}
