// Range lists, filter expressions, criterion joins, ';'-separated fields and the saved
// state of the filter dialogs.
#include "functions/CommonFunctions.h"

#include "platform/Host.h"
#include "platform/Profile.h"
#include "tableau/TableauSort.h"

namespace {
QString TrimLeft(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

QString FlagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

bool CCommonFunctions::ParseNextRange(QString& list, int& row, CTableau& ranges)
{
    return tableau::ParseNextRange(list, row, ranges);
}

bool CCommonFunctions::ParseFilterExpression(QString expression, CTableau& criteria)
{
    const qsizetype colon = expression.indexOf(u':');
    const QString kind = colon < 0 ? expression : expression.left(colon);
    QString rest = colon < 0 ? QString() : TrimLeft(expression.mid(colon + 1));
    if (kind != QLatin1String("Standard") && kind != QLatin1String("Extended")) {
        ui::Message(QStringLiteral("Error 2018908: Type of filter unknown: ") + kind);
        return false;
    }
    criteria.SetCellText(0, 0, kind);
    int n = 0;
    while (!rest.isEmpty()) {
        const qsizetype open = rest.indexOf(u'(');
        const qsizetype close = rest.indexOf(u')');
        if (close < 0) {
            // An item without its parentheses cannot be cut off: the text is refused.
            ui::Message(QStringLiteral("There is an inconsistency within the filter expression. ")
                        + QStringLiteral("Please, check the data."));
            return false;
        }
        const qsizetype from = (open >= 0 && open < close) ? open + 1 : 0;
        QString inner = rest.mid(from, close - from).trimmed();
        rest = rest.mid(close + 1).trimmed();
        QString notText;
        if (inner.startsWith(QLatin1String("NOT"))) {
            inner = inner.mid(4);
            rest = TrimLeft(rest.mid(1));
            notText = QStringLiteral("NOT");
        }
        const qsizetype dot = inner.indexOf(u'.');
        const QString set = dot < 0 ? inner : inner.left(dot);
        const QString remainder = dot < 0 ? QString() : inner.mid(dot + 1);
        const qsizetype eq = remainder.indexOf(u'=');
        const QString field = eq < 0 ? remainder : remainder.left(eq);
        const QString value = eq < 0 ? QString() : remainder.mid(eq + 1);
        QString connector = rest.left(3).trimmed();
        if (connector == QLatin1String("AND")) {
            rest = TrimLeft(rest.mid(4));
        } else if (connector == QLatin1String("OR")) {
            rest = TrimLeft(rest.mid(3));
        } else {
            connector.clear();
        }
        ++n;
        criteria.SetCellText(n, 1, notText);
        criteria.SetCellText(n, 2, set);
        criteria.SetCellText(n, 3, field);
        criteria.SetCellText(n, 4, value);
        criteria.SetCellText(n, 5, connector);
    }
    criteria.SetCellLong(0, 0, n);
    if (kind == QLatin1String("Standard")) {
        for (int i = 2; i <= n; ++i) {
            if (criteria.GetCellText(i, 2) != criteria.GetCellText(1, 2)) {
                ui::Message(QStringLiteral("There is an inconsistency within the filter expression. ")
                            + QStringLiteral("Within a standard-filter only one kind of set is permitted.")
                            + QStringLiteral("One set is: ") + criteria.GetCellText(1, 2)
                            + QStringLiteral("Another set is: ") + criteria.GetCellText(i, 2)
                            + QStringLiteral("Please, check the data."));
                return false;
            }
        }
    }
    for (int i = 2; i <= n - 1; ++i) {
        if (criteria.GetCellText(i, 5) != criteria.GetCellText(1, 5)) {
            ui::Message(QStringLiteral("There is an inconsistency within the filter expression. ")
                        + QStringLiteral("Within a filter only one kind of connection is permitted.")
                        + QStringLiteral("Please, check the data."));
            return false;
        }
    }
    return true;
}

QString CCommonFunctions::CombineFilterCriteria(const QString& first, const QString& second,
                                                const QString& connector)
{
    const bool firstValid = first != kErrorCase;
    const bool secondValid = second != kErrorCase;
    if (firstValid && secondValid) {
        if (connector == QLatin1String("AND"))
            return u'(' + first + QStringLiteral(") AND (") + second + u')';
        if (connector == QLatin1String("OR"))
            return u'(' + first + QStringLiteral(") OR (") + second + u')';
        if (connector == QLatin1String("NO"))
            return first;
        ui::Message(QStringLiteral("Error 132266: Impossible case"));
        return kErrorCase;
    }
    if (firstValid)
        return first;
    if (secondValid && connector == QLatin1String("OR"))
        return second;
    ui::Message(QStringLiteral("No valid record for the current query"));
    return kErrorCase;
}

QString CCommonFunctions::NextCsvField(QString& line, bool trim)
{
    QString field;
    qsizetype s = line.indexOf(u';');
    qsizetype q = line.indexOf(u'"');
    if (s < 0) {
        field = line;
        line.clear();
    } else if (q < 0 || s < q) {
        field = line.left(s);
        line = line.mid(s + 1);
    } else {
        int quotes = 0;
        for (;;) {
            q = line.indexOf(u'"');
            field += line.left(q + 1);
            line = line.mid(q + 1);
            ++quotes;
            s = line.indexOf(u';');
            q = line.indexOf(u'"');
            if (q < 0 || (s >= 0 && s < q && quotes % 2 == 0))
                break;
        }
        s = line.indexOf(u';');
        if (s >= 0) {
            field += line.left(s);
            line = line.mid(s + 1);
        }
    }
    if (trim)
        field = field.trimmed();
    if (field.startsWith(u'"'))
        field.remove(0, 1);
    if (field.endsWith(u'"'))
        field.chop(1);
    return field;
}

QString CCommonFunctions::IntegerFormatToFloatFormat(const QString& format)
{
    if (format.startsWith(u'F'))
        return format;
    if (format.startsWith(u'I'))
        return u'F' + format.mid(1) + QStringLiteral(".0");
    ui::Message(QStringLiteral("Error 937400: Type of data unknown"));
    return format;
}

CCommonFunctions::ExtendedFilterSettings CCommonFunctions::LoadExtendedFilterSettings(const QString& section)
{
    Profile p;
    ExtendedFilterSettings s;
    const QString f = QStringLiteral("false");
    s.editFilterOne = p.GetString(section, QStringLiteral("EditFilterOne"));
    s.editFilterTwo = p.GetString(section, QStringLiteral("EditFilterTwo"));
    s.editFileOne = p.GetString(section, QStringLiteral("EditFileOne"));
    s.editFileTwo = p.GetString(section, QStringLiteral("EditFileTwo"));
    s.checkInputFileOne = p.GetString(section, QStringLiteral("CheckInputFileOne"), f) == QLatin1String("true");
    s.checkInputFileTwo = p.GetString(section, QStringLiteral("CheckInputFileTwo"), f) == QLatin1String("true");
    s.checkNotOne = p.GetString(section, QStringLiteral("CheckNotOne"), f) == QLatin1String("true");
    s.checkNotTwo = p.GetString(section, QStringLiteral("CheckNotTwo"), f) == QLatin1String("true");
    s.radioAnd = p.GetInt(section, QStringLiteral("RadioAnd"), -1);
    s.radioOr = p.GetInt(section, QStringLiteral("RadioOr"), -1);
    s.radioNo = p.GetInt(section, QStringLiteral("RadioNo"), 0);
    s.comboBoxFieldOne = p.GetInt(section, QStringLiteral("ComboBoxFieldOne"), 0);
    s.comboBoxFieldTwo = p.GetInt(section, QStringLiteral("ComboBoxFieldTwo"), 0);
    s.comboBoxSetOne = p.GetInt(section, QStringLiteral("ComboBoxSetOne"), 0);
    s.comboBoxSetTwo = p.GetInt(section, QStringLiteral("ComboBoxSetTwo"), 0);
    return s;
}

void CCommonFunctions::SaveExtendedFilterSettings(const QString& section, const ExtendedFilterSettings& s)
{
    Profile p;
    p.WriteString(section, QStringLiteral("CheckInputFileOne"), FlagText(s.checkInputFileOne));
    p.WriteString(section, QStringLiteral("CheckInputFileTwo"), FlagText(s.checkInputFileTwo));
    p.WriteString(section, QStringLiteral("CheckNotOne"), FlagText(s.checkNotOne));
    p.WriteString(section, QStringLiteral("CheckNotTwo"), FlagText(s.checkNotTwo));
    p.WriteString(section, QStringLiteral("EditFilterOne"), s.editFilterOne);
    p.WriteString(section, QStringLiteral("EditFilterTwo"), s.editFilterTwo);
    p.WriteString(section, QStringLiteral("EditFileOne"), s.editFileOne);
    p.WriteString(section, QStringLiteral("EditFileTwo"), s.editFileTwo);
    p.WriteInt(section, QStringLiteral("RadioAnd"), s.radioAnd);
    p.WriteInt(section, QStringLiteral("RadioOr"), s.radioOr);
    p.WriteInt(section, QStringLiteral("RadioNo"), s.radioNo);
    p.WriteInt(section, QStringLiteral("ComboBoxFieldOne"), s.comboBoxFieldOne);
    p.WriteInt(section, QStringLiteral("ComboBoxFieldTwo"), s.comboBoxFieldTwo);
    p.WriteInt(section, QStringLiteral("ComboBoxSetOne"), s.comboBoxSetOne);
    p.WriteInt(section, QStringLiteral("ComboBoxSetTwo"), s.comboBoxSetTwo);
}

QString CCommonFunctions::QualifyFilterColumns(const QString& filter, const QString& ownTable,
                                               const CTableau& catalog, int lastRow)
{
    if (filter.isEmpty())
        return filter;
    QStringList columns;
    for (int r = 0; r <= lastRow; ++r) {
        const QString column = catalog.GetCellText(r, 1);
        if (!column.isEmpty())
            columns << column;
    }
    // Each bracketed name of a catalog column once, outside text literals, where no table
    // qualifies it already and it qualifies nothing itself.
    QString out;
    const qsizetype n = filter.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = filter[i];
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n && !(filter[j] == c && (j + 1 >= n || filter[j + 1] != c)))
                j += filter[j] == c ? 2 : 1;
            out += filter.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (c == u'[') {
            const qsizetype close = filter.indexOf(u']', i);
            if (close > i) {
                const QString name = filter.mid(i, close + 1 - i);
                const QString before = out.trimmed();
                const bool qualified = before.endsWith(u'.');
                const bool qualifies = close + 1 < n && filter[close + 1] == u'.';
                if (!qualified && !qualifies && columns.contains(name, Qt::CaseInsensitive))
                    out += ownTable + u'.';
                out += name;
                i = close + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}
