#include "ToolPanel.h"

#include "framework/DataExchange.h"
#include "framework/View.h"
#include "schema/StructureVersion.h"

#include <QFrame>
#include <QLabel>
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

bool IsOlderVersion(const QString& version)
{
    return LeadingNumber(version) >= 1 && version < QLatin1StringView(schema::kCurrentStructure);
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
    view.ConnectCommandButton(b, id);
    return b;
}

QLabel* MakeInfo(QWidget* page, int id, const QRect& rect)
{
    auto* info = new QLabel(QStringLiteral("Info"), page);
    SetControlId(info, id);
    info->setGeometry(rect);
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->setTextFormat(Qt::PlainText);
    info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return info;
}

int ShowInfo(QLabel* info, const QString& text, const QRect& rect)
{
    info->setText(text);
    const int height = info->heightForWidth(rect.width());
    info->setGeometry(rect.x(), rect.y(), rect.width(), std::max(height, 1));
    return height;
}

} // namespace toolpanel
