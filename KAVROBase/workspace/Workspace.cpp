/*
 * Keeps what the whole program shares: the database path, the document templates by slot, the help
 * folders, and the fonts and pens. One CWorkspace is current at a time and is reached through Get.
 * Templates are entered with RegisterTemplate and found again with SlotOf, and the help functions
 * build on the folder given to SetProgramFolder, which therefore has to be called before them.
 */
#include "Workspace.h"

#include "FrameServices.h"

#include "dao/Database.h"
#include "dialogs/Help.h"
#include "framework/DocTemplate.h"
#include "framework/WinApp.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Form and list view of a table share one number, and 194 stands for three views, so only the
// class name identifies a row.
const std::array<TemplateRow, kTemplateCount> kTemplateRows = {{
    {455, "CStartPanelFormView"},
    {133, "CPlotsFormView"},
    {133, "CPlotsListView"},
    {312, "CRelevesFormView"},
    {312, "CRelevesListView"},
    {143, "CSpeciesFormView"},
    {143, "CSpeciesListView"},
    {196, "CIndividualsFormView"},
    {196, "CIndividualsListView"},
    {315, "CHabitatsFormView"},
    {315, "CHabitatsListView"},
    {316, "CLandUsesFormView"},
    {316, "CLandUsesListView"},
    {151, "CSpecimensFormView"},
    {151, "CSpecimensListView"},
    {147, "CTaxaFormView"},
    {147, "CTaxaListView"},
    {308, "CSynonymsFormView"},
    {308, "CSynonymsListView"},
    {199, "CPhotographsFormView"},
    {199, "CPhotographsListView"},
    {191, "CAnalyseView"},
    {161, "CWorkNamesFormView"},
    {161, "CWorkNamesListView"},
    {163, "CLowerPlantsFormView"},
    {163, "CLowerPlantsListView"},
    {148, "CAnimalsFormView"},
    {148, "CAnimalsListView"},
    {194, "CDefTermsFormView"},
    {194, "CDefTermsExtFormView"},
    {194, "CDefTermsExtListView"},
}};

CWorkspace* CWorkspace::s_current = nullptr;

CWorkspace::CWorkspace(CWinApp& app) : m_app(app)
{
    s_current = this;
}

// Clears the pointer only if it still refers to this object: when a second workspace has been
// created, the end of the first leaves the second current.
CWorkspace::~CWorkspace()
{
    if (s_current == this)
        s_current = nullptr;
}

CWorkspace* CWorkspace::Get()
{
    return s_current;
}

// Null when there is no main window or when it is not a CFrameServices, so callers have to test
// the result.
CFrameServices* CWorkspace::MainFrame() const
{
    return qobject_cast<CFrameServices*>(m_app.GetMainWnd());
}

QString CWorkspace::DatabasePath() const
{
    return dao::CurrentDatabasePath();
}

// An empty path is stored as kNoDatabase, so that "no database" has one form that the comparisons
// below recognise.
void CWorkspace::SetDatabasePath(const QString& path)
{
    dao::SetCurrentDatabasePath(path.isEmpty() ? QString(kNoDatabase) : path);
}

QString CWorkspace::ValidatedDatabasePath(const QString& path, bool silent)
{
    if (path == kNoDatabase)
        return path;
    QFile file(path);
    // Opening the file shows that it exists and can be read before its version is examined. It is
    // closed again first, so this handle is not in the way of the version check.
    if (!file.open(QIODevice::ReadOnly))
        return kNoDatabase;
    file.close();
    if (CDBStructureFunctions::CheckDatabaseVersion(path, silent) != "current")
        return kNoDatabase;
    return path;
}

void CWorkspace::TellWhenReadOnly(const QString& path)
{
    if (path == kNoDatabase || !QFileInfo::exists(path) || dao::MayWrite(path))
        return;
    ui::Message(QStringLiteral("The database\n") + QDir::toNativeSeparators(path)
                    + QStringLiteral("\nis read-only: you may not change this file.\n\nIts records are shown, "
                                     "but nothing can be changed, added or deleted."),
                ui::Buttons::Ok, ui::Icon::Information);
}

// The application takes over the template, while the slot keeps a plain pointer for SlotOf.
// Registering a slot again replaces that pointer. Tpl::Count is no valid slot.
CDocTemplate* CWorkspace::RegisterTemplate(Tpl slot, std::unique_ptr<CDocTemplate> templ)
{
    CDocTemplate* t = m_app.AddDocTemplate(std::move(templ));
    m_templates[static_cast<int>(slot)] = t;
    return t;
}

Tpl CWorkspace::SlotOf(const CDocTemplate* templ) const
{
    // The test of templ keeps a null argument from matching a slot that holds null; the answer is
    // then Tpl::Count, as for an unknown template.
    for (int i = 0; i < kTemplateCount; ++i)
        if (templ && m_templates[i] == templ)
            return static_cast<Tpl>(i);
    return Tpl::Count;
}

// The folder must end with a separator, since the names are simply appended to it here and in
// HelpFolder.
void CWorkspace::SetProgramFolder(const QString& folder)
{
    m_programFolder = folder;
    m_helpFilePath = folder + "KAVROBase.chm";
    m_shortManualPath = folder + "KAVROBaseShortManualA.chm";
}

QString CWorkspace::HelpFolder() const
{
    return m_programFolder + "help";
}

QString CWorkspace::ShortManualFolder() const
{
    return QDir(HelpFolder()).filePath("KAVROBaseShortManualA");
}

bool CWorkspace::ShowHelpTopic(const QString& topic, bool shortManual) const
{
    return dlg::ShowHelpPage(shortManual ? ShortManualFolder() : HelpFolder(), topic);
}

void CWorkspace::CreateFontsAndPens()
{
    struct FontRow {
        int height;
        int weight;
        bool italic;
    };
    // Cell heights in pixels.
    const FontRow rows[8] = {{14, 400, false}, {14, 700, false}, {12, 700, false},
                             {14, 400, true},  {20, 400, false}, {20, 700, false},
                             {42, 400, false}, {42, 700, false}};
    for (int i = 0; i < 8; ++i)
        m_fonts[i] = CWinApp::SharedFont(rows[i].height, rows[i].weight == 700 ? QFont::Bold : QFont::Normal,
                                         rows[i].italic);
    m_thinPen = QPen(Qt::black, 1, Qt::SolidLine);
    m_thickPen = QPen(Qt::black, 2, Qt::SolidLine);
}
