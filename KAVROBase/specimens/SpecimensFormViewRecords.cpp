// The specimens form's records: writing the form into a record, save with its key rule
// and the re-keying of citations and species records, new and copied records, deletion,
// undo, and the literature citation strip.
#include "SpecimensFormView.h"

#include "SpecimensKeys.h"
#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Transaction.h"
#include "framework/RecordPositioning.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "schema/LiteratureSet.h"
#include "schema/SpecimensLiteratureSet.h"
#include "schema/SpecimensSet.h"
#include "schema/TaxaSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>

// --- writing a record ---

void CSpecimensFormView::InitSpecimenRecord(int mode)
{
    CSpecimensSet& s = *m_pSet;
    for (QString* t : {&m_strCollectionNumber, &m_strSpeciesName, &m_strHerbariumID, &m_strErroneous, &m_strExternal,
                       &m_strHerbarium, &m_strIDDate, &m_strDeterminedBy, &m_strLocation, &m_strPhoto,
                       &m_strStateOfFruits, &m_strProcessing, &m_strMaterial, &m_strSubSpecies, &m_strVariety,
                       &m_strEpithet, &m_strAuthorEpithet, &m_strAuthorSsp, &m_strAuthorVar, &m_strGenus, &m_strNotes})
        *t = t->trimmed();
    Refill();
    if (mode == 3) {
        s.m_CollectionNumber = specimens::FreeCollectionNumber();
        s.m_ChangeDate = Today();
        s.m_Fieldname = m_strFieldName;
        for (QString* t : {&s.m_External_FNR, &s.m_ErroneousNumber, &s.m_DeterminedBy, &s.m_IDDate,
                           &s.m_TypeOfMaterialCode, &s.m_Herbarium, &s.m_HerbariumID, &s.m_StateOfFruits,
                           &s.m_StateOfProcessing, &s.m_Location, &s.m_Photo, &s.m_SpeciesName, &s.m_AuthorEpithet,
                           &s.m_AuthorSsp, &s.m_AuthorVar, &s.m_Epithet, &s.m_Genus, &s.m_SubSpecies, &s.m_Variety,
                           &s.m_Notes})
            t->clear();
        s.m_Fruits = s.m_Selection = s.m_CfGenus = s.m_CfEpithet = false;
        s.m_NumberOfLivingPlants = s.m_LivPlants2ndGen = s.m_NumberOfHerbariumSpecimen = 0;
        for (const LabelSwitch& sw : LabelSwitches())
            s.SetFieldValue(QString::fromLatin1(sw.column), dao::Value(true));
        s.m_NumericOrder = 0.0;
        return;
    }
    const QString oldDate = s.m_ChangeDate;
    s.m_CollectionNumber = m_strCollectionNumber;
    if (mode == 1) {
        // Another record with the pair: the date becomes the first free valid date.
        const QString date = m_strDate;
        if (specimens::KeyTaken(m_strCollectionNumber, date, s.m_ID))
            s.m_ChangeDate = specimens::FreeDate(m_strCollectionNumber, Today(), -1);
        else
            s.m_ChangeDate = date;
    } else {
        m_strDate = specimens::FreeDate(m_strCollectionNumber, Today(), -1);
        s.m_ChangeDate = m_strDate;
    }
    s.m_External_FNR = m_strExternal;
    s.m_ErroneousNumber = m_strErroneous;
    s.m_Fieldname = m_strFieldName;
    s.m_DeterminedBy = m_strDeterminedBy;
    s.m_IDDate = m_strIDDate;
    s.m_TypeOfMaterialCode = m_strMaterial;
    s.m_NumberOfHerbariumSpecimen = static_cast<short>(m_nHerbariumCount);
    s.m_NumberOfLivingPlants = static_cast<short>(m_nLiving);
    s.m_LivPlants2ndGen = static_cast<short>(m_nLiving2nd);
    s.m_Herbarium = m_strHerbarium;
    s.m_HerbariumID = m_strHerbariumID;
    s.m_Fruits = m_bFruits;
    s.m_StateOfFruits = m_strStateOfFruits;
    s.m_StateOfProcessing = m_strProcessing;
    s.m_Location = m_strLocation;
    s.m_Photo = m_strPhoto;
    s.m_SpeciesName = m_strSpeciesName;
    s.m_Genus = m_strGenus;
    s.m_CfGenus = m_bCfGenus;
    s.m_Epithet = m_strEpithet;
    s.m_CfEpithet = m_bCfEpithet;
    s.m_AuthorEpithet = m_strAuthorEpithet;
    s.m_SubSpecies = m_strSubSpecies;
    s.m_AuthorSsp = m_strAuthorSsp;
    s.m_Variety = m_strVariety;
    s.m_AuthorVar = m_strAuthorVar;
    s.m_Notes = m_strNotes;
    s.m_NumericOrder = m_dNumericOrder;
    s.m_Selection = m_bSelection;
    for (size_t i = 0; i < LabelSwitches().size(); ++i)
        s.SetFieldValue(QString::fromLatin1(LabelSwitches()[i].column), dao::Value(m_switches[i]));
    if (mode == 2)
        specimens::CopyCitations(m_strCollectionNumber, oldDate, s.m_ChangeDate);
}

// --- save ---

bool CSpecimensFormView::OnSave()
{
    BackOnShownRecord();
    if (!kit::AtRecord(*this))
        return false;
    ui::WaitCursor wait;
    const int32_t id = m_pSet->m_ID;
    QString oldNumber, oldDate;
    bool oldKnown = false;
    if (m_bKeyChanged) {
        CSpecimensSet old;
        old.m_strFilter = "[ID]=" + QString::number(id);
        old.Open();
        if (old.IsEOF()) {
            ui::Message("Error 198582: The record of ID=" + QString::number(id) + " not found!");
        } else {
            oldNumber = old.m_CollectionNumber;
            oldDate = old.m_ChangeDate;
            oldKnown = true;
        }
    }
    if (!UpdateData(true))
        return false;
    if (m_strGenus.trimmed().isEmpty())
        m_strGenus = QStringLiteral("plant");
    if (m_strEpithet.trimmed().isEmpty())
        m_strEpithet = QStringLiteral("sp.");
    m_strSpeciesName = CCommonFunctions::ComposeSpeciesName(m_bCfGenus, m_strGenus.trimmed(), m_bCfEpithet,
                                                           m_strEpithet.trimmed(), m_strSubSpecies.trimmed(),
                                                           m_strVariety.trimmed());
    if (!m_strScientificName.isEmpty() && m_pTaxa
        && !m_pTaxa->FindFirst("[SpeciesName]=" + dao::QuoteText(m_strScientificName))) {
        ui::Message(QStringLiteral(
            "The string in field 'scientific name' is not a valid species name!\n\n"
            "The field 'scientific name' is not an edit field, but an assistant\n"
            "to look in the database [Taxa] and to pick scientific names out of\n"
            "[Taxa] to avoid misspelling.\n\n"
            "You get the scientific names by pressing the key constellation\n"
            "Ctrl+Arrow down/up. You also can type the first characters of a name\n"
            "and the function looks for a scientific name with the same spelling."));
        return false;
    }
    if (QWidget* save = GetDlgItem(IDC_LIT_SAVE); save && save->isEnabled())
        OnLiteratureSave();
    Refill();
    int code = CH_EDIT_ONE;
    try {
        dao::InTransaction([&](dao::Database& db) {
            m_pSet->Edit();
            InitSpecimenRecord(1);
            {
                CWorkNamesSet names;
                names.m_strFilter = m_strSpeciesName.isEmpty()
                                        ? QStringLiteral("[SpeciesName]='' OR [SpeciesName] IS NULL")
                                        : "[SpeciesName]=" + dao::QuoteText(m_strSpeciesName);
                names.Open();
                if (names.IsEOF()) {
                    names.AddNew();
                    names.m_SpeciesName = m_strSpeciesName;
                    names.Update();
                }
            }
            const QString newNumber = m_pSet->m_CollectionNumber;
            const QString newDate = m_pSet->m_ChangeDate;
            m_pSet->Update();
            if (m_bKeyChanged && oldKnown) {
                // The citations of the old key, and the species records of this specimen
                // (its old number and collection date), follow the new key.
                db.Execute("UPDATE [SpecimensLiterature] SET [CollectionNumber]=" + dao::QuoteText(newNumber)
                           + ",[ChangeDate]=" + dao::QuoteText(newDate) + " WHERE "
                           + KeyCriterion(oldNumber, oldDate));
                if (newNumber != oldNumber) {
                    if (!oldNumber.isEmpty())
                        db.Execute("UPDATE [Species] SET [CollectionNumber]=" + dao::QuoteText(newNumber)
                                   + " WHERE [CollectionNumber]=" + dao::QuoteText(oldNumber)
                                   + " AND [Date]=" + dao::QuoteText(oldDate));
                    code = CH_KEY;
                }
            }
        });
    } catch (const dao::Error& e) {
        if (m_pSet->GetEditMode() != 0)
            m_pSet->CancelUpdate();
        ui::Message(e.Description());
        m_pSet->Requery();
        if (!kit::FindById(*this, id, "Error 199745: Impossible case"))
            return false;
        return false;
    }
    SetModified(false, false, false);
    m_pSet->Requery();
    if (!kit::FindById(*this, id, "Error 063106: Impossible case"))
        return false;
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    ShowSpecimenRecord();
    AnnounceChange(code);
    return true;
}

void CSpecimensFormView::OnUndo()
{
    SetModified(false, false, false);
    if (m_pSet && m_pSet->IsOpen() && !m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_pSet->Move(0);
    ShowSpecimenRecord();
}

// --- new, copy, delete ---

bool CSpecimensFormView::NewOrCopyRecord(int mode, bool announce)
{
    if (!m_pSet || !m_pSet->IsOpen() || IsFormModified())
        return false;
    BackOnShownRecord();
    ui::WaitCursor wait;
    QString idText;
    try {
        dao::InTransaction([&](dao::Database&) {
            CSpecimensSet work;
            idText = CStammDatenFunktionen::CopyCurrentRecord(*m_pSet, work);
            if (idText.isEmpty())
                return;
            m_pSet->Edit();
            InitSpecimenRecord(mode);
            m_pSet->Update();
        });
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        m_pSet->Requery();
        return false;
    }
    if (idText.isEmpty()) {
        ui::Message(QStringLiteral("Error 7330: record not available"));
        return false;
    }
    m_pSet->Requery();
    if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
        ui::Message(QStringLiteral("Error 7331: impossible case"));
        return false;
    }
    if (!m_pSet->FindFirst("[ID]=" + idText)) {
        m_pSet->m_strFilter.clear();
        m_pSet->Requery();
        WriteNoFilterProfile();
        m_strFilterInfo = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
        if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
            ui::Message(QStringLiteral("Error 7331: impossible case"));
            return false;
        }
        if (!m_pSet->FindFirst("[ID]=" + idText)) {
            ui::Message(QStringLiteral("Error 7332: impossible case"));
            return false;
        }
    }
    m_varBookmark = m_pSet->GetBookmark();
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    ShowSpecimenRecord();
    SetModified(false, false, false);
    if (announce)
        AnnounceChange(CH_COPY);
    return true;
}

void CSpecimensFormView::OnDeleteRecord()
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF() || IsFormModified())
        return;
    BackOnShownRecord();
    const QString number = m_pSet->m_CollectionNumber;
    const QString date = m_pSet->m_ChangeDate;
    if (!CCommonFunctions::DeleteCurrentRecord(*m_pSet, m_varBookmark, false, QString()))
        return;
    CSpecimensLiteratureSet citations;
    if (!CStammDatenFunktionen::DeleteLiteratureRecords(citations, KeyCriterion(number, date), 7))
        ui::Message("Error 725987: Literature records of specimen\nCollection number: " + number
                    + "\nChangeDate: " + date + "\nare not completely deleted!");
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    if (EnsureRecord())
        m_pSet->MoveFirst();
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_varBookmark = m_pSet->GetBookmark();
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    ShowSpecimenRecord();
    SetModified(false, false, false);
    CZelle hint;
    m_kit.FillHint(kit::kMoveGroup, hint);
    hint.m_strCollectionNumber = number;
    hint.m_strDate = date;
    m_kit.Broadcast(CH_DEL, hint);
}

// --- literature citations ---

void CSpecimensFormView::FillLiteratureCodes()
{
    QComboBox* combo = LiteratureCodes();
    if (!combo)
        return;
    CLiteratureSet literature;
    literature.Open();
    const QSignalBlocker block(combo);
    CStammDatenFunktionen::FillComboWithTerms(combo, &literature);
    if (combo->findText(QStringLiteral("unknown")) < 0)
        combo->addItem(QStringLiteral("unknown"));
}

bool CSpecimensFormView::RunShowSubRecord(int step, bool withCombo)
{
    CSpecimensLiteratureSet sub;
    CLiteratureSet terms;
    QComboBox* combo = withCombo ? LiteratureCodes() : nullptr;
    const QSignalBlocker block(combo);
    const bool ok = CStammDatenFunktionen::ShowSubRecord(step, m_strCollectionNumber, m_strDate, m_strLitCode,
                                                        m_strLitText, m_strLitPrev, m_strLitNext, &m_strLitPages,
                                                        combo, sub, terms);
    if (ok)
        WriteLiteratureBuffers();
    return ok;
}

void CSpecimensFormView::WriteLiteratureBuffers()
{
    m_bLoading = true;
    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_LIT_NEXT)))
        l->setText(m_strLitNext);
    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_LIT_PREV)))
        l->setText(m_strLitPrev);
    if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_LIT_TEXT)))
        e->setText(m_strLitText);
    if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_LIT_PAGES)))
        e->setText(m_strLitPages);
    m_bLoading = false;
}

void CSpecimensFormView::ShowLiterature()
{
    CSpecimensLiteratureSet citations;
    citations.m_strFilter = KeyCriterion(m_strCollectionNumber, m_strDate);
    citations.m_strSort = QStringLiteral("[LiteratureCode]");
    citations.Open();
    m_strLitCode = citations.IsEOF() ? QStringLiteral("unknown") : citations.m_LiteratureCode;
    m_strLitText = QStringLiteral("unknown");
    m_strLitPages.clear();
    m_strLitPrev.clear();
    m_strLitNext.clear();
    citations.Close();
    if (QComboBox* combo = LiteratureCodes()) {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(combo->findText(QStringLiteral("unknown")));
    }
    RunShowSubRecord(0, true);
    if (QWidget* b = GetDlgItem(IDC_LIT_SAVE))
        b->setEnabled(false);
    if (QWidget* b = GetDlgItem(IDC_LIT_DEL))
        b->setEnabled(true);
}

void CSpecimensFormView::OnLiteratureCodeChange()
{
    QComboBox* combo = LiteratureCodes();
    if (!combo)
        return;
    const QString code = combo->currentText();
    CLiteratureSet literature;
    literature.m_strFilter = "[LiteratureCode]=" + dao::QuoteText(code);
    literature.Open();
    if (literature.IsEOF())
        return;
    m_strLitCode = code;
    m_strLitText = literature.GetFieldValue(QStringLiteral("[LiteratureText]")).ToText();
    CSpecimensLiteratureSet cited;
    cited.m_strFilter = KeyCriterion(m_strCollectionNumber, m_strDate) + " AND [LiteratureCode]=" + dao::QuoteText(code);
    cited.Open();
    bool pending = cited.IsEOF();
    m_strLitPages = pending ? QString() : cited.m_Pages;
    if (code == QLatin1String("unknown"))
        pending = false;
    GetDlgItem(IDC_LIT_DEL)->setEnabled(!cited.IsEOF());
    GetDlgItem(IDC_LIT_SAVE)->setEnabled(pending);
    SetModified(m_bRecordChanged, pending, m_bKeyChanged);
    WriteLiteratureBuffers();
    RunShowSubRecord(0, false);
}

void CSpecimensFormView::OnPageChange()
{
    auto* pages = qobject_cast<QLineEdit*>(GetDlgItem(IDC_LIT_PAGES));
    QComboBox* combo = LiteratureCodes();
    if (!pages || !combo || pages->text() == m_strLitPages || combo->currentText() == QLatin1String("unknown"))
        return;
    GetDlgItem(IDC_LIT_SAVE)->setEnabled(true);
    GetDlgItem(IDC_LIT_DEL)->setEnabled(false);
    m_strLitPages = pages->text();
    SetModified(m_bRecordChanged, true, m_bKeyChanged);
}

void CSpecimensFormView::OnLiteratureSave()
{
    if (m_strLitCode == QLatin1String("unknown") || m_strLitCode.isEmpty()) {
        ui::Message(QStringLiteral("'unknown' cannot be added"));
        return;
    }
    try {
        CSpecimensLiteratureSet cited;
        cited.m_strFilter = KeyCriterion(m_strCollectionNumber, m_strDate) + " AND [LiteratureCode]="
                            + dao::QuoteText(m_strLitCode);
        cited.Open();
        if (!cited.IsEOF()) {
            cited.Edit();
            cited.m_Pages = m_strLitPages;
        } else {
            cited.AddNew();
            cited.m_CollectionNumber = m_strCollectionNumber;
            cited.m_ChangeDate = m_strDate;
            cited.m_LiteratureCode = m_strLitCode;
            auto* pages = qobject_cast<QLineEdit*>(GetDlgItem(IDC_LIT_PAGES));
            cited.m_Pages = pages ? pages->text() : m_strLitPages;
        }
        cited.Update();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    GetDlgItem(IDC_LIT_SAVE)->setEnabled(false);
    GetDlgItem(IDC_LIT_DEL)->setEnabled(true);
    SetModified(m_bRecordChanged, false, m_bKeyChanged);
    RunShowSubRecord(0, false);
}

void CSpecimensFormView::OnLiteratureDel()
{
    if (m_strLitCode.isEmpty())
        return;
    if (ui::Message("Are you sure, you want to delete the record:\n" + m_strLitCode + "\n" + m_strLitText,
                    ui::Buttons::OkCancel, ui::Icon::Warning, QStringLiteral("Delete taxa literature record."))
        != ui::Answer::Ok)
        return;
    try {
        CSpecimensLiteratureSet cited;
        cited.m_strFilter = KeyCriterion(m_strCollectionNumber, m_strDate) + " AND [LiteratureCode]="
                            + dao::QuoteText(m_strLitCode);
        cited.Open();
        while (!cited.IsEOF()) {
            cited.Delete();
            cited.MoveNext();
        }
    } catch (const dao::Error& e) {
        ui::Message("Error 422937: Delete failed\n" + e.Description());
        return;
    }
    CSpecimensLiteratureSet rest;
    rest.m_strFilter = KeyCriterion(m_strCollectionNumber, m_strDate);
    rest.m_strSort = QStringLiteral("[LiteratureCode]");
    rest.Open();
    if (rest.IsEOF()) {
        m_strLitCode = m_strLitText = QStringLiteral("unknown");
        m_strLitPages.clear();
        m_strLitPrev.clear();
        m_strLitNext.clear();
        WriteLiteratureBuffers();
        if (QComboBox* combo = LiteratureCodes()) {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(combo->findText(QStringLiteral("unknown")));
        }
    } else {
        m_strLitCode = rest.m_LiteratureCode;
    }
    rest.Close();
    SetModified(m_bRecordChanged, false, m_bKeyChanged);
    RunShowSubRecord(0, true);
}

void CSpecimensFormView::OnLiteratureSpin(int step)
{
    if (m_bLiteratureChanged) {
        ui::Message(QStringLiteral("The save button is enabled. In this case the citation may not be changed."));
        return;
    }
    RunShowSubRecord(step, true);
}

void CSpecimensFormView::OnSetLiteratureEntry()
{
    if (!m_pSet || IsFormModified())
        return;
    CStammDatenFunktionen::SetLiteratureEntry(m_pSet, this);
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_varBookmark = m_pSet->GetBookmark();
    ShowSpecimenRecord();
    AnnounceChange(CH_EDIT_MANY);
}
