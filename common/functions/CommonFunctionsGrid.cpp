// Grid references of the map field: QDGC codes (E031S25CB) and tree-atlas codes (2528CB),
// written from the centre co-ordinates and read back into them.
#include "functions/CommonFunctions.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneComboBox.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"

#include <algorithm>
#include <cmath>

namespace {
using num::AllDigits;

QString BackupLabel()
{
    return QStringLiteral("Backup in file: ") + CCommonFunctions::MakeNumberedBackupName(dao::CurrentDatabasePath());
}

// Opens the set anew on the filter; false, after a message, when no record is in it.
bool OpenOnFilter(dao::Recordset& set, const QString& filter)
{
    set.m_strFilter = filter;
    if (set.IsOpen())
        set.Close();
    set.Open();
    if (set.IsBOF() && set.IsEOF()) {
        ui::Message(QStringLiteral("No record in filter!"));
        set.Close();
        return false;
    }
    return true;
}
} // namespace

QString CCommonFunctions::GridCodeOfPoint(double latitude, double longitude, int letters, bool qdgc)
{
    const double absLat = std::fabs(latitude);
    const double absLon = std::fabs(longitude);
    const int latDegrees = static_cast<int>(absLat);
    const int lonDegrees = static_cast<int>(absLon);
    QString code;
    if (qdgc) {
        code = (longitude >= 0.0 ? QStringLiteral("E") : QStringLiteral("W")) + num::Format("%03d", lonDegrees)
               + (latitude >= 0.0 ? QStringLiteral("N") : QStringLiteral("S")) + num::Format("%02d", latDegrees);
    } else {
        if (latitude > 0.0 || longitude < 0.0 || longitude >= 100.0)
            return QString();
        // Two digits each, so that the reader finds the longitude at its place.
        code = num::Format("%02d%02d", latDegrees, lonDegrees);
    }
    double d = absLat - latDegrees;
    double e = absLon - lonDegrees;
    double h = 0.5;
    for (int i = 0; i < letters; ++i) {
        const bool latPart = d > h;
        const bool lonPart = e > h;
        if (latPart)
            d -= h;
        if (lonPart)
            e -= h;
        code += QChar(u'A' + (latPart ? 2 : 0) + (lonPart ? 1 : 0));
        h /= 2.0;
    }
    return code;
}

bool CCommonFunctions::PointOfGridCode(const QString& codeText, bool centre, double& latitude, double& longitude)
{
    const QString code = codeText.trimmed().toUpper();
    double latDegrees = 0, lonDegrees = 0;
    double latSign = 1, lonSign = 1;
    int letterAt = 0;
    if (code.startsWith(u'E') || code.startsWith(u'W')) {
        if (code.size() < 7)
            return false;
        const QStringView lon = QStringView(code).mid(1, 3);
        const QChar hemisphere = code.at(4);
        const QStringView lat = QStringView(code).mid(5, 2);
        if (!AllDigits(lon) || !AllDigits(lat) || (hemisphere != u'N' && hemisphere != u'S'))
            return false;
        lonDegrees = lon.toInt();
        latDegrees = lat.toInt();
        lonSign = code.startsWith(u'E') ? 1 : -1;
        latSign = hemisphere == u'N' ? 1 : -1;
        letterAt = 7;
    } else {
        if (code.size() < 4)
            return false;
        const QStringView lat = QStringView(code).mid(0, 2);
        const QStringView lon = QStringView(code).mid(2, 2);
        if (!AllDigits(lat) || !AllDigits(lon))
            return false;
        latDegrees = lat.toInt();
        lonDegrees = lon.toInt();
        latSign = -1;
        letterAt = 4;
    }
    double side = 1.0, latOffset = 0.0, lonOffset = 0.0;
    for (int i = letterAt; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c < u'A' || c > u'D')
            break;
        side /= 2.0;
        if (c == u'B' || c == u'D')
            lonOffset += side;
        if (c == u'C' || c == u'D')
            latOffset += side;
    }
    latitude = latSign * (latDegrees + latOffset);
    longitude = lonSign * (lonDegrees + lonOffset);
    if (centre) {
        latitude += latSign * side / 2.0;
        longitude += lonSign * side / 2.0;
    }
    return true;
}

bool CCommonFunctions::CalculateGridReferences(dao::Recordset& set, const QString& filter, const QString& latitudeField,
                                               const QString& longitudeField, const QString& mapField)
{
    static const char* const kResolutions[] = {
        "one degree-square (1/1)",     "four half-degree squares (1/4)", "sixteen quarter-degree squares (1/16)",
        "1/32-degree squares",         "1/64-degree squares",            "1/128-degree squares",
    };
    CTableau items;   // the text, and its number of letters
    int count = 0;
    for (const char* text : kResolutions) {
        items.SetCellText(count, 0, QString::fromLatin1(text));
        items.SetCellText(count, 1, QString::number(count));
        ++count;
    }
    CDialogOneComboBox dlg;
    dlg.m_pItems = &items;
    dlg.m_nItems = count;
    dlg.m_strCaption = QStringLiteral("Calculate grid references");
    dlg.m_strInfo = QStringLiteral("The function determines the content of field >Map< "
                                   "out of the fields >Latitude centre< and >Longitude centre<. "
                                   "All records in the current filter will be treated. "
                                   "There is no undo-function. If necessary make a backup.\n\n"
                                   "The process takes a little moment. Do you really want this now?");
    dlg.m_strSortLabel = QStringLiteral("Please, choose a grid resolution.");
    dlg.m_strHelpTopic = QStringLiteral("CalculateGridReference.htm");
    dlg.m_strSection = QStringLiteral("GridReference");
    dlg.m_bShowCheckOne = 1;
    dlg.m_strCheckOne = QStringLiteral("Version QDGC (ticked) / Version tree-atlas (not ticked)");
    dlg.m_bShowCheckTwo = 1;
    dlg.m_strCheckTwo = BackupLabel();
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    const int letters = std::clamp(dlg.m_strSelectedValue.toInt(), 0, count - 1);
    return WriteGridReferences(set, filter, latitudeField, longitudeField, mapField, letters, dlg.m_bCheckOne != 0,
                               dlg.m_bCheckTwo != 0);
}

bool CCommonFunctions::WriteGridReferences(dao::Recordset& set, const QString& filter, const QString& latitudeField,
                                           const QString& longitudeField, const QString& mapField, int letters,
                                           bool qdgc, bool backup)
{
    ui::WaitCursor wait;
    if (backup && !CreateBackupCopy(dao::CurrentDatabasePath()))
        return false;
    if (!OpenOnFilter(set, filter))
        return false;
    dao::Database* db = set.GetDatabase();
    bool ask = true;
    db->BeginTrans();
    try {
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
            const double lat = set.GetFieldValue(latitudeField).ToDouble();
            const double lon = set.GetFieldValue(longitudeField).ToDouble();
            const QString code = GridCodeOfPoint(lat, lon, letters, qdgc);
            if (code.isEmpty()) {
                if (!ask)
                    continue;
                const QString head = lat > 0.0 ? QStringLiteral("A record with latitude > 0.0 exists:\n")
                                               : QStringLiteral("A record with longitude < 0.0 or longitude >= 100.0 exists:\n");
                const ui::Answer a = ui::Message(
                    head + QStringLiteral("Lat.\t") + num::Format("%g", lat) + QStringLiteral("\n")
                        + QStringLiteral("Long\t") + num::Format("%g", lon) + QStringLiteral("\n") + QStringLiteral("\n")
                        + QStringLiteral("Press [Yes] \tif you want to go on and to see further messages.\n"
                                         "Press [No] \tif you want to go on and not to see further messages.\n"
                                         "Press [Cancel] \tif you want to stop the procedure.\n"),
                    ui::Buttons::YesNoCancel);
                if (a == ui::Answer::Cancel)
                    break;
                if (a == ui::Answer::No)
                    ask = false;
                continue;
            }
            set.Edit();
            set.SetFieldValue(mapField, dao::Value(code));
            set.Update();
        }
        db->CommitTrans();
    } catch (const dao::Error& e) {
        AbandonEditWalk(set,
                        QStringLiteral("Error 637291: The grid references could not be written; nothing was changed.\n"),
                        e);
        return false;
    }
    set.Close();
    return true;
}

bool CCommonFunctions::CalculateCoordinatesFromGrid(dao::Recordset& set, const QString& filter,
                                                    const QString& latitudeField, const QString& longitudeField,
                                                    const QString& mapField)
{
    Profile profile;
    const int centreRule = profile.GetInt(QStringLiteral("GridCalculation"), QStringLiteral("CentrePoint"), 1);
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Calculate co-ordinates");
    dlg.m_strInfo = QStringLiteral("The function takes the content of field >Map< "
                                   "and calculates with this information the co-ordinates "
                                   ">Latitude centre< and >Longitude centre<.\n\n"
                                   "All records in the current filter will be treated.\n\n"
                                   "Attention: There is no undo-function. Please, make a backup if you are unsure.\n\n"
                                   "The process can take a little moment. "
                                   "Do you really want this now?");
    dlg.m_strHelpTopic = QStringLiteral("CalculateCoordinates.htm");
    dlg.m_bShowCheckOne = true;
    dlg.m_strCheckOne = QStringLiteral("Grid has to be represented by centre point (ticked), north-west-corner (not ticked)");
    dlg.m_bCheckOne = centreRule ? 1 : 0;
    dlg.m_bShowCheckTwo = true;
    dlg.m_strCheckTwo = BackupLabel();
    dlg.m_bCheckTwo = 1;
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    ui::WaitCursor wait;
    const bool centre = dlg.m_bCheckOne != 0;
    profile.WriteInt(QStringLiteral("GridCalculation"), QStringLiteral("CentrePoint"), centre ? 1 : 0);
    if (dlg.m_bCheckTwo && !CreateBackupCopy(dao::CurrentDatabasePath()))
        return false;
    if (!OpenOnFilter(set, filter))
        return false;
    dao::Database* db = set.GetDatabase();
    int unreadable = 0;
    db->BeginTrans();
    try {
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
            double lat = 0.0, lon = 0.0;
            // A code that is empty or cannot be read leaves the co-ordinates as they are.
            if (!PointOfGridCode(set.GetFieldValue(mapField).ToText(), centre, lat, lon)) {
                ++unreadable;
                continue;
            }
            set.Edit();
            set.SetFieldValue(latitudeField, dao::Value(lat));
            set.SetFieldValue(longitudeField, dao::Value(lon));
            set.Update();
        }
        db->CommitTrans();
    } catch (const dao::Error& e) {
        AbandonEditWalk(set,
                        QStringLiteral("Error 637292: The co-ordinates could not be written; nothing was changed.\n"),
                        e);
        return false;
    }
    set.Close();
    if (unreadable > 0)
        ui::Message(QStringLiteral("Message 637290: ") + QString::number(unreadable)
                        + QStringLiteral(" record(s) with an empty or unreadable grid code kept their co-ordinates."),
                    ui::Buttons::Ok, ui::Icon::Information);
    return true;
}
