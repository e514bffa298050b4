// Paths, folder choice, the export-file dialog and the readers of single field values.
#include "functions/CommonFunctions.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"

#include <cfloat>
#include <climits>

// Splits paths at their slashes, runs the folder and export-file dialogs and turns single database
// values into C++ values. Title and extension are cut from the file name, while the
// database-folder helpers start from the path of the current database. The field readers catch
// database errors, show a message and return a marker value instead of throwing, so callers have
// to compare the result with it. For text the marker is this constant, which an abandoned export
// dialog returns as well.
const QString CCommonFunctions::kErrorCase = QStringLiteral("ErrorCaseError");

namespace {
constexpr QChar kSep = u'/';

// The last '.' of a file name, searched from its second character; -1 when none.
int LastDotOfName(const QString& name)
{
    // A dot in first place does not count, so ".profile" has no extension, while "a.b.txt" yields
    // 3.
    const int dot = name.lastIndexOf(u'.');
    return dot >= 1 ? dot : -1;
}

// A value as text, a double written with doubleFormat; an unknown kind gets `error`.
QString ValueText(const dao::Value& value, const char* doubleFormat, const QString& error)
{
    // Null and empty values become an empty text without a message; a kind not listed leaves the
    // switch and reaches the message below.
    switch (value.GetKind()) {
    case dao::Value::Kind::Short:
    case dao::Value::Kind::Long:
        return num::Format("%d", value.ToLong());
    case dao::Value::Kind::Double:
        return num::Format(doubleFormat, value.ToDouble());
    case dao::Value::Kind::Text:
        return value.ToText();
    case dao::Value::Kind::Bool:
        return value.ToBool() ? QStringLiteral("true") : QStringLiteral("false");
    case dao::Value::Kind::Empty:
    case dao::Value::Kind::Null:
        return QString();
    }
    ui::Message(error);
    return QString();
}
} // namespace

QString CCommonFunctions::FolderOfPath(const QString& path)
{
    // The slash stays on the folder so that a file name can be appended directly: "/a/b.txt" gives
    // "/a/".
    const int at = path.lastIndexOf(kSep);
    return at < 0 ? QString() : path.left(at + 1);
}

QString CCommonFunctions::FileNameOfPath(const QString& path)
{
    const int at = path.lastIndexOf(kSep);
    return at < 0 ? path : path.mid(at + 1);
}

QString CCommonFunctions::ParentFolderOfPath(QString path)
{
    // With its trailing slash left on, "/a/b/" would come back as its own parent; trimmed to
    // "/a/b" it gives "/a/".
    while (!path.isEmpty() && path.endsWith(kSep))
        path.chop(1);
    return FolderOfPath(path);
}

QString CCommonFunctions::FileTitleOfPath(const QString& path)
{
    const QString name = FileNameOfPath(path);
    // The dot is sought in the name alone, so one in a folder name is not mistaken for an
    // extension; "x.tar.gz" has the title "x.tar".
    const int dot = LastDotOfName(name);
    return dot < 0 ? name : name.left(dot);
}

QString CCommonFunctions::ExtensionOfPath(const QString& path)
{
    const QString name = FileNameOfPath(path);
    const int dot = LastDotOfName(name);
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString CCommonFunctions::PathInDatabaseFolder(const QString& fileName)
{
    return FolderOfPath(dao::CurrentDatabasePath()) + fileName;
}

QString CCommonFunctions::PathRelativeToDatabaseFolder(const QString& path)
{
    // Only a leading database folder is cut off.
    const QString folder = FolderOfPath(dao::CurrentDatabasePath());
    // The folder ends in a slash, so "/data/db/" does not match "/data/db2/x". The comparison is
    // case-sensitive.
    if (!folder.isEmpty() && path.startsWith(folder))
        return path.mid(folder.size());
    return path;
}

QString CCommonFunctions::ChooseFolder(const QString& startFolder)
{
    return ui::host().ChooseFolder(QStringLiteral("Choose a folder"), startFolder);
}

QString CCommonFunctions::ChooseTextByCase(const QString& text, int caseCode, const QString& otherText)
{
    return (!text.isEmpty() && caseCode == 2) ? text : otherText;
}

QString CCommonFunctions::ChooseExportFileName(QString defaultName, const QString& extension,
                                               const QString& section, const QString& key)
{
    Profile profile;
    QString name;
    // With section or key missing, the default name applies and the choice is not stored at the
    // end either.
    if (!section.isEmpty() && !key.isEmpty())
        name = profile.GetString(section, key);
    if (name.isEmpty()) {
        if (defaultName.isEmpty())
            defaultName = FolderOfPath(dao::CurrentDatabasePath()) + QStringLiteral("CSV_Export.txt");
        name = defaultName;
    }
    name.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    QString filter;
    if (extension == QLatin1String("txt")) {
        filter = QStringLiteral("Text files (*.txt)|*.txt|Files of comma separated values (*.csv)|*.csv|All Files (*.*)|*.*||");
    } else if (extension == QLatin1String("json")) {
        filter = QStringLiteral("JSON files (*.json)|*.json|text files (*.txt)|*txt|all files (*.*)|*.*||");
    } else {
        // The dialog still opens after this message, but without a filter.
        ui::Message(QStringLiteral("Error 201890: Something to do! Case for extension is not considered!"));
    }
    ui::FileRequest request;
    request.save = true;
    request.fileName = name;
    request.folder = FolderOfPath(name);
    request.defaultSuffix = extension;
    request.confirmOverwrite = true;
    if (!filter.isEmpty())
        request.filter = ui::QtFilter(filter);
    const QString chosen = ui::host().ChooseFile(request);
    // Returning before the profile is written keeps the path stored earlier.
    if (chosen.isEmpty())
        return kErrorCase;
    if (!section.isEmpty() && !key.isEmpty())
        profile.WriteString(section, key, chosen);
    return chosen;
}

double CCommonFunctions::GetDoubleFieldValue(const dao::Recordset& set, const QString& field)
{
    try {
        const dao::Value v = set.GetFieldValue(field);
        // No conversion takes place: a whole number or a null is reported as incompatible too.
        if (v.GetKind() == dao::Value::Kind::Double)
            return v.ToDouble();
        ui::Message(QStringLiteral("Error 438985: [") + field + QStringLiteral("] incompatible field type"));
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 539730:\n") + e.Description());
    }
    // Shared result of a wrong kind and a database error. It is the lowest finite double, whereas
    // DBL_MIN would be a tiny positive number.
    return -DBL_MAX;
}

int32_t CCommonFunctions::GetLongFieldValue(const dao::Recordset& set, const QString& field)
{
    try {
        const dao::Value v = set.GetFieldValue(field);
        if (v.GetKind() == dao::Value::Kind::Short || v.GetKind() == dao::Value::Kind::Long)
            return v.ToLong();
        ui::Message(QStringLiteral("Error 438995: [") + field + QStringLiteral("] incompatible field type"));
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 539731:\n") + e.Description());
    }
    // A stored INT32_MIN could not be told apart from this failure marker except by the message.
    return INT32_MIN;
}

QString CCommonFunctions::GetTextFieldValue(const dao::Recordset& set, const QString& field)
{
    try {
        const dao::Value v = set.GetFieldValue(field);
        if (v.GetKind() == dao::Value::Kind::Text)
            return v.ToText();
        // Null gives an empty text silently. A wrong kind gives the same text after a message, and
        // kErrorCase is returned for exceptions alone.
        if (v.IsEmptyOrNull())
            return QString();
        ui::Message(QStringLiteral("Error 438975: [") + field + QStringLiteral("] incompatible field type"));
        return QString();
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 539729:\n") + e.Description());
        return kErrorCase;
    }
}

QString CCommonFunctions::VariantValueToText(const dao::Value& value)
{
    // Twenty significant digits expose the binary value of a double: 0.1 becomes
    // 0.10000000000000000555.
    return ValueText(value, "%.20g", QStringLiteral("Error 392894: invalid type"));
}

QString CCommonFunctions::VariantToText(const dao::Value& value)
{
    // Six significant digits shorten a double: 1234567.0 becomes 1.23457e+06.
    return ValueText(value, "%g", QStringLiteral("Error 329789: no valid data type"));
}
