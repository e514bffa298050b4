// What the taxa form view hands elsewhere: the phylogenetic tree of its filter as a JSON
// file, the core-fields list, the cross table, the web look-ups of the shown name and the
// views of its synonyms and photographs. The tree is built in memory from one pass over
// the filter (the chain genus > family > order > class > phylum per taxon), so no work
// file is needed; it is written as JSON whose texts are plain ASCII with \u escapes, so
// the file reads the same in the ANSI code page and as UTF-8.
#include "TaxaFormView.h"

#include "analyse/listtools/ListTools.h"
#include "analyse/view/AnalyseView.h"
#include "analyse/view/SendResult.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "workspace/FrameServices.h"

#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "framework/MDIChildWnd.h"
#include "functions/CommonFunctions.h"
#include "platform/Ansi.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "reference/Taxonomy.h"
#include "schema/PhotographsSet.h"
#include "schema/SynonymsSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/RectL.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QFile>
#include <QUrl>

#include <cmath>
#include <map>
#include <set>

namespace {

// One row of the tree: the values of the levels, top first, the species name last.
using TreeRow = std::vector<QString>;

// Values sort and merge as the database's text columns do, without regard to case.
struct NoCaseLess {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

struct Level {
    const char* type;
    size_t column;
};

// A JSON string of the text: quotes, backslashes and control characters escaped, and
// every character outside ASCII as \u escapes.
QByteArray JsonString(const QString& text)
{
    QByteArray out = "\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        default:
            if (u < 0x20 || u > 0x7E)
                out += QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QChar(u'0')).toLatin1();
            else
                out += char(u);
        }
    }
    return out + '"';
}

// The items of one level: its distinct values in ascending order, each with the distinct
// values of the next level below it as references (not for the last level).
int WriteTreeLevel(const Level& level, const Level* child, const std::vector<TreeRow>& rows, QByteArray& out)
{
    std::map<QString, std::set<QString, NoCaseLess>, NoCaseLess> items;
    for (const TreeRow& r : rows) {
        const QString& v = r[level.column];
        if (v.isEmpty())
            continue;
        std::set<QString, NoCaseLess>& children = items[v];
        if (child && !r[child->column].isEmpty())
            children.insert(r[child->column]);
    }
    bool firstItem = true;
    for (const auto& [value, children] : items) {
        if (!firstItem)
            out += ',';
        firstItem = false;
        out += "\n\n\t\t{ \"id\": " + JsonString(value) + ", \"name\":" + JsonString(value) + ", \"type\":"
               + JsonString(QString::fromLatin1(level.type));
        if (child) {
            out += ", \n\t\t  \"children\":[";
            bool firstChild = true;
            for (const QString& c : children) {
                if (!firstChild)
                    out += ',';
                firstChild = false;
                out += "\n\t\t\t\t{\"_reference\":" + JsonString(c) + " }";
            }
            out += "\n\t\t\t]";
        }
        out += "\n\t\t}";
    }
    return int(items.size());
}

QByteArray WriteTree(const std::vector<Level>& levels, const std::vector<TreeRow>& rows)
{
    QByteArray out = "{\n\t\"identifier\": \"id\",\n\t\"label\": \"name\",\n\t\"items\": [";
    for (size_t i = 0; i < levels.size(); ++i) {
        QByteArray items;
        if (WriteTreeLevel(levels[i], i + 1 < levels.size() ? &levels[i + 1] : nullptr, rows, items) == 0)
            break;
        if (i > 0)
            out += ',';
        out += items;
    }
    return out + "\n\t]\n}";
}

// Writes the file; false after a message when it cannot be written whole.
bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        ui::Message(QStringLiteral("The file\n") + path + QStringLiteral("\ncannot be written:\n") + file.errorString());
        return false;
    }
    return true;
}

// The work table's rule: a value must be there and fit its column (50, the species
// name 110, the initial letter 2 characters); a taxon with a value that does not is
// reported and left out of the tree.
bool RowFits(const TreeRow& row, const std::vector<std::pair<const char*, int>>& columns)
{
    for (size_t i = 0; i < columns.size(); ++i) {
        const QString& v = row[i];
        QString reason;
        if (v.isEmpty())
            reason = QStringLiteral("Field '%1' cannot be a zero-length string.").arg(QLatin1String(columns[i].first));
        else if (v.size() > columns[i].second)
            reason = QStringLiteral("Field '%1' is too small to accept the amount of data.").arg(QLatin1String(columns[i].first));
        if (reason.isEmpty())
            continue;
        ui::Message(QStringLiteral("Error 127538: Cannot write a value into the table field:\n") + QStringLiteral("Field: '[")
                    + QLatin1String(columns[i].first) + QStringLiteral("]'\n") + QStringLiteral("Value: '") + v
                    + QStringLiteral("'\n") + QStringLiteral("Reason: ") + reason);
        return false;
    }
    return true;
}

struct LookUp {
    int button;
    const char* key;           // profile entry of the host
    const char* defaultHost;
    const char* path;
    char separator;
};
// The hosts are settings of section "OnlineInformation".
const LookUp kLookUps[] = {
    {CTaxaFormView::IDC_LOOKUP_SPECIMENS, "HostSpecimenDatabase", "plants.example.org",
     "/search?filter=name&so=ps_group_by_genus_species+asc&Query=", '+'},
    {CTaxaFormView::IDC_LOOKUP_NAMES, "HostNameDatabase", "names.example.org", "/NameSearch.aspx?name=", '+'},
    {CTaxaFormView::IDC_LOOKUP_INDEX, "HostNameIndex", "index.example.org",
     "/ipni/simplePlantNameSearch.do?find_wholeName=", '+'},
    {CTaxaFormView::IDC_LOOKUP_SPECIES, "HostSpeciesSearch", "species.example.org", "/species/search?q=", '+'},
    {CTaxaFormView::IDC_LOOKUP_GUIDE_A, "HostPhotoGuideA", "guide-a.example.org", "/plantdata_extern.php?para=", '.'},
    {CTaxaFormView::IDC_LOOKUP_GUIDE_B, "HostPhotoGuideB", "guide-b.example.org", "/plantdata_extern.php?para=", '.'},
    {CTaxaFormView::IDC_LOOKUP_GUIDE_C, "HostPhotoGuideC", "guide-c.example.org",
     "/root/index.php?page_id=13&searchTextMenue=", '+'},
};

// The taxa of the filter by species name; false after the message when there are none.
bool OpenTreeTaxa(CTaxaSet& taxa, const QString& filter)
{
    taxa.m_strFilter = filter;
    taxa.m_strSort = QStringLiteral("[SpeciesName]");
    taxa.Open();
    if (!taxa.IsEOF())
        return true;
    ui::Message(QStringLiteral("Error 202810: Something is wrong. No record in the current filter. "
                               "The process will be terminated."));
    return false;
}

} // namespace

// --- hand-over ---

void CTaxaFormView::ShowInAnalysesView(CZelle& hint)
{
    SendResultToAnalyseView(&hint, GetDocument(), this);
}

bool CTaxaFormView::OpenOrActivateView(CZelle& hint, CDocTemplate& templ, const char* viewClass, int code)
{
    CDocument* doc = GetDocument();
    CWorkspace* app = CWorkspace::Get();
    CFrameServices* main = app ? app->MainFrame() : nullptr;
    if (!doc || !main)
        return false;
    CView* target = nullptr;
    for (CView* v : doc->GetViews())
        if (!target && v->inherits(viewClass))
            target = v;
    if (!target)
        target = main->OpenOrActivateView(templ, false);
    else if (CMDIChildWnd* frame = target->GetParentFrame())
        frame->ActivateFrame();
    if (!target)
        return false;
    if (code == CH_CALL && qobject_cast<CAnalyseView*>(target)) {
        SendResultToAnalyseView(&hint, doc, this);
        return true;
    }
    doc->UpdateAllViews(this, code, &hint);
    return true;
}

void CTaxaFormView::OnCreateCrossTable()
{
    CZelle hint;
    if (CreateCrossTable(9, m_pSet ? m_pSet->m_strFilter : QString(), dao::CurrentDatabasePath(), *m_pTableau, hint,
                         false)
        && hint.m_bShowResult)
        ShowInAnalysesView(hint);
}

// --- the phylogenetic tree ---

bool CTaxaFormView::BuildHierarchicalTree(const QString& outputPath)
{
    CTaxaSet taxa;
    if (!OpenTreeTaxa(taxa, m_pSet->m_strFilter))
        return false;
    auto known = [](const QString& v, const char* unknown) {
        return v == QLatin1String("unknown") ? QString::fromLatin1(unknown) : v;
    };
    std::vector<TreeRow> rows;
    static const std::vector<std::pair<const char*, int>> columns = {
        {"SpeciesName", 110}, {"Genus", 50}, {"Family", 50}, {"Order", 50}, {"Class", 50}, {"Phylum", 50}};
    for (; !taxa.IsEOF(); taxa.MoveNext()) {
        const QString family = known(CStammDatenFunktionen::FamilyOfGenus(taxa.m_Genus), "unknownFamily");
        const QString order = known(CStammDatenFunktionen::OrderOfFamily(family), "unknownOrder");
        const QString cls = known(CStammDatenFunktionen::ClassOfOrder(order), "unknownClass");
        QString phylum = reference::PhylumOfClass(cls);
        phylum = phylum.isEmpty() ? QStringLiteral("unknownPhylum") : known(phylum, "unknownPhylum");
        const TreeRow checked = {taxa.m_SpeciesName, taxa.m_Genus, family, order, cls, phylum};
        if (RowFits(checked, columns))
            rows.push_back({phylum, cls, order, family, taxa.m_Genus, taxa.m_SpeciesName});
    }
    taxa.Close();
    const std::vector<Level> levels = {{"phylum", 0}, {"class", 1}, {"order", 2},
                                       {"family", 3}, {"genus", 4}, {"species", 5}};
    return WriteWholeFile(outputPath, WriteTree(levels, rows));
}

bool CTaxaFormView::BuildAbcTree(const QString& outputPath)
{
    CTaxaSet taxa;
    if (!OpenTreeTaxa(taxa, m_pSet->m_strFilter))
        return false;
    std::vector<TreeRow> rows;
    static const std::vector<std::pair<const char*, int>> columns = {
        {"SpeciesName", 110}, {"Genus", 50}, {"InitialLetter", 2}};
    for (; !taxa.IsEOF(); taxa.MoveNext()) {
        const TreeRow checked = {taxa.m_SpeciesName, taxa.m_Genus, taxa.m_Genus.left(1)};
        if (RowFits(checked, columns))
            rows.push_back({taxa.m_Genus.left(1), taxa.m_Genus, taxa.m_SpeciesName});
    }
    taxa.Close();
    const std::vector<Level> levels = {{"initial_letter", 0}, {"genus", 1}, {"species", 2}};
    return WriteWholeFile(outputPath, WriteTree(levels, rows));
}

void CTaxaFormView::OnExportPhylotree()
{
    if (!m_pSet)
        return;
    Profile profile;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Export of a phylotree in json-format");
    dlg.m_strInfo = QStringLiteral("The function creates an export-file in json-format of a 'phylotree': "
                                   "For all records in the current filter the chains of\n"
                                   "\tVariant 1: phylum > class > order > family > genus > species name\n"
                                   "\tVariant 2: initial letter > genus > species name\n"
                                   "will be constructed and transformed to the json-format.\n"
                                   "The information will be taken from the views: "
                                   "[Taxa](species name > genus), [Genera] (genus > family), "
                                   "[Families] (family > order), [Orders] (order > class). "
                                   "The phylum will be taken as predefined.");
    dlg.m_bShowPreview = true;
    dlg.m_bPreview = profile.GetString("ExportPhylotree", "Preview", "true") == QLatin1String("true");
    dlg.m_bShowCheckOne = true;
    dlg.m_strCheckOne = QStringLiteral("checked: variant 1 hierarchical / not checked: variant 2 ABC-tree");
    dlg.m_bCheckOne = profile.GetString("ExportPhylotree", "CheckBoxOne", "true") == QLatin1String("true");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    profile.WriteString("ExportPhylotree", "Preview", dlg.m_bPreview ? "true" : "false");
    profile.WriteString("ExportPhylotree", "CheckBoxOne", dlg.m_bCheckOne ? "true" : "false");
    QString path;
    do {
        path = CCommonFunctions::ChooseExportFileName(
            CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + QStringLiteral("Phylotree.json"),
            QStringLiteral("json"), QStringLiteral("ExportPhylotree"), QStringLiteral("FileName"));
        if (path == CCommonFunctions::kErrorCase)
            return;
    } while (path.isEmpty());
    CCommonFunctions::PumpMessages();
    {
        ui::WaitCursor wait;
        if (dlg.m_bCheckOne) {
            if (!BuildHierarchicalTree(path)) {
                ui::Message(QStringLiteral("Error 172850: The procedure is not completed!"));
                return;
            }
        } else if (!BuildAbcTree(path)) {
            ui::Message(QStringLiteral("Error 172851: The procedure is not completed!"));
            return;
        }
    }
    if (!dlg.m_bPreview) {
        ui::Message(QStringLiteral("Done"));
        return;
    }
    m_pTableau->RemoveAllCells();
    AnsiReader reader(path);
    if (!reader.Open()) {
        ui::Message(QStringLiteral("Error 253567: File ") + path + QStringLiteral("couldn't be opened!"));
        return;
    }
    int n = 0;
    QString line;
    for (;;) {
        const AnsiReader::Status st = reader.ReadLine(line);
        if (st == AnsiReader::Status::End || st == AnsiReader::Status::Failed)
            break;
        if (st == AnsiReader::Status::Encoding) {
            ui::Message(reader.ErrorString());
            return;
        }
        if (st == AnsiReader::Status::Unicode) {
            ui::Message(QStringLiteral("Error 765593: KAVROBase expects files in ANSI-Format.\n"
                                       "The current file probably contains UNICODE characters.\n"
                                       "Please save your file in ANSI-Format.\n"
                                       "For instance: The Microsoft Notepad-Editor will do this\n"
                                       "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
                                       "the printer dialog.\n"));
            return;
        }
        if (st == AnsiReader::Status::TooLong) {
            ui::Message(QStringLiteral("Error 766388: The file contains lines with more than 1000 characters.\n"
                                       "KAVROBase cannot interpret such long lines."));
            return;
        }
        line.replace(u'\t', QStringLiteral("    "));
        m_pTableau->SetCellText(n, 0, line);
        m_pTableau->SetCellRect(n, 0, CRectL{0, 16 * n, 1000, 16 * n + 16});
        ++n;
    }
    CZelle hint;
    hint.m_pTableau = m_pTableau.get();
    hint.m_nColumns = 1;
    hint.m_nRows = n;
    hint.m_nCode = 321;
    ShowInAnalysesView(hint);
}

// --- the core-fields list ---

int CTaxaFormView::PutListCell(int row, int column, const QString& text, CTableau& table, CRectL& running)
{
    table.SetCellText(row, column, text);
    running.top = running.bottom;
    running.bottom += 16;
    table.SetCellRect(row, column, running);
    table.SetCellColour(row, column, 0xFFFFFF);
    table.SetCellLong(row, column, 0);
    return column + 1;
}

void CTaxaFormView::OnListCoreFields()
{
    if (!m_pSet)
        return;
    Profile profile;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("List core fields");
    dlg.m_strInfo = QStringLiteral("The function lists some fields: family, genus, epithet, ssp., var., author(s), "
                                   "species name, scientific name, life form, plant height, duration, notes.\n\n");
    dlg.m_bShowPreview = true;
    dlg.m_bPreview = profile.GetInt("TaxaCoreFields", "Preview", 1);
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    profile.WriteString("TaxaCoreFields", "Preview", dlg.m_bPreview ? "1" : "0");
    QString path;
    if (!dlg.m_bPreview) {
        do {
            path = CCommonFunctions::ChooseExportFileName(
                CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + QStringLiteral("CoreFields.txt"),
                QStringLiteral("txt"), QStringLiteral("TaxaCoreFields"), QStringLiteral("FileName"));
            if (path == CCommonFunctions::kErrorCase)
                return;
        } while (path.isEmpty());
    }
    static const struct {
        const char* header;
        int left, right;
    } kColumns[] = {{"TaxaID", 10, 80},           {"Family", 80, 180},           {"Genus", 180, 280},
                    {"Epithet", 280, 380},        {"Author(epithet)", 380, 510}, {"Subspecies", 510, 610},
                    {"Author(subspecies)", 610, 740}, {"Variety", 740, 840},     {"Author(variety)", 840, 970},
                    {"Species name", 970, 1270},  {"Scientific name", 1270, 1670}, {"Life form", 1670, 1750},
                    {"Duration", 1750, 1830},     {"Plant height", 1830, 1910},  {"", 1910, 1990}};
    int rows = 0;
    {
        ui::WaitCursor wait;
        CTableau& t = *m_pTableau;
        t.RemoveAllCells();
        t.SetCellText(-1, 0, QStringLiteral("Content of the data selection core fields of taxa"));
        t.SetCellRect(-1, 0, CRectL{10, 10, 590, 30});
        std::vector<CRectL> running;
        for (const auto& c : kColumns)
            running.push_back(CRectL{c.left, 10, c.right, 30});
        for (int c = 0; c < 14; ++c)
            PutListCell(0, c, QString::fromLatin1(kColumns[c].header), t, running[size_t(c)]);
        CTaxaSet taxa;
        taxa.m_strFilter = m_pSet->m_strFilter;
        taxa.m_strSort = m_pSet->m_strSort;
        taxa.Open();
        if (taxa.IsEOF())
            return;
        for (int r = 1; !taxa.IsEOF(); taxa.MoveNext(), ++r) {
            QString notes = taxa.m_Notes;
            notes.replace(u';', u',').replace(QStringLiteral("\r\n"), QStringLiteral("<br />"));
            const QString cells[] = {
                QString::number(taxa.m_ID),
                CStammDatenFunktionen::FamilyOfGenus(taxa.m_Genus),
                taxa.m_Genus,
                taxa.m_Epithet,
                taxa.m_AuthorEpithet,
                taxa.m_SubSpecies,
                taxa.m_AuthorSsp,
                taxa.m_Variety,
                taxa.m_AuthorVar,
                taxa.m_SpeciesName,
                CCommonFunctions::ComposeFullTaxonName(true, QString(), taxa.m_Genus, taxa.m_Epithet, taxa.m_AuthorEpithet,
                                                       taxa.m_SubSpecies, taxa.m_AuthorSsp, taxa.m_Variety,
                                                       taxa.m_AuthorVar),
                taxa.m_LifeForm,
                taxa.m_Duration,
                QString::number(static_cast<long long>(std::trunc(taxa.m_PlantHeightMean))),
                notes,
            };
            for (int c = 0; c < 15; ++c)
                PutListCell(r, c, cells[c], t, running[size_t(c)]);
            rows = r + 1;
        }
    }
    if (dlg.m_bPreview) {
        CZelle hint;
        hint.m_pTableau = m_pTableau.get();
        hint.m_nColumns = 15;
        hint.m_nRows = rows;
        hint.m_nCode = 320;
        if (CWorkspace* app = CWorkspace::Get())
            if (CDocTemplate* templ = app->Template(Tpl::Analyse))
                OpenOrActivateView(hint, *templ, "CAnalyseView", CH_CALL);
        return;
    }
    CCommonFunctions::WriteTableauToFile(*m_pTableau, rows, 15, path, QStringLiteral(";"), false, true);
}

// --- web look-ups and linked views ---

QString CTaxaFormView::LookUpAddress(int button, const QString& genus, const QString& epithet)
{
    for (const LookUp& l : kLookUps) {
        if (l.button != button)
            continue;
        Profile profile;
        const QString host = profile.GetString("OnlineInformation", QString::fromLatin1(l.key),
                                               QString::fromLatin1(l.defaultHost));
        QString name = QString::fromLatin1(QUrl::toPercentEncoding(genus));
        if (!(button == IDC_LOOKUP_SPECIES && epithet == QLatin1String("sp.")))
            name += QLatin1Char(l.separator) + QString::fromLatin1(QUrl::toPercentEncoding(epithet));
        return QStringLiteral("http://") + host + QString::fromLatin1(l.path) + name;
    }
    return QString();
}

void CTaxaFormView::OnLookUp(int button)
{
    // The values last exchanged with the form: a typed epithet counts once it was taken over.
    const QString address = LookUpAddress(button, m_texts[IDC_GENUS], m_texts[IDC_EPITHET]);
    if (!address.isEmpty())
        ui::host().OpenUrl(address);
}

void CTaxaFormView::OnShowSynonyms()
{
    UpdateData(true);
    const QString name = m_texts[IDC_SPECIES_NAME];
    if (name.isEmpty()) {
        ui::Message(QStringLiteral("Message 392929: The entry in field named 'Species name' is empty.\n"));
        return;
    }
    const QString criterion = QStringLiteral("[SpeciesValidName]=") + dao::QuoteText(name);
    {
        CSynonymsSet synonyms;
        synonyms.m_strFilter = criterion;
        synonyms.Open();
        if (synonyms.IsEOF()) {
            ui::Message(QStringLiteral("For this species exists no synonym in the database.\n"), ui::Buttons::Ok,
                        ui::Icon::None, QStringLiteral("No record"));
            return;
        }
    }
    CWorkspace* app = CWorkspace::Get();
    CDocTemplate* templ = app ? app->Template(Tpl::SynonymsForm) : nullptr;
    if (!templ)
        return;
    CZelle hint;
    hint.m_strSpeciesName = name;
    hint.m_strFilter = criterion;
    app->SetSplitFlag(SplitTable::Synonyms, true);
    OpenOrActivateView(hint, *templ, "CSynonymsFormView", CH_CALL);
}

void CTaxaFormView::OnShowPhotographs()
{
    UpdateData(true);
    const QString name = m_texts[IDC_SPECIES_NAME];
    if (name.isEmpty()) {
        ui::Message(QStringLiteral("Message 393929: The entry in field named 'Species name' is empty.\n"));
        return;
    }
    {
        CPhotographsSet photos;
        photos.m_strFilter = QStringLiteral("[Speciesname]=") + dao::QuoteText(name);
        photos.Open();
        if (photos.IsEOF()) {
            ui::Message(QStringLiteral("For this species exists no photograph.\n"), ui::Buttons::Ok, ui::Icon::None,
                        QStringLiteral("No record"));
            return;
        }
    }
    CWorkspace* app = CWorkspace::Get();
    CDocTemplate* templ = app ? app->Template(Tpl::PhotographsForm) : nullptr;
    if (!templ)
        return;
    CZelle hint;
    hint.m_strSpeciesName = name;
    app->SetSplitFlag(SplitTable::Photographs, true);
    OpenOrActivateView(hint, *templ, "CPhotographsFormView", CH_CALL_PH);
}
