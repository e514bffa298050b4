#include "LandUsesFormView.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "views/LinkedRecords.h"
#include "HabitatsUi.h"

#include "framework/UiTables.h"

#include <QComboBox>
#include <QAbstractItemView>

namespace {

const FieldFormRow kRow = {
    fieldrec::kLandUses, CKAVROBaseDoc::kLandUses, "CLandUsesFormView", "CLandUsesListView",
    "Land use (single date records of land use characteristic) ", FormViewHeaderBar::IDC_LINK_LAND_USES, "",
    "Error 4334: record not available", "Momentan ist ein Sichern nicht möglich.",
    /*ownList*/ 0, /*plots*/ 399503, /*releves*/ 0, /*others*/ 399505, false, false,
    "Message 239254: A set filter has been opend!",
    {"Error 5331: impossible case", "Error 5331: impossible case", "Error 5332: impossible case"},
};

const char* const kPresence[6] = {"[CattlePresence]", "[SheepPresence]", "[GoatsPresence]",
                                  "[DonkeysPresence]", "[HorsesPresence]", "[GameAndOtherPresence]"};
const char* const kEffects[6] = {"[BushEncroachmentEffects]", "[GrazingEffects]", "[BrowsingEffects]",
                                 "[WoodCuttingEffects]", "[TramplingEffects]", "[OtherLandUseEffects]"};
const int kPresenceControls[6] = {1335, 1339, 1367, 1369, 1371, 1373};
const char* const kPresenceLabels[6] = {"Cattle", "Sheep", "Goats", "Donkeys", "Horses", "Game/other"};
const char* const kEffectLabels[6] = {"Bush encroachment", "Grazing", "Browsing", "Wood cutting", "Trampling",
                                      "Other"};

QStringList Intensities()
{
    return {"none", "slight", "moderate", "severe", "unknown"};
}

std::vector<FieldColumn> TableColumns()
{
    std::vector<FieldColumn> c;
    for (int i = 0; i < 6; ++i)
        c.push_back({kPresence[i], kPresenceControls[i], ColKind::Text});
    for (int i = 0; i < 6; ++i)
        c.push_back({kEffects[i], CLandUsesFormView::kEffectLists[i], ColKind::Text});
    c.push_back({"[OtherLandUseDescription]", 1456, ColKind::Text});
    c.push_back({.column = "[Notes]", .control = CFieldFormView::IDC_NOTES, .kind = ColKind::Text, .keepBlanks = true});
    return c;
}

} // namespace

CLandUsesFormView::CLandUsesFormView() : CFieldFormView(kRow, TableColumns())
{
    CreateFormFromTable();
}

std::vector<CtrlRow> CLandUsesFormView::ControlTable()
{
    using namespace ctl;
    const unsigned same = kCtrlSameRow;
    std::vector<CtrlRow> t = GeneralDataRows();
    t.push_back(Group(QStringLiteral("Available information on stock composition")));
    t.push_back(Static(0, QStringLiteral("Presence")));
    for (int i = 0; i < 6; ++i)
        t.push_back(ColumnRow(m_columns[size_t(i)], QString::fromLatin1(kPresenceLabels[i]), {}, i % 2 ? same : 0u));
    t.push_back(Static(0, QStringLiteral("[x,-,? or Ssu/ha]")));
    t.push_back(EndGroup());
    t.push_back(Group(QStringLiteral("Intensity of visible land use effects")));
    for (int i = 0; i < 6; ++i)
        t.push_back(ColumnDropList(m_columns[size_t(6 + i)], QString::fromLatin1(kEffectLabels[i]), Intensities(),
                                   i % 2 ? same : 0u));
    t.push_back(ColumnRow(m_columns[12], QStringLiteral("Description"), {}, kCtrlWide));
    t.push_back(EndGroup());
    t.push_back(Memo(IDC_NOTES, "Notes", &m_text[13], {}, kCtrlWide));
    return t;
}

dao::Recordset& CLandUsesFormView::DocumentSet(CKAVROBaseDoc& doc)
{
    return doc.m_LandUsesSet;
}

std::vector<dao::Recordset*> CLandUsesFormView::StartingKeySets(CKAVROBaseDoc& doc)
{
    return {&doc.m_PlotsSet, &doc.m_HabitatsSet, &doc.m_RelevesSet, &doc.m_SpeciesSet, &doc.m_IndividualsSet};
}

void CLandUsesFormView::FillLists()
{
    for (int id : kEffectLists)
        if (QComboBox* c = Combo(id)) {
            const QSignalBlocker block(c);
            c->clear();
            c->addItems(Intensities());
        }
}

QString CLandUsesFormView::ShownText(const FieldColumn& c, const dao::Value& stored)
{
    const QString text = stored.ToText();
    for (int id : kEffectLists)
        if (c.control == id)
            if (QComboBox* combo = Combo(id)) {
                // The list loses the stored text of the previous record that it lacked; a text
                // it lacks now is shown as it is, so a save keeps it.
                const QSignalBlocker block(combo);
                while (combo->count() > 5)
                    combo->removeItem(5);
                if (combo->findText(text, Qt::MatchExactly) < 0)
                    combo->addItem(text);
            }
    return text;
}

void CLandUsesFormView::WriteDefaults(dao::Recordset& set)
{
    for (const char* c : kPresence)
        set.SetFieldValue(QString::fromLatin1(c), dao::Value(QStringLiteral("?")));
    for (const char* c : kEffects)
        set.SetFieldValue(QString::fromLatin1(c), dao::Value(QStringLiteral("unknown")));
    PutText(set, QStringLiteral("[OtherLandUseDescription]"), QString());
    PutText(set, QStringLiteral("[Notes]"), QString());
}

bool CLandUsesFormView::KitListOpen() const
{
    for (int id : kEffectLists)
        if (QComboBox* c = Combo(id); c && c->view() && c->view()->isVisible())
            return true;
    return false;
}

bool CLandUsesFormView::KitStepOpenList(int step)
{
    for (int id : kEffectLists) {
        QComboBox* c = Combo(id);
        if (!c || !c->view() || !c->view()->isVisible())
            continue;
        const int next = std::clamp(c->currentIndex() + step, 0, c->count() - 1);
        c->setCurrentIndex(next);
        return true;
    }
    return false;
}

void CLandUsesFormView::InitLandUseRecord(int mode, const QString& plotNumber, const QString& date,
                                          dao::Recordset& target, dao::Recordset* source)
{
    auto put = [&target](const QString& c, const dao::Value& v) { target.SetFieldValue(c, v); };
    put(QStringLiteral("[PlotNumber]"), plotNumber);
    if (mode == 2 && source) {
        put(QStringLiteral("[Date]"), source->GetFieldValue(QStringLiteral("[Date]")));
        for (const char* c : kPresence)
            put(QString::fromLatin1(c), source->GetFieldValue(QString::fromLatin1(c)));
        for (const char* c : kEffects)
            put(QString::fromLatin1(c), source->GetFieldValue(QString::fromLatin1(c)));
        for (const char* c : {"[OtherLandUseDescription]", "[Selection]"})
            put(QString::fromLatin1(c), source->GetFieldValue(QString::fromLatin1(c)));
    } else {
        put(QStringLiteral("[Date]"), mode == 3 ? date : QString());
        for (const char* c : kPresence)
            put(QString::fromLatin1(c), QStringLiteral("?"));
        for (const char* c : kEffects)
            put(QString::fromLatin1(c), QStringLiteral("unknown"));
        put(QStringLiteral("[OtherLandUseDescription]"), QString());
        put(QStringLiteral("[Selection]"), false);
    }
    for (const char* c : {"[SelectionTemp]", "[SelectionTemp_2]"})
        put(QString::fromLatin1(c), source ? source->GetFieldValue(QString::fromLatin1(c)) : dao::Value(false));
}

void CLandUsesFormView::RegisterRecordMakers()
{
    linked::SetRecordInitializer(linked::kLandUses, [](dao::Recordset& target, const QString& plot, const QString& date) {
        InitLandUseRecord(3, plot, date, target, nullptr);
    });
}

void CLandUsesFormView::FillUi(CUiTables& ui)
{
    habitatsui::FillFieldRecordUi(ui, habitatsui::kLandUsesMenu);
}
