// The photographs form's records: writing the form into a record, save with its checks,
// new and copied records, deletion and undo.
#include "PhotographsFormView.h"

#include "doc/KAVROBaseDoc.h"
#include "views/KeyRecords.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Transaction.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/PhotographsSet.h"
#include "schema/PlotsSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QLineEdit>

void CPhotographsFormView::FillRecordFromView(int mode)
{
    for (QString* t : {&m_strPlotNumber, &m_strDate, &m_strSpeciesName, &m_strURL, &m_strFilename,
                       &m_strCollectionNumber, &m_strPhotographer, &m_strDeterminator, &m_strCommonName1,
                       &m_strCommonName2, &m_strLanguage1, &m_strLanguage2, &m_strForeignKey, &m_strSex, &m_strAge,
                       &m_strSource})
        *t = t->trimmed();
    CPhotographsSet& s = *m_pSet;
    if (mode == 1 || mode == 2) {
        s.m_NumericOrder = m_dNumericOrder;
        s.m_PlotNumber = m_strPlotNumber;
        s.m_Date = m_strDate;
        s.m_SpeciesName = m_strSpeciesName;
        s.m_URL = m_strURL;
        s.m_Filename = m_strFilename;
        s.m_CollectionNumber = m_strCollectionNumber;
        s.m_Photographer = m_strPhotographer;
        s.m_Source = m_strSource;
        s.m_Locality = m_strLocality;
        s.m_Sex = m_strSex;
        s.m_Age = m_strAge;
        s.m_CommonName1 = m_strCommonName1;
        s.m_Language1 = m_strLanguage1;
        s.m_CommonName2 = m_strCommonName2;
        s.m_Language2 = m_strLanguage2;
        s.m_Determinator = m_strDeterminator;
        s.m_ForeignKey = m_strForeignKey;
        s.m_CfSpecies = m_bCfSpecies;
        s.m_Country = m_strCountry;
        s.m_AdministrationUnit = m_strAdminUnit;
        s.m_Selection = m_bSelection;
        s.m_Notes = m_strNotes;
        return;
    }
    {
        // The keys a new record names exist first.
        kit::EnsureUnspecifiedPlot();
        CWorkNamesSet names;
        names.Open();
        if (!names.FindFirst(QStringLiteral("[SpeciesName]='unspecified'"))) {
            names.AddNew();
            kit::InitWorkNameRecord(3, names, nullptr);
            names.Update();
        }
    }
    s.m_NumericOrder = 0.0;
    s.m_PlotNumber = QStringLiteral("unspecified");
    s.m_Date.clear();
    s.m_SpeciesName = QStringLiteral("unspecified");
    for (QString* t : {&s.m_URL, &s.m_Filename, &s.m_CollectionNumber, &s.m_Source, &s.m_Locality, &s.m_ForeignKey,
                       &s.m_CommonName1, &s.m_CommonName2, &s.m_Notes})
        t->clear();
    for (QString* t : {&s.m_Photographer, &s.m_Sex, &s.m_Age, &s.m_Language1, &s.m_Language2, &s.m_Determinator,
                       &s.m_Country, &s.m_AdministrationUnit})
        *t = QStringLiteral("unknown");
    s.m_CfSpecies = false;
    s.m_Selection = false;
}

// --- save ---

bool CPhotographsFormView::OnSave()
{
    if (!kit::AtRecord(*this))
        return false;
    ui::WaitCursor wait;
    if (!UpdateData(true))
        return false;
    // The checks run before the record goes into editing: a refused save leaves the set
    // as it was and the edits in the form.
    if (m_strSpeciesName.trimmed().isEmpty()) {
        ui::Message(QStringLiteral("The species name has to be a non-empty string.\nPlease, type in a valid or "
                                   "provisional species name."),
                    ui::Buttons::Ok, ui::Icon::Information);
        if (QWidget* w = GetDlgItem(IDC_SPECIES_NAME))
            w->setFocus();
        return false;
    }
    // The species name becomes a work name before the common names are checked; a refusal
    // below keeps it.
    try {
        kit::EnsureWorkName(m_strSpeciesName.trimmed());
    } catch (const dao::Error& e) {
        ui::Message(e.Description(), ui::Buttons::Ok, ui::Icon::Information);
        return false;
    }
    if (!m_strCommonName1.trimmed().isEmpty() && m_strLanguage1.trimmed() == QLatin1String("unknown")) {
        ui::Message(QStringLiteral("Common name 1 is not empty.\nPlease select a language."), ui::Buttons::Ok,
                    ui::Icon::Information);
        return false;
    }
    if (!m_strCommonName2.trimmed().isEmpty() && m_strLanguage2.trimmed() == QLatin1String("unknown")) {
        ui::Message(QStringLiteral("Common name 2 is not empty.\nPlease select a language."), ui::Buttons::Ok,
                    ui::Icon::Information);
        return false;
    }
    if (!m_pSet->CanUpdate())
        return false;
    try {
        dao::InTransaction([&](dao::Database&) {
            m_pSet->Edit();
            FillRecordFromView(1);
            m_pSet->Update();
        });
    } catch (const dao::Error& e) {
        // The set leaves edit mode and reads its record again; the form keeps the edits.
        if (m_pSet->GetEditMode() != 0)
            m_pSet->CancelUpdate();
        ui::Message(e.Description(), ui::Buttons::Ok, ui::Icon::Information);
        try {
            m_pSet->Move(0);
        } catch (const dao::Error&) {
        }
        return false;
    }
    SetChanged(false);
    m_varBookmark = m_pSet->GetBookmark();
    m_strFullPath = LoadPictureOfRecord();
    Refill();
    CZelle hint;
    hint.m_strSpeciesName = m_strSpeciesName;
    hint.m_varBookmark = m_varBookmark;
    hint.m_nRecordID = m_pSet->m_ID;
    hint.m_pRecordsetClass = m_pSet->ClassName();
    m_kit.Broadcast(CH_EDIT_ONE, hint);
    return true;
}

void CPhotographsFormView::OnUndo()
{
    SetChanged(false);
    if (m_pSet && m_pSet->IsOpen() && !m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_pSet->Move(0);
    ShowRecord();
}

// --- new, copy, delete ---

bool CPhotographsFormView::NewOrCopyRecord(int mode)
{
    if (mode != 2 && mode != 3) {
        ui::Message(QStringLiteral("Invalid parameter with RecordNewOrCopy"));
        return false;
    }
    if (!m_pSet || !m_pSet->IsOpen() || m_bChanged)
        return false;
    if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
        ui::Message(QStringLiteral("There is no record to copy."));
        return false;
    }
    ui::WaitCursor wait;
    QString idText;
    try {
        dao::InTransaction([&](dao::Database&) {
            m_pSet->AddNew();
            FillRecordFromView(mode);
            m_pSet->Update();
            m_pSet->SetBookmark(m_pSet->GetLastModifiedBookmark());
            idText = QString::number(m_pSet->m_ID);
        });
    } catch (const dao::Error& e) {
        if (m_pSet->GetEditMode() != 0)
            m_pSet->CancelUpdate();
        ui::Message(e.Description());
        return false;
    }
    if (!m_pSet->m_strFilter.isEmpty())
        m_pSet->m_strFilter += " OR ([ID]=" + idText + ")";
    m_pSet->Requery();
    const QString criterion = "[ID]=" + idText;
    if (!m_pSet->FindFirst(criterion)) {
        ui::Message("Error 2353: New record cann't be found!\n" + criterion);
        return false;
    }
    m_varBookmark = m_pSet->GetBookmark();
    m_pSet->MoveLast();
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    m_pSet->SetBookmark(m_varBookmark);
    ShowRecord();
    SetChanged(false);
    CZelle hint;
    hint.m_strSpeciesName = m_pSet->m_SpeciesName;
    hint.m_varBookmark = m_varBookmark;
    hint.m_nRecordID = m_pSet->m_ID;
    hint.m_pRecordsetClass = m_pSet->ClassName();
    m_kit.Broadcast(CH_COPY, hint);
    return true;
}

void CPhotographsFormView::OnDeleteRecord()
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF() || m_bChanged)
        return;
    int32_t id = -1;
    if (!kit::DeleteCurrent(*this, &id))
        return;
    SetChanged(false);
    CZelle hint;
    m_kit.FillHint(kit::kMoveGroup, hint);
    hint.m_nRecordID = id;
    m_kit.Broadcast(CH_DEL, hint);
}
