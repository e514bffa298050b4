#include "MergePanelFormView.h"

#include "DialogOpenTwoDatabases.h"
#include "DialogWorkProcess.h"

#include "framework/DataExchange.h"
#include "framework/MDIChildWnd.h"
#include "framework/MDIFrameWnd.h"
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
        const bool fits = QFontMetrics(font).horizontalAdvance(caption) <= kButtonWidth - 12;
        b->setText(fits ? caption : QString(caption).replace(u' ', u'\n'));
        b->setToolTip(caption);
        SetControlId(b, buttons[i].id);
        b->setEnabled(i == 0);
        m_buttons[i] = b;
    }
    m_buttons[0]->setDefault(true);
    connect(m_buttons[0], &QPushButton::clicked, this, [this] { OnOpenDatabases(); });
    connect(m_buttons[1], &QPushButton::clicked, this, [this] { OnMergeDatabases(); });
    connect(m_buttons[2], &QPushButton::clicked, this, [this] {
        if (CMDIChildWnd* child = GetParentFrame())
            if (CMDIFrameWnd* main = child->GetMDIFrame())
                main->SendCommand(ID_CONTROL_MERGING);
    });
    RegisterCommands();
    ArrangeButtons();
}

CMergePanelFormView::~CMergePanelFormView() = default;

void CMergePanelFormView::OnInitialUpdate()
{
    ArrangeButtons();
}

QPushButton* CMergePanelFormView::Button(int id) const
{
    for (QPushButton* b : m_buttons)
        if (b && FindControl(this, id) == b)
            return b;
    return nullptr;
}

void CMergePanelFormView::RegisterCommands()
{
    const auto whenBoth = [this](CCmdUI& ui) { ui.Enable(HasBothDatabases() && !m_bRunning); };
    OnCommand(ID_OPEN_DATABASES, [this] { OnOpenDatabases(); });
    OnUpdateCommand(ID_OPEN_DATABASES, [this](CCmdUI& ui) { ui.Enable(!m_bRunning); });
    OnCommand(ID_MERGE_DATABASES, [this] { OnMergeDatabases(); });
    OnUpdateCommand(ID_MERGE_DATABASES, whenBoth);
    OnCommand(ID_ENABLE_CONTROL_MERGING, [this] { OnEnableControlMerging(); });
    OnUpdateCommand(ID_ENABLE_CONTROL_MERGING, [this](CCmdUI& ui) {
        ui.Enable(!m_buttons[2]->isEnabled() && HasBothDatabases());
    });
    for (const merge::TableCommand& c : merge::TableCommands()) {
        const int id = c.id;
        OnCommand(id, [this, id] { OnMergeTableCommand(id); });
        OnUpdateCommand(id, whenBoth);
    }
}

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
    m_bRunning = true;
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

void CMergePanelFormView::OnMergeDatabases()
{
    if (Run(merge::MergeRunJob()) != merge::JobResult::Done)
        return;
    MarkMerged();
    m_buttons[1]->setEnabled(false);
}

void CMergePanelFormView::OnMergeTableCommand(int id)
{
    const merge::TableCommand* c = merge::FindTableCommand(id);
    if (!c)
        return;
    if (Run(c->job) == merge::JobResult::Done)
        MarkMerged();
}

void CMergePanelFormView::OnEnableControlMerging()
{
    m_buttons[2]->setEnabled(true);
}
