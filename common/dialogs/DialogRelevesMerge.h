// Merging two relevés of one plot: the current relevé is the first record, a second one
// of the same plot is picked from a list, and the relevé number that the merged relevé
// keeps is picked from the two. For both records the icons tell whether plots, habitats,
// land uses, species and individuals are recorded for their plot number and date.
//
// Control numbers: 1 OK, 2 Cancel; 1639, 1633, 1636 the first record's number, plot
// number and date; 1770 the second number (list), 1634, 1637 its plot number and date;
// 1771 the result number (list), 1635, 1638 its plot number and date; 1715 to 1719 and
// 1721 to 1725 the link icons (property "icon": 188 records, 189 none).
#pragma once

#include "platform/DialogBase.h"

class QComboBox;
class QLabel;
class QPushButton;

class CDialogRelevesMerge : public ui::DialogBase {
    Q_OBJECT
public:
    static constexpr int kIconLinked = 188;
    static constexpr int kIconNone = 189;

    explicit CDialogRelevesMerge(QWidget* parent = nullptr);
    ~CDialogRelevesMerge() override;

    QString m_strReleveNumberOne, m_strPlotNumberOne, m_strDateOne;            // in
    QString m_strReleveNumberTwo, m_strPlotNumberTwo, m_strDateTwo;            // out
    QString m_strReleveNumberResult, m_strPlotNumberResult, m_strDateResult;   // out

    // The icon of a table (0 plots ... 4 individuals) in row 0 (first) or 1 (second).
    int LinkIcon(int row, int table) const;

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void OnSecondChange();
    void OnResultChange();
    void FillResultList();
    void SetLinkIcons(int row, const QString& plotNumber, const QString& date);
    void ShowMembers();
    bool Select(QComboBox* list, const QString& text);

    QLabel* m_pNumberOne = nullptr;
    QLabel* m_pPlotOne = nullptr;
    QLabel* m_pDateOne = nullptr;
    QLabel* m_pPlotTwo = nullptr;
    QLabel* m_pDateTwo = nullptr;
    QLabel* m_pPlotResult = nullptr;
    QLabel* m_pDateResult = nullptr;
    QComboBox* m_pSecond = nullptr;
    QComboBox* m_pResult = nullptr;
    QPushButton* m_pOk = nullptr;
    QLabel* m_pIcon[2][5] = {};
    bool m_bFilling = false;
};
