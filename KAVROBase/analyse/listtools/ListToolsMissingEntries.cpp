// The entries of a filter file that no record of the view's filter holds in a field.
#include "analyse/listtools/ListTools.h"

#include "analyse/view/SendResult.h"
#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogCreateFile.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "platform/Ansi.h"
#include "platform/AnsiLines.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

enum class Comparison { Textual, Numeric, Logical, Unknown };

Comparison ComparisonOfType(short type)
{
    switch (type) {
    case dao::dbText:
    case dao::dbMemo: return Comparison::Textual;
    case dao::dbByte:
    case dao::dbInteger:
    case dao::dbLong:
    case dao::dbSingle:
    case dao::dbDouble: return Comparison::Numeric;
    case dao::dbBoolean: return Comparison::Logical;
    default: return Comparison::Unknown;
    }
}

QString NameOf(Comparison c)
{
    switch (c) {
    case Comparison::Textual: return QStringLiteral("textual");
    case Comparison::Numeric: return QStringLiteral("numeric");
    case Comparison::Logical: return QStringLiteral("logical");
    case Comparison::Unknown: break;
    }
    return QStringLiteral("unknown");
}

std::optional<bool> ParseLogical(const QString& entry)
{
    const QString t = entry.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> d = num::ToDouble(t))
        return *d != 0.0;
    return std::nullopt;
}

// The criterion for one entry; none with the reason when the entry is no value of the
// field's type.
std::optional<QString> Criterion(const QString& field, Comparison c, const QString& entry, QString& reason)
{
    switch (c) {
    case Comparison::Textual: return field + QStringLiteral("=") + dao::QuoteText(entry);
    case Comparison::Numeric:
        if (const std::optional<double> d = num::ToDouble(entry))
            return field + QStringLiteral("=") + QString::number(*d, 'g', 17);
        reason = QStringLiteral("The entry is not a number.");
        return std::nullopt;
    case Comparison::Logical:
        if (const std::optional<bool> b = ParseLogical(entry))
            return field + QStringLiteral("=") + (*b ? QStringLiteral("True") : QStringLiteral("False"));
        reason = QStringLiteral("The entry is not a yes/no value.");
        return std::nullopt;
    case Comparison::Unknown: break;
    }
    return std::nullopt;
}

struct Item {
    QString from;
    QString to;
};

} // namespace

bool ListMissingEntries(CView* view, CDocument* document, dao::Recordset* set)
{
    if (!set)
        return false;
    const QString className = QString::fromLatin1(set->ClassName());
    const QString section = QStringLiteral("ListMissingEntries") + className;
    CTableau catalog;
    const int lastRow = CDBStructureFunctions::FieldCatalogByRecordset(*set, catalog, 3);
    std::unique_ptr<dao::Recordset> parallel = listtools::CreateParallelRecordset(*set);
    if (!parallel)
        return false;

    Profile profile;
    const QString folder = CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath());
    CDialogCreateFile dialog;
    dialog.m_strCaption = QStringLiteral("List missing entries");
    dialog.m_strInfo = QStringLiteral("The function checks for each of the file entries whether there is such an "
                                      "entry in the database. ")
                       + QStringLiteral("If this is not the case then this entry is missing and will be shown in the "
                                        "compiled list.\n")
                       + QStringLiteral("A filter will be considered.");
    dialog.m_strHelpTopic = QStringLiteral("ListMissingItems.htm");
    dialog.m_pItems = &catalog;
    dialog.m_nItems = lastRow + 1;
    dialog.m_bShowSort = true;
    dialog.m_bShowPreview = true;
    dialog.m_bPreviewInsteadOfFile = false;
    dialog.m_nSelection = profile.GetInt(section, QStringLiteral("ComboBoxFieldOne"), 0);
    dialog.m_nSortByName = profile.GetInt(section, QStringLiteral("Sort"), 0);
    dialog.m_strFileName = profile.GetString(section, QStringLiteral("EditFieldOne"), folder + QStringLiteral("File.txt"));
    dialog.m_bPreview = profile.GetInt(section, QStringLiteral("Preview"), 0);

    QString inputFile;
    QString outputFile;
    QString field;
    bool preview = false;
    for (;;) {
        if (dialog.DoModal() != ui::Answer::Ok)
            return false;
        listtools::StoreCreateFileChoices(profile, section, dialog);
        inputFile = dialog.m_strFileName;
        field = dialog.m_strSelectedValue;
        preview = dialog.m_bPreview != 0;
        if (field.isEmpty())
            return false;
        {
            QFile probe(inputFile);
            if (!probe.open(QIODevice::ReadOnly)) {
                ui::Message(QStringLiteral("Attention:\n") + inputFile
                            + QStringLiteral("-File does not exist!\nPlease change the file name."));
                continue;
            }
        }
        if (preview)
            break;
        CDialogSelectFile select;
        select.m_strCaption = QStringLiteral("Select or create a file for output");
        select.m_strInfo = QStringLiteral("Please type in or select a file name into which the data can be stored. ")
                           + QStringLiteral("If the file name doesn't exit then a new file will be created. ")
                           + QStringLiteral("The output format is a csv file. The separator is the semicolon ';'");
        select.m_strFileName = profile.GetString(section, QStringLiteral("OutputFileName"),
                                                 folder + QStringLiteral("Transfer.txt"));
        select.m_bMustExist = false;
        if (select.DoModal() != ui::Answer::Ok)
            continue;
        outputFile = select.m_strFileName;
        profile.WriteString(section, QStringLiteral("OutputFileName"), outputFile);
        if (QFileInfo::exists(outputFile)) {
            if (!listtools::ConfirmOverwrite(outputFile))
                continue;
            break;
        }
        if (!listtools::CreateEmptyFile(outputFile)) {
            ui::Message(listtools::CannotCreateText(outputFile, QStringLiteral("Press [Ok] to continue with another file name.")));
            continue;
        }
        break;
    }

    ui::WaitCursor wait;
    std::vector<Item> items;
    {
        AnsiReader reader(inputFile, 1000);
        if (!reader.Open()) {
            ui::Message(QStringLiteral("Attention:\n") + inputFile
                        + QStringLiteral("-File does not exist!\nPlease change the file name."));
            return false;
        }
        const AnsiRefusals refusals{
            QStringLiteral("Error 864435: KAVROBase expects the filter file in ANSI-Format.\n")
                + QStringLiteral("The current filter file probably contains UNICODE characters.\n")
                + QStringLiteral("Please save your file in ANSI-Format.\n")
                + QStringLiteral("For instance: The Microsoft Notepad-Editor will do this\n")
                + QStringLiteral("if you execute a 'Save as' action and choose the 'Code'-Option in\n")
                + QStringLiteral("the printer dialog.\n"),
            QStringLiteral("Error 405299: The filter file contains lines with more than 1000 characters.\n")
                + QStringLiteral("KAVROBase cannot interpret such long lines."),
            QString(), false};
        const bool complete = ReadAnsiLines(reader, refusals, [&](QString& line) {
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1);
            CTableau ranges;
            int row = -1;
            while (!line.isEmpty()) {
                if (!CCommonFunctions::ParseNextRange(line, row, ranges))
                    return false;
                items.push_back({ranges.GetCellText(row, 0), ranges.GetCellText(row, 1)});
            }
            return true;
        });
        if (!complete)
            return false;
    }
    // A range stops the command before anything is looked up.
    for (const Item& item : items) {
        if (item.from != item.to) {
            ui::Message(QStringLiteral("The filter file is not in a condition that it can be used for listing missing entries, ")
                            + QStringLiteral("for instance if a colon ':' is part of an entry.\n")
                            + QStringLiteral("Please, have a look at the data, especially if there is an expression like:\n")
                            + item.from + QStringLiteral(":") + item.to,
                        ui::Buttons::Ok, ui::Icon::Information);
            return false;
        }
    }

    parallel->m_strFilter = set->m_strFilter;
    CTableau result;
    int k = 0;
    try {
        parallel->Open();
        if (parallel->IsEOF()) {
            parallel->Close();
            ui::Message(QStringLiteral("There are no records in the current filter."));
            return false;
        }
        const Comparison comparison = ComparisonOfType(parallel->GetFieldInfo(field).type);
        result.SetCellText(0, 0, QStringLiteral("Following entries are not found: "));
        result.SetCellRect(0, 0, CRectL{10, 10, 590, 30});
        for (const Item& item : items) {
            if (comparison == Comparison::Unknown) {
                ui::Message(QStringLiteral("Error 713604: cVarValue nicht ok"));
                continue;
            }
            QString reason;
            const std::optional<QString> criterion = Criterion(field, comparison, item.from, reason);
            bool found = false;
            if (criterion) {
                try {
                    found = parallel->FindFirst(*criterion);
                } catch (const dao::Error& e) {
                    reason = e.Description();
                }
            }
            if (!reason.isEmpty()) {
                const ui::Answer answer = ui::Message(
                    QStringLiteral("Message 286838\n") + QStringLiteral("There is a syntax error.\n")
                        + QStringLiteral("Field:\t") + field + QStringLiteral("\n") + QStringLiteral("Type:\t")
                        + NameOf(comparison) + QStringLiteral("\n") + QStringLiteral("Entry:\t") + item.from
                        + QStringLiteral("\n") + QStringLiteral("(") + reason + QStringLiteral(")") + QStringLiteral("\n\n")
                        + QStringLiteral("[Yes] Next case \t[No] Stop"),
                    ui::Buttons::YesNo, ui::Icon::Warning);
                if (answer != ui::Answer::Yes) {
                    parallel->Close();
                    return false;
                }
                continue;
            }
            if (found)
                continue;
            ++k;
            result.SetCellText(k, 0, item.from);
        }
        parallel->Close();
    } catch (const dao::Error& e) {
        parallel->Close();
        ui::Message(e.Description());
        return false;
    }

    if (k == 0)
        result.SetCellText(k + 1, 0, QStringLiteral("There is no entry"));
    else if (k == 1)
        result.SetCellText(k + 1, 0, QStringLiteral("There is 1 entry"));
    else
        result.SetCellText(k + 1, 0, QStringLiteral("There are ") + num::Format("%d", k) + QStringLiteral(" entries"));
    result.SetCellText(-1, 0, listtools::ResultTitle(*set));
    result.SetCellRect(-1, 0, CRectL{0, 0, 1000, 16});
    int top = 30;
    for (int r = 1; r <= k + 1; ++r) {
        result.SetCellRect(r, 0, CRectL{10, top, 590, top + 16});
        top += 16;
    }
    for (int r = -1; r <= k + 1; ++r) {
        result.SetCellColour(r, 0, 0xFFFFFF);
        result.SetCellLong(r, 0, 0);
    }

    CZelle hint;
    hint.m_nRows = k + 2;
    hint.m_nColumns = 1;
    hint.m_nCode = 320;
    hint.m_pTableau = &result;
    if (preview)
        SendResultToAnalyseView(&hint, document, view);
    else
        return CCommonFunctions::WriteTableauToFile(result, k + 2, 1, outputFile, QStringLiteral(";"), false, true);
    return true;
}
