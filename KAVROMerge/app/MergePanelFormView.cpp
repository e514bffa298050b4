/*
 * Turns the panel's buttons and menu commands into merge jobs on the two chosen databases.
 * OnOpenDatabases supplies the paths, Run carries out a job with a progress window, and the
 * handlers adjust the buttons by its result. m_bRunning keeps a second job from starting while
 * events are still handled, and m_bMerged records that a merge has succeeded and opens the control
 * step in the menu.
 */
#include "MergePanelFormView.h"

#include "DialogMergeControl.h"
#include "DialogOpenTwoDatabases.h"
#include "DialogWorkProcess.h"

#include "framework/DataExchange.h"
#include "merge/AdditionCheck.h"
#include "merge/ControlMerging.h"
#include "merge/MergeJob.h"
#include "platform/Host.h"

#include <QFontMetrics>
#include <QPushButton>

namespace {

// The form's size and its buttons' places, in pixels of its dialog units.
constexpr int kFormWidth = 415;
constexpr int kFormHeight = 224;
constexpr int kButtonWidth = 93;
constexpr int kButtonHeight = 62;
// Left edges within the form: the first button covers 64 to 157, the second starts at 168, and the
// third ends at 366, inside the width of 415.
constexpr int kButtonX[3] = {64, 168, 273};
constexpr int kButtonY = 84;

} // namespace

CMergePanelFormView::CMergePanelFormView()
{
    setMinimumSize(kFormWidth, kFormHeight);
    const struct {
        int id;
        const char* caption;
    } buttons[3] = {{IDC_OPEN_DATABASES, "Open databases"},
                    {IDC_MERGE_DATABASES, "Merge databases"},
                    {IDC_CONTROL_MERGING, "Control merging"}};
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(this);
        b->setFont(font);
        // A caption wider than its button breaks at its blank, as a multi-line button does.
        const QString caption = QString::fromLatin1(buttons[i].caption);
        // Keeps 12 pixels of the width free, so a caption of up to 81 pixels stays on one line; a
        // wider "Open databases" becomes "Open" above "databases".
        const bool fits = QFontMetrics(font).horizontalAdvance(caption) <= kButtonWidth - 12;
        b->setText(fits ? caption : QString(caption).replace(u' ', u'\n'));
        b->setToolTip(caption);
        SetControlId(b, buttons[i].id);
        // Only the button that opens the databases works at first; the other two are switched on
        // by the handlers below.
        b->setEnabled(i == 0);
        m_buttons[i] = b;
    }
    m_buttons[0]->setDefault(true);
    for (int i = 0; i < 3; ++i)
        ConnectCommandButton(m_buttons[i], buttons[i].id);
    RegisterCommands();
    ArrangeButtons();
}

CMergePanelFormView::~CMergePanelFormView() = default;

void CMergePanelFormView::OnInitialUpdate()
{
    ArrangeButtons();
}

// The control found under the id counts only if it is one of the three buttons; any other id gives
// null.
QPushButton* CMergePanelFormView::Button(int id) const
{
    for (QPushButton* b : m_buttons)
        if (b && FindControl(this, id) == b)
            return b;
    return nullptr;
}

void CMergePanelFormView::RegisterCommands()
{
    // Evaluated anew at each update, so the commands follow the paths and m_bRunning. It captures
    // only the view, so its copies stay valid after this method returns.
    const auto whenBoth = [this](CCmdUI& ui) { ui.Enable(HasBothDatabases() && !m_bRunning); };
    // The buttons go by their own enabled state.
    OnCommand(IDC_OPEN_DATABASES, [this] { OnOpenDatabases(); });
    OnCommand(IDC_MERGE_DATABASES, [this] { OnMergeDatabases(); });
    OnCommand(IDC_CONTROL_MERGING, [this] { OnControlMergingButton(); });
    OnCommand(ID_OPEN_DATABASES, [this] { OnOpenDatabases(); });
    OnUpdateCommand(ID_OPEN_DATABASES, [this](CCmdUI& ui) { ui.Enable(!m_bRunning); });
    OnCommand(ID_MERGE_DATABASES, [this] { OnMergeDatabases(); });
    OnUpdateCommand(ID_MERGE_DATABASES, whenBoth);
    OnCommand(ID_ENABLE_CONTROL_MERGING, [this] { OnEnableControlMerging(); });
    OnUpdateCommand(ID_ENABLE_CONTROL_MERGING, [this](CCmdUI& ui) {
        ui.Enable(!m_buttons[2]->isEnabled() && HasBothDatabases());
    });
    OnCommand(ID_CONTROL_MERGING, [this] { OnControlMerging(); });
    OnUpdateCommand(ID_CONTROL_MERGING, [this](CCmdUI& ui) { ui.Enable(m_bMerged && !m_bRunning); });
    OnCommand(ID_CHECK_ADDITION, [this] { OnCheckAddition(); });
    OnUpdateCommand(ID_CHECK_ADDITION, whenBoth);
    OnCommand(ID_ADD_DATABASES, [this] { OnAddDatabases(); });
    OnUpdateCommand(ID_ADD_DATABASES, whenBoth);
    OnCommand(ID_ADD_PLOTS, [this] { OnAddPlots(); });
    OnUpdateCommand(ID_ADD_PLOTS, whenBoth);
    // The id is copied into a local and from there into each lambda, so no handler depends on the
    // loop's reference.
    for (const merge::TableCommand& c : merge::TableCommands()) {
        const int id = c.id;
        OnCommand(id, [this, id] { OnMergeTableCommand(id); });
        OnUpdateCommand(id, whenBoth);
    }
}

// A width of 615 leaves 200 pixels over, so dx is 100 and the first button starts at 164. A view
// smaller than the form gives 0 rather than a negative offset, which keeps the buttons from moving
// out at the left or the top.
void CMergePanelFormView::ArrangeButtons()
{
    // The form keeps its size and stays centred in a larger frame.
    const int dx = std::max(0, (width() - kFormWidth) / 2);
    const int dy = std::max(0, (height() - kFormHeight) / 2);
    for (int i = 0; i < 3; ++i)
        m_buttons[i]->setGeometry(dx + kButtonX[i], dy + kButtonY, kButtonWidth, kButtonHeight);
}

void CMergePanelFormView::resizeEvent(QResizeEvent* event)
{
    CView::resizeEvent(event);
    ArrangeButtons();
}

// The paths are taken over only after OK; leaving the dialog otherwise keeps the earlier pair. OK
// also switches the merge button on again after a completed merge has switched it off.
void CMergePanelFormView::OnOpenDatabases()
{
    if (RefusedWhileRunning())
        return;
    CDialogOpenTwoDatabases dlg(this);
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    m_strSourcePath = dlg.m_strDatabaseOne;
    m_strTargetPath = dlg.m_strDatabaseTwo;
    m_buttons[1]->setEnabled(true);
}

bool CMergePanelFormView::RefusedWhileRunning() const
{
    if (!m_bRunning)
        return false;
    ui::Message(QStringLiteral("Message 729801: A merge is running. Please wait until it has finished."),
                ui::Buttons::Ok, ui::Icon::Information);
    return true;
}

merge::JobResult CMergePanelFormView::Run(const merge::MergeJob& job)
{
    if (RefusedWhileRunning())
        return merge::JobResult::Cancelled;
    // Set before the job starts, because events handled during the job can call the panel's
    // commands again.
    m_bRunning = true;
    // The destructor clears the flag on every way out, an exception included. As reset is declared
    // before progress, the progress window is destroyed first and the flag falls last.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_bRunning};
    CDialogWorkProcess progress;
    return merge::RunMergeJob(job, m_strSourcePath, m_strTargetPath, &progress);
}

void CMergePanelFormView::MarkMerged()
{
    m_bMerged = true;
    m_buttons[2]->setEnabled(true);
}

// Any result but Done leaves the buttons as they are, so the merge can be tried again. After Done
// the merge button stays off until databases are opened anew.
void CMergePanelFormView::OnMergeDatabases()
{
    if (Run(merge::MergeRunJob()) != merge::JobResult::Done)
        return;
    MarkMerged();
    m_buttons[1]->setEnabled(false);
}

// An id that is not in the table of commands is ignored. A cancelled or refused job changes
// nothing here, since only Failed and Done touch m_bMerged.
void CMergePanelFormView::OnMergeTableCommand(int id)
{
    const merge::TableCommand* c = merge::FindTableCommand(id);
    if (!c)
        return;
    const merge::JobResult result = Run(c->job);
    // The defined terms clear the flag once past the backup; only their success sets it again.
    if (c->job.masterData && (result == merge::JobResult::Failed || result == merge::JobResult::Done))
        m_bMerged = false;
    // Has to follow the clearing above: a masterData job that ends with Done sets the flag to
    // false and then back to true, and the other order would leave it false.
    if (result == merge::JobResult::Done)
        MarkMerged();
}

void CMergePanelFormView::Add(const merge::MergeJob& job)
{
    if (Run(job) != merge::JobResult::Done)
        return;
    MarkMerged();
    m_buttons[1]->setEnabled(false);
}

void CMergePanelFormView::OnAddDatabases()
{
    Add(merge::AddDatabasesJob());
}

void CMergePanelFormView::OnAddPlots()
{
    Add(merge::AddPlotsJob());
}

void CMergePanelFormView::OnCheckAddition()
{
    if (RefusedWhileRunning())
        return;
    merge::CheckAddition(m_strSourcePath, m_strTargetPath);
}

void CMergePanelFormView::OnControlMerging()
{
    if (RefusedWhileRunning())
        return;
    // Control merging counts as running too, so the panel's merge commands are refused while its
    // dialog is open.
    m_bRunning = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_bRunning};
    CDialogMergeControl dlg(this);
    // One dialog object serves each decision. The callback loads it with the input, waits for the
    // user in DoModal, and hands back the choices along with the result code; the choices are
    // copied whatever that code is.
    merge::RunControlMerging(m_strTargetPath, [&dlg](const merge::DecisionInput& in, std::vector<int>& choices) {
        dlg.m_strTable = in.table;
        dlg.m_strKeyTuple = in.keyTuple;
        dlg.m_strCount = in.count;
        dlg.m_strCurrent = in.current;
        dlg.m_nRows = in.rows;
        dlg.m_pTableau = in.tableau;
        dlg.DoModal();
        choices = dlg.m_aChoice;
        return dlg.ResultCode();
    });
}

// Switches on the button alone and leaves m_bMerged untouched; the menu's control command goes by
// that flag and not by the button.
void CMergePanelFormView::OnEnableControlMerging()
{
    m_buttons[2]->setEnabled(true);
}
