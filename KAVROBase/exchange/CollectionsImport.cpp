/*
 * Imports the rows of a KAVROCollections database into the current database as plots, relevés,
 * species and specimens. The command asks for file and first plot number, has the file checked and
 * passes it to the row loop, which sorts the rows so that those of one location, date and
 * collector stand together. For each row the loop creates a plot or relevé when the group changes,
 * then the species record and, given a collection number, a specimen. All these writes share one
 * transaction, so a failure or a stop by the user undoes them together.
 */
#include "CollectionsImport.h"

#include "DialogImportFromCollections.h"
#include "NextFreeKey.h"

#include "views/PlotRecord.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "platform/AccessReader.h"
#include "platform/Questions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/FamiliesSet.h"
#include "schema/GeneraSet.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "schema/ResponsiblePersonsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"

#include <cmath>

namespace exchange {

namespace {

// Returned by the plot and relevé writers in place of a record number. They have shown the reason
// by then, and the row loop compares with this text to end the import.
const QString kError = QStringLiteral("ErrorCaseError");

// True when a record of the set's table has the key value.
bool KeyTaken(dao::Recordset& set, const QString& table, const QString& field, const QString& value)
{
    // A separate snapshot leaves the current position of the caller's set alone. It runs on the
    // same database object, the one through which the import writes. The table name is passed
    // without brackets and the field name with them, as the SELECT text adds brackets to the table
    // alone.
    dao::Recordset probe(set.GetDatabase());
    probe.Open(dao::dbOpenSnapshot,
               QStringLiteral("SELECT [ID] FROM [%1] WHERE %2=%3").arg(table, field, dao::QuoteText(value)));
    const bool taken = !probe.IsEOF();
    probe.Close();
    return taken;
}

int FieldSize(dao::Recordset& set, const QString& field)
{
    // Several callers take a size of 0 as "no limit" and then store the text uncut.
    return int(set.GetFieldInfo(field).size);
}

void EnsureOpen(dao::Recordset& set)
{
    if (!set.IsOpen())
        set.Open();
}

} // namespace

// Removes a leading "cf.", "cf " or "c.f." in any letter case and returns whether there was one.
// "cf. alba" loses three characters and then the blank, which leaves "alba" and true. The text is
// trimmed even when the result is false.
bool StripCfPrefix(QString& text)
{
    text = text.trimmed();
    int cut = 0;
    // "CF " needs its blank, so that a name that merely begins with these two letters stays whole.
    // After the trimming above, a lone "cf" does not match either.
    if (text.startsWith(QLatin1String("CF."), Qt::CaseInsensitive) ||
        text.startsWith(QLatin1String("CF "), Qt::CaseInsensitive))
        cut = 3;
    else if (text.startsWith(QLatin1String("C.F."), Qt::CaseInsensitive))
        cut = 4;
    if (cut == 0)
        return false;
    text = text.mid(cut);
    while (text.startsWith(u' '))
        text.remove(0, 1);
    return true;
}

// Returns the number of the new plot, which may differ from the candidate, or kError. A set that
// was closed on entry is closed again at the end, on success and on failure; a set the caller had
// open stays open.
QString ImportCollectionsPlot(dao::Recordset& plots, const QString& candidate, std::optional<double> latitude,
                              std::optional<double> longitude, std::optional<int> altitude, const QString& locality,
                              const QString& date, const QString& gridRef)
{
    const bool opened = !plots.IsOpen();
    EnsureOpen(plots);
    // The key is settled before AddNew, and the lambda lets the search for a free number ask the
    // Plots table about each value it tries.
    const QString number = NextFreeKeyValue(candidate, false, [&](const QString& key) {
        return KeyTaken(plots, QStringLiteral("Plots"), QStringLiteral("[PlotNumber]"), key);
    });
    QString result = number;
    try {
        plots.AddNew();
        kit::InitPlotRecord(3, number, plots, nullptr);
        plots.SetFieldValue(QStringLiteral("[Locality]"), locality.left(FieldSize(plots, "[Locality]")));
        // The field takes a 16-bit number. An altitude of 2500 is stored, while 40000 would change
        // its value in the cast to short and is therefore not written at all.
        if (altitude && *altitude >= -32768 && *altitude <= 32767)
            plots.SetFieldValue(QStringLiteral("[Altitude]"), dao::Value(short(*altitude)));
        // A coordinate that could not be read is not written, so it does not turn into 0, which
        // would be a real position.
        if (latitude)
            plots.SetFieldValue(QStringLiteral("[LatiDecimalDegreeCenterPoint]"), dao::Value(*latitude));
        if (longitude)
            plots.SetFieldValue(QStringLiteral("[LongDecimalDegreeCenterPoint]"), dao::Value(*longitude));
        plots.SetFieldValue(QStringLiteral("[Date]"), date.left(FieldSize(plots, "[Date]")));
        plots.SetFieldValue(QStringLiteral("[GridOfMap]"), gridRef.left(FieldSize(plots, "[GridOfMap]")));
        plots.Update();
    } catch (const dao::Error& e) {
        // The record begun by AddNew is dropped first, so that the set is not left in the middle
        // of an edit.
        plots.CancelUpdate();
        ui::Message("Error 714661: Cannot update 'Plots'. Reason:\n" + e.Description());
        result = kError;
    }
    if (opened)
        plots.Close();
    return result;
}

// Makes sure the collector exists as a responsible person, refuses a second relevé with the same
// plot, date and collector, and then adds the record. Returns the relevé number or kError. The
// collector is taken by value because it is shortened and trimmed here before it is stored.
QString ImportCollectionsReleve(dao::Recordset& releves, dao::Recordset& persons, const QString& plotNumber,
                                QString collector, const QString& date)
{
    if (!collector.isEmpty()) {
        const bool opened = !persons.IsOpen();
        EnsureOpen(persons);
        // The set is opened just to learn the column's size and then put back into the state in
        // which the caller passed it.
        const int size = FieldSize(persons, QStringLiteral("[ResponsiblePerson]"));
        if (opened)
            persons.Close();
        // Message and cut use the same offset, so the text in brackets is exactly what gets lost.
        // With a size of 10 and 12 characters, the first 9 are kept and the last 3 are reported.
        if (size > 0 && collector.size() > size) {
            ui::Message("The text of the [Collector_Observer] " + collector + " was longer then " +
                        QString::number(size) + " characters. " +
                        "The surplus characters are between the round brackets: " + "(" + collector.mid(size - 1) +
                        ")");
            collector.truncate(size - 1);
        }
        // Stored as typed: the criteria double the quote.
        collector = collector.trimmed();
        // The person is entered before the relevé that names it. An empty collector skips this
        // whole block and adds no person.
        if (!CStammDatenFunktionen::InsertTermIfMissing(persons, QStringLiteral("[ResponsiblePerson]"), collector)) {
            ui::Message(QStringLiteral("Error 714651: Cannot update 'ResponsiblePersons'"));
            return kError;
        }
    }
    const bool opened = !releves.IsOpen();
    EnsureOpen(releves);
    QString result;
    {
        dao::Recordset probe(releves.GetDatabase());
        probe.Open(dao::dbOpenSnapshot,
                   QStringLiteral("SELECT [ID] FROM [Releves] WHERE [PlotNumber]=%1 AND [Date]=%2 AND "
                                  "[ResponsiblePerson]=%3")
                       .arg(dao::QuoteText(plotNumber), dao::QuoteText(date), dao::QuoteText(collector)));
        // An existing combination counts as an error here and ends the import, so the row loop
        // calls this method only when it knows of no such relevé.
        if (!probe.IsEOF()) {
            ui::Message("Error 637276: a releves with constellation:\n\nPlot number " + plotNumber + "\nDate " + date +
                        "\nCollector " + collector + "\n\nalready exists.");
            result = kError;
        }
    }
    // An empty result means that the probe found nothing; from here on it becomes either the new
    // number or kError.
    if (result.isEmpty()) {
        // Plot "P7" with the date "2009-05-01" gives the candidate "P7_2009-05-01"; without a date
        // it is "P7". The second argument of NextFreeKeyValue tells whether a date was appended.
        const QString candidate = date.isEmpty() ? plotNumber : plotNumber + "_" + date;
        const QString number = NextFreeKeyValue(candidate, !date.isEmpty(), [&](const QString& key) {
            return KeyTaken(releves, QStringLiteral("Releves"), QStringLiteral("[ReleveNumber]"), key);
        });
        try {
            releves.AddNew();
            releves.SetFieldValue(QStringLiteral("[ReleveNumber]"), number);
            releves.SetFieldValue(QStringLiteral("[PlotNumber]"), plotNumber);
            releves.SetFieldValue(QStringLiteral("[Date]"), date);
            // Without a collector the field is not touched, so no empty name is written as a
            // responsible person.
            if (!collector.isEmpty())
                releves.SetFieldValue(QStringLiteral("[ResponsiblePerson]"), collector);
            releves.Update();
            result = number;
        } catch (const dao::Error& e) {
            releves.CancelUpdate();
            ui::Message("Error 714671: Cannot update 'Releves'. Reason:\n" + e.Description());
            result = kError;
        }
    }
    if (opened)
        releves.Close();
    return result;
}

namespace {

bool SpeciesRecordExists(dao::Recordset& species, const QString& plot, const QString& date, const QString& name)
{
    // Plot, date and species name together identify a sample. The caller uses this test to find a
    // name that is still free.
    dao::Recordset probe(species.GetDatabase());
    probe.Open(dao::dbOpenSnapshot,
               QStringLiteral("SELECT [ID] FROM [Species] WHERE [PlotNumber]=%1 AND [Date]=%2 AND [SpeciesName]=%3")
                   .arg(dao::QuoteText(plot), dao::QuoteText(date), dao::QuoteText(name)));
    return !probe.IsEOF();
}

// The question on a difference of a name part; false when the user stops.
bool AskNamePart(const QString& what, const QString& speciesName, const QString& rowValue, const QString& splitValue,
                 bool& askQuestions, bool& stop)
{
    // Once further messages are declined, differences are accepted silently and the import goes
    // on.
    if (!askQuestions)
        return true;
    const QString head = what == QLatin1String("genus")
                             ? QStringLiteral("There are two versions of the genus of the current species:\n")
                             : "There are two versions of the " + what + " of current species:\n";
    const QString noLine = what == QLatin1String("genus")
                               ? QStringLiteral("Press [No] \tif you want to go on without further messages.\n")
                               : QStringLiteral("Press [No] \tif you want to go on without further messages.\n\n");
    const QString text = head + "Species name: " + speciesName + "\n" + "1st " + what + ": \t" + rowValue + "\n" +
                         "2nd " + what + ": \t" + splitValue + "\n\n" +
                         "Press [Yes] \tif you want to go on and to see further messages.\n" + noLine +
                         "Press [Cancel] \tif you want to stop the procedure.\n";
    // The answer reaches the caller in three ways: the return value ends or continues this row,
    // askQuestions carries over to later rows, and stop ends the whole import.
    return ui::AskGoOn(text, ui::Icon::Question, askQuestions, stop);
}

} // namespace

// Writes the species record and the terms around it: the work name before it, family and genus
// after it. False makes the row loop roll everything back. The set species is opened on demand and
// left open, while families and genera are searched without being opened here, so the caller has
// to open them.
bool ImportCollectionsSpecies(dao::Recordset& species, dao::Recordset& workNames, dao::Recordset& genera,
                              dao::Recordset& families, CollectionsSpeciesRow row, bool& askQuestions, bool& stop)
{
    EnsureOpen(species);
    // The name is part of the sample's identity and goes into the work names, so an empty one is
    // replaced before its first use.
    if (row.speciesName.isEmpty())
        row.speciesName = QStringLiteral("unknown");
    QString name = row.speciesName;
    QString remarks = row.notes;
    if (SpeciesRecordExists(species, row.plotNumber, row.date, name)) {
        // A second sample of "Abies alba" on the same plot and date becomes "Abies alba#1", a
        // third "Abies alba#2". The search starts at 1 each time and relies on the records that
        // earlier rows of this run have added.
        int n = 1;
        while (SpeciesRecordExists(species, row.plotNumber, row.date, row.speciesName + QString::asprintf("#%d", n)))
            ++n;
        name = row.speciesName + QString::asprintf("#%d", n);
        remarks = name + " - There are more samples of '" + row.speciesName +
                  "' collected on the same plot and on the same date.";
    }
    // The name goes in with its number suffix, because that is the form the species record refers
    // to. It must be there before the record is added.
    if (!CStammDatenFunktionen::InsertTermIfMissing(workNames, QStringLiteral("[SpeciesName]"), name)) {
        ui::Message("Error 714699: Cannot update set 'WorkNames'.\nSpecies name:\n" + name);
        return false;
    }
    const int sourceSize = FieldSize(species, QStringLiteral("[DataSource]"));
    QString source = row.sourceProvider;
    // The part that does not fit is kept in the remarks. With a size of 50 and 53 characters, the
    // field receives the first 49 and the remarks the last 4, so no text is lost.
    if (sourceSize > 0 && source.size() > sourceSize) {
        if (!remarks.isEmpty())
            remarks += "\n";
        remarks += "The text of the [SourceProvider] was longer then " + QString::number(sourceSize) +
                   " characters. The surplus characters are between the round brackets: \r\n(" +
                   source.mid(sourceSize - 1) + ")";
        source.truncate(sourceSize - 1);
    }
    const auto cut = [&](const QString& field, const QString& value) {
        // Shortens each value to its column, except [Remarks], which is written whole because it
        // may carry the surplus from above.
        const int size = FieldSize(species, field);
        species.SetFieldValue(field, size > 0 && field != QLatin1String("[Remarks]") ? value.left(size) : value);
    };
    try {
        species.AddNew();
        cut(QStringLiteral("[PlotNumber]"), row.plotNumber);
        cut(QStringLiteral("[Date]"), row.date);
        cut(QStringLiteral("[SpeciesName]"), name);
        cut(QStringLiteral("[FieldName]"), row.fieldName);
        cut(QStringLiteral("[CollectionNumber]"), row.collectionNumber);
        cut(QStringLiteral("[DataSource]"), source);
        cut(QStringLiteral("[Remarks]"), remarks);
        cut(QStringLiteral("[Proposal]"), row.proposal);
        cut(QStringLiteral("[Rationale]"), row.rationale);
        // This key is what a later import searches for to recognize the row. A source without an
        // ID leaves it empty, and such a row cannot be recognized again.
        if (!row.sourceKey.isEmpty())
            cut(QStringLiteral("[CollNumberExtern]"), row.sourceKey);
        species.Update();
    } catch (const dao::Error& e) {
        species.CancelUpdate();
        ui::Message("Error 714700: Cannot update 'Species'. Reason:\n" + e.Description());
        return false;
    }
    // "ceae" has to stand after at least one other character: "Rosaceae" gives index 4 and goes
    // on, "unknown" gives -1 and ends here. The result is true because the species record is
    // already stored and just the family and genus entries are skipped.
    if (row.family.indexOf(QLatin1String("ceae")) < 1)
        return true;
    QString family, genus, epithet, subspecies, variety;
    int cfGenus = 0, cfEpithet = 0;
    // The row's own name is split and not the one with the "#1" suffix, which would otherwise end
    // up in the last part.
    CStammDatenFunktionen::SplitSpeciesName(row.speciesName, family, cfGenus, genus, cfEpithet, epithet, subspecies,
                                            variety, askQuestions, stop);
    if (stop)
        return false;
    // The members are references, so each entry compares the source's own column with the part
    // split from the full name without copying either. The first text also appears in the question
    // to the user.
    const struct {
        const char* what;
        const QString& fromRow;
        const QString& fromSplit;
    } parts[] = {{"genus", row.genus, genus},
                 {"epithet", row.epithet, epithet},
                 {"subspecies", row.subspecies, subspecies},
                 {"variety", row.variety, variety}};
    // The comparison is exact, so a difference in letter case is asked about too. The first part
    // at which the user stops ends the method with false.
    for (const auto& p : parts)
        if (p.fromRow != p.fromSplit &&
            !AskNamePart(QLatin1String(p.what), row.speciesName, p.fromRow, p.fromSplit, askQuestions, stop))
            return false;
    try {
        // Added only when missing. Unlike a failure on the species record, an error here is
        // reported and the import goes on, as the sample itself is already stored.
        if (!families.FindFirst("[Family]=" + dao::QuoteText(row.family))) {
            families.AddNew();
            families.SetFieldValue(QStringLiteral("[Family]"), row.family);
            families.Update();
        }
    } catch (const dao::Error& e) {
        families.CancelUpdate();
        ui::Message("Error 203823: A family name couldn't be inserted into table [Families]\nReason: " +
                    e.Description());
    }
    try {
        // The genus comes from the split name, the family from the row. The search uses both, so
        // the same genus under another family gets a record of its own. A genus of "plant" is
        // never entered.
        if (genus != QLatin1String("plant") &&
            !genera.FindFirst("[Family]=" + dao::QuoteText(row.family) + " AND [Genus]=" + dao::QuoteText(genus))) {
            genera.AddNew();
            genera.SetFieldValue(QStringLiteral("[Family]"), row.family);
            genera.SetFieldValue(QStringLiteral("[Genus]"), genus);
            genera.Update();
        }
    } catch (const dao::Error& e) {
        genera.CancelUpdate();
        ui::Message("Error 203823: A pair (genus,family) couldn't be inserted into table [Genera]\nReason: " +
                    e.Description());
    }
    return true;
}

// Writes one specimen with the name parts from the source's columns; the split of the full name
// serves for the two cf marks. genus and epithet are taken by value because a cf prefix may be
// removed from them.
bool ImportCollectionsSpecimen(dao::Recordset& specimens, const QString& collectionNumber, const QString& date,
                               const QString& speciesName, const QString& fieldName, QString genus,
                               QString epithet, const QString& subspecies, const QString& variety,
                               const QString& herbariumId, bool& askQuestions, bool& stop)
{
    EnsureOpen(specimens);
    QString family, splitGenus, splitEpithet, ssp, var;
    int cfGenus = 0, cfEpithet = 0;
    // The split may set stop. The record is still written then, but the row loop tests stop before
    // the next row and again before the commit, so it is rolled back with the rest.
    CStammDatenFunktionen::SplitSpeciesName(speciesName, family, cfGenus, splitGenus, cfEpithet, splitEpithet, ssp,
                                            var, askQuestions, stop);
    // The mark can come from the full name or from the separate column. If the full name gives
    // none, a genus column of "cf. Abies" is stored as "Abies" with the mark set.
    const bool genusCf = cfGenus != 0 || StripCfPrefix(genus);
    const bool epithetCf = cfEpithet != 0 || StripCfPrefix(epithet);
    const auto set = [&](const char* field, const QString& value) {
        const QString f = QString::fromLatin1(field);
        // Each text is cut to its column; "no limit" columns take it whole.
        const int size = FieldSize(specimens, f);
        specimens.SetFieldValue(f, size > 0 ? value.left(size) : value);
    };
    try {
        specimens.AddNew();
        set("[CollectionNumber]", collectionNumber);
        set("[ChangeDate]", date);
        set("[SpeciesName]", speciesName);
        set("[Fieldname]", fieldName);
        set("[Genus]", genus);
        set("[Epithet]", epithet);
        set("[SubSpecies]", subspecies);
        set("[Variety]", variety);
        set("[HerbariumID]", herbariumId);
        specimens.SetFieldValue(QStringLiteral("[CfGenus]"), dao::Value(genusCf));
        specimens.SetFieldValue(QStringLiteral("[CfEpithet]"), dao::Value(epithetCf));
        specimens.Update();
    } catch (const dao::Error& e) {
        specimens.CancelUpdate();
        ui::Message("Error 714701: Cannot update 'Specimens'. Reason:\n" + e.Description());
        // The pending record has been cancelled, and false makes the row loop undo the species
        // record of this row as well.
        return false;
    }
    return true;
}

// Returns an empty text when the file can be imported, otherwise the complete message for the
// user. The checks run from the outside in: table, columns, product entry, structure entry. Each
// step relies on the one before, and the message number shows where it ended.
QString CheckCollectionsFile(AccessDatabase& source, const QString& path)
{
    const auto refused = [&](const char* number, const char* ending = " is not a valid KAVROCollections database!") {
        return "Message " + QLatin1String(number) + ": The file: '" + path + "'" + QLatin1String(ending);
    };
    QVector<AccessColumn> columns;
    QVector<AccessRow> rows;
    if (!source.ReadTable(QStringLiteral("Settings"), columns, rows))
        return refused("175238");
    const int kind = AccessDatabase::ColumnIndex(columns, QStringLiteral("Kind"));
    const int content = AccessDatabase::ColumnIndex(columns, QStringLiteral("Content"));
    // ColumnIndex gives a negative value for a missing column, which must not reach the row access
    // below.
    if (kind < 0 || content < 0)
        return refused("175238");
    // The rows are found as a criterion finds them, in any letter case; their contents are
    // compared exactly.
    const auto find = [&](const char* k) -> const AccessRow* {
        // Entries whose kind is not a text are passed over, and the first match wins. The pointer
        // refers into rows, which must stay unchanged while it is in use.
        for (const AccessRow& r : rows)
            if (r.value(kind).typeId() == QMetaType::QString
                && r.value(kind).toString().compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
                return &r;
        return nullptr;
    };
    const AccessRow* product = find("PRODUCT");
    if (!product)
        return refused("175240");
    // Null or a number would turn into some text in toString, so the type is tested before the
    // content is compared.
    if (product->value(content).typeId() != QMetaType::QString)
        return refused("175242");
    if (product->value(content).toString() != QLatin1String("KAVROCollections"))
        return refused("175243");
    const AccessRow* structure = find("DBSTRUCTURE");
    if (!structure)
        return refused("175244");
    if (structure->value(content).typeId() != QMetaType::QString)
        return refused("175245");
    // The right product with another structure gets its own ending, which tells the user to update
    // the file and not that it is the wrong one.
    if (structure->value(content).toString() != QLatin1String("20100114"))
        return refused("175246", " is a KAVROCollections database but has to be updated!");
    return QString();
}

namespace {

// One source row, read by column name. A value the source cannot give in the column's
// type (a Null number, a wrong type, a missing column) counts as unreadable.
class RowReader {
public:
    // Keeps a reference to the columns, so they have to outlive the reader. One reader serves all
    // rows: SetRow changes the row while the count of unreadable values keeps growing.
    RowReader(const QVector<AccessColumn>& columns)
        : m_columns(columns)
    {
    }
    void SetRow(const AccessRow* row) { m_row = row; }
    int Unreadable() const { return m_unreadable; }

    QString Text(const char* name)
    {
        const QVariant v = Value(name);
        // A Null text is an ordinary empty value and is not counted, whereas the number readers
        // count Null as unreadable.
        if (v.isNull())
            return QString();
        if (v.typeId() != QMetaType::QString) {
            ++m_unreadable;
            return QString();
        }
        return v.toString();
    }
    std::optional<double> Real(const char* name)
    {
        const QVariant v = Value(name);
        // Only floating-point values are accepted. The empty optional lets the caller tell "no
        // value" from 0.
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return v.toDouble();
        ++m_unreadable;
        return std::nullopt;
    }
    std::optional<int> Whole(const char* name)
    {
        const QVariant v = Value(name);
        // Takes integers only, so a fractional value is counted as unreadable and not rounded.
        if (v.typeId() == QMetaType::Int)
            return v.toInt();
        ++m_unreadable;
        return std::nullopt;
    }
    QVariant Value(const char* name) const
    {
        const int i = AccessDatabase::ColumnIndex(m_columns, QLatin1String(name));
        // The empty list is not Null, so Text counts a missing column as unreadable and does not
        // take it for an empty value.
        if (i < 0 || !m_row)
            return QVariant::fromValue(QVariantList());   // a type no column has
        return m_row->value(i);
    }

private:
    const QVector<AccessColumn>& m_columns;
    const AccessRow* m_row = nullptr;
    int m_unreadable = 0;
};

// The order of "ORDER BY [Latitude],[Longitude],[Altitude],[Locality],[Date],
// [Collector_Observer]": Null first, numbers by value, texts without regard to case.
int CompareValues(const QVariant& a, const QVariant& b)
{
    // Two Nulls are equal and a single one comes first. Settling this here keeps Null from being
    // compared as 0 or as an empty text further down.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

bool SameNumber(std::optional<double> a, std::optional<double> b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Two missing values are equal, a missing and a present one are not. Coordinates less than
    // 0.0000001 apart count as one location, so 47.12345678 and 47.12345679 share a plot.
    return !a || std::fabs(*a - *b) < 1e-7;
}

// The collector as the relevé writer stores it.
QString PreparedCollector(dao::Recordset& persons, QString collector)
{
    const int size = FieldSize(persons, QStringLiteral("[ResponsiblePerson]"));
    if (size > 0)
        collector.truncate(size);
    return collector.trimmed();
}

} // namespace

// Reads the whole source table into memory, sorts it and writes it in one transaction. Returns
// true only after the commit. The backup copy comes first, and without it nothing is read or
// written.
bool ImportCollectionsRows(AccessDatabase& source, const QString& firstPlotNumber)
{
    if (!CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath())) {
        ui::Message(QStringLiteral("Error 175247: Cannot create backup file!"));
        return false;
    }
    QVector<AccessColumn> columns;
    QVector<AccessRow> rows;
    if (!source.ReadTable(QStringLiteral("Collections"), columns, rows)) {
        ui::Message(source.ErrorText());
        return false;
    }
    if (rows.isEmpty()) {
        ui::Message(QStringLiteral("Message 175248: The KAVROCollections database has no record!"));
        return false;
    }
    // The sort moves positions and leaves the rows where they are, so references into rows stay
    // valid.
    std::vector<int> order;
    for (int i = 0; i < rows.size(); ++i)
        order.push_back(i);
    std::vector<int> sortColumns;
    for (const char* name : {"Latitude", "Longitude", "Altitude", "Locality", "Date", "Collector_Observer"})
        sortColumns.push_back(AccessDatabase::ColumnIndex(columns, QLatin1String(name)));
    // The loop below compares a row just with the values of the preceding one, so rows of the same
    // location, date and collector have to be neighbours. The stable sort keeps the source's order
    // among equal rows.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int c : sortColumns) {
            // A sort column missing from the source is left out, and the remaining ones still
            // decide.
            if (c < 0)
                continue;
            const int r = CompareValues(rows[a].value(c), rows[b].value(c));
            if (r != 0)
                return r < 0;
        }
        return false;
    });
    const int idColumn = AccessDatabase::ColumnIndex(columns, QStringLiteral("ID"));

    // Called before the transaction begins, so a later rollback does not take these records back.
    CStammDatenFunktionen::EnsureDefaultRecords();
    // Declared outside the try block because the catch needs it for the rollback. The record sets
    // live inside and are destroyed before the catch runs.
    dao::Database db;
    bool done = false;
    bool stop = false;
    bool askQuestions = true;
    RowReader read(columns);
    try {
        db.Open(dao::CurrentDatabasePath());
        CPlotsSet plots(&db);
        CRelevesSet releves(&db);
        CSpeciesSet species(&db);
        CSpecimensSet specimens(&db);
        CWorkNamesSet workNames(&db);
        CResponsiblePersonsSet persons(&db);
        CGeneraSet genera(&db);
        CFamiliesSet families(&db);
        db.BeginTrans();
        for (dao::Recordset* set : std::initializer_list<dao::Recordset*>{
                 &plots, &releves, &species, &specimens, &workNames, &persons, &genera, &families})
            set->Open();

        // Starts as the user's number and then holds the last plot created. As that number is now
        // taken, the search for the next plot moves on from it.
        QString currentPlot = firstPlotNumber;
        QString locationPlot;          // the plot of the current location, once known
        bool releveReady = false;      // a relevé of the current location, date and collector exists
        bool reusedPlot = false;       // the location's plot comes from an earlier import
        std::optional<double> lastLat, lastLon;
        std::optional<int> lastAlt;
        QString lastLocality, lastCollector, lastDate;
        bool ok = true;
        // Both ok and stop end the loop. They are kept apart because a stop by the user is not an
        // error, yet it prevents the commit just the same.
        for (size_t i = 0; i < order.size() && ok && !stop; ++i) {
            const AccessRow& row = rows[order[i]];
            read.SetRow(&row);
            const auto lat = read.Real("Latitude");
            const auto lon = read.Real("Longitude");
            const auto alt = read.Whole("Altitude");
            const QString locality = read.Text("Locality");
            const QString gridRef = read.Text("GridRef");
            const QString date = read.Text("Date");
            const QString collector = read.Text("Collector_Observer");
            CollectionsSpeciesRow s;
            s.speciesName = read.Text("SpeciesName");
            s.fieldName = read.Text("SpNameOriginal");
            s.collectionNumber = read.Text("CollectionNumber");
            s.sourceProvider = read.Text("SourceProvider");
            s.notes = read.Text("Notes");
            s.proposal = read.Text("Proposal");
            s.rationale = read.Text("Rationale");
            s.family = read.Text("Family");
            s.genus = read.Text("Genus");
            s.epithet = read.Text("Epithet");
            s.subspecies = read.Text("Subspecies");
            s.variety = read.Text("Variety");
            const QString herbarId = read.Text("HerbarID");
            // ID 17 becomes "KC17". Without an ID column or with a Null ID the key stays empty,
            // and the search for an earlier import is skipped.
            if (idColumn >= 0 && !row.value(idColumn).isNull())
                s.sourceKey = "KC" + row.value(idColumn).toString();

            // The first row counts as a new location even when all its values are missing and so
            // equal the initial ones.
            const bool newLocation = i == 0 || !SameNumber(lat, lastLat) || !SameNumber(lon, lastLon) ||
                                     alt != lastAlt || locality != lastLocality;
            if (newLocation) {
                lastLat = lat;
                lastLon = lon;
                lastAlt = alt;
                lastLocality = locality;
                locationPlot.clear();
                reusedPlot = false;
            }
            // A new location also needs a new relevé, even if date and collector stay the same.
            if (newLocation || collector != lastCollector || date != lastDate) {
                lastCollector = collector;
                lastDate = date;
                releveReady = false;
            }

            // A row imported before: its record is kept in [CollNumberExtern].
            if (!s.sourceKey.isEmpty()) {
                dao::Recordset probe(&db);
                probe.Open(dao::dbOpenSnapshot,
                           QStringLiteral("SELECT [PlotNumber] FROM [Species] WHERE [CollNumberExtern]=%1 AND [Date]=%2")
                               .arg(dao::QuoteText(s.sourceKey), dao::QuoteText(date)));
                if (!probe.IsEOF()) {
                    // The old record's plot is taken over for the location, so new rows that
                    // follow join it. A plot that is already known is kept.
                    if (locationPlot.isEmpty()) {
                        locationPlot = probe.GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
                        reusedPlot = true;
                    }
                    // Nothing is written for this row. Repeating an import of the same source thus
                    // adds only the rows that are new.
                    continue;
                }
            }
            // Created only when the first row that really has to be stored arrives, so a location
            // whose rows were all imported before gets no new plot.
            if (locationPlot.isEmpty()) {
                const QString plot =
                    ImportCollectionsPlot(plots, currentPlot, lat, lon, alt, locality, date, gridRef);
                if (plot == kError) {
                    ui::Message(QStringLiteral("Message 175249: It was not possible to insert a new plot record!"));
                    ok = false;
                    break;
                }
                // locationPlot serves the further rows of this location, while currentPlot keeps
                // the number for the next one.
                currentPlot = locationPlot = plot;
            }
            // Only a plot from an earlier import can already have a relevé for this date and
            // collector. For a plot made in this run the search is not needed.
            if (!releveReady && reusedPlot) {
                dao::Recordset probe(&db);
                probe.Open(dao::dbOpenSnapshot,
                           QStringLiteral("SELECT [ID] FROM [Releves] WHERE [PlotNumber]=%1 AND [Date]=%2 AND "
                                          "[ResponsiblePerson]=%3")
                               .arg(dao::QuoteText(locationPlot), dao::QuoteText(date),
                                    dao::QuoteText(PreparedCollector(persons, collector))));
                releveReady = !probe.IsEOF();
            }
            if (!releveReady) {
                if (ImportCollectionsReleve(releves, persons, locationPlot, collector, date) == kError) {
                    ui::Message(newLocation
                                    ? QStringLiteral("Message 175250: It was not possible to insert a new releve record!")
                                    : QStringLiteral("Message 175252: It was not possible to insert a new releve record!"));
                    ok = false;
                    break;
                }
                // The following rows with the same date and collector use this relevé, which
                // avoids the duplicate that ImportCollectionsReleve would refuse.
                releveReady = true;
            }
            s.plotNumber = locationPlot;
            s.date = date;
            const QString collectionNumber = s.collectionNumber, speciesName = s.speciesName,
                          fieldName = s.fieldName, genus = s.genus, epithet = s.epithet,
                          subspecies = s.subspecies, variety = s.variety;
            // The specimen is tried only after the species record was stored, and only for a row
            // with a collection number. Either failure ends the loop, and all rows of the run are
            // undone, not just this one.
            if (!ImportCollectionsSpecies(species, workNames, genera, families, s, askQuestions, stop) ||
                (!collectionNumber.isEmpty() && !stop &&
                 !ImportCollectionsSpecimen(specimens, collectionNumber, date, speciesName, fieldName, genus,
                                            epithet, subspecies, variety, herbarId, askQuestions, stop))) {
                ui::Message(QStringLiteral("Procedure is not completed!"));
                ok = false;
                break;
            }
        }
        // The sets are closed before the transaction ends, whichever way it ends.
        for (dao::Recordset* set : std::initializer_list<dao::Recordset*>{
                 &plots, &releves, &species, &specimens, &workNames, &persons, &genera, &families})
            set->Close();
        // One failed row or a stop discards the whole run, so the database never holds a part of
        // an import.
        if (ok && !stop) {
            db.CommitTrans();
            done = true;
        } else {
            db.Rollback();
        }
    } catch (const dao::Error& e) {
        // The error may come from Open itself, and then there is nothing to roll back.
        if (db.IsOpen())
            db.Rollback();
        ui::Message(e.Description());
        return false;
    }
    if (!done)
        return false;
    // Shown after the commit: unreadable values do not stop the import, but the user learns that
    // data are incomplete.
    if (read.Unreadable() > 0)
        ui::Message(QStringLiteral("%1 value(s) of the KAVROCollections database could not be read; they were "
                                   "stored empty or with the field's default value.")
                        .arg(read.Unreadable()));
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
    return true;
}

// Runs the command: it requires a writable database, fills the dialog with the values of the last
// use and ends without a message when the dialog is cancelled.
void OnImportFromCollections()
{
    if (!CCommonFunctions::RequireWritableDatabase())
        return;
    const QString section = QStringLiteral("DialogImportFromCollections");
    Profile profile;
    CDialogImportFromCollections dlg;
    dlg.m_strPathAndName = profile.GetString(section, QStringLiteral("CollectionsPathAndName"), QString());
    dlg.m_strFirstPlotNumber = profile.GetString(section, QStringLiteral("FirstPlotNumber"), QString());
    dlg.m_strHelpTopic = QStringLiteral("ImportFromKAVROCollections.htm");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    AccessDatabase source;
    if (!source.Open(dlg.m_strPathAndName)) {
        ui::Message("Error 585988: Cannot open file: '" + dlg.m_strPathAndName + "'\n" +
                    "Detailed error message of the database engine:\n" + source.ErrorText());
        return;
    }
    // Path and number are remembered once the file could be opened, which is before its content is
    // checked. A mistyped path is not kept, while a file refused below is.
    profile.WriteString(section, QStringLiteral("CollectionsPathAndName"), dlg.m_strPathAndName);
    profile.WriteString(section, QStringLiteral("FirstPlotNumber"), dlg.m_strFirstPlotNumber);
    // Nothing is written to the current database before this check is passed; an empty text means
    // that the file is accepted.
    const QString refusal = CheckCollectionsFile(source, dlg.m_strPathAndName);
    if (!refusal.isEmpty()) {
        ui::Message(refusal);
        return;
    }
    ImportCollectionsRows(source, dlg.m_strFirstPlotNumber);
}

} // namespace exchange
