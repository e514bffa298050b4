// Merging a doublet (same plot number, date and species name) into the record the form
// shows: covers and abundances added, collection numbers and field names taken over as
// second values, both records summed up in the notes. The merged record is written and the
// doublet deleted in one transaction.
#include "SpeciesFormView.h"
#include "SpeciesTables.h"

#include "doc/KAVROBaseDoc.h"
#include "views/Doublets.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/SpeciesSet.h"
#include "tableau/Zelle.h"

namespace {

QString J(const QString& a, const QString& b)
{
    return CRechenFunktionen::JoinWithSemicolon(a, b);
}

// The cover labels of the notes: the total, then the layers in column order.
constexpr const char* kLabels[10] = {"T:", "0cm:", "5cm:", "15cm:", "50cm:", "1m:", "2m:", "5m:", "10m:", "20m:"};

QString Abundance(const QString& text)
{
    const QString t = text.trimmed();
    return t == QLatin1String("0") ? QString() : t;
}

} // namespace

void CSpeciesFormView::OnMergeRecords()
{
    using speciestables::kLayers;
    const QString filter = "[PlotNumber]=" + dao::QuoteText(m_strPlotNumber) + " AND "
                           + (m_strDate.isEmpty() ? QStringLiteral("([Date] IS NULL OR [Date]='')")
                                                  : "[Date]=" + dao::QuoteText(m_strDate))
                           + " AND [SpeciesName]=" + dao::QuoteText(m_strSpeciesName);
    CSpeciesSet doublets;
    doublets.m_strFilter = filter;
    doublets.m_strSort = QStringLiteral("[PlotNumber],[Date],[SpeciesName]");
    doublets.Open();
    if (doublets.IsEOF()) {
        ui::Message(QStringLiteral("Erro 203930: No record!"));
        return;
    }
    const int32_t currentId = m_pSet->m_ID;
    QString doubletId;
    if (!kit::ChooseDoublet(doublets, currentId,
                            {m_strPlotNumber, m_strDate, m_strSpeciesName, m_strFieldName, m_strCollectionNumber}, 100,
                            doubletId))
        return;
    CSpeciesSet& d = doublets;

    // The notes: the current record's values, a line break, the doublet's values.
    QString notes = J(J(m_strNotes, m_strFieldName), m_strCollectionNumber);
    if (CRechenFunktionen::TextToDouble(m_strTotal) > 0.0)
        notes = J(notes, kLabels[0] + m_strTotal);
    for (int i = 0; i < kLayerCount; ++i)
        if (CRechenFunktionen::TextToDouble(m_layers[i]) > 0.0)
            notes = J(notes, kLabels[i + 1] + m_layers[i]);
    const QString abundance = Abundance(m_strAbundance), otherAbundance = Abundance(d.m_Abundance);
    if (!abundance.isEmpty())
        notes = J(notes, "Abundance:" + abundance);
    if (!m_strRank.trimmed().isEmpty())
        notes = J(notes, "Rank:" + m_strRank.trimmed());
    notes += QStringLiteral(";\r\n");
    notes = J(J(J(notes, d.m_Remarks), d.m_FieldName), d.m_CollectionNumber);
    const double otherTotal = d.m_Birdview;
    std::array<double, kLayerCount> otherLayers{};
    for (int i = 0; i < kLayerCount; ++i)
        otherLayers[i] = d.GetFieldValue(QString::fromLatin1(kLayers[i].column)).ToDouble();
    if (otherTotal > 0.0)
        notes = J(notes, kLabels[0] + num::Format("%0.2f", otherTotal));
    for (int i = 0; i < kLayerCount; ++i)
        if (otherLayers[i] > 0.0)
            notes = J(notes, kLabels[i + 1] + num::Format("%0.2f", otherLayers[i]));

    // The sums, the abundance, the second collection number and field name.
    m_strTotal = num::Format("%0.2f", CRechenFunktionen::TextToDouble(m_strTotal) + otherTotal);
    for (int i = 0; i < kLayerCount; ++i)
        m_layers[i] = num::Format("%0.2f", CRechenFunktionen::TextToDouble(m_layers[i]) + otherLayers[i]);
    if (!abundance.isEmpty() && !otherAbundance.isEmpty()) {
        // Each read as a whole number from its start, as the old conversion reads it.
        const int a = num::LeadingInt(abundance), b = num::LeadingInt(otherAbundance);
        m_strAbundance = a >= 1 && b >= 1 ? QString::number(a + b) : abundance + "+" + otherAbundance;
    } else {
        m_strAbundance = abundance + otherAbundance;
    }
    const QString otherNumber = d.m_CollectionNumber.trimmed();
    if (!otherNumber.isEmpty()) {
        if (m_strCollectionNumber.trimmed().isEmpty())
            m_strCollectionNumber = d.m_CollectionNumber;
        else if (m_str2ndCollectionNumber.trimmed().isEmpty())
            m_str2ndCollectionNumber = d.m_CollectionNumber;
        else
            ui::Message(QStringLiteral("This species has more than two collection numbers"), ui::Buttons::Ok,
                        ui::Icon::Information, QStringLiteral("Merge doublets"));
    }
    if (!d.m_FieldName.trimmed().isEmpty() && !m_strFieldName.trimmed().isEmpty()) {
        if (m_str2ndFieldName.trimmed().isEmpty())
            m_str2ndFieldName = d.m_FieldName;
        else
            ui::Message(QStringLiteral("This species has more than two Field names"), ui::Buttons::Ok,
                        ui::Icon::Information, QStringLiteral("Merge doublets"));
    }
    m_strNotes = notes;
    doublets.Close();

    // The merged record first, then the doublet, both or neither.
    const QString byId = QStringLiteral("[ID]=") + QString::number(currentId);
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        try {
            if (!m_pSet->FindFirst(byId)) {
                db.Rollback();
                ui::Message(QStringLiteral("Fehlerfall"));
                ShowRecord();
                return;
            }
            m_pSet->Edit();
            FillRecordFromForm(*m_pSet, 1);
            m_pSet->Update();
            db.Execute("DELETE FROM [Species] WHERE [ID]=" + doubletId);
            db.CommitTrans();
        } catch (const dao::Error& e) {
            if (m_pSet->GetEditMode() != dao::dbEditNone)
                m_pSet->CancelUpdate();
            db.Rollback();
            // A refusal of the database shows the engine's description alone.
            ui::Message(e.Description());
            // The record as it is stored again, without the merged values.
            m_pSet->Requery();
            if (m_pSet->FindFirst(byId))
                m_varBookmark = m_pSet->GetBookmark();
            ShowRecord();
            return;
        }
    }
    m_pSet->Requery();
    SetModified(false);
    if (!m_pSet->FindFirst(byId)) {
        ui::Message(QStringLiteral("Error 063105: Impossible case"));
        return;
    }
    kit::ShowAfterChange(*this);
    CZelle hint;
    m_kit.FillHint(kit::kSelectAllGroup, hint);
    hint.m_strFilter.clear();
    SendHint(CH_DEL, hint);
}
