// Asks, before a relevé is created or copied, for its plot number and date and for the
// rule its relevé number is formed by (or a free text). The rule and the free text are
// remembered in the profile section "ReleveCopy" on OK.
//
// Control numbers: 1 OK, 2 Cancel, 9 Help, 1098 the explanation, 1459 and 1461 the labels,
// 1448 the plot number, 1450 the date, 1747 to 1751 the rules, 1451 the free text.
#pragma once

#include "platform/DialogBase.h"

class QLabel;
class QLineEdit;
class QRadioButton;

class CDialogReleveCopy : public ui::DialogBase {
    Q_OBJECT
public:
    static constexpr int kMaxPlotNumber = 12;

    explicit CDialogReleveCopy(QWidget* parent = nullptr);
    ~CDialogReleveCopy() override;

    QString m_strCaption;
    QString m_strInfo;
    QString m_strLabelOne, m_strLabelTwo;
    QString m_strFieldOne;        // the plot number, at most 12 characters; in and out
    QString m_strFieldTwo;        // the date; in and out
    QString m_strHelpTopic;
    // The rules, nonzero = chosen (the first nonzero one counts); out, read from the
    // profile at opening.
    int m_nDateSpecific = 1, m_nYearPart = 0, m_nShortVersion = 0, m_nPNoOnly = 0, m_nRNoElse = 0;
    QString m_strFreeText;        // the relevé number of the rule "else"

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    int* Flag(int k);
    void OnRuleClick(int k);

    QLabel* m_pInfo = nullptr;
    QLabel* m_pLabelOne = nullptr;
    QLabel* m_pLabelTwo = nullptr;
    QLineEdit* m_pFieldOne = nullptr;
    QLineEdit* m_pFieldTwo = nullptr;
    QLineEdit* m_pFreeText = nullptr;
    QRadioButton* m_pRule[5] = {};
};
