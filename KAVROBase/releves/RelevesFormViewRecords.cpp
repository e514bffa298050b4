// The life cycle of a relevé in its form view: new, copy (all data, header only, header
// with empty grids), save and delete, and the writers that store the structure grid as
// rows of [ReleveStructure] and the inventory as rows of [Species].
//
// A relevé lives in [Releves], [ReleveStructure] (by relevé number, moved and deleted
// with it by the relation) and [Species], [LowerPlants], [Animals] (by plot number and
// date, moved and deleted by this view). Each command writes in one transaction: a
// failure leaves the database as it was and the user's edits in the form.
#include "RelevesFormView.h"

#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogReleveCopy.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

// The key criterion of a relevé's records (plot number and date) without a message; an
// empty date is a [Date] that is null or empty.
QString KeyCriterion(const QString& plot, const QString& date)
{
    // Callers join this text with further conditions. Those that put it under OR or NOT, such as
    // SaveSpeciesRow and the [Species] check in OnSave, add their own brackets so that the AND
    // inside stays together.
    QString c = QStringLiteral("[PlotNumber]=") + dao::QuoteText(plot);
    // In SQL an equality test does not match NULL, so an empty date needs the IS NULL half as well
    // as the empty text. The brackets bind the OR to the date alone; without them the plot
    // condition would not apply to the second half.
    if (date.isEmpty())
        return c + QStringLiteral(" AND ([Date] IS NULL OR [Date]='')");
    return c + QStringLiteral(" AND [Date]=") + dao::QuoteText(date);
}

// A cell text read as the old C conversion reads it: its leading number, else 0.
double CellNumber(const QString& text)
{
    return num::LeadingDouble(text);
}

// Scope guard for one transaction. Leaving the scope without Commit, by an exception or an early
// return, rolls the transaction back. RecordNewOrCopy relies on this where it returns false after
// the copy has been made.
class Transaction {
public:
    // The flag is set last: if Open or BeginTrans throws, the constructor fails, the destructor
    // does not run and no rollback is tried for a transaction that was not started.
    Transaction()
    {
        m_db.Open(dao::CurrentDatabasePath());
        m_db.BeginTrans();
        m_open = true;
    }
    ~Transaction()
    {
        if (m_open) {
            // The destructor may run while a dao::Error is already unwinding the stack. A second
            // exception leaving it would end the program, so an error of the rollback itself is
            // swallowed.
            try {
                m_db.Rollback();
            } catch (const dao::Error&) {
            }
        }
    }
    void Commit()
    {
        // The flag is cleared after CommitTrans has returned, so a commit that throws is still
        // followed by a rollback in the destructor.
        m_db.CommitTrans();
        m_open = false;
    }
    dao::Database& Db() { return m_db; }

private:
    dao::Database m_db;
    bool m_open = false;
};

} // namespace

// What the form held before a save: the modified flags, the grid texts and their row or cell
// marks, the species IDs by row and the relevé number. OnSave puts it back when the writing fails,
// because the writers reformat cells and clear marks as they go. TakeSaveState fills the members
// by position, so their order must match its initializer.
struct CRelevesFormView::SaveState {
    bool header, structure, inventory, key;
    std::vector<std::pair<QString, bool>> structureCells;   // rows 3.., columns 1..
    // For each species row the texts of all its columns, with the mark of column 0, which stands
    // for the whole row in SaveSpeciesRows.
    std::vector<std::pair<std::vector<QString>, bool>> speciesRows;
    std::map<int, int32_t> speciesIds;
    QString releveNumber;
};

CRelevesFormView::SaveState CRelevesFormView::TakeSaveState() const
{
    SaveState s{m_bHeaderModified, m_bStructureModified, m_bInventoryModified, m_bKeyModified, {}, {}, m_SpeciesIdOfRow,
                m_strReleveNumber};
    // Cells are stored row by row in one flat list without their coordinates. RestoreSaveState
    // must walk the same rows and columns in the same order to find them again.
    for (int r = 3; r < m_nStructureRows; ++r)
        for (int c = 1; c < m_nStructureColumns; ++c)
            s.structureCells.emplace_back(m_StructureGrid.GetCellText(r, c), m_StructureGrid.GetCellFlag(r, c));
    for (int r = 0; r < m_nSpeciesRows; ++r) {
        std::vector<QString> texts;
        for (int c = 0; c < m_nSpeciesColumns; ++c)
            texts.push_back(m_SpeciesGrid.GetCellText(r, c));
        s.speciesRows.emplace_back(std::move(texts), m_SpeciesGrid.GetCellFlag(r, 0));
    }
    return s;
}

// Counterpart of TakeSaveState. It expects the structure grid to have the same number of rows and
// columns as when the state was taken, since the flat list is read back by a running index alone.
void CRelevesFormView::RestoreSaveState(const SaveState& s)
{
    size_t i = 0;
    for (int r = 3; r < m_nStructureRows; ++r)
        for (int c = 1; c < m_nStructureColumns; ++c, ++i) {
            m_StructureGrid.SetCellText(r, c, s.structureCells[i].first);
            m_StructureGrid.SetCellFlag(r, c, s.structureCells[i].second);
        }
    // Rows that the saved state does not hold are left as they are. The column count is taken to
    // be unchanged.
    for (int r = 0; r < m_nSpeciesRows && r < int(s.speciesRows.size()); ++r) {
        for (int c = 0; c < m_nSpeciesColumns; ++c)
            m_SpeciesGrid.SetCellText(r, c, s.speciesRows[r].first[c]);
        m_SpeciesGrid.SetCellFlag(r, 0, s.speciesRows[r].second);
    }
    m_SpeciesIdOfRow = s.speciesIds;
    m_strReleveNumber = s.releveNumber;
    m_bHeaderModified = s.header;
    m_bStructureModified = s.structure;
    m_bInventoryModified = s.inventory;
    m_bKeyModified = s.key;
    // This flag is not part of the state; it follows from the other four and is worked out again
    // here.
    m_bAnyModified = s.header || s.structure || s.inventory || s.key;
    SetModified(m_bAnyModified);
    Page()->update();
}

// Tells whether no relevé matches the criterion. The set must be open already. With excludeId -1
// every relevé counts, as for a new key; OnSave passes the ID of the relevé being saved, which
// would otherwise collide with itself.
bool CRelevesFormView::KeyIsFree(dao::Recordset& releves, const QString& criterion, int32_t excludeId)
{
    // The brackets keep an OR inside the criterion from bypassing the ID condition that may be
    // added behind it.
    QString c = QStringLiteral("(") + criterion + u')';
    if (excludeId >= 0)
        c += QStringLiteral(" AND [ID]<>") + QString::number(excludeId);
    return !releves.FindFirst(c);
}

// Gives the rows of the three tables the new plot number and date in one statement each. OnSave
// calls it inside its transaction and before SaveSpeciesRows, which therefore has to look for a
// record under the new key too. An empty new date is stored as empty text, which KeyCriterion
// matches as well as NULL.
void CRelevesFormView::MoveLinkedRecords(dao::Database& db, const QString& oldPlot, const QString& oldDate,
                                         const QString& newPlot, const QString& newDate)
{
    for (const char* table : {"[Species]", "[LowerPlants]", "[Animals]"})
        db.Execute(QStringLiteral("UPDATE ") + QLatin1String(table) + QStringLiteral(" SET [PlotNumber]=")
                   + dao::QuoteText(newPlot) + QStringLiteral(", [Date]=") + dao::QuoteText(newDate)
                   + QStringLiteral(" WHERE ") + KeyCriterion(oldPlot, oldDate));
}

// --- header fields ---

bool CRelevesFormView::WriteHeaderFields(int mode, int)
{
    // Fills the fields of the current record of m_pSet; the caller must have called Edit before
    // and calls Update after. Mode 1 saves the form, 2 copies all data, 3 makes a default relevé
    // and 4 copies the header. The second parameter is not used. The trimmed texts stay in the
    // members, so the code that runs later, such as WriteStructureCell with the relevé number,
    // sees the same text as the record.
    for (QString* text : {&m_strReleveNumber, &m_strDate, &m_strNotes, &m_strPlantCommunity, &m_strPhoto,
                          &m_strJokerA, &m_strJokerB})
        *text = text->trimmed();
    const std::pair<int, QString*> shown[] = {{IDC_RELEVE_NUMBER, &m_strReleveNumber}, {IDC_DATE, &m_strDate},
                                              {IDC_PLANT_COMMUNITY, &m_strPlantCommunity}, {IDC_IMAGE_FILE, &m_strPhoto},
                                              {IDC_JOKER_A, &m_strJokerA}, {IDC_JOKER_B, &m_strJokerB}};
    // The trimmed texts go back into the controls so that the form shows what is stored. A control
    // that is absent or of another type is skipped.
    for (const auto& [id, text] : shown)
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            e->setText(*text);
    // The text is set only when it differs, because setPlainText resets the cursor and the undo
    // history of the editor.
    if (auto* m = qobject_cast<QPlainTextEdit*>(GetDlgItem(IDC_NOTES)); m && m->toPlainText() != m_strNotes)
        m->setPlainText(m_strNotes);

    dao::Recordset& set = *m_pSet;
    // Modes 1 and 2 take the values of the form. In the other modes the fields below that test
    // this flag get their defaults: "unknown", empty text, false or 0.
    const bool full = mode == 1 || mode == 2;
    const QString unknown = QStringLiteral("unknown");
    auto text = [&set](const char* field, const QString& value) { set.SetFieldValue(QString::fromLatin1(field), value); };
    text("[PlotNumber]", mode == 3 ? QStringLiteral("unspecified") : m_strPlotNumber);
    text("[Date]", m_strDate);
    // Modes 2 and 3 leave the relevé number alone here. RecordNewOrCopy stores the number from its
    // dialog after this call, so there the number made for mode 4 is replaced before Update.
    if (mode == 1) {
        text("[ReleveNumber]", m_strReleveNumber);
    } else if (mode == 4) {
        CRelevesSet releves;
        text("[ReleveNumber]", CStammDatenFunktionen::MakeReleveNumber(releves, m_strPlotNumber, QString(),
                                                                        QStringLiteral("."), false, false, true));
    }
    // Person and field book belong to the header, so mode 4 keeps them although it resets the
    // other descriptive fields; mode 3 alone sets them to "unknown".
    text("[ResponsiblePerson]", mode == 3 ? unknown : m_strResponsiblePerson);
    text("[Fieldbook]", mode == 3 ? unknown : m_strFieldbook);
    set.SetFieldValue(QStringLiteral("[Selection]"), full ? m_bSelection : false);
    set.SetFieldValue(QStringLiteral("[SelectionTemp]"), full ? m_bSelectionTemp : false);
    text("[Notes]", full ? m_strNotes : QString());
    text("[PlantFormation]", full ? m_strPlantFormation : unknown);
    text("[SpecVegPattern]", full ? m_strSpecVegPattern : unknown);
    text("[PlantCommunity]", full ? m_strPlantCommunity : QString());
    text("[JokerA]", full ? m_strJokerA : QString());
    text("[JokerB]", full ? m_strJokerB : QString());
    set.SetFieldValue(QStringLiteral("[NumericOrder]"), full ? m_dNumericOrder : 0.0);
    set.SetFieldValue(QStringLiteral("[DiskPastureMetre]"), full ? m_dDiskPastureMetre : 0.0);
    text("[Photo]", full ? m_strPhoto : QString());
    return true;
}

// --- new and copy ---

void CRelevesFormView::OnNewRecord()
{
    // Even a new relevé starts as a copy of the current record, whose fields are then overwritten
    // with defaults. It therefore needs at least one relevé in the set.
    RecordNewOrCopy(3, true);
}

void CRelevesFormView::OnCopyRecord()
{
    ui::WaitCursor wait;
    RecordNewOrCopy(2, true);
}

void CRelevesFormView::OnCopyRecordHeader()
{
    // Mode 4 skips the grid part of RecordNewOrCopy, so no structure or species rows are written
    // for the new relevé.
    RecordNewOrCopy(4, true);
}

void CRelevesFormView::OnCopyHeaderEmptyTableaus()
{
    ui::WaitCursor wait;
    // False means the user cancelled or the copy failed, and the current record is then not a new
    // copy. Going on would empty the covers of the relevé on screen and save that.
    if (!RecordNewOrCopy(5, true))
        return;
    EmptyStructureCovers();
    EmptyInventoryCovers();
    // The copy is already committed at this point and OnSave works in a transaction of its own. If
    // it fails, the new relevé remains with the values it was copied with.
    OnSave();
}

// Asks for a free key in a dialog, then copies the current record and adjusts the copy in one
// transaction. Returns true once the new relevé is committed and shown, and false on a cancel or
// an error.
bool CRelevesFormView::RecordNewOrCopy(int mode, bool broadcast)
{
    if (mode < 2 || mode > 5) {
        ui::Message(QStringLiteral("Error 788322: invalid parameter in call of RecordNewOrCopy"));
        return false;
    }
    // The order of the tests matters: the pointer and the open state must hold before the set can
    // be asked for its count and position.
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->GetRecordCount() < 1 || m_pSet->IsBOF() || m_pSet->IsEOF()) {
        ui::Message(QStringLiteral("Error 825613: There is no record to copy"));
        return false;
    }
    m_strPlotNumber = m_pSet->m_PlotNumber;
    m_strDate = m_pSet->m_Date;
    // The defaults only prefill the dialog. With the date left empty the user has to type one,
    // since the check below refuses an empty date.
    if (mode == 3) {
        m_strPlotNumber = QStringLiteral("unspecified");
        m_strDate.clear();
    }
    CDialogReleveCopy dlg(this);
    switch (mode) {
    case 3:
        dlg.m_strCaption = QStringLiteral("New releve");
        dlg.m_strHelpTopic = QStringLiteral("NewReleve.htm");
        dlg.m_strInfo = QStringLiteral("The function creates a new record for a default relev\u00e9.\n")
                        + QStringLiteral("You may change the entries for the plot number, date or releve number.\n")
                        + QStringLiteral("The key constellation (plot number, date) must be unique!\n")
                        + QStringLiteral("If you choose a key constellation that already exists you will get an info.");
        break;
    case 4:
        dlg.m_strCaption = QStringLiteral("Copy releve (header only)");
        dlg.m_strHelpTopic = QStringLiteral("CopyReleveHeader.htm");
        dlg.m_strInfo = QStringLiteral("The function creates a copy record of the current record, ")
                        + QStringLiteral("but only with the header data, that means 'Plot number', 'Date', 'Responsible person', and 'Field book'. ")
                        + QStringLiteral("All other fields will be empty or set on the default value.\n")
                        + QStringLiteral("Please, choose another Plot number or/and another Date. ")
                        + QStringLiteral("The key constellation (plot number, date) must be unique! ")
                        + QStringLiteral("If you choose a key constellation that already exists you will get an info.");
        break;
    case 5:
        dlg.m_strCaption = QStringLiteral("Copy releve (header + empty tableaus)");
        dlg.m_strHelpTopic = QStringLiteral("CopyReleveEmptyTab.htm");
        dlg.m_strInfo = QStringLiteral("The function creates a copy record of the current record, ")
                        + QStringLiteral("but only with the header data, that means 'Plot number', 'Date', 'Responsible person', 'Field book', ")
                        + QStringLiteral("and a species inventare, but without cover values. ")
                        + QStringLiteral("All other fields will be empty or set on the default value.\n")
                        + QStringLiteral("Please, choose another Plot number or/and another Date.\n")
                        + QStringLiteral("The key constellation (plot number, date) must be unique!\n")
                        + QStringLiteral("If you choose a key constellation that already exists you will get an info.");
        // From here on mode 5 is a full copy and differs from mode 2 in the dialog texts alone.
        // The covers are copied too and are emptied afterwards by OnCopyHeaderEmptyTableaus.
        mode = 2;
        break;
    default:
        dlg.m_strCaption = QStringLiteral("Copy releve (all data)");
        dlg.m_strHelpTopic = QStringLiteral("CopyReleveAllData.htm");
        dlg.m_strInfo = QStringLiteral("The function creates a copy record of the current record\n")
                        + QStringLiteral("Please, choose another Plot number or/and another Date.\n")
                        + QStringLiteral("The key constellation (plot number, date) must be unique!\n")
                        + QStringLiteral("If you choose a key constellation that already exists you will get an info.");
        break;
    }
    dlg.m_strFieldOne = m_strPlotNumber;
    dlg.m_strLabelOne = QStringLiteral("Plot number");
    dlg.m_strFieldTwo = m_strDate;
    dlg.m_strLabelTwo = QStringLiteral("Date");

    QString plot, date, number;
    try {
        CRelevesSet releves;
        CPlotsSet plots;
        releves.Open();
        plots.Open();
        // The allowed lengths come from the table definition. A size of 0 or less switches the
        // length check off.
        const long dateSize = m_pSet->GetFieldInfo(QStringLiteral("[Date]")).size;
        const long numberSize = m_pSet->GetFieldInfo(QStringLiteral("[ReleveNumber]")).size;
        // The same dialog comes up again with the error as its info text until the entries pass or
        // the user cancels. Nothing has been written yet, so a cancel needs no undoing.
        for (;;) {
            if (dlg.DoModal() != ui::Answer::Ok)
                return false;
            plot = dlg.m_strFieldOne.trimmed();
            date = dlg.m_strFieldTwo.trimmed();
            QString error;
            // An empty plot number does not get through. Without a plot whose number is NULL it is
            // reported as invalid; if there is such a plot and a date was entered, the criterion
            // below is empty and the command ends with error 209189.
            const bool plotFound = plot.isEmpty() ? plots.FindFirst(QStringLiteral("[PlotNumber] IS NULL"))
                                                  : plots.FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(plot));
            const QString criterion = plot.isEmpty() ? QString()
                                                     : CCommonFunctions::PlotNumberDateCriterion(plot, date, QStringLiteral("[Date]"));
            if (!plotFound) {
                error = QStringLiteral("This is not a valid plot number.\n") + QStringLiteral("Please, cancel or type in a valid plot number.");
            } else if (date.isEmpty()) {
                error = QStringLiteral("A relev\u00e9 needs a date.\nPlease, cancel or type in the date of the relev\u00e9.");
            } else if (criterion.isEmpty() || criterion == CCommonFunctions::kErrorCase) {
                ui::Message(QStringLiteral("Error 209189: Something wrong."));
                return false;
            } else if (!KeyIsFree(releves, criterion, -1)) {
                error = QStringLiteral("The key constellation already exists. ")
                        + QStringLiteral("Please, cancel or choose another plot number or another date.");
            } else if (dateSize > 0 && date.size() > dateSize) {
                error = QStringLiteral("The entered value for [Date] is too long (") + QString::number(date.size())
                        + QStringLiteral(" characters)\n") + QString::number(dateSize) + QStringLiteral(" characters are allowed.");
            }
            if (error.isEmpty()) {
                // The first option set decides, in the order tested; with none set, plot and date
                // are joined. For plot A7 and date 1998-05-12 the results are A7.1998-05-12 for
                // the date, A7.1998 for the year, A7.1 or the next free count for the short
                // version and A7 for the plot alone. The year form takes the first four
                // characters, so it relies on dates that begin with the year.
                number = plot + u'.' + date;
                if (dlg.m_nDateSpecific) {
                    number = plot + u'.' + date;
                } else if (dlg.m_nYearPart) {
                    number = plot + u'.' + date.left(4);
                } else if (dlg.m_nShortVersion) {
                    // Takes the lowest count not in use: if A7.1 and A7.2 exist and A7.3 does not,
                    // the number is A7.3.
                    for (int n = 1;; ++n) {
                        number = plot + u'.' + QString::number(n);
                        if (!releves.FindFirst(QStringLiteral("[ReleveNumber]=") + dao::QuoteText(number)))
                            break;
                    }
                } else if (dlg.m_nPNoOnly) {
                    number = plot;
                } else if (dlg.m_nRNoElse) {
                    number = dlg.m_strFreeText;
                }
                // The condition repeats the precedence of the chain above, so the length test
                // applies when the number really came from the free text and not when another
                // option won over it.
                if (dlg.m_nRNoElse && !dlg.m_nDateSpecific && !dlg.m_nYearPart && !dlg.m_nShortVersion
                    && !dlg.m_nPNoOnly && numberSize > 0 && number.size() > numberSize) {
                    error = QStringLiteral("The entered value for [Releve number] is too long (") + QString::number(number.size())
                            + QStringLiteral(" characters)\n") + QString::number(numberSize)
                            + QStringLiteral(" characters are allowed.");
                } else if (releves.FindFirst(QStringLiteral("[ReleveNumber]=") + dao::QuoteText(number))) {
                    error = QStringLiteral("The relev\u00e9 number already exist:\n") + number + QStringLiteral("\n")
                            + QStringLiteral("Please, choose another relev\u00e9 number.\n");
                }
            }
            if (error.isEmpty())
                break;
            dlg.m_strInfo = error;
        }
        releves.Close();
        plots.Close();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }

    ui::WaitCursor wait;
    // The place to go back to when the copy fails; m_varBookmark itself is overwritten further
    // down.
    const dao::Bookmark before = m_varBookmark;
    try {
        // The header, the structure rows and the species rows of the new relevé together.
        Transaction trans;
        CRelevesSet work;
        const QString newId = CStammDatenFunktionen::CopyCurrentRecord(*m_pSet, work);
        if (newId.isEmpty()) {
            ui::Message(QStringLiteral("Error 433101: record not available"));
            // Leaving here, as at the other returns in this block, destroys trans without a commit
            // and so takes back what was written.
            return false;
        }
        // Edit works on the current record of m_pSet, so the new relevé must be current by now;
        // otherwise the source relevé would be overwritten.
        m_pSet->Edit();
        WriteHeaderFields(mode);
        // These three come after WriteHeaderFields on purpose: it writes the plot number and date
        // held by the form, which are still those of the source or the defaults, and the checked
        // entries of the dialog must win.
        m_pSet->SetFieldValue(QStringLiteral("[PlotNumber]"), plot);
        m_pSet->SetFieldValue(QStringLiteral("[Date]"), date);
        m_pSet->SetFieldValue(QStringLiteral("[ReleveNumber]"), number);
        m_pSet->Update();
        m_pSet->Requery();
        if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
            ui::Message(QStringLiteral("Error 533101: impossible case"));
            return false;
        }
        // The ID is the reliable way back to the copy, since Requery rebuilds the set and gives up
        // the current position.
        const QString byId = QStringLiteral("[ID]=") + newId;
        if (!m_pSet->FindFirst(byId)) {
            // The active filter can hide the new relevé. With a filter on plot A7, a copy made for
            // plot B2 is not in the set, so the filter is dropped, the search repeated and the
            // filter text in the header brought up to date.
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
            if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
                ui::Message(QStringLiteral("Error 533102: impossible case"));
                return false;
            }
            if (!m_pSet->FindFirst(byId)) {
                ui::Message(QStringLiteral("Error 533201: impossible case"));
                return false;
            }
            if (m_header.filterInfo)
                m_header.filterInfo->setText(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
        }
        m_varBookmark = m_pSet->GetBookmark();
        // A DAO record count is complete once the last record has been visited, hence the trip to
        // the end before the count is read and the return by bookmark.
        m_pSet->MoveLast();
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        m_pSet->SetBookmark(m_varBookmark);
        // The members must hold the new key before the grids are written, because
        // WriteStructureCell takes the relevé number from m_strReleveNumber.
        m_strPlotNumber = m_pSet->m_PlotNumber;
        m_strDate = m_pSet->m_Date;
        m_strReleveNumber = m_pSet->m_ReleveNumber;
        // The grids still show the source relevé, as RefreshView runs after the commit. Their
        // displayed texts are what gets stored under the new key, edits not yet saved included.
        if (mode == 2) {
            for (int r = 3; r < m_nStructureRows; ++r)
                for (int c = 1; c < m_nStructureColumns; ++c)
                    WriteStructureCell(r, c, m_StructureGrid.GetCellText(r, c));
            // SaveSpeciesRows is called with equal old and new keys and then writes marked rows
            // only, so every species row is marked first. Without this the copy would receive just
            // the rows the user had edited.
            for (int r = 1; r <= m_nSpeciesRows - 2; ++r)
                m_SpeciesGrid.SetCellFlag(r, 0, true);
            SaveSpeciesRows(m_strPlotNumber, m_strDate, m_strPlotNumber, m_strDate);
        }
        trans.Commit();
    } catch (const dao::Error& e) {
        // Nothing of the new relevé stays; the view goes back to the relevé it showed.
        if (m_pSet->GetEditMode() != dao::dbEditNone)
            m_pSet->CancelUpdate();
        ui::Message(e.Description());
        try {
            // The transaction object was destroyed when the exception left the try block, so the
            // rollback has been tried before this Requery reads the records again.
            m_pSet->Requery();
            m_pSet->SetBookmark(before);
            m_varBookmark = before;
        } catch (const dao::Error&) {
        }
        RefreshView(0);
        return false;
    }
    SetModifiedFlags(false, false, false, false);
    RefreshView(0);
    // A new relevé is announced as a key change, the copies as CH_COPY; mode 5 counts as a copy
    // because it was turned into 2.
    if (broadcast)
        SendHint(mode == 3 ? CH_KEY : CH_COPY, m_pSet->m_ID);
    return true;
}

// --- save ---

void CRelevesFormView::OnSave()
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    int hint = CH_EDIT_ONE;
    // Old key and ID are read before anything is written, since the update changes the fields of
    // m_pSet. The ID stays the same when the key changes and serves to find the record again at
    // the end.
    const int32_t id = m_pSet->m_ID;
    const QString oldPlot = m_pSet->m_PlotNumber;
    const QString oldDate = m_pSet->m_Date;
    const QString oldNumber = m_pSet->m_ReleveNumber;
    // Taken before the writers touch the grids. The early returns below need no restore, because
    // up to the transaction no grid cell or mark is changed by the checks.
    const SaveState kept = TakeSaveState();
    if (!UpdateData(true))
        return;
    const QString newPlot = m_strPlotNumber;
    // Date and number are trimmed here as WriteHeaderFields will trim them, so that an added blank
    // does not count as a change of key or number. The plot number is not trimmed in either place.
    const QString newDate = m_strDate.trimmed();
    const QString newNumber = m_strReleveNumber.trimmed();
    // Compares the values, whereas m_bKeyModified records that the key was edited. If a date is
    // changed and typed back, the flag is set but keyMoved is false: the key is checked and the
    // structure fully rewritten, yet no linked records are moved.
    const bool keyMoved = newPlot != oldPlot || newDate != oldDate;
    try {
        if (m_bKeyModified) {
            const QString criterion = CCommonFunctions::PlotNumberDateCriterion(newPlot, newDate, QStringLiteral("[Date]"));
            if (criterion == CCommonFunctions::kErrorCase)
                return;
            // The record being saved holds its own key: only the other relevés count.
            CRelevesSet releves;
            releves.Open();
            const bool free = KeyIsFree(releves, criterion, id);
            releves.Close();
            if (!free) {
                ui::Message(QStringLiteral("The key constellation (Plot number,Date) must be unique in [Releves]!\n")
                            + QStringLiteral("This is not true in this special case.\n")
                            + QStringLiteral("Please, edit the record and try again."));
                return;
            }
            if (keyMoved) {
                CSpeciesSet species;
                // Looks for species already stored under the new key, leaving out those the relevé
                // holds under its old one. Any hit would mix with this relevé's species after the
                // move and could not be told apart again.
                species.m_strFilter = QStringLiteral("(") + criterion + QStringLiteral(") AND NOT (")
                                      + KeyCriterion(oldPlot, oldDate) + u')';
                species.Open();
                const bool taken = !species.IsEOF();
                species.Close();
                if (taken) {
                    ui::Message(QStringLiteral("The key constellation (Plot number, Date) already exists in [Species]. ")
                                + QStringLiteral("To save the tableau under the new key constellation would lead to data muddle. ")
                                + QStringLiteral("Please, check your entries."));
                    return;
                }
            }
            hint = CH_KEY;
        }
        // The relevé number is checked apart from the key, as it can change while plot and date
        // stay. The structure rows are stored by it, so two relevés with the same number would
        // share them.
        if (newNumber != oldNumber) {
            CRelevesSet releves;
            releves.m_strFilter = QStringLiteral("[ReleveNumber]=") + dao::QuoteText(newNumber)
                                  + QStringLiteral(" AND [ID]<>") + QString::number(id);
            releves.Open();
            const bool taken = !releves.IsEOF();
            releves.Close();
            if (taken) {
                ui::Message(QStringLiteral("The releve number must be unique!\n")
                            + QStringLiteral("This is not true in this special case.\n")
                            + QStringLiteral("Please, edit the record and try again."));
                return;
            }
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }

    try {
        Transaction trans;
        // The header goes first: it trims m_strReleveNumber and stores the new number, under which
        // the structure rows are then looked up and written.
        if (m_bHeaderModified) {
            m_pSet->Edit();
            WriteHeaderFields(1);
            m_pSet->Update();
        }
        // The linked rows move even if the inventory was not edited; otherwise they would stay
        // behind under the old plot number and date.
        if (keyMoved)
            MoveLinkedRecords(trans.Db(), oldPlot, oldDate, newPlot, newDate);
        // An edited key forces every structure cell to be written, not just the marked ones.
        if (m_bStructureModified)
            SaveStructureRows(0, m_bKeyModified);
        if (m_bInventoryModified)
            SaveSpeciesRows(oldPlot, oldDate, newPlot, newDate);
        trans.Commit();
    } catch (const dao::Error& e) {
        // The relevé stays as stored; the form keeps the user's edits to try again.
        if (m_pSet->GetEditMode() != dao::dbEditNone)
            m_pSet->CancelUpdate();
        // Cells already written have been reformatted and have lost their marks although the
        // rollback removed their rows. With the marks back, the next save writes them again.
        RestoreSaveState(kept);
        try {
            m_pSet->Move(0);
        } catch (const dao::Error&) {
        }
        ui::Message(e.Description());
        return;
    }
    // Reached after the commit, so the flags no longer guard anything. A failure to find the
    // record below leaves the saved data in place.
    SetModifiedFlags(false, false, false, false);
    try {
        // The record is searched by ID, since the old position need not fit after the update and
        // the key may be a new one.
        if (!m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id))) {
            ui::Message(QStringLiteral("Error 073116: Impossible case"));
            return;
        }
        m_varBookmark = m_pSet->GetBookmark();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    RefreshView(0);
    SendHint(hint, id);
}

// --- delete ---

void CRelevesFormView::OnDeleteRecord()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    // Only the [Releves] row is deleted; its structure rows go by the relation's cascade,
    // its species, lower plants and animals stay.
    try {
        if (!CCommonFunctions::DeleteCurrentRecord(*m_pSet, m_varBookmark, false, QString()))
            return;
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        try {
            m_pSet->Requery();
        } catch (const dao::Error&) {
        }
        RefreshView(0);
        return;
    }
    // Count and position are taken after the deletion; m_varBookmark was handed to
    // DeleteCurrentRecord and is used next to place the set.
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    try {
        // An error here is swallowed, for instance when no record is left to go to; the refresh
        // and the message to the other views still follow.
        m_pSet->SetBookmark(m_varBookmark);
    } catch (const dao::Error&) {
    }
    RefreshView(0);
    // Sends -1 as the ID when the set has no current record after the deletion.
    SendHint(CH_DEL, m_pSet->IsEOF() || m_pSet->IsBOF() ? -1 : m_pSet->m_ID);
}

// --- the grids as rows ---

void CRelevesFormView::WriteStructureCell(int row, int column, const QString& cellText)
{
    // Stores one cell as at most one row, found by vegetation class, layer code and relevé number.
    // A value adds the row or changes it; an empty text deletes it, or does nothing if there is
    // none.
    QString text = cellText.trimmed();
    // "-" (observed, no value) is kept as it is.
    if (row != kFreeTextRow && text != QLatin1String("-")) {
        // Outside the free text row a number is brought to two decimals: "12.346" becomes "12.35".
        // Zero, a negative number or a text without a leading number gives an empty text, and with
        // it the deletion of the row.
        const double v = CellNumber(text);
        text = v < 1e-9 ? QString() : num::Format("%0.2f", v);
        m_StructureGrid.SetCellText(row, column, text);
    }
    // Without a structure set the cell is still normalized in the grid, but nothing is stored.
    if (!m_pStructureSet)
        return;
    const QString cls = m_VegetationClassOfRow[row];
    const QString code = m_LayerCodeOfColumn[column];
    // The one set is reused for each cell and keeps the filter of the last cell written. Code that
    // needs other rows from it must set its own filter and requery.
    m_pStructureSet->m_strFilter = QStringLiteral("[VegetationClass]=") + dao::QuoteText(cls)
                                   + QStringLiteral(" AND [LayerCode]=") + dao::QuoteText(code)
                                   + QStringLiteral(" AND [ReleveNumber]=") + dao::QuoteText(m_strReleveNumber);
    if (m_pStructureSet->IsOpen())
        m_pStructureSet->Requery();
    else
        m_pStructureSet->Open();
    if (m_pStructureSet->IsEOF()) {
        if (text.isEmpty())
            return;
        m_pStructureSet->AddNew();
        m_pStructureSet->SetFieldValue(QStringLiteral("[ReleveNumber]"), m_strReleveNumber);
        m_pStructureSet->SetFieldValue(QStringLiteral("[VegetationClass]"), cls);
        m_pStructureSet->SetFieldValue(QStringLiteral("[LayerCode]"), code);
    } else {
        m_pStructureSet->MoveFirst();
        if (text.isEmpty()) {
            m_pStructureSet->Delete();
            return;
        }
        m_pStructureSet->Edit();
    }
    m_pStructureSet->SetFieldValue(QStringLiteral("[Value]"), text);
    // Either way the pending AddNew or Edit is ended, so that the next cell can requery the set.
    if (m_pStructureSet->CanUpdate())
        m_pStructureSet->Update();
    else
        m_pStructureSet->CancelUpdate();
}

// Writes the cells that need it and clears their marks. m_strReleveNumber must already be the
// number the rows are to have. The first parameter is not used. If a write throws, marks cleared
// so far stay cleared here; OnSave restores them.
void CRelevesFormView::SaveStructureRows(int, bool force)
{
    TakeStructureCellEdit(true);
    for (int r = 3; r < m_nStructureRows; ++r)
        for (int c = 1; c < m_nStructureColumns; ++c) {
            const QString text = m_StructureGrid.GetCellText(r, c);
            // An unmarked zero cell loses its row; an unmarked "-" is a value, not a zero.
            const bool zero = !text.isEmpty() && text != QLatin1String(" ") && text.trimmed() != QLatin1String("-")
                              && r != kFreeTextRow && CellNumber(text) < 1e-6;
            // An unmarked empty cell is skipped unless force is set. An unmarked "0" is passed on,
            // and WriteStructureCell turns it into an empty text and deletes its row.
            if (zero || m_StructureGrid.GetCellFlag(r, c) || force) {
                WriteStructureCell(r, c, text);
                m_StructureGrid.SetCellFlag(r, c, false);
            }
        }
    SetModifiedFlags(m_bHeaderModified, false, m_bInventoryModified, m_bKeyModified);
}

// Writes the species rows of the grid under the new key. OnSave passes both keys; the copy passes
// the new key twice, so that no record of the source relevé is matched.
void CRelevesFormView::SaveSpeciesRows(const QString& oldPlotNumber, const QString& oldDate,
                                       const QString& newPlotNumber, const QString& newDate)
{
    TakeSpeciesCellEdit(true);
    CSpeciesSet work;
    work.Open();
    // When the key differs, each row is written whether marked or not, because plot number and
    // date are stored in every species record.
    const bool all = oldPlotNumber != newPlotNumber || oldDate != newDate;
    // Row 0 and the last row are left out: a grid of 10 rows gives rows 1 to 8.
    for (int r = 1; r <= m_nSpeciesRows - 2; ++r) {
        if (!all && !m_SpeciesGrid.GetCellFlag(r, 0))
            continue;
        // find is used so that a row without an entry is passed on with an empty text and no entry
        // is created. SaveSpeciesRow refuses an empty name, and the mark of the row is cleared all
        // the same.
        auto name = m_SpeciesNameOfRow.find(r);
        auto field = m_FieldNameOfRow.find(r);
        SaveSpeciesRow(oldPlotNumber, oldDate, newPlotNumber, newDate,
                       name == m_SpeciesNameOfRow.end() ? QString() : name->second,
                       field == m_FieldNameOfRow.end() ? QString() : field->second, r, m_SpeciesGrid, work);
        m_SpeciesGrid.SetCellFlag(r, 0, false);
    }
    work.Close();
    SetModifiedFlags(m_bHeaderModified, m_bStructureModified, false, m_bKeyModified);
}

// Updates the record of one grid row or adds a new one. The set must be open; it is searched and
// moved here, so no caller may count on its position afterwards.
void CRelevesFormView::SaveSpeciesRow(const QString& oldPlotNumber, const QString& oldDate,
                                      const QString& newPlotNumber, const QString& newDate,
                                      const QString& speciesName, const QString& fieldName, int row,
                                      CTableau& grid, dao::Recordset& set)
{
    // This reports and returns without throwing, so the surrounding transaction goes on and the
    // other rows are still stored.
    if (speciesName.isEmpty()) {
        ui::Message(QStringLiteral("Error 619501: An empty name is invalid."));
        return;
    }
    // The record the row shows, when it still belongs to this relevé (under its old key
    // or, moved with it, under the new one); a row of another relevé (a copy) is added.
    bool found = false;
    const int32_t id = SpeciesIdOfRow(row);
    // Example of a copy: the row shows record 40 of plot A7, but both keys passed name plot B2, so
    // record 40 does not match and a new one is added. When a relevé is moved, MoveLinkedRecords
    // has already changed the key and the second half of the OR finds the record. A row without an
    // ID is looked up by its name under the old key.
    if (id > 0)
        found = set.FindFirst(QStringLiteral("[ID]=") + QString::number(id) + QStringLiteral(" AND ((")
                              + KeyCriterion(oldPlotNumber, oldDate) + QStringLiteral(") OR (")
                              + KeyCriterion(newPlotNumber, newDate) + QStringLiteral("))"));
    else
        found = set.FindFirst(KeyCriterion(oldPlotNumber, oldDate) + QStringLiteral(" AND [SpeciesName]=")
                              + dao::QuoteText(speciesName));
    // A found record keeps its species and field name; these two are set for added records only.
    if (found) {
        set.Edit();
        set.SetFieldValue(QStringLiteral("[PlotNumber]"), newPlotNumber);
        set.SetFieldValue(QStringLiteral("[Date]"), newDate);
    } else {
        set.AddNew();
        set.SetFieldValue(QStringLiteral("[PlotNumber]"), newPlotNumber);
        set.SetFieldValue(QStringLiteral("[Date]"), newDate);
        set.SetFieldValue(QStringLiteral("[SpeciesName]"), speciesName);
        set.SetFieldValue(QStringLiteral("[FieldName]"), fieldName);
    }
    const char* covers[10] = {"[Birdview]", "[00000005]", "[00050015]", "[00150050]", "[00500100]",
                              "[01000200]", "[02000500]", "[05001000]", "[10002000]", "[20009999]"};
    // The first field comes from column 1 and the others from two columns beyond their index:
    // index 1 reads column 3, index 9 column 11. Column 2 is not stored here. An empty cell is
    // stored as 0, as CellNumber gives 0 for it. A new grid column before these would shift the
    // mapping.
    for (int i = 0; i < 10; ++i)
        set.SetFieldValue(QString::fromLatin1(covers[i]), CellNumber(grid.GetCellText(row, i == 0 ? 1 : i + 2)));
    set.SetFieldValue(QStringLiteral("[Abundance]"), grid.GetCellText(row, 12));
    set.SetFieldValue(QStringLiteral("[CollectionNumber]"), grid.GetCellText(row, 13));
    // If the set cannot be updated, the pending record is dropped, so that the search for the next
    // row does not start with an open edit.
    if (set.CanUpdate())
        set.Update();
    else
        set.CancelUpdate();
}
