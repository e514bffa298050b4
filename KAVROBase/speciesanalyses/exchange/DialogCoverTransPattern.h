// Edits the cover translation pattern [CoverTranslation]: pairs of the start of a cover
// interval and the value to use for it, shown as pairs of edit fields in columns of 20
// that grow the window. OK replaces the whole table with the pairs shown in one
// transaction (a failure keeps the table and the dialog open); Cancel leaves it alone.
// OK takes every edited field, also one whose focus never left (Enter).
//
// Control numbers: 1 OK, 2 Cancel, 9 Help, 1691 Add value, 1692 Remove value, 2130 info;
// pair n: 1000 + n the original value, 3000 + n the translated value.
#pragma once

#include "ExportOptionsDialog.h"

#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class CDialogCoverTransPattern : public CExportOptionsDialog {
    Q_OBJECT
public:
    explicit CDialogCoverTransPattern(QWidget* parent = nullptr);
    ~CDialogCoverTransPattern() override;

    QString m_strInfo;
    int m_nPairs = 0;
    int m_nRow = 0;
    int m_nRowsPerColumn = 20;
    int m_nColumns = 0;
    int m_nColumnWidth = 160;
    std::vector<double> m_arrOriginal, m_arrTranslated;
    std::vector<QString> m_arrOriginalText, m_arrTranslatedText;

    // What the user does.
    void OnAddValue();
    void OnRemoveValue();
    QLineEdit* OriginalEdit(int pair) const { return m_arrOriginalEdit.at(size_t(pair - 1)); }
    QLineEdit* TranslatedEdit(int pair) const { return m_arrTranslatedEdit.at(size_t(pair - 1)); }
    QPushButton* OkButton() const { return m_pOk; }
    // A field left (focus lost or Enter): its text becomes the pair's value.
    void OnOriginalKillFocus(int pair);
    void OnTranslatedKillFocus(int pair);
    int LabelColumns() const { return int(m_arrOriginalLabel.size()); }

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void Build() override;
    void PlaceNewestPair();
    void Resize(int dw, int dh);

    QLabel* m_pInfo = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAdd = nullptr;
    std::vector<QLineEdit*> m_arrOriginalEdit, m_arrTranslatedEdit;
    std::vector<QLabel*> m_arrOriginalLabel, m_arrTranslatedLabel;
    bool m_bLoaded = false;
};
