// Options of the number of items per observatory and year: the observatories as a range
// list, the kind of item, and the preview. A short description explains the kind chosen.
#pragma once

#include "platform/DialogBase.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDialogNumberOfItems : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogNumberOfItems(QWidget* parent = nullptr);
    ~CDialogNumberOfItems() override;

    int m_ShowPreview = 0;      // non-zero: the preview box is shown
    int m_Preview = 0;
    int m_ListOfRecords = 0;    // its box is always hidden
    int m_HelpState = 0;        // below 0: no Help button
    QString m_ObsIDs, m_Info, m_Heading, m_Heading2, m_KindOfData, m_Title;
    QString m_PreviewText = QStringLiteral("Preview");

    // The eight kinds, in the order of the list.
    static const char* const kKinds[8];
    // The description of a kind; empty for a text outside the list.
    static QString Description(const QString& kind);
    void OnSelchangeKind();

    QComboBox* KindList() const { return m_pKindList; }
    QLabel* ShortDescription() const { return m_pDescription; }
    QCheckBox* PreviewCheck() const { return m_pPreviewCheck; }
    QPushButton* HelpButton() const { return m_pHelp; }

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    QLabel *m_pHeading = nullptr, *m_pHeading2 = nullptr, *m_pInfo = nullptr, *m_pDescription = nullptr;
    QLineEdit* m_pObsIDs = nullptr;
    QComboBox* m_pKindList = nullptr;
    QCheckBox *m_pPreviewCheck = nullptr, *m_pListOfRecordsCheck = nullptr;
    QPushButton* m_pHelp = nullptr;
};
