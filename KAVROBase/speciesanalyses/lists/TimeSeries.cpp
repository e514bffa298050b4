// The time series of the species at permanent plots: for every plot of the view's filter,
// every species ever recorded there against every date of the plot, gaps in presence
// included, with the user's columns from the species record, its plot, relevé, taxon,
// genus, family, order and specimen.

#include "ListsInt.h"
#include "SpeciesLists.h"

#include "analyse/commands/AnalysisCommon.h"
#include "species/SpeciesFormView.h"
#include "speciesanalyses/exchange/DialogDynamicColumnDef.h"

#include "dao/Database.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

#include <QHash>

#include <memory>
#include <optional>

namespace speciesanalyses::lists {

namespace {

const QString kSection = QStringLiteral("DlgColConseSP");

enum Code { kPlots = 1, kReleves = 2, kSpecies = 3, kSpecimens = 9, kTaxa = 10, kFamilies = 23, kGenera = 30,
            kOrders = 31 };

struct Column {
    QString caption;
    int width = 0;
    int code = -1;
    QString field;
    int type = -1;
};

// A text criterion on a field; the empty text matches Null and the empty text.
QString Equals(const QString& field, const QString& value)
{
    if (value.isEmpty())
        return u'(' + field + QStringLiteral(" IS NULL OR ") + field + QStringLiteral("='')");
    return field + u'=' + dao::QuoteText(value);
}

// The first record of one table by a criterion: the texts of the columns that read it
// and one field that leads to the next table, kept per criterion for the run.
class Source {
public:
    struct Found {
        std::vector<QString> texts;   // by column index; empty for the other tables' columns
        QString link;
    };

    Source(dao::Database& db, const QString& table, int code, const std::vector<Column>& columns,
           const QString& linkField = QString())
        : m_db(db), m_table(table), m_code(code), m_columns(columns), m_link(linkField)
    {
    }

    const Found* Find(const QString& criterion)
    {
        auto it = m_cache.find(criterion);
        if (it == m_cache.end()) {
            std::optional<Found> found;
            dao::Recordset rs(&m_db);
            rs.Open(dao::dbOpenSnapshot,
                    QStringLiteral("SELECT * FROM [") + m_table + QStringLiteral("] WHERE ") + criterion
                        + QStringLiteral(" ORDER BY [ID]"),
                    dao::dbReadOnly);
            if (!rs.IsEOF()) {
                Found f;
                f.texts.resize(m_columns.size());
                for (size_t c = 0; c < m_columns.size(); ++c)
                    if (m_columns[c].code == m_code)
                        f.texts[c] = CStammDatenFunktionen::FieldValueAsText(m_columns[c].field, m_columns[c].type, rs);
                if (!m_link.isEmpty())
                    f.link = Text(rs.GetFieldValue(m_link));
                found = std::move(f);
            }
            rs.Close();
            it = m_cache.insert(criterion, std::move(found));
        }
        return it->has_value() ? &**it : nullptr;
    }

private:
    dao::Database& m_db;
    QString m_table;
    int m_code;
    const std::vector<Column>& m_columns;
    QString m_link;
    QHash<QString, std::optional<Found>> m_cache;
};

// The distinct values of a field of [Species] in ascending order; Null and the empty text
// are one value.
QStringList Distinct(dao::Database& db, const QString& field, const QString& where)
{
    QStringList values;
    ForEachRow(db,
               QStringLiteral("SELECT DISTINCT ") + field + QStringLiteral(" FROM [Species]")
                   + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) + QStringLiteral(" ORDER BY ")
                   + field,
               [&](const dao::Recordset& rs) {
                   const QString v = Text(rs.GetFieldValue(0));
                   if (values.isEmpty() || values.back() != v)
                       values << v;
               });
    return values;
}

void Put(CTableau& t, int row, int column, const QString& text)
{
    CRectL r = t.GetCellRect(0, column);
    r.top += 18 * row;
    r.bottom += 18 * row;
    PutCell(t, row, column, text, r);
}

} // namespace

void OnListTimeSeriesOfSpecies(CSpeciesFormView& view)
{
    CDialogDynamicColumnDef dlg;
    dlg.m_strSection = kSection;
    dlg.m_strOfferedTables = {QStringLiteral("Species"), QStringLiteral("Plots"),    QStringLiteral("Releves"),
                              QStringLiteral("Genera"),  QStringLiteral("Families"), QStringLiteral("Orders"),
                              QStringLiteral("Taxa"),    QStringLiteral("Specimens")};
    dlg.m_bPreviewAllowed = true;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    const bool preview = dlg.m_bPreview != 0;
    QString fileName;
    if (!preview) {
        fileName = AskOutputFile(kSection, QStringLiteral("FileName"), QStringLiteral("Transfer.txt"));
        if (fileName.isEmpty())
            return;
    }

    // The fixed columns, then the dialog's rows; an "irrelevant" row gives no column.
    std::vector<Column> columns;
    CTableau captions, layout;
    const auto add = [&](const QString& table, const QString& caption, int width) {
        Column c;
        c.caption = caption;
        c.width = width;
        const int index = int(columns.size());
        if (CStammDatenFunktionen::AddExportColumn(table, caption, width, c.code, c.field, c.type, index, captions,
                                                   layout)
            != index)
            columns.push_back(c);
    };
    add(QStringLiteral("Species"), QStringLiteral("Plot number"), 80);
    add(QStringLiteral("Species"), QStringLiteral("Date"), 80);
    add(QStringLiteral("Species"), QStringLiteral("Species name"), 300);
    for (int i = 0; i < dlg.m_nRows; ++i)
        add(dlg.m_arrTable[size_t(i)], dlg.m_arrField[size_t(i)], num::LeadingInt(dlg.m_arrWidth[size_t(i)]));

    bool need[32] = {};
    for (const Column& c : columns) {
        if (c.code != kPlots && c.code != kReleves && c.code != kSpecies && c.code != kSpecimens && c.code != kTaxa
            && c.code != kFamilies && c.code != kGenera && c.code != kOrders) {
            ui::Message(QStringLiteral("Error 267382: Type of set unknown."));
            return;
        }
        need[c.code] = true;
    }
    // Genera, families and orders are reached through the taxon.
    need[kFamilies] = need[kFamilies] || need[kOrders];
    need[kGenera] = need[kGenera] || need[kFamilies];
    need[kTaxa] = need[kTaxa] || need[kGenera];

    CTableau& table = view.KitTableau();
    table.RemoveAllCells();
    PutCell(table, -1, 0, dlg.m_strHeader, CRectL{0, 0, 300, 16});
    int x = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
        PutCell(table, 0, int(c), columns[c].caption, CRectL{x, 18, x + columns[c].width, 34});
        x += columns[c].width;
    }

    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    Source plots(db, QStringLiteral("Plots"), kPlots, columns);
    Source releves(db, QStringLiteral("Releves"), kReleves, columns);
    Source species(db, QStringLiteral("Species"), kSpecies, columns, QStringLiteral("[CollectionNumber]"));
    Source taxa(db, QStringLiteral("Taxa"), kTaxa, columns, QStringLiteral("[Genus]"));
    Source genera(db, QStringLiteral("Genera"), kGenera, columns, QStringLiteral("[Family]"));
    Source families(db, QStringLiteral("Families"), kFamilies, columns, QStringLiteral("[Order]"));
    Source orders(db, QStringLiteral("Orders"), kOrders, columns);
    Source specimens(db, QStringLiteral("Specimens"), kSpecimens, columns);

    const auto fill = [&](int row, int code, const Source::Found* found) {
        if (!found)
            return;
        for (size_t c = 3; c < columns.size(); ++c)
            if (columns[c].code == code)
                Put(table, row, int(c), found->texts[c]);
    };
    // The next table's record through a link field; none when the link is empty.
    const auto follow = [](Source& next, const QString& field, const Source::Found* from) -> const Source::Found* {
        return from && !from->link.trimmed().isEmpty() ? next.Find(field + u'=' + dao::QuoteText(from->link)) : nullptr;
    };

    int row = 0;
    for (const QString& plot : Distinct(db, QStringLiteral("[PlotNumber]"), ViewFilter(view))) {
        // Every date and every species of the plot, whatever the filter.
        const QString atPlot = Equals(QStringLiteral("[PlotNumber]"), plot);
        const QStringList dates = Distinct(db, QStringLiteral("[Date]"), atPlot);
        const QStringList names = Distinct(db, QStringLiteral("[SpeciesName]"), atPlot);
        const Source::Found* plotRecord = need[kPlots] ? plots.Find(atPlot) : nullptr;
        for (const QString& name : names) {
            const Source::Found* taxon = need[kTaxa] ? taxa.Find(Equals(QStringLiteral("[SpeciesName]"), name)) : nullptr;
            const Source::Found* genus = need[kGenera] ? follow(genera, QStringLiteral("[Genus]"), taxon) : nullptr;
            const Source::Found* family = need[kFamilies] ? follow(families, QStringLiteral("[Family]"), genus) : nullptr;
            const Source::Found* order = need[kOrders] ? follow(orders, QStringLiteral("[Order]"), family) : nullptr;
            for (const QString& date : dates) {
                ++row;
                for (size_t c = 0; c < columns.size(); ++c)
                    Put(table, row, int(c), QString());
                Put(table, row, 0, plot);
                Put(table, row, 1, date);
                Put(table, row, 2, name);
                const QString atReleve = atPlot + QStringLiteral(" AND ") + Equals(QStringLiteral("[Date]"), date);
                fill(row, kPlots, plotRecord);
                fill(row, kReleves, need[kReleves] ? releves.Find(atReleve) : nullptr);
                fill(row, kTaxa, taxon);
                fill(row, kGenera, genus);
                fill(row, kFamilies, family);
                fill(row, kOrders, order);
                const Source::Found* record =
                    species.Find(atReleve + QStringLiteral(" AND ") + Equals(QStringLiteral("[SpeciesName]"), name));
                if (!record)
                    continue;   // absent on that date
                fill(row, kSpecies, record);
                if (need[kSpecimens])
                    fill(row, kSpecimens, follow(specimens, QStringLiteral("[CollectionNumber]"), record));
            }
        }
    }
    db.Close();
    Deliver(view, table, row + 1, int(columns.size()), preview, fileName);
}

} // namespace speciesanalyses::lists
