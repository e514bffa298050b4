// The fixed pick lists filled from the built-in code lists, and the long term of a
// life-form code, which tells the user of a code it does not know.
#include "services/StammDatenFunktionen.h"

#include "platform/Host.h"
#include "reference/CodeLists.h"
#include "reference/LifeForms.h"

#include <QComboBox>

void CStammDatenFunktionen::FillComboWithList(QComboBox* combo, const QStringList& terms)
{
    if (!combo)
        return;
    combo->clear();
    combo->addItems(terms);
    // A drop list selects its first entry as it gets one; a filled box shows none.
    combo->setCurrentIndex(-1);
}

void CStammDatenFunktionen::FillComboMarkCode(QComboBox* combo)
{
    FillComboWithList(combo, reference::CodeListTermList(reference::CodeList::MarkCode));
}

void CStammDatenFunktionen::FillComboSlopeComplexity(QComboBox* combo)
{
    FillComboWithList(combo, reference::CodeListTermList(reference::CodeList::SlopeComplexity));
}

void CStammDatenFunktionen::FillComboSlopePosition(QComboBox* combo)
{
    FillComboWithList(combo, reference::CodeListTermList(reference::CodeList::SlopePosition));
}

void CStammDatenFunktionen::FillComboSlopeShape(QComboBox* combo)
{
    FillComboWithList(combo, reference::CodeListTermList(reference::CodeList::SlopeShape));
}

void CStammDatenFunktionen::FillComboLandscapeElementGroups(QComboBox* combo, bool withAll)
{
    FillComboWithList(combo, reference::LandscapeElementGroups(withAll));
}

QString CStammDatenFunktionen::LifeFormLongTerm(const QString& code)
{
    const reference::LifeFormLongTermResult r = reference::LifeFormLongTerm(code);
    if (!r.message.isEmpty())
        ui::Message(r.message, ui::Buttons::Ok);
    return r.longTerm;
}
