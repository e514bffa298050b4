// The merge panel, the only view of the merge tool: the paths of the source and the
// target database, the three buttons of the main road (open the databases, merge them,
// control the merge) and every merge command of the Merge menu. While a merge runs, the
// progress lets events through; every merge command is then refused until it ends.
#pragma once

#include "framework/View.h"

#include <QString>

class QPushButton;

namespace merge { struct MergeJob; enum class JobResult; }

class CMergePanelFormView : public CView {
    Q_OBJECT
public:
    enum : int {
        IDC_OPEN_DATABASES = 33114,
        IDC_MERGE_DATABASES = 33115,
        IDC_CONTROL_MERGING = 33116,

        ID_OPEN_DATABASES = 33087,
        ID_MERGE_DATABASES = 32886,
        ID_CONTROL_MERGING = 32887,
        ID_ENABLE_CONTROL_MERGING = 33140,
        ID_CHECK_ADDITION = 33203,
        ID_ADD_DATABASES = 33201,
        ID_ADD_PLOTS = 33202,
    };

    CMergePanelFormView();
    ~CMergePanelFormView() override;

    void OnInitialUpdate() override;

    bool HasBothDatabases() const { return !m_strSourcePath.isEmpty() && !m_strTargetPath.isEmpty(); }
    bool IsMerging() const { return m_bRunning; }
    QPushButton* Button(int id) const;

    void OnOpenDatabases();
    void OnMergeDatabases();
    void OnEnableControlMerging();
    void OnControlMerging();
    void OnControlMergingButton() { OnControlMerging(); }
    void OnCheckAddition();
    void OnAddDatabases();
    void OnAddPlots();
    // One of the sixteen per-table merge commands.
    void OnMergeTableCommand(int id);

    QString m_strSourcePath;
    QString m_strTargetPath;
    bool m_bMerged = false;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void RegisterCommands();
    void ArrangeButtons();
    // True, after a message, while a merge runs.
    bool RefusedWhileRunning() const;
    // Runs a job unless one runs already; Cancelled when refused.
    merge::JobResult Run(const merge::MergeJob& job);
    // An addition; on success the same ending as the merge run.
    void Add(const merge::MergeJob& job);
    void MarkMerged();

    bool m_bRunning = false;
    QPushButton* m_buttons[3] = {};
};
