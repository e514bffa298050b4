// Options of the Cornell condensed export: the header line, the digits of the plot number
// and of the relevé label, the leading characters cut from plot numbers (shown on a
// sample plot number), the Fortran format with its three prepared variants, and the cover
// translation switch. The dialog keeps the variant ("Radio") and the switch
// ("TranslateCover") in the section "DialogCornell"; the caller keeps the rest.
//
// A prepared format and its variant always go together: at opening and at OK a format
// text equal to one of the three prepared formats checks its own variant, so the written
// file's layout, extension and format agree. A format of the user's own keeps the variant
// chosen.
//
// Control numbers: 1 OK, 2 Cancel, 9 Help, 1098 info, 1485 Preview, 1772 header, 1448 and
// 1450 the digits (spins 1447, 1773), 1806 the cut (spin 1807), 1778 the indicator,
// 1770, 1771, 1808 their labels, 1775, 1776, 1805 the variants, 1463 the format, 2240
// "Translate cover values".
#pragma once

#include "ExportOptionsDialog.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class CDialogCornell : public CExportOptionsDialog {
    Q_OBJECT
public:
    explicit CDialogCornell(QWidget* parent = nullptr);
    ~CDialogCornell() override;

    static const char* const kPreparedFormats[3];

    int m_bPreview = 0;
    int m_bTranslateCover = 0;
    int m_nFieldOne = 0;          // digits for the plot number
    int m_nFieldTwo = 0;          // digits of the label
    int m_nFieldFour = 0;         // leading characters cut
    QString m_strInfo;
    QString m_strTextFieldOne, m_strTextFieldTwo;
    QString m_strFormat;
    QString m_strRadio1, m_strRadio2, m_strRadio3;
    QString m_strHeader;
    QString m_strIndicator;       // the mask after the cut
    QString m_strMask;            // sample plot number
    QString m_strTextFieldFour;
    QString m_strHelpTopic;       // empty: Help hidden
    QString m_strCaption;
    int m_bPreviewAllowed = 1;
    int m_bFieldOneEnabled = 1, m_bFieldTwoEnabled = 1;
    int m_nRadio = 1;

    // What the user does: a spin step of 1447, 1773 or 1807 (up raises the value), a click
    // on a variant (1775, 1776, 1805) or on 2240.
    void Spin(int spinId, bool up);
    void Click(int id);
    QWidget* Control(int id) const;

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void Build() override;
    void FromControls();
    void FollowPreparedFormat();
    void OnTranslateCover();

    QLabel* m_pInfo = nullptr;
    QLabel* m_pIndicator = nullptr;
    QLabel* m_pLabelOne = nullptr;
    QLabel* m_pLabelTwo = nullptr;
    QLabel* m_pLabelFour = nullptr;
    QLineEdit* m_pHeader = nullptr;
    QLineEdit* m_pFormat = nullptr;
    QSpinBox* m_pFieldOne = nullptr;
    QSpinBox* m_pFieldTwo = nullptr;
    QSpinBox* m_pFieldFour = nullptr;
    QRadioButton* m_pRadio[3] = {};
    QCheckBox* m_pPreview = nullptr;
    QCheckBox* m_pTranslate = nullptr;
    QPushButton* m_pHelp = nullptr;
    bool m_bFilling = false;
};
