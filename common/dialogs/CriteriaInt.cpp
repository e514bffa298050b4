// Helpers of the filter, sort and value dialogs.
#include "dialogs/CriteriaInt.h"

#include "tableau/TableauSort.h"

#include "platform/Ansi.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"

#include <cmath>

namespace dlg {

namespace {

QString TextLiteral(const QString& value)
{
    return u'\'' + DecodeXmlForSql(value) + u'\'';
}

// A numeric value, or a refusal with the message.
bool CheckNumber(const QString& value)
{
    if (value.trimmed().isEmpty()) {
        ui::Message(QStringLiteral("An empty value is invalid for a numeric field."));
        return false;
    }
    if (!ValidateRational(value.trimmed(), false)) {
        ui::Message(QStringLiteral("A non-numeric value is invalid for a numeric field."));
        return false;
    }
    return true;
}

} // namespace

QString DecodeXmlForSql(QString text)
{
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("'"), QStringLiteral("''"));
    return text;
}

QString BuildValueListCriterion(QString list, const QString& field, int typeClass)
{
    CTableau items;
    int row = -1;
    // An empty list is one empty value.
    if (list.isEmpty()) {
        items.SetCellText(0, 0, QString());
        items.SetCellText(0, 1, QString());
        row = 0;
    }
    while (!list.isEmpty()) {
        if (!tableau::ParseNextRange(list, row, items))
            return kErrorCase;
    }
    QStringList parts;
    for (int r = 0; r <= row; ++r) {
        const QString from = items.GetCellText(r, 0);
        const QString to = items.GetCellText(r, 1);
        const bool range = from != to;
        if (typeClass == kTypeText) {
            if (range) {
                if (from.isEmpty()) {
                    ui::Message(QStringLiteral("An empty from-value in a range is invalid!"));
                    return kErrorCase;
                }
                if (to.isEmpty()) {
                    ui::Message(QStringLiteral("An empty to-value in a range is invalid!"));
                    return kErrorCase;
                }
                parts << u'(' + field + QStringLiteral(">=") + TextLiteral(from) + QStringLiteral(" AND ")
                             + field + QStringLiteral("<=") + TextLiteral(to) + u')';
            } else if (from.isEmpty()) {
                parts << field + QStringLiteral(" IS NULL OR ") + field + QStringLiteral("=''");
            } else {
                parts << field + QStringLiteral(" LIKE ") + TextLiteral(from);
            }
        } else if (typeClass == kTypeBoolean) {
            if (range) {
                ui::Message(QStringLiteral("Boolean items cannot define intervals\n"
                                           "Please, check your filter expression carefully."));
                return kErrorCase;
            }
            const QString upper = from.toUpper();
            if (upper == QLatin1String("TRUE") || upper == QLatin1String("1")) {
                parts << field + QStringLiteral("=TRUE");
            } else if (upper == QLatin1String("FALSE") || upper == QLatin1String("0")) {
                parts << field + QStringLiteral("=FALSE");
            } else {
                ui::Message(QStringLiteral("Type 'TRUE', 'true' or '1' if you want an item of value 'true'\n"
                                           "type 'FALSE', 'false' or '0' if you want an item of value 'false'"));
                return kErrorCase;
            }
        } else if (range) {
            if (!CheckNumber(from) || !CheckNumber(to))
                return kErrorCase;
            parts << u'(' + field + QStringLiteral(">=") + from.trimmed() + QStringLiteral(" AND ") + field
                         + QStringLiteral("<=") + to.trimmed() + u')';
        } else {
            if (!CheckNumber(from))
                return kErrorCase;
            parts << field + u'=' + from.trimmed();
        }
    }
    return parts.join(QStringLiteral(" OR "));
}

bool ValidateRational(const QString& text, bool showMessages, double* value)
{
    const auto fail = [showMessages](const QString& message) {
        if (showMessages)
            ui::Message(message);
        return false;
    };
    if (text.isEmpty())
        return fail(QStringLiteral("An empty string is not a valid double value."));
    const QString bad = QStringLiteral("No numeric value: '") + text + QStringLiteral("' !");
    bool point = false;
    bool digit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            digit = true;
        } else if (c == u'.') {
            if (point)
                return fail(QStringLiteral("More than one point (.) is not allowed."));
            point = true;
        } else if (c == u'-') {
            if (i != 0)
                return fail(QStringLiteral("Minus has to be the first character in the string."));
        } else {
            return fail(bad);
        }
    }
    if (!digit)
        return fail(bad);
    const std::optional<double> number = num::ToDouble(text);
    if (!number || !std::isfinite(*number))
        return fail(bad);
    if (value)
        *value = *number;
    return true;
}

std::vector<CatalogField> OfferedFields(const CTableau& catalog, int lastRow)
{
    std::vector<CatalogField> fields;
    for (int r = 0; r <= lastRow; ++r) {
        const QString name = catalog.GetCellText(r, 1);
        if (name.isEmpty())
            continue;
        fields.push_back({catalog.GetCellText(r, 0), name, catalog.GetCellLong(r, 11), r});
    }
    return fields;
}

int FindFieldInCatalog(QString table, const QString& caption, QString& fieldName, int& typeClass)
{
    static const QStringList tables = {
        QStringLiteral("Plots"), QStringLiteral("Species"), QStringLiteral("Releves"),
        QStringLiteral("Individuals"), QStringLiteral("Habitats"), QStringLiteral("LandUses"),
        QStringLiteral("Specimens"), QStringLiteral("Synonyms"), QStringLiteral("Taxa"),
        QStringLiteral("Photographs"), QStringLiteral("Genera"), QStringLiteral("Families"),
        QStringLiteral("Observatories"), QStringLiteral("Distributions"),
        QStringLiteral("ResponsiblePersons"), QStringLiteral("Fieldbooks"), QStringLiteral("Countries"),
        QStringLiteral("AdministrationUnits"), QStringLiteral("TypesOfPlots"), QStringLiteral("Landscapes"),
        QStringLiteral("LndscpElements"), QStringLiteral("SmallscaleElements"),
        QStringLiteral("SlopeElements"), QStringLiteral("Orders"), QStringLiteral("Literature"),
        QStringLiteral("Authors"), QStringLiteral("Colours"), QStringLiteral("Endemism"),
        QStringLiteral("Substitutes"), QStringLiteral("PlantFormations"), QStringLiteral("SpecVegPatterns"),
        QStringLiteral("WorkNames"), QStringLiteral("LowerPlants"), QStringLiteral("Animals")};
    table.remove(u'[');
    table.remove(u']');
    if (!tables.contains(table)) {
        ui::Message(QStringLiteral("Error 439278: something to do!"));
        return -1;
    }
    CTableau catalog;
    const int last = CDBStructureFunctions::FieldCatalogByTable(table, catalog, 0) - 1;
    for (int r = 0; r <= last; ++r) {
        // Computed columns have no field to name.
        if (catalog.GetCellText(r, 0) == caption && !catalog.GetCellText(r, 1).isEmpty()) {
            fieldName = catalog.GetCellText(r, 1);
            typeClass = catalog.GetCellLong(r, 11);
            return r;
        }
    }
    return -1;
}

QString QuoteCsvField(const QString& text)
{
    QString field = text;
    field.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    field.replace(u'\n', u' ');
    field.replace(u'\r', u' ');
    if (!field.contains(u';') && !field.contains(u'"'))
        return field;
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QStringList SplitCsvLine(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;     // inside a quoted field
    bool wasQuoted = false;  // the current field began with a quote
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < line.size() && line.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u';') {
            fields << (wasQuoted ? field : field.trimmed());
            field.clear();
            wasQuoted = false;
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
            wasQuoted = true;
        } else {
            field += c;
        }
    }
    fields << (wasQuoted ? field : field.trimmed());
    return fields;
}

bool ReadCriterionHeader(AnsiReader& reader, const QString& expected, const QString& unicode,
                         const QString& tooLong, const QString& failed, const QString& wrong)
{
    QString line;
    const AnsiReader::Status status = reader.ReadLine(line);
    if (status == AnsiReader::Status::Unicode) {
        ui::Message(unicode);
        return false;
    }
    if (status == AnsiReader::Status::Encoding) {
        ui::Message(reader.ErrorString());
        return false;
    }
    if (status == AnsiReader::Status::TooLong) {
        ui::Message(tooLong);
        return false;
    }
    if (status == AnsiReader::Status::Failed && !failed.isEmpty()) {
        ui::Message(failed);
        return false;
    }
    if (status != AnsiReader::Status::Line || line != expected) {
        ui::Message(wrong);
        return false;
    }
    return true;
}

} // namespace dlg
