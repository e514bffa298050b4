// The captions a record form shows beside its controls.
#pragma once

#include "ShellFixture.h"

#include "framework/FormView.h"

#include <QLabel>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

namespace formtest {

// Each control's caption as the form's table gives it: the text beside the control, or a
// check box's and button's own; "" for none.
inline void ExpectCaptions(const CFormPage* page, const std::vector<std::pair<int, QString>>& captions)
{
    std::map<int, QString> shown;
    for (const CtrlRow& row : page->Rows())
        if (row.id > 0)
            shown[row.id] = row.label;
    for (const auto& [id, caption] : captions) {
        ASSERT_TRUE(shown.count(id)) << id;
        EXPECT_EQ(shown[id], caption) << id;
    }
}

// A visible label with the caption stands left of the control, on its row (the view shown).
inline void ExpectCaptionBeside(const CFormView* view, int id, const QString& caption)
{
    const QWidget* line = view->GetDlgItem(id);
    ASSERT_NE(line, nullptr) << id;
    const QPoint at = line->mapTo(view->Page(), QPoint(0, line->height() / 2));
    bool beside = false;
    for (const QLabel* l : view->Page()->findChildren<QLabel*>()) {
        const QRect r(l->mapTo(view->Page(), QPoint(0, 0)), l->size());
        if (l != line && l->isVisible() && l->text() == caption && r.right() < at.x() && r.top() <= at.y()
            && r.bottom() >= at.y())
            beside = true;
    }
    EXPECT_TRUE(beside) << id << " " << caption.toStdString();
}

// The form shown at 1200 x 900: the filter line 1648 and the sort line 1654 have their
// captions "Filter" and "Sort" beside them.
inline void ExpectFilterAndSortCaptions(CFormView* view)
{
    view->resize(1200, 900);
    view->show();
    shelltest::Flush();
    ExpectCaptionBeside(view, 1648, QStringLiteral("Filter"));
    ExpectCaptionBeside(view, 1654, QStringLiteral("Sort"));
}

} // namespace formtest
