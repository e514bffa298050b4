// The nesting rule of an observatory hectare: a species of the 10 m x 10 m plot at a date
// also grows on the 20 m x 50 m plot of the hectare at that date, and a species of that
// plot on the 100 m x 100 m plot. One command lists the species missing in the
// surrounding plot for the analysis view, the other adds them (the covers, abundance and
// collection number left at their defaults), 10 m x 10 m first, so what the first pass
// adds to a 20 m x 50 m plot reaches the hectare plot in the second; in one transaction.
#include "releves/RelevesFormView.h"
#include "releves/tools/RelevesToolsInt.h"

#include "analyse/view/SendResult.h"
#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "platform/Host.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Num.h"
#include "schema/DBStructureFunctions.h"
#include "schema/Recordsets.h"
#include "schema/ReleveStructureSet.h"
#include "schema/RelevesSet.h"
#include "services/BulkEditsInt.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <optional>

namespace {

enum class SizeClass { None, Small, Middle, Hectare };

SizeClass ClassOf(double size)
{
    if (size >= 99.9 && size <= 100.1)
        return SizeClass::Small;
    if (size >= 999.9 && size <= 1000.1)
        return SizeClass::Middle;
    if (size >= 9999.9 && size <= 10000.1)
        return SizeClass::Hectare;
    return SizeClass::None;
}

struct PlotOfReleve {
    QString observatory;
    int hectare = 0;
    SizeClass size = SizeClass::None;
};

std::optional<PlotOfReleve> FindPlot(dao::Database& db, const QString& plotNumber)
{
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, "SELECT [KavObs], [KavHa], [PlotSize] FROM [Plots] WHERE [PlotNumber]="
                                     + dao::QuoteText(plotNumber) + " ORDER BY [KavObs], [KavHa], [PlotSize]");
    if (rs.IsEOF())
        return std::nullopt;
    PlotOfReleve p{rs.GetFieldValue(0).ToText(), rs.GetFieldValue(1).ToShort(), ClassOf(rs.GetFieldValue(2).ToDouble())};
    rs.Close();
    return p;
}

// The first plot, in table order, of the hectare in the surrounding class; empty for none.
QString SurroundingPlot(dao::Database& db, const PlotOfReleve& p, SizeClass surrounding)
{
    const char* bounds = surrounding == SizeClass::Middle ? "999.9 AND 1000.1" : "9999.9 AND 10000.1";
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, "SELECT [PlotNumber] FROM [Plots] WHERE [KavObs]=" + dao::QuoteText(p.observatory)
                                     + " AND [KavHa]=" + QString::number(p.hectare) + " AND [PlotSize] BETWEEN "
                                     + QLatin1String(bounds) + " ORDER BY [ID]");
    const QString s = rs.IsEOF() ? QString() : rs.GetFieldValue(0).ToText();
    rs.Close();
    return s;
}

struct SpeciesRecord {
    int32_t id;
    QString name;
};

// The relevé's species records in table order.
std::vector<SpeciesRecord> SpeciesOfReleve(dao::Database& db, const QString& plotNumber, const QString& date)
{
    std::vector<SpeciesRecord> list;
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, "SELECT [ID], [SpeciesName] FROM [Species] WHERE "
                                     + CCommonFunctions::PlotNumberDateCriterion(plotNumber, date, QStringLiteral("[Date]"))
                                     + " ORDER BY [ID]");
    for (; !rs.IsEOF(); rs.MoveNext())
        list.push_back({rs.GetFieldValue(0).ToLong(), rs.GetFieldValue(1).ToText()});
    rs.Close();
    return list;
}

bool Occurs(const QString& plotNumber, const QString& date, const QString& name)
{
    return releve_tools::AnyRow(QStringLiteral("Species"),
                                CCommonFunctions::PlotNumberDateCriterion(plotNumber, date, QStringLiteral("[Date]"))
                                    + QStringLiteral(" AND [SpeciesName]=") + dao::QuoteText(name));
}

const char* ClassText(SizeClass c)
{
    return c == SizeClass::Middle ? "20x50" : "100x100";
}

void PutCell(CTableau& t, int row, int column, const QString& text, const CRectL& rect)
{
    t.SetCellText(row, column, text);
    t.SetCellRect(row, column, rect);
    t.SetCellColour(row, column, 0xFFFFFF);
    t.SetCellFlag(row, column, true);
}

const int kLefts[7] = {10, 50, 100, 150, 200, 250, 450};

} // namespace

void CRelevesFormView::OnCheckNestedPlotSpecies()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Check species existence in surroundings relevés");
    dlg.m_strInfo = QStringLiteral("The function checks for each relevé with size 10mx10m ")
                    + QStringLiteral("whether species found there are also in the surrounding relevé of size 20mx50m ")
                    + QStringLiteral("and the same with the surrounding 100mx100m relevé.\n")
                    + QStringLiteral("A current filter of the relevés set will be considered. Thus, subsets of e.g. one "
                                     "year can be checked separately.\n\n")
                    + QStringLiteral("The process can take a little moment.\n\n") + QStringLiteral("Do you really want this now?");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    CTableau& table = *m_pPrintTableau;
    int rows = 0;
    {
        ui::WaitCursor wait;
        table.RemoveAllCells();
        PutCell(table, 0, 0, QStringLiteral("The following species names are missing in the relevés!"), {10, 10, 560, 30});
        const char* heads[6] = {"Obs.", "Hec.", "Size", "PNo.", "Date", "Species name"};
        for (int c = 0; c < 6; ++c)
            PutCell(table, 1, c, QString::fromLatin1(heads[c]), {kLefts[c], 30, kLefts[c + 1], 46});
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        CRelevesSet releves;
        releves.m_strFilter = m_pSet->m_strFilter;
        releves.m_strSort = m_pSet->m_strSort;
        releves.Open();
        int row = 2;
        bool messages = true, stop = false;
        for (; !releves.IsEOF() && !stop; releves.MoveNext()) {
            const QString p = releves.m_PlotNumber, d = releves.m_Date;
            const std::optional<PlotOfReleve> plot = FindPlot(db, p);
            if (!plot || (plot->size != SizeClass::Small && plot->size != SizeClass::Middle))
                continue;
            const SizeClass surrounding = plot->size == SizeClass::Small ? SizeClass::Middle : SizeClass::Hectare;
            const QString s = SurroundingPlot(db, *plot, surrounding);
            if (s.isEmpty()) {
                if (!messages)
                    continue;
                const ui::Answer a = ui::Message(
                    QStringLiteral("Plot [") + plot->observatory + u',' + QString::number(plot->hectare) + u','
                        + (surrounding == SizeClass::Middle ? QStringLiteral("20mx50m") : QStringLiteral("100mx100m"))
                        + QStringLiteral("] is missing\n") + QStringLiteral("Yes:\tFurther messages will be shown\n")
                        + QStringLiteral("No:\tFurther messages will not be shown\n")
                        + QStringLiteral("Cancel:\tAbort the check utility"),
                    ui::Buttons::YesNoCancel, ui::Icon::None, QStringLiteral("Consistency"));
                if (a == ui::Answer::No)
                    messages = false;
                else if (a == ui::Answer::Cancel)
                    stop = true;
                continue;
            }
            for (const SpeciesRecord& sp : SpeciesOfReleve(db, p, d)) {
                if (Occurs(s, d, sp.name))
                    continue;
                const int top = 30 + 16 * (row - 1);
                const QString texts[6] = {plot->observatory, num::Format("%d", plot->hectare),
                                          QString::fromLatin1(ClassText(surrounding)), s, d, sp.name};
                for (int c = 0; c < 6; ++c)
                    PutCell(table, row, c, texts[c], {kLefts[c], top, kLefts[c + 1], top + 16});
                ++row;
            }
        }
        releves.Close();
        const int k = row - 2;
        const int top = 30 + 16 * (row - 1);
        PutCell(table, row, 0,
                k == 1 ? QStringLiteral("There is ") + QStringLiteral("1") + QStringLiteral(" inconsistency.")
                       : QStringLiteral("There are ") + QString::number(k) + QStringLiteral(" inconsistencies."),
                {kLefts[0], top, kLefts[1] + 500, top + 16});
        rows = k + 3;
    }
    CZelle hint;
    hint.m_pTableau = &table;
    hint.m_nRows = rows;
    hint.m_nColumns = 6;
    hint.m_nCode = 321;
    SendResultToAnalyseView(&hint, m_pDocument, this);
}

void CRelevesFormView::OnInsertNestedPlotSpecies()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Insert missing species in surroundings relevés");
    dlg.m_strInfo = QStringLiteral("The function checks for each relevé with size 10mx10m ")
                    + QStringLiteral("whether species found there are also in the surrounding relevé of size 20mx50m ")
                    + QStringLiteral("and the same with the surrounding 100mx100m relevé. ")
                    + QStringLiteral("Missing records will be inserted. Cover value, abundance value and collection "
                                     "number of an inserted record will be by default zero or empty.\n")
                    + QStringLiteral("A current filter of the relevés set will be considered. Thus, subsets of e.g. one "
                                     "year can be checked separately. ")
                    + QStringLiteral("The process can take a little moment.\n\n") + QStringLiteral("Do you really want this now?");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    {
        ui::WaitCursor wait;
        // The copied fields: all of [Species] but the key, the covers, the abundance and
        // the collection number, in catalog order.
        CTableau catalog;
        const int last = CDBStructureFunctions::FieldCatalogSpecies(catalog, 0);
        const QStringList skipped = {"[ID]", "[PlotNumber]", "[CollectionNumber]", "[Abundance]", "[Birdview]",
                                     "[00000005]", "[00050015]", "[00150050]", "[00500100]", "[01000200]",
                                     "[02000500]", "[05001000]", "[10002000]", "[20009999]"};
        // The fields left out take their catalog defaults (0 for the covers, empty texts).
        QStringList columns, defaultColumns, defaultValues;
        for (int r = 0; r <= last; ++r) {
            const QString name = catalog.GetCellText(r, 1);
            if (name.isEmpty() || name.compare(QLatin1String("[ID]"), Qt::CaseInsensitive) == 0
                || name.compare(QLatin1String("[PlotNumber]"), Qt::CaseInsensitive) == 0)
                continue;
            if (!skipped.contains(name, Qt::CaseInsensitive)) {
                columns << name;
                continue;
            }
            const long type = catalog.GetCellLong(r, 2);
            const QString value = catalog.GetCellText(r, 6);
            defaultColumns << name;
            defaultValues << (type == dao::dbText || type == dao::dbMemo ? dao::QuoteText(value)
                                                                         : QString::number(value.toDouble()));
        }
        const QString list = columns.join(u',');
        const QString targetList = (columns + defaultColumns).join(u',');
        const QString defaults = defaultValues.isEmpty() ? QString() : u',' + defaultValues.join(u',');
        bulk::Transaction transaction;
        dao::Database& db = transaction.Db();
        for (SizeClass pass : {SizeClass::Small, SizeClass::Middle}) {
            const SizeClass surrounding = pass == SizeClass::Small ? SizeClass::Middle : SizeClass::Hectare;
            CRelevesSet releves;
            releves.m_strFilter = m_pSet->m_strFilter;
            releves.m_strSort = m_pSet->m_strSort;
            releves.Open();
            for (; !releves.IsEOF(); releves.MoveNext()) {
                const QString p = releves.m_PlotNumber, d = releves.m_Date;
                const std::optional<PlotOfReleve> plot = FindPlot(db, p);
                if (!plot || plot->size != pass)
                    continue;
                const QString s = SurroundingPlot(db, *plot, surrounding);
                if (s.isEmpty())
                    continue;
                for (const SpeciesRecord& sp : SpeciesOfReleve(db, p, d)) {
                    if (Occurs(s, d, sp.name))
                        continue;
                    db.Execute("INSERT INTO [Species] ([PlotNumber]," + targetList + ") SELECT " + dao::QuoteText(s)
                                   + u',' + list + defaults + " FROM [Species] WHERE [ID]=" + QString::number(sp.id),
                               dao::dbFailOnError);
                }
            }
            releves.Close();
        }
        transaction.Commit();
    }
    ui::Message(QStringLiteral("Done"));
}
