// Dominant families per observatory: the families of the species records of each
// observatory's plots, ranked by their number of species names or by their share of the
// observatory's summed cover. The figures of each observatory pass through a work table.

#include "plots/ObservatoryLists.h"
#include "ListsInt.h"

#include "plots/PlotsFormView.h"

#include "workspace/Workspace.h"
#include "dao/Recordset.h"
#include "dao/StructureInfo.h"
#include "dialogs/DialogOneEditField.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

namespace observatory::lists {

namespace {

struct Variant {
    const char* section;
    const char* caption;
    const char* ranking;
    const char* emptyEntry;
    const char* fileName;
    const char* table;
    const char* valueField;
    const char* title;
    const char* heading;
};

constexpr Variant kRichness{"DominantFamiliesRichness",
                            "Dominant families per observatory (species based)",
                            "The list is ranked by the occurrences on releves.\n",
                            "'Nothing' is not a valid entry!",
                            "DominantFamiliesSpeciesBased.txt",
                            "FamiliesFrequences",
                            "Frequence",
                            "Dominant families (species richness)",
                            "Frequency"};
constexpr Variant kCover{"DominantFamiliesCover",
                         "Dominant families per observatory (cover based)",
                         "The list is ranked by the cover on releves.\n",
                         "Nothing is not a valid entry!",
                         "DominantFamiliesCoverBased.txt",
                         "FamiliesCover",
                         "Cover",
                         "Dominant families (cover)",
                         "Cover"};

void PutCell(CTableau& t, int row, int column, const QString& text)
{
    t.SetCellText(row, column, text);
    t.SetCellRect(row, column, CRectL{100 * column, 16 * (row + 1), 100 * (column + 1), 16 * (row + 2)});
    t.SetCellColour(row, column, 0xFFFFFF);
}

} // namespace

void OnDominantFamilies(CPlotsFormView& view, bool cover)
{
    const Variant& v = cover ? kCover : kRichness;
    const QString section = QString::fromLatin1(v.section);
    Profile profile;
    CDialogOneEditField dlg;
    dlg.m_strCaption = QString::fromLatin1(v.caption);
    dlg.m_strInfo = QStringLiteral("\nThe function lists the famiies found on observatories.\n") + QString::fromLatin1(v.ranking)
                    + QStringLiteral("The first column contains the observatory ID.\n"
                                     "The second column contains the family name.\n"
                                     "The third column contains the frequence.");
    dlg.m_strNote = QStringLiteral("Type in the ids of observatories you want to be analysed, for example:\n"
                                   "10;11;22 means the observatories 10, 11, and 22\n"
                                   "10:22 means all observatories between 10 and 22\n"
                                   "semicolon separates single items, colon indicates a range.\n"
                                   "If you want all observatories in the database, set 0:100\n"
                                   "(if 100 is larger than the maximum id number)");
    dlg.m_bShowPreview = 1;
    dlg.m_bPreview = ProfileFlag(profile, section, QStringLiteral("Preview"), QStringLiteral("true"));
    dlg.m_strValue = profile.GetString(section, QStringLiteral("Entry"), QStringLiteral("0"));
    QString entry;
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        profile.WriteString(section, QStringLiteral("Entry"), dlg.m_strValue);
        entry = dlg.m_strValue.trimmed();
        if (!entry.isEmpty())
            break;
        ui::Message(QString::fromLatin1(v.emptyEntry));
    }
    profile.WriteString(section, QStringLiteral("Entry"), entry);
    const bool preview = dlg.m_bPreview != 0;
    profile.WriteString(section, QStringLiteral("Preview"), TrueFalse(preview));
    QString fileName;
    if (!AskFileUnlessPreview(preview, section, QString::fromLatin1(v.fileName), fileName))
        return;

    ui::WaitCursor wait;
    const QStringList observatories = ObservatoriesOfEntry(entry);
    WorkDatabase work(WorkDatabase::PathOf(QStringLiteral("TempListTemp98202809"), false), 893805, 538800);
    if (!work.Start())
        return;
    const QString table = QString::fromLatin1(v.table);
    const QString valueField = QString::fromLatin1(v.valueField);
    work.CreateTable(table, {{"Observatory", dao::dbText, 50, true, false, "unknown"},
                             {"Family", dao::dbText, 50, true, false, "unknown"},
                             {v.valueField, cover ? dao::dbDouble : dao::dbInteger, 0, true, false, cover ? "0.0" : "0"}});

    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    CTableau& result = ResultTable(view);
    result.RemoveAllCells();
    result.SetCellText(-1, 0, QString::fromLatin1(v.title));
    result.SetCellRect(-1, 0, CRectL{0, 0, 1500, 16});
    PutCell(result, 0, 0, QStringLiteral("Observatory"));
    PutCell(result, 0, 1, QStringLiteral("Family"));
    PutCell(result, 0, 2, QString::fromLatin1(v.heading));
    int row = 0;
    // The species records that reach a family through their taxon and its genus.
    const QString chain = QStringLiteral("[Species].[SelectionTemp] AND [Species].[SpeciesName]=[Taxa].[SpeciesName] "
                                         "AND [Taxa].[Genus]=[Genera].[Genus]");
    for (const QString& id : observatories) {
        const QString quoted = dao::QuoteText(id);
        db.Execute(QStringLiteral("UPDATE [Species] SET [SelectionTemp]=False WHERE [SelectionTemp]<>False"));
        db.Execute(QStringLiteral("UPDATE [Species] SET [SelectionTemp]=True WHERE [PlotNumber] IN "
                                  "(SELECT [PlotNumber] FROM [Plots] WHERE [KavObs]=%1)")
                       .arg(quoted));
        const QString value = cover ? QStringLiteral("SUM(IIf([Species].[Birdview] Is Null,0,[Species].[Birdview]))")
                                    : QStringLiteral("COUNT(DISTINCT [Species].[SpeciesName])");
        kit::ForEachRow(
            db,
            QStringLiteral("SELECT [Genera].[Family], %1 FROM [Species],[Taxa],[Genera] WHERE %2 GROUP BY [Genera].[Family]")
                .arg(value, chain),
            [&](const dao::Recordset& rs) {
                const dao::Value figure = rs.GetFieldValue(1);
                work.Db().Execute(QStringLiteral("INSERT INTO [%1] ([Observatory],[Family],[%2]) VALUES (%3,%4,%5)")
                                      .arg(table, valueField, quoted, dao::QuoteText(rs.GetFieldValue(0).ToText()),
                                           cover ? QString::number(figure.IsEmptyOrNull() ? 0.0 : figure.ToDouble(), 'g', 17)
                                                 : QString::number(figure.IsEmptyOrNull() ? 0 : figure.ToLong())));
            });
        const QString ranked = QStringLiteral("SELECT [Observatory],[Family],[%1] FROM [%2] WHERE [Observatory]=%3 "
                                              "ORDER BY [Observatory],[%1] DESC,[Family]")
                                   .arg(valueField, table, quoted);
        double total = 0.0;
        if (cover) {
            total = Scalar(work.Db(), QStringLiteral("SELECT SUM([Cover]) FROM [%1] WHERE [Observatory]=%2").arg(table, quoted));
            if (total < 0.0000001)
                total = 1.0;
        }
        kit::ForEachRow(work.Db(), ranked, [&](const dao::Recordset& rs) {
            ++row;
            PutCell(result, row, 0, id);
            PutCell(result, row, 1, rs.GetFieldValue(1).ToText());
            PutCell(result, row, 2,
                    cover ? QString::asprintf("%0.2f", rs.GetFieldValue(2).ToDouble() * 100.0 / total)
                          : QString::asprintf("%d", int(rs.GetFieldValue(2).ToLong())));
        });
    }
    db.Close();

    CZelle hint;
    hint.m_nColumns = 3;
    hint.m_nRows = row + 1;
    hint.m_nCode = 321;
    hint.m_pTableau = &result;
    ShowOrWrite(hint, preview, fileName, &view, view.GetDocument(), false);
}

} // namespace observatory::lists
