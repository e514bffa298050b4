// Cover totals that follow from other values: the bird's-eye cover of a species recorded
// in one height layer only (in the shown inventory, saved with the relevé), and the total
// cover of the relevé structure as the sum of the species' covers (in the database, for
// the relevés of the filter, in one transaction).
#include "releves/RelevesFormView.h"
#include "releves/tools/RelevesToolsInt.h"

#include "analyse/listtools/FieldValues.h"
#include "workspace/Workspace.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "platform/Host.h"
#include "dialogs/DialogInfo.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"
#include "schema/ReleveStructureSet.h"
#include "schema/RelevesSet.h"
#include "services/BulkEditsInt.h"

#include <algorithm>

void CRelevesFormView::FillTotalCoverFromSingleLayer()
{
    const int birdview = m_SpeciesColumnOfKey[QStringLiteral("Birdview")];
    const int sum = m_SpeciesColumnOfKey[QStringLiteral("Sum")];
    for (int r = 1; r <= m_nSpeciesRows - 2; ++r) {
        int count = 0;
        QString text;
        for (int c = sum + 1; c <= m_nSpeciesColumns - 3; ++c) {
            const double v = num::LeadingDouble(m_SpeciesGrid.GetCellText(r, c));
            if (v > 0) {
                ++count;
                text = num::Format("%0.2f", v);
            }
        }
        if (count != 1)
            continue;
        m_SpeciesGrid.SetCellText(r, birdview, text);
        m_SpeciesGrid.SetCellFlag(r, 0, true);
        SetModifiedFlags(m_bHeaderModified, m_bStructureModified, true, m_bKeyModified);
        Page()->update(Visible(m_SpeciesGrid.GetCellRect(r, birdview)));
    }
}

void CRelevesFormView::FillStructureTotalCover()
{
    if (!m_pSet)
        return;
    Profile profile;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Copy sum of total cover per species to total cover per releve");
    dlg.m_strInfo = QStringLiteral("The function copies the content of the calculation field 'Cover total-Addition of items "
                                   "(Vascular plant species name)' into the database field 'Total cover-Vegetation'.")
                    + QStringLiteral("\n\n") + QStringLiteral("All data records in the current filter are considered.")
                    + QStringLiteral("\n\n")
                    + QStringLiteral("It is possible to use an option whether only empty fields or all fields should be filled in.");
    dlg.m_bShowCheckOne = true;
    dlg.m_strCheckOne = QStringLiteral("Only empty fields");
    dlg.m_bCheckOne = profile.GetInt("FillGrandTotalCover", "BoxOne", 1);
    dlg.m_strHelpTopic = QStringLiteral("FillGrandTotalCover.htm");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const bool onlyEmpty = dlg.m_bCheckOne != 0;
    profile.WriteInt("FillGrandTotalCover", "BoxOne", onlyEmpty ? 1 : 0);
    {
        ui::WaitCursor wait;
        bulk::Transaction transaction;
        CReleveStructureSet structure;
        structure.Open();
        CRelevesSet releves;
        releves.m_strFilter = m_pSet->m_strFilter;
        releves.Open();
        if (releves.IsEOF()) {
            // No relevé in the filter: nothing to fill and nothing to report.
            releves.Close();
            structure.Close();
            return;
        }
        for (; !releves.IsEOF(); releves.MoveNext()) {
            double x = SumSpeciesCoverOfReleve(releves.m_PlotNumber, releves.m_Date);
            if (x < 0)
                continue;
            x = std::min(x, 100.0);
            QString text = num::Format("%0.2f", x);
            if (text == QLatin1String("0.00"))
                text.clear();
            const bool found = structure.FindFirst(QStringLiteral("[ReleveNumber]=") + dao::QuoteText(releves.m_ReleveNumber)
                                                   + QStringLiteral(" AND [VegetationClass]='Total Cover' AND [LayerCode]='Birdview'"));
            if (!found) {
                if (x > 1e-9) {
                    structure.AddNew();
                    structure.m_ReleveNumber = releves.m_ReleveNumber;
                    structure.m_VegetationClass = QStringLiteral("Total Cover");
                    structure.m_LayerCode = QStringLiteral("Birdview");
                    structure.m_Value = text;
                    structure.Update();
                }
            } else if (!onlyEmpty) {
                if (x > 1e-9) {
                    structure.Edit();
                    structure.m_Value = text;
                    structure.Update();
                } else {
                    structure.Delete();
                }
            }
        }
        releves.Close();
        structure.Close();
        transaction.Commit();
        FillStructureGrid(0);
        Page()->update();
    }
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Fill total cover"));
}
