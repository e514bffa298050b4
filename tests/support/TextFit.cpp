#include "TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace test {

namespace {

// A label's own text, unless it shows a picture or rich text.
bool PlainLabel(const QLabel* l)
{
    if (!l->pixmap().isNull() || l->textFormat() == Qt::RichText)
        return false;
    return l->textFormat() == Qt::PlainText || !Qt::mightBeRichText(l->text());
}

int LabelRoom(const QLabel* l)
{
    int room = l->contentsRect().width() - 2 * l->margin();
    if (l->indent() > 0)
        room -= l->indent();
    else if (l->indent() < 0 && l->frameWidth() > 0)
        room -= l->fontMetrics().horizontalAdvance(u'x') / 2;
    return room;
}

int LineEditRoom(const QLineEdit* e)
{
    QStyleOptionFrame panel;
    panel.initFrom(e);
    panel.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, e) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (e->isReadOnly())
        panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &panel, e);
    const QMargins m = e->textMargins();
    // The line edit keeps two pixels free on either side of its text.
    return r.width() - m.left() - m.right() - 4;
}

int ComboRoom(const QComboBox* c)
{
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.subControls = QStyle::SC_All;
    const QRect r = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    int room = r.width() - 2;
    if (!c->itemIcon(c->currentIndex()).isNull())
        room -= c->iconSize().width() + 4;
    return room;
}

int ButtonRoom(const QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b))
        element = QStyle::SE_RadioButtonContents;
    else if (auto* p = qobject_cast<const QPushButton*>(b); p && (p->isDefault() || p->autoDefault()))
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    int room = b->style()->subElementRect(element, &opt, b).width();
    if (!b->icon().isNull())
        room -= b->iconSize().width() + 4;
    return room;
}

QString OwnText(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return PlainLabel(l) ? l->text() : QString();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->displayText();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->isEditable() ? QString() : c->currentText();   // an editable one: its line edit
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return qobject_cast<const QPushButton*>(w) || qobject_cast<const QCheckBox*>(w)
                       || qobject_cast<const QRadioButton*>(w)
                   ? b->text()
                   : QString();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return {};
}

QString Name(const QWidget* w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += u' ' + w->objectName();
    const QVariant id = w->property("kavroControlId");
    if (id.isValid())
        name += QStringLiteral(" %1").arg(id.toInt());
    return name;
}

} // namespace

int TextRoom(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return PlainLabel(l) ? LabelRoom(l) : -1;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return LineEditRoom(e);
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return ComboRoom(c);
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return ButtonRoom(b);
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->width() - (g->isFlat() ? 0 : 16);
    return -1;
}

int TextNeed(const QWidget* w, const QString& text)
{
    const QFontMetrics fm = w->fontMetrics();
    if (qobject_cast<const QLineEdit*>(w))
        return fm.horizontalAdvance(text) + 1;   // and one pixel for the cursor
    if (qobject_cast<const QComboBox*>(w))
        return fm.horizontalAdvance(text);
    if (auto* l = qobject_cast<const QLabel*>(w))
        return fm.size(l->buddy() ? Qt::TextShowMnemonic : 0, text).width();
    if (qobject_cast<const QGroupBox*>(w))
        return fm.size(Qt::TextShowMnemonic, text + u' ').width();
    return fm.size(Qt::TextShowMnemonic, text).width();
}

QString CutText(const QWidget* w, const QString& text)
{
    if (text.isEmpty())
        return {};
    if (auto* l = qobject_cast<const QLabel*>(w); l && l->wordWrap()) {
        if (!PlainLabel(l))
            return {};
        const int needed = l->heightForWidth(l->width());
        if (needed <= l->height())
            return {};
        return QStringLiteral("%1 \"%2\": %3 of %4 pixels high")
            .arg(Name(w), text)
            .arg(l->height())
            .arg(needed);
    }
    const int room = TextRoom(w);
    if (room < 0)
        return {};
    const int need = TextNeed(w, text);
    if (need <= room)
        return {};
    return QStringLiteral("%1 \"%2\": %3 of %4 pixels").arg(Name(w), text).arg(room).arg(need);
}

QString CutOwnText(const QWidget* w)
{
    return CutText(w, OwnText(w));
}

QStringList CutTexts(const QWidget* root)
{
    QStringList cut;
    QList<const QWidget*> all{root};
    for (const QWidget* w : root->findChildren<QWidget*>())
        all.push_back(w);
    for (const QWidget* w : all) {
        if (!w->isVisible())
            continue;
        const QString c = CutOwnText(w);
        if (!c.isEmpty())
            cut.push_back(c);
    }
    return cut;
}

} // namespace test
