#include "FormViewHeaderBar.h"

#include "workspace/Workspace.h"

#include "framework/FormView.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "tableau/Zelle.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

namespace {

// Left, top, right, bottom in client pixels.
QRect Rect(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

// The room a control's caption takes: its text and, for a check box, the box.
int CaptionWidth(const QWidget* w, const QFontMetrics& fm)
{
    if (auto* c = qobject_cast<const QCheckBox*>(w))
        return fm.horizontalAdvance(c->text()) + 20;
    if (auto* b = qobject_cast<const QPushButton*>(w))
        return fm.horizontalAdvance(b->text()) + 8;
    if (auto* l = qobject_cast<const QLabel*>(w))
        return fm.horizontalAdvance(l->text());
    return 0;
}

template <class W>
W* Place(QWidget& parent, W* w, int id, const QRect& r, const QFont& font)
{
    if (id)
        w->setObjectName(QString::number(id));
    // The fixed places were made for narrow 8-point captions: a caption that does not fit
    // gets a smaller size of the font, never a cut.
    QFont f = font;
    for (int px = f.pixelSize() > 0 ? f.pixelSize() : 14; px > 7; --px) {
        f.setPixelSize(px);
        if (CaptionWidth(w, QFontMetrics(f)) <= r.width())
            break;
    }
    w->setFont(f);
    w->setGeometry(r);
    w->show();
    (void)parent;
    return w;
}

// A check box whose state only its owner changes.
class ManualCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

} // namespace

void CreateFormViewHeaderBar(QWidget& parent, FormViewHeaderBar& bar, bool withGoogleEarth,
                             std::function<void(int)> onClick)
{
    ui::WaitCursor wait;
    const QFont font = CWorkspace::Get() ? CWorkspace::Get()->Font(1) : parent.font();
    auto label = [&](const char* text, int id, const QRect& r) {
        return Place(parent, new QLabel(QString::fromLatin1(text), &parent), id, r, font);
    };
    auto button = [&](const char* text, int id, const QRect& r, bool tabStop) {
        auto* b = Place(parent, new QPushButton(QString::fromLatin1(text), &parent), id, r, font);
        b->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        QObject::connect(b, &QPushButton::clicked, b, [onClick, id] {
            if (onClick)
                onClick(id);
        });
        return b;
    };
    auto check = [&](const char* text, int id, const QRect& r, bool textLeft) {
        auto* c = Place(parent, new ManualCheckBox(QString::fromLatin1(text), &parent), id, r, font);
        c->setFocusPolicy(Qt::StrongFocus);
        if (textLeft)
            c->setLayoutDirection(Qt::RightToLeft);
        QObject::connect(c, &QCheckBox::clicked, c, [onClick, id] {
            if (onClick)
                onClick(id);
        });
        return c;
    };
    using B = FormViewHeaderBar;
    bar.shortInfo = label("Short Info", B::IDC_SHORT_INFO, Rect(12, 2, 750, 20));
    bar.plots = button("Plots", B::IDC_LINK_PLOTS, Rect(10, 25, 80, 45), true);
    bar.releves = button("Releves", B::IDC_LINK_RELEVES, Rect(80, 25, 150, 45), false);
    bar.species = button("Species", B::IDC_LINK_SPECIES, Rect(150, 25, 220, 45), false);
    bar.individuals = button("Individuals", B::IDC_LINK_INDIVIDUALS, Rect(220, 25, 290, 45), false);
    bar.habitats = button("Habitats", B::IDC_LINK_HABITATS, Rect(10, 45, 80, 65), false);
    bar.landUses = button("Land uses", B::IDC_LINK_LAND_USES, Rect(80, 45, 150, 65), false);
    bar.lowerPlants = button("Lower plants", B::IDC_LINK_LOWER_PLANTS, Rect(150, 45, 220, 65), false);
    bar.animals = button("Animals", B::IDC_LINK_ANIMALS, Rect(220, 45, 290, 65), false);
    bar.inputMode = check("Input mode", B::IDC_INPUT_MODE, Rect(292, 48, 360, 65), false);
    bar.filterLabel = label("Filter", 0, Rect(293, 20, 320, 33));
    bar.sortLabel = label("Sort", 0, Rect(293, 34, 320, 47));
    bar.filterInfo = label("Filter info", B::IDC_FILTER_INFO, Rect(320, 20, 750, 32));
    bar.sortInfo = label("Sort Info", B::IDC_SORT_INFO, Rect(320, 34, 750, 47));
    bar.numericalOrderLabel = label("Numerical order", 0, Rect(600, 48, 676, 61));
    bar.numericalOrder = Place(parent, new QLineEdit(&parent), B::IDC_NUMERICAL_ORDER,
                               Rect(677, 47, 750, 65), font);
    bar.numericalOrder->setAlignment(Qt::AlignRight);
    bar.numericalOrder->setFrame(true);
    bar.numericalOrder->setFocusPolicy(Qt::StrongFocus);
    if (withGoogleEarth) {
        bar.googleEarth = label("Google Earth", B::IDC_GOOGLE_EARTH, Rect(530, 68, 600, 85));
        bar.googleEarthPlot = button("Plot", B::IDC_GOOGLE_EARTH_PLOT, Rect(600, 65, 638, 85), false);
        bar.googleEarthAll = button("All", B::IDC_GOOGLE_EARTH_ALL, Rect(638, 65, 676, 85), false);
    }
    bar.selection = check("Selection", B::IDC_SELECTION, Rect(680, 65, 750, 85), true);

    // One size for the whole bar: the smallest that a caption needed.
    QList<QWidget*> all = {bar.shortInfo, bar.plots, bar.releves, bar.species, bar.individuals, bar.habitats,
                           bar.landUses, bar.lowerPlants, bar.animals, bar.inputMode, bar.filterLabel,
                           bar.sortLabel, bar.filterInfo, bar.sortInfo, bar.numericalOrderLabel,
                           bar.numericalOrder, bar.googleEarth, bar.googleEarthPlot, bar.googleEarthAll,
                           bar.selection};
    all.removeAll(nullptr);
    int smallest = font.pixelSize() > 0 ? font.pixelSize() : 14;
    for (QWidget* w : all)
        if (w->font().pixelSize() > 0)
            smallest = std::min(smallest, w->font().pixelSize());
    for (QWidget* w : all) {
        QFont f = w->font();
        const bool bold = f.bold();
        f = font;
        f.setPixelSize(smallest);
        f.setBold(bold);
        w->setFont(f);
    }
}

QWidget* InstallFormViewHeaderBar(CFormView& form, FormViewHeaderBar& bar, bool withGoogleEarth, int ownLink,
                                  std::function<void(int)> onClick, std::function<void()> orderTyped)
{
    auto* area = new QWidget;
    area->setFixedHeight(88);
    area->setMinimumWidth(752);
    CreateFormViewHeaderBar(*area, bar, withGoogleEarth, std::move(onClick));
    for (QPushButton* b : {bar.plots, bar.releves, bar.species, bar.individuals, bar.habitats, bar.landUses,
                           bar.lowerPlants, bar.animals})
        if (b && b->objectName() == QString::number(ownLink)) {
            QFont bold = b->font();
            bold.setBold(true);
            b->setFont(bold);
        }
    form.SetHeader(area);
    QObject::connect(bar.numericalOrder, &QLineEdit::textEdited, &form, std::move(orderTyped));
    return area;
}

void ToggleInputMode(FormViewHeaderBar& bar, bool& inputMode, CZelle& hint)
{
    inputMode = !inputMode;
    bar.inputMode->setChecked(inputMode);
    Profile().WriteString("KAVROBaseInputMode", "InputMode", inputMode ? "TRUE" : "FALSE");
    hint.m_bInputMode = inputMode;
}

bool OnModeOrSelectionClick(FormViewHeaderBar& bar, int id, bool& inputMode, bool& selection,
                            const std::function<void(CZelle&)>& sendInputMode,
                            const std::function<void()>& selectionToggled)
{
    if (id == FormViewHeaderBar::IDC_INPUT_MODE) {
        CZelle hint;
        ToggleInputMode(bar, inputMode, hint);
        sendInputMode(hint);
        return true;
    }
    if (id == FormViewHeaderBar::IDC_SELECTION) {
        ToggleSelection(bar, selection);
        selectionToggled();
        return true;
    }
    return false;
}

bool TakeInputModeHint(FormViewHeaderBar& bar, bool& inputMode, int code, const CZelle& hint)
{
    if (code != CH_INPUTMODE)
        return false;
    inputMode = hint.m_bInputMode;
    bar.inputMode->setChecked(inputMode);
    return true;
}

void ToggleSelection(FormViewHeaderBar& bar, bool& selection)
{
    selection = !selection;
    bar.selection->setChecked(selection);
}

void TakeTypedOrder(const FormViewHeaderBar& bar, double& order)
{
    const QString text = bar.numericalOrder->text();
    if (CRechenFunktionen::ValidateTypedValue(text, CRechenFunktionen::RATIONAL, 0.0, std::numeric_limits<double>::max(),
                                              true, true, true))
        order = text.trimmed().toDouble();
}

void ShowHeaderValues(FormViewHeaderBar& bar, const QString& order, bool selection, bool inputMode)
{
    bar.numericalOrder->setText(order);
    bar.selection->setChecked(selection);
    bar.inputMode->setChecked(inputMode);
}
