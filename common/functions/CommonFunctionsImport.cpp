// Readers of the record imports: ';'-separated 8-bit text files and sheets of Excel
// workbooks, the keyword row matched to the table's fields, values stored by field type.
#include "functions/CommonFunctions.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneComboBox.h"
#include "dialogs/DialogSelectFile.h"
#include "dialogs/DialogWorkInProcess.h"
#include "functions/RechenFunktionen.h"
#include "platform/Ansi.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>

#include <algorithm>
#include <climits>
#include <memory>

namespace {
const QString kUnicodeLines = QStringLiteral(
    "The current filter file probably contains UNICODE characters.\n"
    "Please save your file in ANSI-Format.\n"
    "For instance: The Microsoft Notepad-Editor will do this\n"
    "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
    "the printer dialog.\n");

// A wait cursor that a question can take away for a moment.
class PausableWait {
public:
    PausableWait() { ui::host().BeginWaitCursor(); }
    ~PausableWait()
    {
        if (m_on)
            ui::host().EndWaitCursor();
    }
    PausableWait(const PausableWait&) = delete;
    PausableWait& operator=(const PausableWait&) = delete;
    void Pause()
    {
        ui::host().EndWaitCursor();
        m_on = false;
    }
    void Resume()
    {
        ui::host().BeginWaitCursor();
        m_on = true;
    }
private:
    bool m_on = true;
};

// The letters of a sheet column: 0 is A, 26 is AA.
QString ColumnLetters(int column)
{
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

int CountItems(QString line)
{
    int count = 0;
    while (!line.isEmpty()) {
        ++count;
        const qsizetype s = line.indexOf(u';');
        line = s < 0 ? QString() : line.mid(s + 1);
    }
    return count;
}

QString RefusedValueText(const QString& value, const QString& name)
{
    return QStringLiteral("The value '") + value + QStringLiteral("' cannot be inserted in the database field ") + name
           + QStringLiteral("!\n") + QStringLiteral("The import process will be stopped.");
}
} // namespace

bool CCommonFunctions::ImportCsvOrExcel(const QString& table, int sourceKind, int& columnCount, ImportSource& source)
{
    if (!RequireWritableDatabase())
        return false;
    const bool excel = sourceKind == kImportExcel;
    const QString common = QStringLiteral("The first row must contain one or more field names of the view [") + table
                           + QStringLiteral("]. ") + QStringLiteral("Valid field names are listed in the help.\n\n")
                           + QStringLiteral("The order of field names may be arbitrary.");
    CDialogSelectFile dlg;
    QString defaultFile;
    if (!excel) {
        dlg.m_strCaption = QStringLiteral("Import data from csv-file to view [") + table + u']';
        dlg.m_strInfo = QStringLiteral("With this function you can import records which are stored in a csv-file.\n"
                                       "The separator is the semicolon ';'.\n\n")
                        + common;
        dlg.m_strBrowseName = QStringLiteral("*.txt;*.csv");
        dlg.m_strBrowseFilter = QStringLiteral("Text Files (*.txt)|*.txt|Comma Separated Files(*.csv)|*.csv|All Files (*.*)|*.*||");
        defaultFile = QStringLiteral("Import.txt");
    } else {
        dlg.m_strCaption = QStringLiteral("Import data from a MS Excel file to view [") + table + u']';
        dlg.m_strInfo = QStringLiteral("With this function you can import records which are stored in a MS Excel file.\n") + common;
        dlg.m_strBrowseName = QStringLiteral("*.xlsx");
        dlg.m_strBrowseFilter = QStringLiteral("MS Excel 2007 (*.xlsx)|*.xlsx|MS Excel 97-2003(*.xls)|*.xls|All Files (*.*)|*.*||");
        defaultFile = QStringLiteral("Import.xlsx");
    }
    dlg.m_nInfoHeight = 145;
    dlg.m_strHelpStem = QStringLiteral("ImportFile") + table;
    const QString key = excel ? QStringLiteral("ImportMSExcel") : QStringLiteral("ImportCSV");
    Profile profile;
    dlg.m_strFileName = profile.GetString(table, key, FolderOfPath(dao::CurrentDatabasePath()) + defaultFile);
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    PausableWait wait;
    const QString path = dlg.m_strFileName;
    profile.WriteString(table, key, path);
    source = ImportSource();
    source.kind = sourceKind;
    source.path = path;
    {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) {
            ui::Message(QStringLiteral("File ") + path + QStringLiteral(" can not be opened. Reason:\n") + probe.errorString());
            return false;
        }
    }
    if (!excel) {
        AnsiReader reader(path);
        if (!reader.Open()) {
            ui::Message(QStringLiteral("File ") + path + QStringLiteral(" can not be opened. Reason:\n") + reader.ErrorString());
            return false;
        }
        QString line;
        switch (reader.ReadLine(line)) {
        case AnsiReader::Status::Unicode:
            ui::Message(QStringLiteral("Error 239381: KAVROBase expects the filter file in ANSI-Format.\n") + kUnicodeLines);
            return false;
        case AnsiReader::Status::TooLong:
            ui::Message(QStringLiteral("Error 239382: The file contains lines with more than 1000 characters.\n"
                                       "KAVROBase cannot interpret such long lines."));
            return false;
        case AnsiReader::Status::Encoding:
            ui::Message(reader.ErrorString());
            return false;
        case AnsiReader::Status::Line:
            columnCount = CountItems(line.trimmed());
            break;
        case AnsiReader::Status::End:
        case AnsiReader::Status::Failed:
            columnCount = 0;
            break;
        }
        source.text = std::make_unique<AnsiReader>(path);
        source.text->Open();
        return true;
    }
    const QString extension = ExtensionOfPath(path).toLower();
    if (extension != QLatin1String("xlsx") && extension != QLatin1String("xlsm") && extension != QLatin1String("xls")) {
        ui::Message(QStringLiteral("Error 615878: File ") + path + QStringLiteral(" isn't a MS-Excel file"));
        return false;
    }
    ExcelWorkbook book;
    if (!book.Open(path)) {
        CDialogInfo info;
        info.m_strCaption = QStringLiteral("Cannot open MS Excel file");
        info.m_strInfo = QStringLiteral("Error 613579\n") + QStringLiteral("Cannot open file:\n") + path;
        info.m_strHelpTopic = QStringLiteral("MSExcelFileCannotOpen.htm");
        info.m_bShowCancel = false;
        info.m_nInfoHeight = 40;
        info.DoModal();
        return false;
    }
    const QStringList sheets = book.SheetNames();
    if (sheets.isEmpty()) {
        ui::Message(QStringLiteral("Error 613580: Cannot open sheets within file ") + path);
        return false;
    }
    // The question is asked without the wait cursor.
    wait.Pause();
    const QString sheet = AskImportSheet(table, sheets);
    wait.Resume();
    if (sheet.isEmpty())
        return false;
    return OpenImportSheet(book, sheet, columnCount, source);
}

QString CCommonFunctions::AskImportSheet(const QString& table, const QStringList& sheets)
{
    CTableau items;
    for (int r = 0; r < sheets.size(); ++r) {
        items.SetCellText(r, 0, sheets[r]);
        items.SetCellText(r, 1, sheets[r]);
    }
    CDialogOneComboBox dlg;
    dlg.m_pItems = &items;
    dlg.m_nItems = static_cast<int>(sheets.size());
    dlg.m_strCaption = QStringLiteral("Sheets within the MS Excel file");
    dlg.m_strInfo = QStringLiteral("The combo box shows all available sheets of the file. Please select one of them.");
    dlg.m_strSortLabel = QStringLiteral("Sheet");
    dlg.m_strComboNote = QStringLiteral("Choose a sheet");
    dlg.m_bShowSort = 1;
    dlg.m_strSection = QStringLiteral("ImportMSExcel") + table;
    if (dlg.DoModal() != ui::Answer::Ok)
        return QString();
    return dlg.m_strSelectedValue;
}

bool CCommonFunctions::OpenImportSheet(ExcelWorkbook& book, const QString& sheet, int& columnCount, ImportSource& source)
{
    source.kind = kImportExcel;
    // A long read shows its progress after a moment and can be stopped there.
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<CDialogWorkInProcess> progressWindow;
    bool stopped = false;
    const auto progress = [&](qint64 done, qint64 total) {
        if (ui::host().PumpAndCheckCancel()) {
            stopped = true;
            return false;
        }
        if (!progressWindow && clock.elapsed() >= 500) {
            progressWindow = std::make_unique<CDialogWorkInProcess>();
            progressWindow->m_strCaption = QStringLiteral("Import");
            progressWindow->m_strLineOne = QStringLiteral("Reading the MS Excel sheet ") + sheet;
            progressWindow->Create();
        }
        if (progressWindow) {
            if (progressWindow->m_progress && total > 0)
                progressWindow->m_progress->setValue(static_cast<int>(std::min<qint64>(100, done * 100 / total)));
            progressWindow->UpdateData(false);
        }
        return true;
    };
    const bool read = book.ReadSheet(sheet, source.sheet, progress);
    progressWindow.reset();
    if (stopped)
        return false;
    if (!read || source.sheet.RowCount() == 0) {
        const QString reason = read ? QString() : book.ErrorText();
        ui::Message(QStringLiteral("Couldn't open sheet ") + sheet + (reason.isEmpty() ? QString() : u'\n' + reason));
        return false;
    }
    columnCount = source.sheet.ColumnCount();
    source.textColumn.assign(columnCount, false);
    QStringList numeric;
    for (int c = 0; c < columnCount; ++c) {
        source.textColumn[c] = source.sheet.IsTextColumn(c);
        if (!source.textColumn[c])
            numeric << ColumnLetters(c);
    }
    // One notice for the sheet, naming its columns (the first ones of a very wide sheet).
    if (!numeric.isEmpty()) {
        constexpr int kNamed = 30;
        QString columns = QStringList(numeric.mid(0, kNamed)).join(QStringLiteral(", "));
        if (numeric.size() > kNamed)
            columns += QStringLiteral(" and %1 more").arg(numeric.size() - kNamed);
        ui::Message(QStringLiteral("KAVROBase cannot read the MS-Excel sheet ") + sheet + QStringLiteral("\n")
                        + QStringLiteral("Please change the fields to 'Text'-format and try again.") + QStringLiteral("\n")
                        + (numeric.size() == 1 ? QStringLiteral("Column: ") : QStringLiteral("Columns: ")) + columns,
                    ui::Buttons::Ok, ui::Icon::Information);
    }
    source.nextRow = 0;
    return true;
}

bool CCommonFunctions::ResetImportRowState(int lastCatalogRow, int columnCount, ImportState& state)
{
    for (int i = 0; i <= lastCatalogRow; ++i)
        state.catalogMap.append(-1);
    for (int c = 0; c < columnCount; ++c) {
        state.values.append(QString());
        state.types.append(-1);
        state.defaults.append(QString());
        state.names.append(QString());
    }
    state.rowIndex = 0;
    state.counterOne = 0;
    state.counterTwo = 0;
    state.ok = true;
    state.rowRead = true;
    state.askCommas = true;
    return true;
}

bool CCommonFunctions::ReadNextImportRow(int sourceKind, int columnCount, ImportState& state, ImportSource& source)
{
    ui::WaitCursor wait;
    state.emptyRow = false;
    if (state.rowIndex >= 1)
        for (int c = 0; c < columnCount && c < state.values.size(); ++c)
            state.values[c] = state.defaults.value(c);
    if (sourceKind == kImportText) {
        if (!source.text || !source.text->IsOpen()) {
            state.rowRead = false;
            return true;
        }
        QString line;
        switch (source.text->ReadLine(line)) {
        case AnsiReader::Status::Unicode:
            ui::Message(QStringLiteral("Error 656845: KAVROBase expects the filter file in ANSI-Format.\n") + kUnicodeLines);
            return false;
        case AnsiReader::Status::TooLong:
            ui::Message(QStringLiteral("Error 689745: The file contains lines with more than 1000 characters.\n"
                                       "KAVROBase cannot interpret such long lines."));
            return false;
        case AnsiReader::Status::Encoding:
            ui::Message(source.text->ErrorString());
            return false;
        case AnsiReader::Status::End:
        case AnsiReader::Status::Failed:
            state.rowRead = false;
            return true;
        case AnsiReader::Status::Line:
            break;
        }
        line = line.trimmed();
        if (line.isEmpty())
            state.emptyRow = true;
        else
            SplitImportLine(state.values, columnCount, line);
        state.rowRead = true;
        return true;
    }
    if (source.nextRow >= source.sheet.RowCount()) {
        state.rowRead = false;
        return true;
    }
    // A run of empty rows reads as one empty row, so a sheet's gaps cost nothing.
    if (source.nextRow > 0 && source.sheet.IsEmptyRow(source.nextRow)) {
        source.nextRow = source.sheet.NextFilledRow(source.nextRow);
        state.emptyRow = true;
        state.rowRead = true;
        return true;
    }
    CopyExcelRowValues(state.values, columnCount, source);
    ++source.nextRow;
    state.emptyRow = true;
    for (int c = 0; c < columnCount; ++c)
        if (!state.values.value(c).isEmpty())
            state.emptyRow = false;
    state.rowRead = true;
    return true;
}

bool CCommonFunctions::SplitImportLine(QStringList& values, int columnCount, QString line)
{
    line = line.trimmed();
    int c = 0;
    while (!line.isEmpty()) {
        const QString field = NextCsvField(line);
        // Fields beyond the keyword row's columns have no column: they are dropped.
        if (c < columnCount && c < values.size())
            values[c] = field;
        ++c;
    }
    return true;
}

bool CCommonFunctions::CopyExcelRowValues(QStringList& values, int columnCount, const ImportSource& source)
{
    for (int c = 0; c < columnCount && c < values.size(); ++c) {
        const bool text = c < static_cast<int>(source.textColumn.size()) && source.textColumn[c];
        values[c] = text ? ExcelWorkbook::LimitCellText(source.sheet.Cell(source.nextRow, c).text).trimmed() : QString();
    }
    return true;
}

bool CCommonFunctions::MatchImportKeyword(int column, int lastCatalogRow, ImportState& state, const CTableau& catalog,
                                          const QString& helpTopic)
{
    const QString keyword = state.values.value(column);
    for (int r = 0; r <= lastCatalogRow; ++r) {
        if (catalog.GetCellText(r, 0) == keyword) {
            state.catalogMap[r] = column;
            state.types[column] = catalog.GetCellLong(r, 2);
            state.defaults[column] = catalog.GetCellText(r, 6);
            state.names[column] = catalog.GetCellText(r, 1);
            return true;
        }
    }
    CDialogInfo info;
    info.m_strCaption = QStringLiteral("Field name cannot be understood");
    info.m_strInfo = QStringLiteral("The keyword\n") + keyword + QStringLiteral("\n")
                     + QStringLiteral("can't be interpreted. Please, check your import file.\n")
                     + QStringLiteral("For valid keywords see Help, please\n");
    info.m_strHelpTopic = helpTopic;
    info.m_bShowCancel = false;
    info.m_nInfoHeight = 90;
    info.DoModal();
    state.ok = false;
    return true;
}

bool CCommonFunctions::StoreImportValue(ImportState& state, int columnCount, dao::Recordset& set)
{
    for (int c = 0; c < columnCount; ++c) {
        const QString value = state.values.value(c);
        const QString name = state.names.value(c);
        const int type = state.types.value(c, -1);
        switch (type) {
        case dao::dbBoolean:
            set.SetFieldValue(name, dao::Value(value == QLatin1String("true")));
            break;
        case dao::dbInteger: {
            // A number outside the 16-bit range is refused, never wrapped.
            const long long number = num::LeadingLong(value);
            if (number < SHRT_MIN || number > SHRT_MAX) {
                ui::Message(RefusedValueText(value, name));
                state.ok = false;
                break;
            }
            set.SetFieldValue(name, dao::Value(static_cast<short>(number)));
            break;
        }
        case dao::dbDouble: {
            double number = 0.0;
            if (!CRechenFunktionen::TextToDoubleAskComma(value, number, state.askCommas)) {
                ui::Message(RefusedValueText(value, name));
                state.ok = false;
                break;
            }
            try {
                set.SetFieldValue(name, dao::Value(number));
            } catch (const dao::Error&) {
                // a number the field refuses is left out
            }
            break;
        }
        case dao::dbText:
        case dao::dbMemo:
            try {
                set.SetFieldValue(name, dao::Value(value));
            } catch (const dao::Error&) {
                try {
                    const long size = set.GetFieldInfo(name).size;
                    if (size > 0 && value.size() > size)
                        set.SetFieldValue(name, dao::Value(value.left(size)));
                } catch (const dao::Error& e) {
                    ui::Message(RefusedValueText(value, name) + QStringLiteral("\n") + QStringLiteral("Additional information:\n")
                                + e.Description());
                    state.ok = false;
                }
            }
            break;
        default:
            ui::Message(QStringLiteral("Error 987561: Data type ") + QString::number(type) + QStringLiteral(" not available."));
            state.ok = false;
            return false;
        }
    }
    return true;
}
