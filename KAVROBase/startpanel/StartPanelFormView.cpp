#include "StartPanelFormView.h"

#include "app/KAVROBaseApp.h"
#include "frames/MainFrame.h"
#include "framework/DataExchange.h"
#include "tableau/Zelle.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor kTextColour(128, 60, 0);

CKAVROBaseApp* App()
{
    return CKAVROBaseApp::Get();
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

CStartPanelFormView::CStartPanelFormView()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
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
        {IDC_OPEN, CMainFrame::ID_OPEN_DATABASE, false},
        {IDC_NEW, CMainFrame::ID_NEW_DATABASE, false},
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
    auto* label = new QLabel(text, this);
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
    auto* button = new QPushButton(text, this);
    SetControlId(button, id);
    button->setFont(font);
    button->setGeometry(12, 2, 68, 18);
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, [this, id] { RunCommand(id); });
    button->show();
    return button;
}

void CStartPanelFormView::OnInitialUpdate()
{
    m_initialized = true;
    const QRect text(12, 2, 338, 18);
    for (QFrame** f : {&m_outer, &m_inner}) {
        *f = new QFrame(this);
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
        CurrentDatabaseLine(App() ? App()->DatabasePath() : CKAVROBaseApp::kNoDatabase));
    // A view that is not part of the program yet keeps its button disabled.
    const int commands[4] = {32780, 33153, 32790, 33100};
    CMainFrame* main = App() ? App()->MainFrame() : nullptr;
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
    if (!m_initialized)
        return;
    const int a = int((width() - 900) * 0.5);
    const int b = int((height() - 681) * 0.5);
    m_outer->setGeometry(a, b, 900, 681);
    const int c = a + 175;
    const int d = b + 125;
    m_inner->setGeometry(c, d, 550, 300);
    m_picturePos[0] = QPoint(c + 350, d - 100);
    m_picturePos[1] = QPoint(c, d - 100);
    m_picturePos[2] = QPoint(a, d + 300);

    const int x = c + 20;
    int y = d;
    int h = m_title->height();
    m_title->setGeometry(x, y + 20, 500, 35);
    y += h + 40;
    h = m_subtitle->height();
    m_subtitle->setGeometry(x, y, 500, 20);
    y += h + 40;
    h = m_chooseDatabase->height();
    m_chooseDatabase->move(x, y);
    y += h;
    const int wOpen = m_open->width();
    m_open->setGeometry(x + 20, y, 70, 24);
    h = m_new->height();
    m_new->setGeometry(x + wOpen + 22, y, 70, 24);
    y += h + 5;
    const int n = m_currentDatabase->text().size();
    const int m = fontMetrics().averageCharWidth();
    const int lines = n * m < 1 ? 0 : ((n * m - 1) / 500) * 15 + 15;
    m_currentDatabase->setGeometry(x + 20, y, 500, lines);
    m_chooseView->move(x, y + lines + 5);
    const int yButtons = y + lines + 10 + m_chooseView->height();
    int bx = x + 20;
    for (QPushButton* button : m_viewButtons) {
        const int w = button->width();
        button->setGeometry(bx, yButtons, 70, 24);
        bx += w + 2;
    }
    update();
}

void CStartPanelFormView::resizeEvent(QResizeEvent* event)
{
    CView::resizeEvent(event);
    ArrangeControls();
}

void CStartPanelFormView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!m_initialized)
        return;
    const QSize sizes[3] = {{200, 200}, {200, 200}, {900, 300}};
    for (int i = 0; i < 3; ++i)
        p.drawPixmap(m_picturePos[i], m_pictures[i],
                     QRect(QPoint(0, 0), sizes[i]).intersected(m_pictures[i].rect()));
}
