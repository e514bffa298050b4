#include "platform/PrintPreviewDialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace ui {

PrintPreviewDialog::PrintPreviewDialog(Painter paint, QWidget* parent)
    : DialogBase(parent)
    , m_paint(std::move(paint))
    , m_pPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setWindowTitle(QStringLiteral("Print preview"));
    m_pPreview = new QPrintPreviewWidget(m_pPrinter.get(), this);
    connect(m_pPreview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        if (m_paint)
            m_paint(*printer);
    });
    connect(m_pPreview, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewDialog::ShowPageNumber);

    m_pTools = new QToolBar(this);
    m_pTools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto add = [this](const char* text, const char* icon, auto slot) {
        QAction* a = m_pTools->addAction(QIcon::fromTheme(QLatin1String(icon)), QString::fromLatin1(text));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add("First page", "go-first", [this] { m_pPreview->setCurrentPage(1); ShowPageNumber(); });
    add("Previous page", "go-previous", [this] { m_pPreview->setCurrentPage(CurrentPage() - 1); ShowPageNumber(); });
    m_pPageNumber = new QLabel(m_pTools);
    m_pPageNumber->setMinimumWidth(70);
    m_pPageNumber->setAlignment(Qt::AlignCenter);
    m_pTools->addWidget(m_pPageNumber);
    add("Next page", "go-next", [this] { m_pPreview->setCurrentPage(CurrentPage() + 1); ShowPageNumber(); });
    add("Last page", "go-last", [this] { m_pPreview->setCurrentPage(PageCount()); ShowPageNumber(); });
    m_pTools->addSeparator();
    add("One page", "view-paged", [this] { m_pPreview->setSinglePageViewMode(); });
    add("Two pages", "view-dual", [this] { m_pPreview->setFacingPagesViewMode(); });
    m_pTools->addSeparator();
    add("Zoom in", "zoom-in", [this] { m_pPreview->zoomIn(); });
    add("Zoom out", "zoom-out", [this] { m_pPreview->zoomOut(); });
    add("Fit width", "zoom-fit-width", [this] { m_pPreview->fitToWidth(); });
    add("Whole page", "zoom-fit-best", [this] { m_pPreview->fitInView(); });

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Print"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintPreviewDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PrintPreviewDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTools);
    layout->addWidget(m_pPreview, 1);
    layout->addWidget(buttons);
    resize(900, 950);
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

int PrintPreviewDialog::PageCount() const
{
    return m_pPreview->pageCount();
}

int PrintPreviewDialog::CurrentPage() const
{
    return m_pPreview->currentPage();
}

QAction* PrintPreviewDialog::ToolAction(const QString& text) const
{
    for (QAction* a : m_pTools->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

void PrintPreviewDialog::OnInitDialog()
{
    m_pPreview->updatePreview();
    ShowPageNumber();
}

void PrintPreviewDialog::ShowPageNumber()
{
    const int count = PageCount();
    m_pPageNumber->setText(count > 0 ? QStringLiteral("%1 / %2").arg(CurrentPage()).arg(count) : QString());
    ToolAction(QStringLiteral("First page"))->setEnabled(CurrentPage() > 1);
    ToolAction(QStringLiteral("Previous page"))->setEnabled(CurrentPage() > 1);
    ToolAction(QStringLiteral("Next page"))->setEnabled(CurrentPage() < count);
    ToolAction(QStringLiteral("Last page"))->setEnabled(CurrentPage() < count);
}

} // namespace ui
