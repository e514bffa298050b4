// Plot records: the plot number of a new or copied plot (its field values are the kit's
// InitPlotRecord), new, copy, save, undo, delete and close.
#include "PlotsFormView.h"

#include "PlotAdditionalPointsDlg.h"
#include "PlotDeletion.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "workspace/FrameServices.h"
#include "listview/ListViewFunctionsBB.h"
#include "views/LinkedRecords.h"
#include "views/PlotRecord.h"
#include "views/RecordViewKit.h"

#include "dao/Error.h"
#include "dialogs/DialogOnePassWord.h"
#include "framework/RecordPositioning.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QLineEdit>
#include <cmath>
#include <memory>

namespace {

QString IdText(const dao::Recordset& set)
{
    return QString::number(set.GetFieldValue(QStringLiteral("[ID]")).ToLong());
}

} // namespace

// --- the makers of plot records ---

QString CPlotsFormView::MakeNewPlotNumber()
{
    CPlotsSet set;
    set.Open();
    QString number = QStringLiteral("unspecified");
    if (set.FindFirst(QStringLiteral("[PlotNumber]='unspecified'")))
        number = CRechenFunktionen::NextFreeKey(set, QStringLiteral("[PlotNumber]"), QStringLiteral("new00"), 0,
                                                true, true);
    set.Close();
    return number;
}

void CPlotsFormView::RegisterRecordMakers()
{
    CListViewFunctionsBB::SetPlotNumberMaker([] { return MakeNewPlotNumber(); });
    CListViewFunctionsBB::SetPlotInitializer(
        [](int mode, const QString& plot, dao::Recordset& target, dao::Recordset* source) {
            kit::InitPlotRecord(mode, plot, target, source);
        });
    linked::SetRecordInitializer(linked::kPlots, [](dao::Recordset& target, const QString& plot, const QString&) {
        kit::InitPlotRecord(3, plot, target, nullptr);
    });
}

bool CPlotsFormView::NewOrCopy(dao::Recordset& set, int mode)
{
    try {
        const QString number = MakeNewPlotNumber();
        if (number == CCommonFunctions::kErrorCase)
            return false;
        const QString oldId = IdText(set);
        CPlotsSet work;
        const QString newId = CStammDatenFunktionen::CopyCurrentRecord(set, work);
        if (work.IsOpen())
            work.Close();
        if (newId.isEmpty()) {
            ui::Message(QStringLiteral("Error 433206: record not available"));
            return false;
        }
        CPlotsSet source;
        source.Open();
        if (!source.FindFirst(QStringLiteral("[ID]=") + oldId)) {
            ui::Message(QStringLiteral("Error 434213: The old record cannot be found!"));
            return false;
        }
        try {
            set.Edit();
            kit::InitPlotRecord(mode, number, set, &source);
            set.SetFieldValue(QStringLiteral("[SelectionTemp]"), true);
            set.Update();
        } catch (const dao::Error& e) {
            if (set.GetEditMode() != dao::dbEditNone)
                set.CancelUpdate();
            ui::Message(QStringLiteral("Error 973987:\n") + e.Description());
            // The copy still holds the source's plot number: it goes again, the source stays current.
            set.Requery();
            if (set.FindFirst(QStringLiteral("[ID]=") + newId))
                set.Delete();
            set.Requery();
            set.FindFirst(QStringLiteral("[ID]=") + oldId);
            return false;
        }
        source.Close();

        set.Requery();
        if (set.FindFirst(QStringLiteral("[ID]=") + newId))
            return true;
        // The new plot lies outside the filter: the filter takes it by its mark.
        kit::WidenByMark(set);
        {
            CPlotsSet all;
            all.Open();
            CCommonFunctions::SetBoolFieldInFilteredRecords(false, all, QStringLiteral("SelectionTemp"), false);
            all.Requery();
            if (!all.FindFirst(QStringLiteral("[ID]=") + newId)) {
                ui::Message(QStringLiteral("Error 553232: record not found"));
                all.Close();
                return false;
            }
            all.Edit();
            all.SetFieldValue(QStringLiteral("[SelectionTemp]"), true);
            all.Update();
            all.Close();
        }
        return kit::RequeryAndFindMarked(set, QStringLiteral("[ID]=") + newId, "Error 534300: impossible case",
                                         "Error 534301: impossible case");
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }
}

bool CPlotsFormView::CheckLinkedRecords(bool& linksExist, const QString& plotNumber, bool showMessage)
{
    const struct {
        const char* cls;
        const char* name;
    } tables[] = {{"CRelevesSet", "[Releves]; "},   {"CHabitatsSet", "[Habitats]; "},
                  {"CLandUsesSet", "[LandUses]; "}, {"CSpeciesSet", "[Species]; "},
                  {"CIndividualsSet", "[Individuals]; "}, {"CLowerPlantsSet", "[Lower plants]; "},
                  {"CPhotographsSet", "[Photographs]; "}};
    for (const auto& t : tables) {
        std::unique_ptr<dao::Recordset> set = schema::CreateRecordset(t.cls);
        bool found = false;
        if (!set || !CCommonFunctions::FindRecordWithValue(found, QStringLiteral("[PlotNumber]"), plotNumber, *set))
            return false;
        if (set->IsOpen())
            set->Close();
        if (found) {
            linksExist = true;
            if (showMessage)
                ui::Message(QStringLiteral("In form view(s): ") + QString::fromLatin1(t.name) + u' '
                            + QStringLiteral("exits at least one record\n") + QStringLiteral("with the current plot number: ")
                            + plotNumber + u'\n'
                            + QStringLiteral("Caution: If you delete this plot number you will also delete the linked records.\n"));
            return true;
        }
    }
    linksExist = false;
    return true;
}

// --- the commands ---

void CPlotsFormView::OnNewRecord()
{
    NewOrCopyAndShow(3);
}

void CPlotsFormView::OnCopyRecord()
{
    NewOrCopyAndShow(2);
}

void CPlotsFormView::NewOrCopyAndShow(int mode)
{
    if (!m_pSet)
        return;
    NewOrCopy(*m_pSet, mode);
    if (m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    m_varBookmark = m_pSet->GetBookmark();
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    ShowRecord(m_pSet);
    SendHint(CH_COPY, *m_pSet);
}

bool CPlotsFormView::OnSaveRecord()
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF())
        return false;
    if (!CheckCoordinateGroupsBeforeSave())
        return false;
    QWidget* focus = focusWidget();
    if (focus == GetDlgItem(IDC_INCLINATION_PERCENT))
        OnKillFocusInclination(IDC_INCLINATION_PERCENT);
    if (focus == GetDlgItem(IDC_INCLINATION))
        OnKillFocusInclination(IDC_INCLINATION);
    if (!UpdateData(true))
        return false;
    const bool numberChanged = m_bPlotNumberChanged;
    try {
        if (numberChanged) {
            // Another plot with the typed number; the plot itself does not count.
            CPlotsSet other;
            other.Open();
            const bool taken = other.FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumber.trimmed())
                                               + QStringLiteral(" AND [ID]<>") + QString::number(m_pSet->m_ID));
            other.Close();
            if (taken) {
                ui::Message(QStringLiteral("You have changed the plot number.\n")
                            + QStringLiteral("The plot number chosen by you already exists.\n")
                            + QStringLiteral("Please choose another number.\n"));
                return false;
            }
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }
    OnKillFocusSize(IDC_PLOT_SIZE);
    OnKillFocusSize(IDC_PLOT_LENGTH);
    OnKillFocusSize(IDC_PLOT_WIDTH);

    const double oldLat = m_pSet->m_LatiDecimalDegreeCenterPoint;
    const double oldLon = m_pSet->m_LongDecimalDegreeCenterPoint;
    if (!SaveRecordToSet(*m_pSet, oldLat, oldLon))
        return false;
    // What a later save compares with: the values just stored.
    const double stored[4] = {m_pSet->m_LatiDecimalDegreeCenterPoint, m_pSet->m_LongDecimalDegreeCenterPoint,
                              m_pSet->m_LatiDecimalDegreeCornerPoint, m_pSet->m_LongDecimalDegreeCornerPoint};
    for (int c = 0; c < 4; ++c) {
        m_shownDecimal[c] = m_coords[c].decimal;
        m_shownValue[c] = stored[c];
    }
    m_strShownPlotNumber = m_pSet->m_PlotNumber;
    ShowCaption();   // a changed plot number is the record's name from now on
    UpdateSpeciesCoordinates(m_pSet->m_PlotNumber, oldLat, oldLon, m_pSet->m_LatiDecimalDegreeCenterPoint,
                             m_pSet->m_LongDecimalDegreeCenterPoint);
    SetModified(false, false);
    m_varBookmark = m_pSet->GetBookmark();
    CZelle hint;
    hint.m_strPlotNumber = m_strPlotNumber;
    hint.m_strDate = m_pSet->m_Date;
    hint.m_varBookmark = m_varBookmark;
    hint.m_nRecordID = m_pSet->m_ID;
    hint.m_pRecordsetClass = m_pSet->ClassName();
    if (GetDocument())
        GetDocument()->UpdateAllViews(this, numberChanged ? CH_KEY : CH_EDIT_ONE, &hint);
    return true;
}

bool CPlotsFormView::SaveRecordToSet(CPlotsSet& set, double, double)
{
    if (!set.CanUpdate()) {
        ui::Message(QStringLiteral("Error 382728\nCannot update. Database or object is read-only."));
        return false;
    }
    try {
        set.Edit();
        RecordFromForm(set);
        set.Update();
    } catch (const dao::Error& e) {
        if (set.GetEditMode() != dao::dbEditNone)
            set.CancelUpdate();
        ui::Message(QStringLiteral("Error 382728\n") + e.Description());
        return false;
    }
    UpdateData(false);
    return true;
}

void CPlotsFormView::RecordFromForm(dao::Recordset& set)
{
    QString* trimmed[] = {&m_strPlotNumber, &m_strPNRALT, &m_strDate, &m_strAdministrationUnit, &m_strTypeOfPlot,
                          &m_strMarkCode, &m_strCountry, &m_strLocality, &m_strBioGeo, &m_strPointAccuracy,
                          &m_strGPSMap, &m_strGridOfMap, &m_strNotesGeneral, &m_strHabitatType, &m_strBiome,
                          &m_strJokerA, &m_strJokerB, &m_strFoto, &m_strSlopeComplexity, &m_strSlopeShape,
                          &m_strSlopePosition, &m_strNotesLocalTopo, &m_strLandscape, &m_strNotesLandscape,
                          &m_strLndscpElement, &m_strSmallscElement, &m_strNotesSmallscEl, &m_strSlopeElement};
    for (QString* s : trimmed)
        *s = s->trimmed();
    const std::pair<const char*, const QString*> texts[] = {
        {"[PlotNumber]", &m_strPlotNumber}, {"[PNRALT]", &m_strPNRALT}, {"[Date]", &m_strDate},
        {"[AdministrationUnit]", &m_strAdministrationUnit}, {"[TypeOfPlot]", &m_strTypeOfPlot},
        {"[MarkCode]", &m_strMarkCode}, {"[Country]", &m_strCountry}, {"[Locality]", &m_strLocality},
        {"[BioGeo]", &m_strBioGeo}, {"[PointAccuracy]", &m_strPointAccuracy}, {"[GPSMap]", &m_strGPSMap},
        {"[GridOfMap]", &m_strGridOfMap}, {"[NotesGeneral]", &m_strNotesGeneral},
        {"[HabitatType]", &m_strHabitatType}, {"[Biome]", &m_strBiome}, {"[JokerA]", &m_strJokerA},
        {"[JokerB]", &m_strJokerB}, {"[Foto]", &m_strFoto}, {"[SlopeComplexity]", &m_strSlopeComplexity},
        {"[SlopeShape]", &m_strSlopeShape}, {"[SlopePosition]", &m_strSlopePosition},
        {"[NotesLocalTopo]", &m_strNotesLocalTopo}, {"[Landscape]", &m_strLandscape},
        {"[NotesLandscape]", &m_strNotesLandscape}, {"[LndscpEl_ETerm]", &m_strLndscpElement},
        {"[SmallscEl_ETerm]", &m_strSmallscElement}, {"[NotesSmallscEl]", &m_strNotesSmallscEl},
        {"[SlopeEl_ETerm]", &m_strSlopeElement}, {"[KavObs]", &m_strKavObs},
    };
    for (const auto& [column, value] : texts)
        set.SetFieldValue(QString::fromLatin1(column), *value);
    // A co-ordinate whose text is as shown keeps its stored value, every digit of it.
    const char* coordColumns[4] = {"[LatiDecimalDegreeCenterPoint]", "[LongDecimalDegreeCenterPoint]",
                                   "[LatiDecimalDegreeCornerPoint]", "[LongDecimalDegreeCornerPoint]"};
    for (int c = 0; c < 4; ++c) {
        const QString text = m_coords[c].decimal.trimmed();
        const double value = text == m_shownDecimal[c] ? m_shownValue[c] : CRechenFunktionen::TextToDouble(text);
        set.SetFieldValue(QString::fromLatin1(coordColumns[c]), value);
    }
    const std::pair<const char*, double> doubles[] = {
        {"[PlotSize]", m_dPlotSize}, {"[PlotLength]", m_dPlotLength}, {"[GridResolution]", m_dGridResolution},
        {"[LndscpEl_Height]", m_dLndscpEl[0]}, {"[LndscpEl_Width]", m_dLndscpEl[1]},
        {"[LndscpEl_Depth]", m_dLndscpEl[2]}, {"[LndscpEl_Diameter]", m_dLndscpEl[3]},
        {"[SmallscEl_height]", m_dSmallscEl[0]}, {"[SmallscEl_width]", m_dSmallscEl[1]},
        {"[SmallscEl_depth]", m_dSmallscEl[2]}, {"[SmallscEl_diameter]", m_dSmallscEl[3]},
        {"[Exposition]", m_dExposition}, {"[Inclination]", m_dInclination}, {"[NumericOrder]", m_dNumericOrder},
    };
    for (const auto& [column, value] : doubles)
        set.SetFieldValue(QString::fromLatin1(column), value);
    set.SetFieldValue(QStringLiteral("[Altitude]"), short(m_nAltitude));
    set.SetFieldValue(QStringLiteral("[KavHa]"), short(m_nKavHa));
    set.SetFieldValue(QStringLiteral("[KavRank]"), short(m_nKavRank));
    set.SetFieldValue(QStringLiteral("[SOTERUnitID]"), m_nSoterUnit);
    set.SetFieldValue(QStringLiteral("[Selection]"), m_bSelection);
}

void CPlotsFormView::UpdateSpeciesCoordinates(const QString& plotNumber, double oldLat, double oldLon,
                                              double newLat, double newLon)
{
    CSpeciesSet species;
    species.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(plotNumber);
    try {
        species.Open();
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 800025: Cannot open [Species].\n") + e.Description());
        return;
    }
    // A species record at the plot's former centre, or without a position, follows the
    // centre; one with a position of its own keeps it. All of them or none.
    dao::Database* db = species.GetDatabase();
    int32_t id = 0;
    try {
        if (db)
            db->BeginTrans();
        for (; !species.IsEOF(); species.MoveNext()) {
            const double lat = species.m_Latitude;
            const double lon = species.m_Longitude;
            const bool atOldCentre = lat == oldLat && lon == oldLon;
            const bool empty = species.GetFieldValue(QStringLiteral("[Latitude]")).IsEmptyOrNull()
                               || species.GetFieldValue(QStringLiteral("[Longitude]")).IsEmptyOrNull()
                               || (lat == 0.0 && lon == 0.0);
            if ((!atOldCentre && !empty) || (lat == newLat && lon == newLon))
                continue;
            id = species.m_ID;
            species.Edit();
            species.SetFieldValue(QStringLiteral("[Latitude]"), newLat);
            species.SetFieldValue(QStringLiteral("[Longitude]"), newLon);
            species.Update();
        }
        if (db)
            db->CommitTrans();
    } catch (const dao::Error& e) {
        if (species.GetEditMode() != dao::dbEditNone)
            species.CancelUpdate();
        if (db)
            db->Rollback();
        ui::Message(QStringLiteral("Error 800026: Cannot write coordinates ") + QStringLiteral("in [Species] (Record-ID = ")
                    + QString::number(id) + QStringLiteral("\n") + QStringLiteral("Error-message of the Database:\n")
                    + e.Description());
    }
    species.Close();
}

void CPlotsFormView::OnUndoRecord()
{
    SetModified(false, false);
    ShowRecord(m_pSet);
}

bool plots::ConfirmPlotDeletion(QWidget* parent, const QString& plotNumber)
{
    bool links = false;
    if (!CPlotsFormView::CheckLinkedRecords(links, plotNumber, true))
        return false;
    if (!links)
        return true;
    for (;;) {
        CDialogOnePassWord dlg(parent);
        dlg.m_strCaption = QStringLiteral("Delete record");
        dlg.m_strHeading = QStringLiteral("Do you really want to delete this record with all linked records?");
        dlg.m_strInfo = QStringLiteral("Your password, please.\n(Type in 'Zapnik' to ensure your wish)");
        if (dlg.DoModal() != ui::Answer::Ok)
            return false;
        if (dlg.m_strWord == QLatin1String("Zapnik"))
            return true;
        ui::Message(QStringLiteral("Error: The password is wrong."));
    }
}

void CPlotsFormView::OnRemoveRecord()
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    if (!plots::ConfirmPlotDeletion(this, m_pSet->m_PlotNumber))
        return;
    try {
        // The relations take the plot's linked records with it, in one statement.
        if (!CCommonFunctions::DeleteCurrentRecord(*m_pSet, m_varBookmark, false, QString()))
            return;
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    ShowRecord(m_pSet);
    SendHint(CH_DEL, *m_pSet);
}

void CPlotsFormView::OnCloseView()
{
    if (auto* main = CWorkspace::Get() ? CWorkspace::Get()->MainFrame() : nullptr)
        main->CloseViewOfClass(QStringLiteral("CPlotsFormView"));
}

void CPlotsFormView::OnAdditionalPoints()
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    // The dialog writes the plot's record: the form's own edits are saved or undone first.
    if (m_bModified) {
        ui::Message(QStringLiteral("Message 731127: Please save or undo the changes of this plot first."));
        return;
    }
    CPlotAdditionalPointsDlg dlg(CWorkspace::Get() ? CWorkspace::Get()->MainFrame() : nullptr);
    dlg.m_strPlotNumber = m_pSet->m_PlotNumber;
    dlg.m_pPlotsSet = m_pSet;
    dlg.m_pDocument = GetDocument();
    for (int c = 0; c < 4; ++c)
        dlg.SetPoint(c, m_coords[c], m_shownValue[c]);
    dlg.DoModal();
    try {
        if (!m_pSet->FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strShownPlotNumber)))
            m_pSet->Move(0);
        m_varBookmark = m_pSet->GetBookmark();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    ShowRecord(m_pSet);
}
