// The observatory fixture with the answers the lists' dialogs take.
#pragma once

#include "../ObservatoryFixture.h"

#include "observatory/lists/ListsInt.h"
#include "plots/ObservatoryLists.h"

#include "dialogs/DialogForLists.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneEditField.h"
#include "schema/PlotsSet.h"

#include <QFile>

namespace liststest {

using namespace observatorytest;

class ListsTest : public ObservatoryTest {
protected:
    void AnswerEntry(const QString& entry, bool preview = true)
    {
        host->ExpectDialog("CDialogOneEditField", [=](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogOneEditField&>(d);
            dlg.m_strValue = entry;
            dlg.m_bPreview = preview;
            return ui::Answer::Ok;
        });
    }
    void AnswerInfo(bool preview)
    {
        host->ExpectDialog("CDialogInfo", [=](ui::DialogBase& d) {
            static_cast<CDialogInfo&>(d).m_bPreview = preview;
            return ui::Answer::Ok;
        });
    }
    // The options of the cover of life forms: boxes one to four, the other size.
    void AnswerCover(const QString& entry, bool hundred, bool thousand, bool other, const QString& size, bool keep)
    {
        host->ExpectDialog("CDialogForLists", [=](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogForLists&>(d);
            dlg.m_strValue = entry;
            dlg.m_strValueTwo = size;
            dlg.m_bCheckOne = hundred;
            dlg.m_bCheckTwo = thousand;
            dlg.m_bCheckThree = other;
            dlg.m_bCheckFour = keep;
            dlg.m_bPreview = 1;
            return ui::Answer::Ok;
        });
    }
    // The plots form shows the plots of the filter, sorted by plot number.
    void Filter(const QString& filter)
    {
        view->PlotsSet()->m_strFilter = filter;
        view->PlotsSet()->m_strSort = QStringLiteral("[PlotNumber]");
        view->PlotsSet()->Requery();
    }
    // Runs a command of the plots form, which comes to the front first.
    bool Run(int command)
    {
        BackToPlots();
        const bool ran = main->SendCommand(command);
        shelltest::Flush();
        return ran;
    }
    QString File(const QString& name) const { return db.File(name); }
};

// Rows of cells, written as "a|b|c" for short expectations.
inline std::vector<QString> Joined(const std::vector<QStringList>& rows)
{
    std::vector<QString> out;
    for (const QStringList& r : rows)
        out.push_back(r.join(u'|'));
    return out;
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace liststest
