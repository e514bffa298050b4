#include "exchange/turboveg/TurbovegCommon.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "views/PlotCoordinates.h"
#include "platform/Host.h"
#include "platform/Num.h"

#include <cmath>

namespace exchange::turboveg {

QString DecodeEntities(const QString& text)
{
    static const std::pair<QLatin1StringView, QChar> kEntities[] = {
        {QLatin1StringView("&gt;"), u'>'},    {QLatin1StringView("&lt;"), u'<'},
        {QLatin1StringView("&apos;"), u'\''}, {QLatin1StringView("&amp;"), u'&'},
        {QLatin1StringView("&quot;"), u'"'},
    };
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == u'&') {
            for (const auto& [entity, c] : kEntities) {
                if (QStringView(text).mid(i).startsWith(entity)) {
                    out += c;
                    i += entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += text[i++];
    }
    return out;
}

using num::AllDigits;

bool ReadDmsText(const QString& text, bool longitude, DmsText& out)
{
    QString body = text.trimmed();
    QChar letter;
    const QString letters = longitude ? QStringLiteral("EW") : QStringLiteral("NS");
    if (!body.isEmpty() && letters.contains(body.back().toUpper())) {
        letter = body.back().toUpper();
        body.chop(1);
    } else if (!body.isEmpty() && letters.contains(body.front().toUpper())) {
        letter = body.front().toUpper();
        body.remove(0, 1);
    }
    body = body.trimmed();
    bool negative = false;
    const bool sign = body.startsWith(u'-') || body.startsWith(u'+');
    if (sign) {
        negative = body.startsWith(u'-');
        body.remove(0, 1);
    }
    const QChar southOrWest = longitude ? u'W' : u'S';
    // A sign and a letter that disagree leave the hemisphere open.
    if (negative && !letter.isNull() && letter != southOrWest)
        return false;
    const qsizetype point = body.indexOf(u'.');
    if (point >= 0) {
        const QString whole = body.left(point);
        const QString fraction = body.mid(point + 1);
        if (!AllDigits(whole) && !whole.isEmpty())
            return false;
        if ((!AllDigits(fraction) && !fraction.isEmpty()) || (whole.isEmpty() && fraction.isEmpty()))
            return false;
        const double magnitude = body.toDouble();
        const bool south = negative || letter == southOrWest;
        out.decimal = south ? -magnitude : magnitude;
        out.hemisphere = south ? QString(southOrWest) : (longitude ? QStringLiteral("E") : QStringLiteral("N"));
        return true;
    }
    out.decimal.reset();
    if (body.contains(u'-')) {
        const QStringList parts = body.split(u'-');
        if (parts.size() != 3)
            return false;
        for (const QString& p : parts)
            if (!AllDigits(p) || p.size() > 3)
                return false;
        out.degrees = parts[0].toInt();
        out.minutes = parts[1].toInt();
        out.seconds = parts[2].toInt();
    } else {
        if (!AllDigits(body) || (body.size() != 6 && body.size() != 7))
            return false;
        const qsizetype degreeDigits = body.size() - 4;
        out.degrees = body.left(degreeDigits).toInt();
        out.minutes = body.mid(degreeDigits, 2).toInt();
        out.seconds = body.mid(degreeDigits + 2, 2).toInt();
    }
    if (!letter.isNull())
        out.hemisphere = QString(letter);
    else if (negative || (!sign && !longitude))
        out.hemisphere = QString(southOrWest);
    else
        out.hemisphere = longitude ? QStringLiteral("E") : QStringLiteral("N");
    return true;
}

bool CoordinateDegrees(const DmsText& dms, bool longitude, bool messages, double& value)
{
    double degrees = 0.0;
    if (dms.decimal)
        degrees = *dms.decimal;
    else if (!CRechenFunktionen::DmsToDecimalDegrees(dms.degrees, dms.minutes, dms.seconds, 0, dms.hemisphere,
                                                     degrees, messages)) {
        value = degrees;
        return false;
    }
    // Degrees, minutes and seconds beyond the pole or the antimeridian (90°00'01") are
    // refused as decimal degrees beyond them are.
    plotcoord::CoordGroup group;
    group.longitude = longitude;
    if (std::fabs(degrees) > group.Bound()) {
        if (messages)
            ui::Message(plotcoord::OutOfRangeText(group));
        value = 0.0;
        return false;
    }
    value = degrees;
    return true;
}

bool FitsShort(long long value)
{
    return value >= -32768 && value <= 32767;
}

std::optional<double> PlotLengthOfSize(double size, double lengthOf1000)
{
    if (size > 99.9 && size < 100.1)
        return 10.0;
    if (size > 999.9 && size < 1000.1)
        return lengthOf1000;
    return std::nullopt;
}

QString UnicodeLines()
{
    return QStringLiteral("The current filter file probably contains UNICODE characters.\n"
                          "Please save your file in ANSI-Format.\n"
                          "For instance: The Microsoft Notepad-Editor will do this\n"
                          "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
                          "the printer dialog.\n");
}

bool RunInOneTransaction(dao::Database& db, const std::function<bool()>& body, const std::function<void()>& release)
{
    bool inTransaction = false;
    bool commit = false;
    try {
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        inTransaction = true;
        commit = body();
    } catch (const EndOfImport&) {
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    release();
    if (!inTransaction)
        return false;
    try {
        if (commit) {
            db.CommitTrans();
            return true;
        }
        db.Rollback();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    return false;
}

bool OfferBackupBeforeImport()
{
    if (!CCommonFunctions::RequireWritableDatabase())
        return false;
    const QString path = dao::CurrentDatabasePath();
    const QString text = QStringLiteral("Before the import a backup copy of the database can be made:\n")
                         + CCommonFunctions::MakeNumberedBackupName(path)
                         + QStringLiteral("\n\n[Yes]\tMake the backup, then import.\n"
                                          "[No]\tImport without a backup.\n"
                                          "[Cancel]\tDo not import.");
    switch (ui::Message(text, ui::Buttons::YesNoCancel, ui::Icon::Question)) {
    case ui::Answer::Yes:
        return CCommonFunctions::CreateBackupCopy(path);
    case ui::Answer::No:
        return true;
    default:
        return false;
    }
}

bool FindByText(dao::Recordset& set, const QString& column, const QString& value)
{
    return set.FindFirst(column + QStringLiteral("=") + dao::QuoteText(value));
}

} // namespace exchange::turboveg
