// Doublet checks of the species form: by collection number over the whole table, and by
// plot number, date and species name or field name over the view's filter. The results
// are shown through the view's filter; marks go into [SelectionTemp] only, never into the
// user's [Selection].
#include "SpeciesFormView.h"

#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/TableDef.h"
#include "dialogs/DialogInfo.h"
#include "platform/Host.h"
#include "schema/SpeciesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Returns true only for OK. With cancel set to false it serves as a plain message in the same kind
// of window, and the result can be ignored.
bool Confirm(const QString& caption, const QString& text, const QString& help = QString(), int height = 0,
             bool cancel = true)
{
    CDialogInfo dlg;
    dlg.m_strCaption = caption;
    dlg.m_strInfo = text;
    dlg.m_strHelpTopic = help;
    dlg.m_nInfoHeight = height;
    dlg.m_bShowCancel = cancel;
    return dlg.DoModal() == ui::Answer::Ok;
}

QString Text(dao::Recordset& set, const char* column)
{
    return set.GetFieldValue(QString::fromLatin1(column)).ToText();
}

// An empty date stands for a Null or an empty text.
QString DateTerm(const QString& date)
{
    // In SQL a comparison with Null is never true, so [Date]='' alone would miss the records
    // without a date. The parentheses keep the OR together when the term is joined to others with
    // AND.
    return date.isEmpty() ? QStringLiteral("([Date] IS NULL OR [Date]='')")
                          : QStringLiteral("[Date]=") + dao::QuoteText(date);
}

// Width of the text field in the work table, and also the limit above which a number is counted
// and skipped, not cut off. The message to the user names the 12 in words of its own, so both have
// to change together.
constexpr int kWorkNumberSize = 12;

} // namespace

// The name is fixed, so the file of an interrupted run is found again and removed at the start of
// the next one.
QString CSpeciesFormView::CollectionNumbersWorkPath()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("TempListTemp82028099.sqlite"));
}

// Collects the numbers of both columns in a work database, finds the repeated ones in memory,
// marks their records in [Species] and shows them. The work file is removed before the marks are
// set, and on the early exits as well.
void CSpeciesFormView::OnCheckDoubletsCollectionNumber()
{
    if (!Confirm(QStringLiteral("Check doublets in collection number"),
                 QStringLiteral("The function checks the database table "
                                "[Species] whether there are two records "
                                "with the same collection number.\n"
                                "The check is independent of a filter.\n"
                                "\n"
                                "Do you want this now?\n")))
        return;
    ui::WaitCursor wait;
    const QString path = CollectionNumbersWorkPath();
    // Returns true if nothing is left at the path, also when there was nothing to remove. The
    // error text is optional, since the later calls only tidy up and have no use for it.
    auto removeWork = [&path](QString* error) {
        // exists() follows a link, so a link whose target is gone counts as not existing. The
        // second test catches it; remove() then deletes the link and not its target.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return true;
        QFile old(path);
        if (old.remove())
            return true;
        if (error)
            *error = old.errorString();
        return false;
    };
    QString error;
    // The work database has to start empty. Numbers left over from an earlier run would be
    // compared with the present ones and yield doublets that are not in the table.
    if (!removeWork(&error)) {
        ui::Message(QStringLiteral("Error 561234: A working file could not be removed.\n"
                                   "The system error message says:\n")
                    + error + QStringLiteral("\nCheck if there is a file with the name:\n\n") + path
                    + QStringLiteral("\n\nIf such a file exits try to remove or rename it.The run will be stoped"));
        return;
    }

    // The numbers of both columns go into the work table; the walk compares them as typed.
    QStringList numbers;
    int tooLong = 0;
    bool any = false;
    try {
        dao::Database work;
        work.Create(path);
        {
            dao::TableDef def(work);
            def.Create(QStringLiteral("CollectionNumbers"));
            dao::FieldInfo number;
            number.name = QStringLiteral("CollectionNumber");
            number.type = dao::dbText;
            number.size = kWorkNumberSize;
            number.allowZeroLength = true;
            number.defaultValue = QStringLiteral("\"\"");
            def.CreateField(number);
            dao::FieldInfo selection;
            selection.name = QStringLiteral("Selection");
            selection.type = dao::dbBoolean;
            selection.size = 1;
            selection.attributes = dao::dbFixedField;
            selection.required = true;
            selection.defaultValue = QStringLiteral("FALSE");
            selection.ordinalPosition = 1;
            def.CreateField(selection);
            def.Append();
        }
        dao::Recordset rows(&work);
        rows.Open(dao::dbOpenDynaset, QStringLiteral("SELECT [CollectionNumber] FROM [CollectionNumbers]"));
        work.BeginTrans();
        // Both columns end up in one list. A number that stands in [CollectionNumber] of one
        // record and in [2ndCollNumber] of another therefore occurs twice and counts as a doublet.
        for (const char* column : {"[CollectionNumber]", "[2ndCollNumber]"}) {
            const QString c = QString::fromLatin1(column);
            CSpeciesSet species;
            // Null and empty numbers are kept out, as otherwise all records without a number would
            // be doublets of each other.
            species.m_strFilter = "NOT (" + c + " IS NULL OR " + c + "='')";
            species.m_strSort = c;
            species.Open();
            if (species.IsEOF() && !any) {
                work.Rollback();
                rows.Close();
                work.Close();
                removeWork(nullptr);
                ui::Message(QStringLiteral("There isn't any record with a collection number.\nNothing to do."));
                return;
            }
            any = true;
            for (; !species.IsEOF(); species.MoveNext()) {
                const QString value = species.GetFieldValue(c).ToText();
                // Cutting the number to the field size could make two different long numbers look
                // alike, so it is left out and reported at the end.
                if (value.size() > kWorkNumberSize) {
                    ++tooLong;
                    continue;
                }
                rows.AddNew();
                rows.SetFieldValue(QStringLiteral("[CollectionNumber]"), value);
                rows.Update();
            }
        }
        work.CommitTrans();
        rows.Close();
        dao::Recordset sorted(&work);
        sorted.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [CollectionNumber] FROM [CollectionNumbers]"));
        for (; !sorted.IsEOF(); sorted.MoveNext())
            numbers << sorted.GetFieldValue(0).ToText();
        sorted.Close();
        work.Close();
    } catch (const dao::Error& e) {
        // Errors on the way, from creating the file to reading it back, end here. No mark has been
        // set yet and the view's filter is unchanged.
        removeWork(nullptr);
        ui::Message(e.Description());
        return;
    }
    removeWork(nullptr);

    // Sorted as typed, so that "a12" between two "A12" does not part them; a number that
    // occurs twice as typed (and is not blank) is a doublet, each value once.
    std::sort(numbers.begin(), numbers.end());
    QStringList doublets;
    // Only neighbours are compared, which is enough in a sorted list. For A1, A1, A1, B2 the
    // second entry adds A1, the third is equal but already the last doublet, and the fourth
    // differs, so the result is A1 alone.
    for (qsizetype i = 1; i < numbers.size(); ++i) {
        const QString& n = numbers[i];
        if (n == numbers[i - 1] && !n.trimmed().isEmpty() && (doublets.isEmpty() || doublets.last() != n))
            doublets << n;
    }
    const QString skipped = tooLong > 0 ? QString::number(tooLong)
                                              + QStringLiteral(" collection numbers longer than 12 characters "
                                                               "were not checked.")
                                        : QString();
    if (doublets.isEmpty()) {
        ui::Message(skipped.isEmpty() ? QStringLiteral("No doublet found.")
                                      : QStringLiteral("No doublet found.\n") + skipped);
        return;
    }
    {
        // The old marks must be cleared before the new ones are set, or records from an earlier
        // check would show up in the result. In one transaction, a failure can't leave the table
        // half marked.
        const bool done = kit::InOneTransaction([&](dao::Database& db) {
            db.Execute(QStringLiteral("UPDATE [Species] SET [SelectionTemp]=FALSE"));
            for (const QString& v : doublets)
                db.Execute("UPDATE [Species] SET [SelectionTemp]=TRUE WHERE [CollectionNumber]=" + dao::QuoteText(v)
                           + " OR [2ndCollNumber]=" + dao::QuoteText(v));
        });
        if (!done)
            return;
    }
    // Records with the same first number stand next to each other in the result. The filter
    // replaces the user's own, in keeping with a check that covers the whole table.
    m_pSet->m_strSort = QStringLiteral("[CollectionNumber]");
    m_pSet->m_strFilter = QStringLiteral("[SelectionTemp]");
    try {
        // ShowNewFilterResult would requery as well. It is done here first so that a failure gets
        // its own error number, and the rethrow keeps the sort line and the display from being
        // updated for a query that did not run.
        m_pSet->Requery();
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 275912: ") + e.Description());
        throw;
    }
    KitSetSortLine(CStammDatenFunktionen::SortDescription(m_pSet));
    ShowNewFilterResult(QString(), CH_DEL, false);
    // Shown after the result, so that the user knows the list of doublets does not cover the long
    // numbers.
    if (!skipped.isEmpty())
        ui::Message(skipped);
}

// Finds records of the current filter that agree in plot number, date and a third column, which is
// the field name or the species name. The pairs go into m_pTableau and stay there after the call;
// the new filter is then built from that table.
void CSpeciesFormView::OnCheckDoubletsByKey(bool byFieldName)
{
    const QString caption = byFieldName ? QStringLiteral("Check doublets in (Plotnumber,Date,Field name)")
                                        : QStringLiteral("Check doublets in (Plot number,Date,Species name)");
    if (byFieldName) {
        if (!Confirm(caption, QStringLiteral("The function checks the database table "
                                             "[Species] whether there are two records\n"
                                             "with the same triple (Plot number,Date,Field name).\n"
                                             "\n"
                                             "A filter will be considered.\n"
                                             "\n"
                                             "Do you want this now?\n")))
            return;
    } else if (!Confirm(caption,
                        QStringLiteral("The function checks the database table "
                                       "[Species] whether there are two records "
                                       "with the same triple (Plot number, Date, Species name). "
                                       "The doublets or duplicates will be sorted so that "
                                       "the user can get an impression of the situation.\n\n"
                                       "The check considers the current filter.\n"
                                       "\n"
                                       "Do you want this now?\n"),
                        QStringLiteral("CheckDoubletsPNoDateSpN.htm"), 120)) {
        return;
    }
    ui::WaitCursor wait;
    CTableau& rows = *m_pTableau;
    rows.RemoveAllCells();
    const char* third = byFieldName ? "[FieldName]" : "[SpeciesName]";
    // The walk compares each record only with the one before it, so equal triples must be
    // neighbours. This sort order ensures that and is copied to the walking set below.
    m_pSet->m_strSort = QStringLiteral("[PlotNumber],[Date],") + QString::fromLatin1(third);
    m_pSet->Requery();
    KitSetSortLine(CStammDatenFunktionen::SortDescription(m_pSet));
    // Only the check by field name stops here. With the species name, an empty set passes through
    // the walk without a pair and ends in the message that no doublets were found.
    if (byFieldName && m_pSet->IsEOF()) {
        ShowRecord();
        ui::Message(QStringLiteral("Error 298508: No record"));
        return;
    }
    int n = 0;
    {
        CSpeciesSet walk;
        walk.m_strFilter = m_pSet->m_strFilter;
        walk.m_strSort = m_pSet->m_strSort;
        walk.Open();
        QString p, d, t, id;
        bool first = true;
        for (; !walk.IsEOF(); walk.MoveNext()) {
            const QString p2 = Text(walk, "[PlotNumber]"), d2 = Text(walk, "[Date]"), t2 = Text(walk, third);
            const QString id2 = QString::number(walk.m_ID);
            // The flag is needed because the remembered texts start empty: a first record with an
            // empty triple would otherwise match them. Each hit is a pair of neighbours, so three
            // equal records with the IDs 4, 7 and 9 give two rows, 4 with 7 and 7 with 9, and n is
            // 2.
            if (!first && p2 == p && d2 == d && t2 == t) {
                rows.SetCellText(n, 0, p2);
                rows.SetCellText(n, 1, d2);
                rows.SetCellText(n, 2, t2);
                if (byFieldName) {
                    // The IDs of the pair are stored for the field name only. The filter for
                    // species names is built from the triple and has no use for them.
                    rows.SetCellText(n, 3, id);
                    rows.SetCellText(n, 4, id2);
                }
                ++n;
            }
            p = p2, d = d2, t = t2, id = id2;
            first = false;
        }
    }
    // The set was requeried with the new sort order, so the record has to be shown again even
    // though the filter is unchanged.
    if (n == 0) {
        ShowRecord();
        if (byFieldName)
            ui::Message(QStringLiteral("No doublets found!"));
        else
            Confirm(caption, QStringLiteral("No doublets found!"), QString(), 60, false);
        return;
    }
    QStringList terms;
    if (byFieldName) {
        ui::Message(QStringLiteral("There are ") + QString::number(n)
                    + QStringLiteral(" doublets.\n"
                                     "The first records are put in the filter\n"
                                     "to look at differences and to decide \n"
                                     "whether the record is to delete or to edit.\n"
                                     "You get a complete list of all doublets\n"
                                     "if you call the menu item [List doublets]"));
        // All pairs go into the filter by ID. With many pairs the expression can become too long
        // for one query, which is dealt with where the requery fails.
        for (int r = 0; r < n; ++r)
            terms << "[ID]=" + rows.GetCellText(r, 3) + " OR [ID]=" + rows.GetCellText(r, 4);
    } else {
        // The species name variant limits the filter to the first 40 rows: with 55 pairs k is 40
        // and the text says so, with 12 pairs all are used and that sentence is left out.
        const int k = std::min(n, 40);
        QString text = QStringLiteral("There are ") + QString::number(n) + QStringLiteral(" doublets.\n\n");
        if (k < n)
            text += QStringLiteral("The first ") + QString::number(k)
                    + QStringLiteral(" records are put in the filter "
                                     "to look at differences and to decide "
                                     "whether the record is to delete or to edit.\n\n");
        text += QStringLiteral("You get a complete list of all doublets "
                               "if you call the menu item\n[List doublets]");
        // On Cancel the old filter stays, but the new sort order and the table of pairs remain.
        if (!Confirm(caption, text, QString(), 120)) {
            ShowRecord();
            return;
        }
        // The triple selects every record of a group, however many there are. As the former filter
        // is not part of the expression, equal records that lay outside it appear too.
        for (int r = 0; r < k; ++r)
            terms << "[PlotNumber]=" + dao::QuoteText(rows.GetCellText(r, 0)) + " AND " + DateTerm(rows.GetCellText(r, 1))
                         + " AND [SpeciesName]=" + dao::QuoteText(rows.GetCellText(r, 2));
    }
    // Each row gets its own parentheses, for example ([ID]=4 OR [ID]=7) OR ([ID]=7 OR [ID]=9). A
    // record named twice still appears once in the result.
    const QString filter = "(" + terms.join(QStringLiteral(") OR (")) + ")";
    // Needed to return to the former filter if the new expression can't be run.
    const QString before = m_pSet->m_strFilter;
    m_pSet->m_strFilter = filter;
    try {
        m_pSet->Requery();
    } catch (const dao::Error& e) {
        // Only the check by field name can go on after a too complex query, since only its rows
        // hold the IDs that the marking needs. In all other cases the former filter is restored
        // and the error shown.
        if (!byFieldName || e.Number() != dao::kErrQueryTooComplex) {
            m_pSet->m_strFilter = before;
            m_pSet->Requery();
            ShowRecord();
            ui::Message(e.Description());
            return;
        }
        // Too many groups for one query: the pairs are marked instead.
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        try {
            db.Execute(QStringLiteral("UPDATE [Species] SET [SelectionTemp]=FALSE"));
            for (int r = 0; r < n; ++r)
                db.Execute("UPDATE [Species] SET [SelectionTemp]=TRUE WHERE [ID]=" + rows.GetCellText(r, 3)
                           + " OR [ID]=" + rows.GetCellText(r, 4));
            db.CommitTrans();
            // Set after the commit, so the filter refers to the marks only once they are stored.
            // It also replaces the long expression that has just failed.
            m_pSet->m_strFilter = QStringLiteral("[SelectionTemp]");
        } catch (const dao::Error& inner) {
            db.Rollback();
            ui::Message(QStringLiteral("Error 451890: Something wrong!\n") + inner.Description());
            // The too complex expression is still set at this point and would fail again in the
            // requery below. Without a filter the whole table is shown.
            m_pSet->m_strFilter.clear();
        }
    }
    // Requeries once more with whichever filter is now set: the expression, the mark or none. The
    // null text has the filter line built from it, and the hint carries the filter along.
    ShowNewFilterResult(QString(), CH_FILTER, true);
}
