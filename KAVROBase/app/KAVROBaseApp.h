// The application object of KAVROBase, the composition root: it makes the workspace and
// registers the record makers when it is made, then, in InitInstance, the 31 document
// templates, whose tables and views take what the studies add from where they are made,
// and starts the main frame. Its members below forward to the workspace.
#pragma once

#include "framework/WinApp.h"
#include "framework/UiTables.h"
#include "workspace/Workspace.h"

#include <QFont>
#include <QPen>
#include <QString>
#include <memory>

class CDocTemplate;
class CMainFrame;

class CKAVROBaseApp : public CWinApp {
public:
    static constexpr const char* kProgramName = CWorkspace::kProgramName;
    static constexpr const char* kNoDatabase = CWorkspace::kNoDatabase;
    static constexpr const char* kProgramVersion = CWorkspace::kProgramVersion;

    CKAVROBaseApp();
    ~CKAVROBaseApp() override;

    static CKAVROBaseApp* Get();

    // Profile, help paths, main frame, templates, fonts and pens, the last database
    // when it is still valid, the start panel, the main window's placement and title,
    // the internal-check flag. False when the main frame could not be made.
    bool InitInstance() override;
    void OnAppAbout();

    CMainFrame* MainFrame() const;
    CWorkspace& Workspace() { return m_workspace; }
    const CWorkspace& Workspace() const { return m_workspace; }

    // --- the current database ---
    QString DatabasePath() const { return m_workspace.DatabasePath(); }
    void SetDatabasePath(const QString& path) { m_workspace.SetDatabasePath(path); }
    bool HasDatabase() const { return m_workspace.HasDatabase(); }
    static QString ValidatedDatabasePath(const QString& path, bool silent)
    {
        return CWorkspace::ValidatedDatabasePath(path, silent);
    }
    static void TellWhenReadOnly(const QString& path) { CWorkspace::TellWhenReadOnly(path); }

    // --- templates ---
    CDocTemplate* Template(Tpl slot) const { return m_workspace.Template(slot); }
    CDocTemplate* RegisterTemplate(Tpl slot, std::unique_ptr<CDocTemplate> templ);
    Tpl SlotOf(const CDocTemplate* templ) const { return m_workspace.SlotOf(templ); }
    // The menus and keys of a resource number (128 the main frame's, 455 the start panel's).
    static std::shared_ptr<const CUiTables> UiTables(int idResource);
    static const CCommandPrompts& Prompts() { return CWorkspace::Prompts(); }

    // --- fonts, pens, help ---
    const QFont& Font(int number) const { return m_workspace.Font(number); }   // 1 to 8
    const QPen& ThinPen() const { return m_workspace.ThinPen(); }
    const QPen& ThickPen() const { return m_workspace.ThickPen(); }
    const QString& ProgramFolder() const { return m_workspace.ProgramFolder(); }
    void SetProgramFolder(const QString& folder) { m_workspace.SetProgramFolder(folder); }
    const QString& HelpFilePath() const { return m_workspace.HelpFilePath(); }
    const QString& ShortManualPath() const { return m_workspace.ShortManualPath(); }
    QString HelpFolder() const { return m_workspace.HelpFolder(); }
    QString ShortManualFolder() const { return m_workspace.ShortManualFolder(); }
    bool ShowHelpTopic(const QString& topic, bool shortManual = false) const
    {
        return m_workspace.ShowHelpTopic(topic, shortManual);
    }

    // --- flags ---
    bool SplitFlag(SplitTable t) const { return m_workspace.SplitFlag(t); }
    void SetSplitFlag(SplitTable t, bool on) { m_workspace.SetSplitFlag(t, on); }
    int DefTermsKind() const { return m_workspace.DefTermsKind(); }
    void SetDefTermsKind(int kind) { m_workspace.SetDefTermsKind(kind); }
    bool InternalCheck() const { return m_workspace.InternalCheck(); }
    void SetInternalCheck(bool on) { m_workspace.SetInternalCheck(on); }

private:
    CWorkspace m_workspace;
};
