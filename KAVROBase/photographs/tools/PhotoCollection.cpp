// Copies of photograph files into tidy folder trees: the collection of the filter's files
// beside the database (one subfolder per initial of the species name, cleaned and
// numbered file names, a ';'-separated list of the copies), and a folder tree copied into
// a parallel folder. Linked folders are not followed, and a copy never writes into its
// source tree.
#include "photographs/PhotoPaths.h"
#include "photographs/tools/PhotoToolsInt.h"

#include "workspace/Workspace.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogSelectFolder.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/PhotographsSet.h"
#include "tableau/Tableau.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace photos {

using namespace detail;

namespace {

const char* const kListHeader[25] = {
    "PhotoID",       "Species name", "Scientific name", "File name",     "Photographer",  "Date",
    "Source",        "Country",      "Region/Admin. unit", "Locality",   "Latitude",      "Longitude",
    "Altitude",      "Sex",          "Age",             "Common name 1", "Language 1",    "Common name 2",
    "Language 2",    "Determinator", "Foreign key",     "Cf Species",    "Notes",         "Plot number",
    "Path",
};

QString SexCode(const QString& sex)
{
    if (sex == QLatin1String("male"))
        return QStringLiteral("M");
    if (sex == QLatin1String("female"))
        return QStringLiteral("F");
    if (sex == QLatin1String("male/female"))
        return QStringLiteral("M,F");
    return QStringLiteral("-");
}

QString AgeCode(const QString& age)
{
    if (age == QLatin1String("adult"))
        return QStringLiteral("A");
    if (age == QLatin1String("juvenile"))
        return QStringLiteral("J");
    if (age == QLatin1String("adult/juvenile"))
        return QStringLiteral("A,J");
    if (age == QLatin1String("seedling"))
        return QStringLiteral("S");
    return QStringLiteral("-");
}


// The full taxon name of the species name; empty when [Taxa] lacks it.
QString ScientificName(const QString& species)
{
    dao::Recordset rs;
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT [Genus], [Epithet], [AuthorEpithet], [SubSpecies], [AuthorSsp], [Variety], "
                           "[AuthorVar] FROM [Taxa] WHERE [SpeciesName]=")
                + dao::QuoteText(species) + QStringLiteral(" ORDER BY [ID]"));
    QString name;
    if (!rs.IsEOF()) {
        auto t = [&](int i) { return rs.GetFieldValue(i).ToText(); };
        name = CCommonFunctions::ComposeFullTaxonName(true, QString(), t(0), t(1), t(2), t(3), t(4), t(5), t(6));
    }
    rs.Close();
    return name;
}

// Latitude, longitude and altitude of the plot as the list writes them.
void PlotPlace(const QString& plotNumber, QString& latitude, QString& longitude, QString& altitude)
{
    dao::Recordset rs;
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT [LatiDecimalDegreeCenterPoint], [LongDecimalDegreeCenterPoint], [Altitude] FROM "
                           "[Plots] WHERE [PlotNumber]=")
                + dao::QuoteText(plotNumber) + QStringLiteral(" ORDER BY [ID]"));
    if (rs.IsEOF()) {
        latitude = longitude = QStringLiteral("0");
        altitude = QStringLiteral("-999");
    } else {
        latitude = num::Format("%f", rs.GetFieldValue(0).ToDouble());
        longitude = num::Format("%f", rs.GetFieldValue(1).ToDouble());
        altitude = QString::number(rs.GetFieldValue(2).ToLong());
    }
    rs.Close();
}

// A target in the collection that no file holds yet: the name itself, else its title with
// _1, _2, ... (then 10, 11, ...) and ".jpg".
QString FreeTarget(const QString& target)
{
    if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
        return target;
    const QFileInfo info(target);
    const QString suffix = info.suffix();
    QString base = suffix.isEmpty() ? target : target.left(target.size() - suffix.size() - 1);
    base += QStringLiteral("_0");
    for (;;) {
        base = NextNumberedName(base);
        const QString candidate = base + QStringLiteral(".jpg");
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

struct TreeCopy {
    QString oldRoot;
    QString newRoot;
    int answer = CCommonFunctions::kCopyNoAnswer;
    bool failed = false;   // a folder or a file could not be written
};

void CopyFolderTreeLevel(TreeCopy& run, const QString& folder)
{
    const QFileInfo level(folder);
    if (!level.isDir() || !level.isReadable()) {
        ui::Message(QStringLiteral("Error 486524: fuzzy situation\nPath and name is:\n") + folder
                    + QStringLiteral("/*.*\nfor example: a full stop or dot is not allowed in a directory name"));
        return;
    }
    for (const QFileInfo& entry : FolderEntries(folder)) {
        if (run.answer == CCommonFunctions::kCopyCancel)
            return;
        if (entry.isSymLink() && entry.isDir())
            continue;
        if (entry.isDir()) {
            CopyFolderTreeLevel(run, entry.absoluteFilePath());
            continue;
        }
        const QString name = entry.fileName();
        const QString relativeFolder = QDir(run.oldRoot).relativeFilePath(folder);
        const QString targetFolder =
            QDir::cleanPath(relativeFolder == QLatin1String(".") ? run.newRoot : run.newRoot + u'/' + relativeFolder);
        if (!CCommonFunctions::CreateFolderPath(targetFolder)) {
            run.failed = true;
            return;
        }
        CCommonFunctions::CopyFileAsking(entry.absoluteFilePath(), targetFolder + u'/' + CleanFileName(name), true,
                                         &run.answer, &run.failed);
    }
}

} // namespace

QString CleanFileName(QString name)
{
    static const struct {
        const char16_t* from;
        const char16_t* to;
    } kReplacements[] = {
        {u"  ", u"_"}, {u"_(", u"_"}, {u")_", u"_"}, {u" ", u"_"},  {u"\u00e4", u"ae"},
        {u"\u00f6", u"oe"}, {u"\u00fc", u"ue"}, {u"\u00c4", u"AE"}, {u"\u00d6", u"OE"}, {u"\u00dc", u"UE"},
        {u",", u"_"},  {u"\u00df", u"ss"}, {u"\u00e9", u"e"}, {u"(", u"_"}, {u")", u"_"},
    };
    for (const auto& r : kReplacements)
        name.replace(QString::fromUtf16(r.from), QString::fromUtf16(r.to));
    return name;
}

QString NextNumberedName(const QString& name)
{
    // The leading digits of a text as a number, 0 without one.
    auto valueOf = [](const QString& text) {
        long long v = 0;
        for (int i = 0; i < text.size() && text[i].isDigit() && v < 100000000000LL; ++i)
            v = v * 10 + text[i].digitValue();
        return v;
    };
    int width = 1;
    long long limit = 9;
    while (width < name.size() && valueOf(name.right(width)) >= limit) {
        ++width;
        limit = limit * 10 + 9;
    }
    width = std::min<int>(width, int(name.size()));
    QString tail = name.right(width);
    if (!tail.isEmpty() && !tail[0].isDigit())
        tail = tail.mid(1);
    return name.left(name.size() - width) + QString::number(valueOf(tail) + 1);
}

void CopyPhotographsCollection(ToolHost& host)
{
    Profile profile;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Copy photographs collection");
    dlg.m_strInfo = QStringLiteral(
        "This function copies all jpg-files in a folder 'PhotographsCollection' in the same folder as the database "
        "mdb-file.\nThe files will be copied in subfolders 'A', 'B', 'C' and so on according of the first character "
        "of the species name.\nIf a file name with exactly the same spelling already exits then '_1' will be "
        "added.\nAll space characters will be replaced by an underscore, all German special characters \u00e4, "
        "\u00f6, \u00fc, \u00df, \u00e9 will be replace by ae, oe, ue, ss, e.\nThe folder 'PhotographsCollection' "
        "will contain a csv-file with all information about the file names and their corresponding species "
        "names.\nAll records in the current filter will be processed.");
    dlg.m_bShowPreview = true;
    dlg.m_strPreview = QStringLiteral("csv-file only");
    dlg.m_bPreview = profile.GetString(QStringLiteral("CPhotographsFormView"), QStringLiteral("CopyCollectionCSVOnly"),
                                       QStringLiteral("false"))
                             == QLatin1String("true")
                         ? 1
                         : 0;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const bool csvOnly = dlg.m_bPreview != 0;
    profile.WriteString(QStringLiteral("CPhotographsFormView"), QStringLiteral("CopyCollectionCSVOnly"),
                        csvOnly ? QStringLiteral("true") : QStringLiteral("false"));
    CPhotographsSet set;
    OpenLikeView(host, set);
    if (set.IsEOF()) {
        set.Close();
        return;
    }
    ui::WaitCursor wait;
    const QString folder = DatabaseFolder();
    const QString collection = folder + QStringLiteral("PhotographsCollection");
    const QString stem = QFileInfo(dao::CurrentDatabasePath()).completeBaseName();
    CTableau table;
    for (int c = 0; c < 25; ++c)
        table.SetCellText(-1, c, QString::fromLatin1(kListHeader[c]));
    int row = 0;
    bool goOn = true;
    for (; goOn && !set.IsEOF(); set.MoveNext()) {
        const QString fileName = FileNameOfUrl(set.m_URL);
        if (fileName.isEmpty())
            continue;
        const QString cleaned = CleanFileName(fileName);
        const QString source = ResolveStoredPath(set.m_URL);
        QString stored = cleaned;
        if (!csvOnly) {
            QString targetFolder = collection;
            if (!set.m_SpeciesName.isEmpty())
                targetFolder += u'/' + set.m_SpeciesName.left(1).toUpper();
            bool copied = CCommonFunctions::CreateFolderPath(targetFolder);
            if (copied) {
                const QString target = FreeTarget(targetFolder + u'/' + cleaned);
                copied = CCommonFunctions::CopyFileAsking(source, target, true, nullptr);
                stored = QFileInfo(target).fileName();
            }
            if (!copied) {
                goOn = ui::Message(QStringLiteral("Do you want continue?"), ui::Buttons::YesNo, ui::Icon::Question,
                                   QStringLiteral("Continue copying?"))
                       == ui::Answer::Yes;
                continue;
            }
        }
        QString latitude, longitude, altitude;
        PlotPlace(set.m_PlotNumber, latitude, longitude, altitude);
        QString path = StoredPath(source);
        path.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
        const QString cells[25] = {
            QString::number(set.m_ID), set.m_SpeciesName, ScientificName(set.m_SpeciesName), stored,
            set.m_Photographer, set.m_Date, set.m_Source, set.m_Country, set.m_AdministrationUnit, set.m_Locality,
            latitude, longitude, altitude, SexCode(set.m_Sex), AgeCode(set.m_Age), set.m_CommonName1,
            set.m_Language1, set.m_CommonName2, set.m_Language2, set.m_Determinator, set.m_ForeignKey,
            set.m_CfSpecies ? QStringLiteral("1") : QStringLiteral("0"), set.m_Notes, set.m_PlotNumber, path,
        };
        for (int c = 0; c < 25; ++c)
            table.SetCellText(row, c, cells[c]);
        ++row;
    }
    set.Close();
    QString listName;
    if (csvOnly) {
        listName = folder + stem + QStringLiteral(".csv");
    } else {
        if (!CCommonFunctions::CreateFolderPath(collection))
            return;
        listName = collection + QStringLiteral("/PhotographsCollection_") + stem + QStringLiteral(".csv");
    }
    CCommonFunctions::WriteTableauToFile(table, row, 25, listName, QStringLiteral(";"), false, true);
}

void CopyFolderTree(ToolHost&)
{
    Profile profile;
    CDialogSelectFolder dlg;
    dlg.m_strCaption = QStringLiteral("Copy folder tree");
    dlg.m_strHelpStem = QStringLiteral("CopyFolderTree");
    dlg.m_nInfoHeight = 120;
    dlg.m_strInfo = QStringLiteral(
        "This function copies all files in a parallel folder of a selected folder.\nPress OK, then you will be ask "
        "for the folder.\n\nAll space characters ' ' will be replaced by an underscore '_', all German special "
        "characters \u00e4, \u00f6, \u00fc, \u00df, and \u00e9 will be replace by ae, oe, ue, ss, e.\n");
    dlg.m_strFolderLabel = QStringLiteral("Select a folder");
    dlg.m_strNameLabel = QStringLiteral("Type in a name of the parallel folder");
    dlg.m_strFolder = profile.GetString(QStringLiteral("CopyFolderTree"), QStringLiteral("FolderOld"), DatabaseFolder());
    dlg.m_strFolderText = dlg.m_strFolder;
    dlg.m_strName = profile.GetString(QStringLiteral("CopyFolderTree"), QStringLiteral("FolderNew"));
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    profile.WriteString(QStringLiteral("CopyFolderTree"), QStringLiteral("FolderOld"), dlg.m_strFolder);
    profile.WriteString(QStringLiteral("CopyFolderTree"), QStringLiteral("FolderNew"), dlg.m_strName);
    const QString oldRoot = QDir::cleanPath(QFileInfo(dlg.m_strFolder).absoluteFilePath());
    const QString name = dlg.m_strName;
    // The parallel folder is one plain name beside the chosen folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(u'/')
        || name.contains(u'\\')) {
        ui::Message(QStringLiteral("The name of the parallel folder must be a plain folder name, without '/', '\\' "
                                   "and not '..'."),
                    ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    const QString parent = QFileInfo(oldRoot).absolutePath();
    const QString newRoot = QDir::cleanPath(parent + u'/' + name);
    const QString oldCanonical = QFileInfo(oldRoot).canonicalFilePath();
    const QString newCanonical = QFileInfo(newRoot).canonicalFilePath();
    if (oldRoot == parent || newRoot == oldRoot
        || (!newCanonical.isEmpty() && (newCanonical == oldCanonical || IsInside(newCanonical, oldCanonical)))) {
        ui::Message(QStringLiteral("The parallel folder must lie beside the chosen folder, not in its tree."),
                    ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    {
        ui::WaitCursor wait;
        if (!CCommonFunctions::CreateFolderPath(newRoot))
            return;
        TreeCopy run{oldRoot, newRoot};
        CopyFolderTreeLevel(run, oldRoot);
        // Each failure has had its message: no "Done" after it.
        if (run.failed)
            return;
    }
    Done();
}

} // namespace photos
