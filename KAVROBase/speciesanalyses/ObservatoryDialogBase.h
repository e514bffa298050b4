// What the per-observatory option dialogs share: the caller's texts, the OK, Cancel and
// Help buttons, the preview box and the list of observatories with its labels, the
// stored preview flag and selection. Each dialog adds its own choices below.
#pragma once

#include "platform/DialogBase.h"

#include <QString>

class CTableau;
class Profile;
class QCheckBox;
class QComboBox;

class CObservatoryDialogBase : public ui::DialogBase {
    Q_OBJECT
public:
    ~CObservatoryDialogBase() override;

    // Set by the caller.
    const CTableau* m_pObservatories = nullptr;   // column 0 shown, column 1 identifier
    int m_nObservatories = 0;
    QString m_strCaption, m_strInfo, m_strHelpTopic, m_strSection;
    QString m_strLabelOne, m_strLabelTwo;
    int m_bShowPreview = 0;
    QString m_strPreviewCaption = QStringLiteral("Preview");
    int m_nListTop = 0;

    // Results after OK.
    int m_nSelection = -1;
    QString m_strSelectedText, m_strSelectedID;
    int m_bPreview = 0;

    // A new observatory chosen from the list.
    void SelectObservatory(int row);

protected:
    explicit CObservatoryDialogBase(QWidget* parent);

    // The info text, the buttons, the preview box (at previewTopWithoutHelp when there is
    // no help topic) and the list with its labels; the bottom of the second label.
    int BuildObservatoryControls(int previewTopWithoutHelp);
    // The caption, the stored preview flag and the list with the stored selection.
    void InitObservatoryControls(Profile& profile);
    // Stores the preview flag and the selection.
    void SaveObservatoryControls(Profile& profile) const;

    QComboBox* m_pList = nullptr;
    QCheckBox* m_pPreview = nullptr;
};
