#include "StartPanelFormView.h"

#include "workspace/Workspace.h"
#include "workspace/FrameServices.h"
#include "framework/DataExchange.h"
#include "tableau/Zelle.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kTextColour(128, 60, 0);

CWorkspace* App()
{
    return CWorkspace::Get();
}

QFont FontOf(int number)
{
    return App() ? App()->Font(number) : QFont();
}

// The panel's pictures, drawn in the program's colours.
QPixmap MakePicture(int width, int height, const QColor& from, const QColor& to,
                    const QString& text)
{
    QPixmap pm(width, height);
    QPainter p(&pm);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(pm.rect(), g);
    if (!text.isEmpty()) {
        p.setPen(Qt::white);
        QFont f = FontOf(6);
        p.setFont(f);
        p.drawText(pm.rect(), Qt::AlignCenter, text);
    }
    return pm;
}

} // namespace

// The panel's surface inside the scroll area: white, with the pictures; the controls are
// its children.
class CStartPanelFormView::Canvas : public QWidget {
public:
    explicit Canvas(CStartPanelFormView& view) : QWidget(nullptr), m_view(view)
    {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        m_view.DrawPictures(p);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        m_view.ArrangeControls();
    }

private:
    CStartPanelFormView& m_view;
};

CStartPanelFormView::CStartPanelFormView()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
    m_canvas = new Canvas(*this);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_canvas);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    RegisterCommands();
}

CStartPanelFormView::~CStartPanelFormView() = default;

void CStartPanelFormView::RegisterCommands()
{
    struct Forward {
        int id;
        int command;
        bool needsDatabase;
    };
    static const Forward forwards[] = {
        {IDC_OPEN, CFrameServices::ID_OPEN_DATABASE, false},
        {IDC_NEW, CFrameServices::ID_NEW_DATABASE, false},
        {IDC_PLOTS, 32780, false},
        {IDC_RELEVES, 33153, false},
        {IDC_SPECIES, 32790, false},
        {IDC_INDIVIDUALS, 33100, false},
        {1184, 32874, true},
        {1185, 32878, true},
        {1186, 32814, true},
        {1187, 33027, true},
        {2250, 33141, true},
        {2251, 34000, true},
        {33604, 33101, true},
        {33665, 33073, true},
        {33690, 33691, true},
        {33694, 33695, true},
    };
    for (const Forward& f : forwards) {
        OnCommand(f.id, [this, f] {
            if (f.needsDatabase && !(App() && App()->HasDatabase()))
                return;
            if (auto* main = App() ? App()->MainFrame() : nullptr)
                main->SendCommand(f.command);
        });
    }
}

QLabel* CStartPanelFormView::MakeText(int id, const QString& text, const QFont& font,
                                      const QRect& rect)
{
    auto* label = new QLabel(text, m_canvas);
    SetControlId(label, id);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kTextColour);
    pal.setColor(QPalette::Window, Qt::white);
    label->setPalette(pal);
    label->setGeometry(rect);
    label->show();
    return label;
}

QPushButton* CStartPanelFormView::MakeButton(int id, const QString& text, const QFont& font)
{
    auto* button = new QPushButton(text, m_canvas);
    SetControlId(button, id);
    button->setFont(font);
    button->setGeometry(12, 2, 68, 18);
    button->setFocusPolicy(Qt::TabFocus);
    ConnectCommandButton(button, id);
    button->show();
    return button;
}

void CStartPanelFormView::OnInitialUpdate()
{
    m_initialized = true;
    const QRect text(12, 2, 338, 18);
    for (QFrame** f : {&m_outer, &m_inner}) {
        *f = new QFrame(m_canvas);
        (*f)->setFrameShape(QFrame::Box);
        (*f)->setFrameShadow(QFrame::Plain);
        (*f)->setGeometry(text);
        (*f)->show();
    }
    SetControlId(m_outer, IDC_OUTER_FRAME);
    SetControlId(m_inner, IDC_INNER_FRAME);
    m_title = MakeText(IDC_TITLE, "KAVROBase", FontOf(8), text);
    m_subtitle = MakeText(IDC_SUBTITLE,
                          "Software for monitoring of biodiversity and environmental data",
                          FontOf(6), text);
    m_chooseDatabase = MakeText(IDC_CHOOSE_DATABASE, "Choose database", FontOf(1),
                                QRect(12, 2, 338, 28));
    m_currentDatabase = MakeText(IDC_CURRENT_DATABASE, QString(), FontOf(1), text);
    m_chooseView = MakeText(IDC_CHOOSE_VIEW, "Choose view", FontOf(1), text);
    m_open = MakeButton(IDC_OPEN, "Open", FontOf(1));
    m_new = MakeButton(IDC_NEW, "New", FontOf(1));
    const char* names[4] = {"Plots", "Releves", "Species", "Individuals"};
    for (int i = 0; i < 4; ++i)
        m_viewButtons[i] = MakeButton(IDC_PLOTS + i, names[i], FontOf(1));

    m_pictures[0] = MakePicture(200, 100, QColor(128, 60, 0), QColor(220, 170, 90), QString());
    m_pictures[1] = MakePicture(183, 90, QColor(40, 110, 40), QColor(150, 200, 120), QString());
    m_pictures[2] = MakePicture(900, 256, QColor(60, 120, 60), QColor(200, 220, 160),
                                "Zelmarin");
    UpdateDatabaseState();
}

QString CStartPanelFormView::CurrentDatabaseLine(const QString& path)
{
    QString shown = path;
    shown.replace('\\', "\\ ");
    if (QDir::separator() != '\\')
        shown.replace(QDir::separator(), QString(QDir::separator()) + ' ');
    return "Current database: " + shown;
}

void CStartPanelFormView::UpdateDatabaseState()
{
    const bool current = App() && App()->HasDatabase();
    m_currentDatabase->setText(
        CurrentDatabaseLine(App() ? App()->DatabasePath() : CWorkspace::kNoDatabase));
    // A view that is not part of the program yet keeps its button disabled.
    const int commands[4] = {32780, 33153, 32790, 33100};
    CFrameServices* main = App() ? App()->MainFrame() : nullptr;
    for (int i = 0; i < 4; ++i)
        m_viewButtons[i]->setEnabled(current && main && main->CommandState(commands[i]).m_bEnabled);
    ArrangeControls();
}

void CStartPanelFormView::OnUpdate(CView*, int hint, CZelle*)
{
    if (!m_initialized || (hint != CH_OPEN_DB && hint != CH__NEW_DB))
        return;
    UpdateDatabaseState();
}

QWidget* CStartPanelFormView::Control(int id) const
{
    return FindControl(this, id);
}

void CStartPanelFormView::ArrangeControls()
{
    if (!m_initialized || m_arranging)
        return;
    m_arranging = true;
    // Every control takes the room its text needs (at least the sizes of the old
    // layout); the text box grows with them and the lower picture goes below it, so
    // nothing is cut and nothing overlaps. Smaller than the panel, the view scrolls.
    const int textWidth = 500;
    auto heightOf = [textWidth](QLabel* label, int least) {
        return std::max(least, label->heightForWidth(textWidth));
    };
    const QSize least(70, 24);
    auto sizeOf = [&least](QPushButton* b) { return b->sizeHint().expandedTo(least); };
    const int hTitle = heightOf(m_title, 35);
    const int hSubtitle = heightOf(m_subtitle, 20);
    const int hChooseDatabase = heightOf(m_chooseDatabase, 0);
    const int hChooseView = heightOf(m_chooseView, 0);
    const int hLine = m_currentDatabase->text().isEmpty() ? 0 : heightOf(m_currentDatabase, 15);
    int hButtons = std::max(sizeOf(m_open).height(), sizeOf(m_new).height());
    for (QPushButton* button : m_viewButtons)
        hButtons = std::max(hButtons, sizeOf(button).height());

    // The text box's content from its top: the old steps with the controls' heights.
    const int contentHeight = 20 + hTitle + 20 + hSubtitle + 40 + hChooseDatabase + hButtons + 5 + hLine + 5
                              + hChooseView + 5 + hButtons + 20;
    const int innerHeight = std::max(300, contentHeight);
    const int outerHeight = 125 + innerHeight + m_pictures[2].height();
    const QSize panel(900, std::max(681, outerHeight));
    m_canvas->setMinimumSize(panel);

    const int a = std::max(0, (m_canvas->width() - panel.width()) / 2);
    const int b = std::max(0, (m_canvas->height() - panel.height()) / 2);
    m_outer->setGeometry(a, b, panel.width(), panel.height());
    const int c = a + 175;
    const int d = b + 125;
    m_inner->setGeometry(c, d, 550, innerHeight);
    m_picturePos[0] = QPoint(c + 350, d - 100);
    m_picturePos[1] = QPoint(c, d - 100);
    m_picturePos[2] = QPoint(a, d + innerHeight);

    const int x = c + 20;
    int y = d + 20;
    m_title->setGeometry(x, y, textWidth, hTitle);
    y += hTitle + 20;
    m_subtitle->setGeometry(x, y, textWidth, hSubtitle);
    y += hSubtitle + 40;
    m_chooseDatabase->setGeometry(x, y, textWidth, hChooseDatabase);
    y += hChooseDatabase;
    const QSize open = sizeOf(m_open);
    m_open->setGeometry(x + 20, y, open.width(), hButtons);
    m_new->setGeometry(x + 20 + open.width() + 2, y, sizeOf(m_new).width(), hButtons);
    y += hButtons + 5;
    m_currentDatabase->setGeometry(x + 20, y, textWidth, hLine);
    y += hLine + 5;
    m_chooseView->setGeometry(x, y, textWidth, hChooseView);
    y += hChooseView + 5;
    int bx = x + 20;
    for (QPushButton* button : m_viewButtons) {
        const int w = sizeOf(button).width();
        button->setGeometry(bx, y, w, hButtons);
        bx += w + 2;
    }
    m_canvas->update();
    m_arranging = false;
}

QRect CStartPanelFormView::PictureRect(int index) const
{
    return index >= 0 && index < 3 ? QRect(m_picturePos[index], m_pictures[index].size()) : QRect();
}

QWidget* CStartPanelFormView::Surface() const
{
    return m_canvas;
}

void CStartPanelFormView::DrawPictures(QPainter& p) const
{
    if (!m_initialized)
        return;
    for (int i = 0; i < 3; ++i)
        p.drawPixmap(m_picturePos[i], m_pictures[i]);
}
