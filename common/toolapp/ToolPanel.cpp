#include "ToolPanel.h"

#include "ToolApp.h"

#include "framework/DataExchange.h"
#include "framework/MDIFrameWnd.h"
#include "framework/View.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace toolpanel {

long LeadingNumber(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isDigit())
        ++n;
    return text.left(n).toLong();
}

QWidget* MakePage(CView& view, QScrollArea*& scroll, int widthDu, int heightDu)
{
    scroll = new QScrollArea(&view);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    page->setFixedSize(X(widthDu), Y(heightDu));
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPointSize(8);
    page->setFont(font);
    return page;
}

void FinishPage(CView& view, QScrollArea* scroll, QWidget* page)
{
    scroll->setWidget(page);
    auto* layout = new QVBoxLayout(&view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void FitPageHeight(QWidget* page, int widthDu)
{
    int bottom = 0;
    for (const QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(page))
            bottom = std::max(bottom, w->geometry().bottom() + 1);
    page->setFixedSize(X(widthDu), bottom + Y(7));
}

QPushButton* MakeButton(CView& view, QWidget* page, int id, const QString& text, const QRect& rect)
{
    auto* b = new QPushButton(text, page);
    SetControlId(b, id);
    b->setGeometry(rect);
    QObject::connect(b, &QPushButton::clicked, &view, [&view, id] {
        CToolApp* app = CToolApp::Get();
        if (CMDIFrameWnd* main = app ? app->GetMainWnd() : nullptr)
            main->SendCommand(id);
        else
            view.RunCommand(id);
    });
    return b;
}

} // namespace toolpanel
