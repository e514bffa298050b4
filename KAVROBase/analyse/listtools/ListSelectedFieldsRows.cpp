// List selected fields: heading rows, cell values and the four layouts of the rows.
#include "analyse/listtools/ListSelectedFields.h"
#include "analyse/listtools/ListSelectedFieldsInt.h"

#include "analyse/listtools/FieldValues.h"
#include "analyse/listtools/ProgressStep.h"

#include "tableau/Tableau.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dao/Value.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "reference/Taxonomy.h"
#include "schema/RelevesSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"

#include <QDate>
#include <QLocale>

#include <vector>

namespace {

// Turns the records of the opened query into text cells of the result table, in one of four
// layouts. The column description table steers the work: its rows give alias, heading, width,
// option and kind of each column, and two of its columns hold the texts of the current record and
// group while frequencies are counted. WriteHeadings has to run before ReadRows, because it
// empties the result table. The list layouts read cells through a description looked up once, the
// frequency layouts through CountRecordsOfGroup, which moves the record set itself. Computed
// columns are worked out from key values found among the chosen fields and show "-" when these are
// not enough.
const QString kError = QStringLiteral("ErrorCaseError");

// How a field's value is shown, told by its heading (the first of these it names).
enum class Shown { AsStored, Latitude, Longitude, SpeciesName, Date, Cover };

// The comparison respects case and the first hit wins, so the order of the tests is part of the
// rule. "Releves.Cover total" counts as a cover, while "Shannon index (cover)" with its small c is
// shown as stored.
Shown ShownByHeading(const QString& heading)
{
    if (heading.contains(QLatin1String("Latitude")))
        return Shown::Latitude;
    if (heading.contains(QLatin1String("Longitude")))
        return Shown::Longitude;
    if (heading.contains(QLatin1String("Species name")))
        return Shown::SpeciesName;
    if (heading.contains(QLatin1String("Date")))
        return Shown::Date;
    if (heading.contains(QLatin1String("Cover")))
        return Shown::Cover;
    return Shown::AsStored;
}

// Covers are formatted whatever the option says; the other conversions need it checked. Text that
// no conversion applies to comes back unchanged.
QString ShownText(QString text, Shown shown, bool checked)
{
    switch (shown) {
    case Shown::Latitude:
        if (checked)
            text = CRechenFunktionen::FormatDms(num::LeadingDouble(text), false);
        break;
    case Shown::Longitude:
        if (checked)
            text = CRechenFunktionen::FormatDms(num::LeadingDouble(text), true);
        break;
    case Shown::SpeciesName:
        if (checked) {
            // The table is opened and closed again for each name shown, so a long list with this
            // option checked costs one lookup per record. A name that is not found stays as it is
            // stored.
            CTaxaSet taxa;
            taxa.Open();
            if (taxa.IsEOF()) {
                ui::Message("There is no record in the table [Taxa]\nYou will get no output in this case.");
            } else if (taxa.FindFirst("[SpeciesName]=" + dao::QuoteText(text))) {
                text = CCommonFunctions::ComposeFullTaxonName(
                    true, QString(), taxa.m_Genus, taxa.m_Epithet, taxa.m_AuthorEpithet,
                    taxa.m_SubSpecies, taxa.m_AuthorSsp, taxa.m_Variety, taxa.m_AuthorVar);
            }
            taxa.Close();
        }
        break;
    case Shown::Date:
        // Relies on the stored date text beginning with a four-digit year: "1998-06-12" becomes
        // "1998". Different dates of one year therefore look equal in the distinct and frequency
        // layouts.
        if (checked)
            text = text.left(4);
        break;
    case Shown::Cover:
        text = num::Format("%0.2f", num::LeadingDouble(text));
        break;
    case Shown::AsStored:
        break;
    }
    return text;
}

// Where a cell text is computed; the number of the message about an unknown label.
enum class Pass { First, List, DistinctCompare, DistinctWrite, Group };

int UnknownLabelNumber(Pass pass)
{
    switch (pass) {
    case Pass::First: return 896420;
    case Pass::List: return 896423;
    case Pass::DistinctCompare: return 896421;
    case Pass::DistinctWrite: return 896422;
    case Pass::Group: return 896424;
    }
    // Reached only by a value outside the enumeration, as the switch handles each named pass.
    return 896420;
}

// Gives the stored value without the conversions of ShownText. Lookups in other tables need this
// form, because a shortened or formatted text would not match there.
QString RawText(const dao::Recordset& set, const CTableau& desc, int column)
{
    return CCommonFunctions::VariantValueToText(set.GetFieldValue(desc.GetCellText(column, kLsfAlias)));
}

// The key columns among 0 .. limit.
struct Keys {
    // Each index is a row of the description table, that is a chosen field; -1 means that no such
    // field was chosen.
    int releve = -1;
    int plot = -1;
    int date = -1;
    int cls = -1;
};

// The first match wins for each key. Computed fields have no qualified name and are skipped. The
// limit lets a caller leave out trailing columns.
Keys FindKeys(const CTableau& desc, int limit)
{
    Keys k;
    // Row -1 of the description table holds the FROM list instead of a field, so it must be filled
    // before any cell text is computed.
    const QString from = desc.GetCellText(-1, kLsfQualified);
    const bool releves = from.contains(QLatin1String("[Releves]"));
    const bool orders = from.contains(QLatin1String("[Orders]"));
    for (int i = 0; i <= limit; ++i) {
        const QString q = desc.GetCellText(i, kLsfQualified);
        if (q.isEmpty())
            continue;
        if (releves && k.releve < 0 && q == QLatin1String("[Releves].[ReleveNumber]"))
            k.releve = i;
        // A plot number or date from any table will do, not only from [Releves], since the link
        // conditions equate them. The brackets keep "[ChangeDate]" from passing as "[Date]".
        if (releves && k.plot < 0 && q.contains(QLatin1String("[PlotNumber]")))
            k.plot = i;
        if (releves && k.date < 0 && q.contains(QLatin1String("[Date]")))
            k.date = i;
        if (orders && k.cls < 0 && q == QLatin1String("[Orders].[Class]"))
            k.cls = i;
    }
    return k;
}

// The value of a computed relevé field by its label; false for an unknown label.
bool ComputedReleveText(const QString& label, const QString& releve, const Keys& keys,
                        const dao::Recordset& set, const CTableau& desc, const QString& group,
                        QString& text)
{
    if (label == QLatin1String("Releves.Cover total (Relevé)"))
        text = GetTotalCoverOfReleve(releve);
    else if (label == QLatin1String("Releves.Addition of cover")) {
        // The sum of covers is looked up by plot number and date instead of the relevé number, so
        // both are fetched here from the same key columns.
        QString plot, date;
        PlotNumberAndDateOfRow(keys.releve, keys.plot, keys.date, set, desc, plot, date);
        text = num::Format("%0.2f", SumSpeciesCoverOfReleve(plot, date));
    } else if (label == QLatin1String("Releves.Species richness (total)"))
        text = TotalRichnessOfReleve(releve, group);
    else if (label == QLatin1String("Releves.Species richness (identified)"))
        text = IdentifiedRichnessOfReleve(releve, group);
    else if (label == QLatin1String("Releves.Genera richness"))
        text = GeneraRichnessOfReleve(releve);
    else if (label == QLatin1String("Releves.Families richness"))
        text = FamiliesRichnessOfReleve(releve);
    else if (label == QLatin1String("Releves.Shannon index (cover)"))
        text = ShannonByCoverOfReleve(releve, group);
    else if (label == QLatin1String("Releves.Shannon index (abundance)"))
        text = ShannonByAbundanceOfReleve(releve, group);
    else if (label == QLatin1String("Releves.Simpson index (cover)"))
        text = SimpsonByCoverOfReleve(releve, group);
    else if (label == QLatin1String("Releves.Simpson index (abundance)"))
        text = SimpsonByAbundanceOfReleve(releve, group);
    else if (label == QLatin1String("Releves.Evenness index (cover)"))
        text = EvennessByCoverOfReleve(releve, group);
    else if (label == QLatin1String("Releves.Evenness index (abundance)"))
        text = EvennessByAbundanceOfReleve(releve, group);
    else
        return false;
    return true;
}

// The text of the computed column j (label kind 19) of the current record.
QString ComputedCellText(int j, Pass pass, int limit, const dao::Recordset& set, const CTableau& desc)
{
    const QString from = desc.GetCellText(-1, kLsfQualified);
    const QString label = desc.GetCellText(j, kLsfLabel);
    const Keys keys = FindKeys(desc, limit);
    // The relevé branch is tested first, so a query that holds both tables treats its computed
    // fields as relevé fields.
    if (from.contains(QLatin1String("[Releves]"))) {
        const QString releve = ReleveNumberOfRow(keys.releve, keys.plot, keys.date, set, desc);
        // Without a relevé number column, or a plot number and a date column together, the relevé
        // is unknown; the same happens when no relevé matches them. The cell then shows "-" and no
        // message appears.
        if (releve == kError)
            return QStringLiteral("-");
        QString text = QStringLiteral("-");
        if (!ComputedReleveText(label, releve, keys, set, desc,
                                desc.GetCellText(j, kLsfIndexGroup), text)) {
            ui::Message(num::Format("Error %d: something to do!", UnknownLabelNumber(pass)));
            return QStringLiteral("-");
        }
        return text;
    }
    if (from.contains(QLatin1String("[Orders]"))) {
        if (label == QLatin1String("Orders.Phylum"))
            return reference::PhylumOfClass(ClassOfRow(keys.cls, set, desc));
        return QStringLiteral("-");
    }
    return QStringLiteral("-");
}


// The text of column j of the current record; key columns are looked for among 0 .. limit.
QString CellText(int j, Pass pass, int limit, const dao::Recordset& set, const CTableau& desc)
{
    // Kind 19 marks a computed field, which has no alias in the query and so cannot be read from
    // the record set. This form reads the description table on each call; ColumnText does the same
    // from the looked-up columns.
    if (desc.GetCellLong(j, kLsfKind) != 19)
        return FieldValueText(set.GetFieldValue(desc.GetCellText(j, kLsfAlias)), j, desc);
    return ComputedCellText(j, pass, limit, set, desc);
}

// What the reading needs of a description row, looked up once for the run.
struct Column {
    bool computed = false;   // label kind 19
    QString alias;
    Shown shown = Shown::AsStored;
    bool checked = false;
    int left = 0;            // of its rectangle: the widths of the columns before it
    int width = 0;
};

// Adds up the widths from left to right: widths 80, 120 and 60 give the left edges 0, 80 and 200.
// Headings and rows both take their rectangles from here and so line up.
std::vector<Column> Columns(const CTableau& desc, int count)
{
    std::vector<Column> columns(static_cast<size_t>(count));
    int left = 0;
    for (int j = 0; j < count; ++j) {
        Column& c = columns[size_t(j)];
        // Copies are taken once, so later changes of kind, heading, option or width in the
        // description table have no effect on a list that is being read.
        c.computed = desc.GetCellLong(j, kLsfKind) == 19;
        c.alias = desc.GetCellText(j, kLsfAlias);
        c.shown = ShownByHeading(desc.GetCellText(j, kLsfHeading));
        c.checked = desc.GetCellText(j, kLsfOption) == QLatin1String("checked");
        c.left = left;
        c.width = desc.GetCellLong(j, kLsfWidth);
        left += c.width;
    }
    return columns;
}

// CellText by the looked-up description of the columns.
QString ColumnText(const std::vector<Column>& columns, int j, Pass pass, int limit,
                   const dao::Recordset& set, const CTableau& desc)
{
    const Column& c = columns[size_t(j)];
    if (c.computed)
        return ComputedCellText(j, pass, limit, set, desc);
    return ShownText(CCommonFunctions::VariantValueToText(set.GetFieldValue(c.alias)), c.shown,
                     c.checked);
}

// A written cell: its text, its column's rectangle in its row, white, left aligned.
void WriteCell(CTableau& result, const Column& c, int row, int column, const QString& text)
{
    // Rows are 16 units high: the heading row 0 spans 0 to 16, and row 2 spans 32 to 48.
    const int top = 16 * row;
    result.SetCellText(row, column, text);
    result.SetCellRect(row, column, CRectL{c.left, top, c.left + c.width, top + 16});
    result.SetCellColour(row, column, 0xFFFFFF);
    result.SetCellLong(row, column, 0);
}

// Updates the progress dialog at every tenth count only, to keep the cost per record low. The
// answer is kept in goOn, which the reading loops test before the next step, so rows written until
// then stay in the result.
void Step(lsf::RowsRun& run, int count)
{
    if (count % 10 != 0)
        return;
    // An unknown or zero total gives the fraction 0 instead of a division by zero; count 10 of 200
    // gives 0.05.
    const double fraction = run.total > 0 ? double(count) / double(run.total) : 0.0;
    run.goOn = UpdateProgressDialog(run.startTime, fraction, count, int(run.total),
                                    &run.lastRemaining, "Read records", QString(), run.progress);
}

} // namespace

QString FieldValueText(const dao::Value& value, int column, const CTableau& desc)
{
    return ShownText(CCommonFunctions::VariantValueToText(value),
                     ShownByHeading(desc.GetCellText(column, kLsfHeading)),
                     desc.GetCellText(column, kLsfOption) == QLatin1String("checked"));
}

// Key values are taken as stored: a date shown as its year still finds its relevé.
QString ReleveNumberOfRow(int releveColumn, int plotColumn, int dateColumn,
                          const dao::Recordset& set, const CTableau& desc)
{
    // The number column is preferred because it needs no lookup. Otherwise the table of relevés is
    // opened for this one record, which makes computed columns slower when the relevé number is
    // not among the chosen fields.
    if (releveColumn >= 0)
        return RawText(set, desc, releveColumn);
    if (plotColumn < 0 || dateColumn < 0)
        return kError;
    const QString criterion = CCommonFunctions::PlotNumberDateCriterion(
        RawText(set, desc, plotColumn), RawText(set, desc, dateColumn), "[Date]");
    if (criterion == kError)
        return kError;
    QString number = kError;
    CRelevesSet releves;
    releves.m_strFilter = criterion;
    releves.Open();
    // Takes the first relevé that fits plot number and date. If there is none, the error text set
    // above stays and the caller shows "-".
    if (!releves.IsEOF())
        number = releves.m_ReleveNumber;
    releves.Close();
    return number;
}

// The order of preference is the reverse of ReleveNumberOfRow: columns of the query first, the
// lookup by relevé number second. The result is true in every case, so a caller recognises a
// failure only by "ErrorCaseError" in the two texts.
bool PlotNumberAndDateOfRow(int releveColumn, int plotColumn, int dateColumn,
                            const dao::Recordset& set, const CTableau& desc, QString& plotNumber,
                            QString& date)
{
    plotNumber = kError;
    date = kError;
    if (plotColumn >= 0 && dateColumn >= 0) {
        plotNumber = RawText(set, desc, plotColumn);
        date = RawText(set, desc, dateColumn);
    } else if (releveColumn >= 0) {
        CRelevesSet releves;
        releves.m_strFilter = "[ReleveNumber]=" + dao::QuoteText(RawText(set, desc, releveColumn));
        releves.Open();
        if (!releves.IsEOF()) {
            plotNumber = releves.m_PlotNumber;
            date = releves.m_Date;
        }
        releves.Close();
    }
    return true;
}

// Unlike the relevé keys, the class is not looked up in another table, so it must itself be among
// the chosen fields.
QString ClassOfRow(int classColumn, const dao::Recordset& set, const CTableau& desc)
{
    if (classColumn < 0)
        return kError;
    return FieldValueText(set.GetFieldValue(desc.GetCellText(classColumn, kLsfAlias)), classColumn,
                          desc);
}

// On entry the column kLsfCurrent must hold the texts of the record the set stands on, as they
// become the group's texts. For the records A, A, B the first call returns 2 and stops on B, whose
// texts are then in kLsfCurrent, ready for the next call.
int CountRecordsOfGroup(int last, CTableau& desc, dao::Recordset& set)
{
    for (int j = 0; j <= last; ++j)
        desc.SetCellText(j, kLsfGroup, desc.GetCellText(j, kLsfCurrent));
    int count = 0;
    while (!set.IsEOF()) {
        bool same = true;
        // The loop does not stop at the first difference: all columns of the new record have to
        // reach kLsfCurrent, otherwise the next group would start with a mix of old and new texts.
        for (int j = 0; j <= last; ++j) {
            const QString text = CellText(j, Pass::Group, last, set, desc);
            desc.SetCellText(j, kLsfCurrent, text);
            // Shown texts are compared, not stored values, so records that differ only in what the
            // options hide fall into one group if they follow each other.
            same = same && text == desc.GetCellText(j, kLsfGroup);
        }
        if (!same)
            break;
        ++count;
        set.MoveNext();
    }
    return count;
}

namespace lsf {

void WriteHeadings(RowsRun& run)
{
    CTableau& result = run.result;
    const CTableau& desc = run.desc;
    const int n = run.fields;
    // Clears the rows of an earlier run as well, so this has to come before any data row is
    // written.
    result.RemoveAllCells();
    const bool frequency = run.mode == 3 || run.mode == 4;
    if (!run.juice && run.header) {
        const QString title =
            CCommonFunctions::FileTitleOfPath(dao::CurrentDatabasePath()) + " / " +
            QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) + " / Filter: " +
            CStammDatenFunktionen::FilterDescription(&run.viewSet, 1);
        result.SetCellText(-1, 0, title);
        result.SetCellRect(-1, 0, CRectL{0, 0, 1000, 16});
        result.SetCellColour(-1, 0, 0xFFFFFF);
        result.SetCellLong(-1, 0, 0);
    }
    // One more than the chosen fields, for the row of the count column that follows them in the
    // frequency layouts.
    const std::vector<Column> columns = Columns(desc, n + 1);
    if (!run.juice) {
        const int last = frequency ? n : n - 1;
        for (int j = 0; j <= last; ++j) {
            QString heading = desc.GetCellText(j, kLsfHeading);
            // Without the header the table name is cut off at the first dot: "Releves.Date"
            // becomes "Date". Later dots stay in the heading.
            if (!run.header && heading.contains('.'))
                heading = heading.mid(heading.indexOf('.') + 1);
            WriteCell(result, columns[size_t(j)], 0, j, heading);
        }
    } else {
        // With JUICE the first two headings are fixed whatever fields stand there, so the first
        // two chosen fields have to be the relevé number and the ID.
        for (int j = 0; j < n; ++j)
            WriteCell(result, columns[size_t(j)], 0, j,
                      j == 0   ? QStringLiteral("Relevé number")
                      : j == 1 ? QStringLiteral("ID")
                               : desc.GetCellText(j, kLsfHeading));
    }
}

// Expects the query to stand on its first record, since the texts for the group comparison are
// read before the first test for the end. Data rows start at 1, below the heading row. The set is
// only moved forward and is not reset afterwards.
void ReadRows(RowsRun& run)
{
    dao::Recordset& set = run.query;
    CTableau& desc = run.desc;
    const int n = run.fields;
    const std::vector<Column> columns = Columns(desc, n + 1);

    // The current record's texts, for the comparisons of the groups.
    for (int j = 0; j < n; ++j)
        desc.SetCellText(j, kLsfCurrent, CellText(j, Pass::First, n - 1, set, desc));

    int row = 1;
    int count = 0;
    if (run.mode == 1 || run.mode == 2) {
        // Each key of a record ends with "|", which this start value does not contain, so the
        // first record is always written.
        QString previous = kError;
        QStringList texts;   // of the current record; its room is kept from row to row
        while (run.goOn && !set.IsEOF()) {
            texts.clear();
            const Pass pass = run.mode == 1 ? Pass::List : Pass::DistinctCompare;
            for (int j = 0; j < n; ++j)
                texts << ColumnText(columns, j, pass, n - 1, set, desc);
            // Only the distinct list compares a row with the one before.
            QString key;
            if (run.mode == 2)
                for (const QString& t : texts)
                    key += t + "|";
            // SELECT DISTINCT has already removed records with equal stored values; this test
            // drops those that become equal by their display. Two dates of 1998 shown as years
            // give one row. Only the last written row is compared, so equal rows further apart
            // both remain.
            if (run.mode == 1 || key != previous) {
                for (int j = 0; j < n; ++j)
                    WriteCell(run.result, columns[size_t(j)], row, j, texts[j]);
                ++row;
                previous = key;
            }
            Step(run, ++count);
            set.MoveNext();
        }
    } else {
        // Layout 3 groups by all n columns and puts the count behind them. Layout 4 groups by all
        // but the last field and counts its distinct values in that place: with three fields,
        // columns 0 and 1 form the group and column 2 gets the number. A single field gives one
        // row with the number of all its distinct values.
        const int last = run.mode == 3 ? n - 1 : n - 2;
        const int countColumn = run.mode == 3 ? n : n - 1;
        while (run.goOn && !set.IsEOF()) {
            // This call already moves the set to the next group, so there is no MoveNext after the
            // row is written; a further one would lose that group's first record.
            const int k = CountRecordsOfGroup(last, desc, set);
            if (k == 0) {
                set.MoveNext();   // never stays on a record
                continue;
            }
            // The group's texts are used because the set and kLsfCurrent already belong to the
            // next group by now.
            for (int j = 0; j <= last; ++j)
                WriteCell(run.result, columns[size_t(j)], row, j, desc.GetCellText(j, kLsfGroup));
            WriteCell(run.result, columns[size_t(countColumn)], row, countColumn, num::Format("%d", k));
            Step(run, ++count);
            ++row;
        }
    }
    // The row index points to the next free row, so one less is the number of rows written, also
    // after the user has stopped the reading; with no row written it is 0.
    run.dataRows = row - 1;
}

} // namespace lsf
