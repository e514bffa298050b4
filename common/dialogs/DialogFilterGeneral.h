// The extended filter: up to two conditions, each on one field of one of the tables the
// view offers, given as a typed value list or as a filter file, either one negated, joined
// by AND or OR or standing alone. The dialog collects and checks the choice; the caller
// presets the values, stores them and does the marking.
//
// OK checks each typed criterion that will be used as the filter would read it; one that
// gives no condition is refused after the message, with its text selected.
//
// Control numbers: 1 OK, 2 Cancel, 9 Help; condition one: 1553 table, 1425 field, 1501
// NOT, 1419 criterion, 1429 "Input from file", 1431 file, 1183 Browse; connection 1426
// "No", 1427 "AND", 1428 "OR"; condition two: 1554, 1433, 1502, 1452, 1430, 1432, 1191.
#pragma once

#include "dialogs/CriteriaInt.h"
#include "platform/DialogBase.h"
#include "tableau/Tableau.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CDialogFilterGeneral : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogFilterGeneral(QWidget* parent = nullptr);
    ~CDialogFilterGeneral() override;

    QString m_strCaption = QStringLiteral("Set a filter");
    const CTableau* m_pTables = nullptr;   // column 0: display names of the offered tables
    int m_nTables = 0;

    // The values, preset by the caller and read after OK.
    int m_nSetOne = 0, m_nFieldOne = 0;
    QString m_strFilterOne;
    bool m_bNotOne = false, m_bInputFileOne = false;
    QString m_strFileOne;
    int m_nRadioNo = 0, m_nRadioAnd = -1, m_nRadioOr = -1;  // 0 checked, -1 not
    int m_nSetTwo = 0, m_nFieldTwo = 0;
    QString m_strFilterTwo;
    bool m_bNotTwo = false, m_bInputFileTwo = false;
    QString m_strFileTwo;

    // Results per condition: "[Plots]", "[PlotNumber]", the type class of the field.
    QString m_strTableOne, m_strFieldNameOne;
    int m_nTypeClassOne = 0;
    QString m_strTableTwo, m_strFieldNameTwo;
    int m_nTypeClassTwo = 0;

    // The fields a condition (0 or 1) offers: its table's catalog without computed columns.
    const std::vector<dlg::CatalogField>& Fields(int condition) const { return m_cond[condition].fields; }

    // The table and the catalog request of a display name ("Releves" -> [Releves], 3 for
    // condition one); false for a name not offered.
    static bool TableOfDisplayName(const QString& name, int condition, QString& table, int& kind);

    void OnBrowse(int condition);
    void OnHelp();

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Condition {
        QComboBox* table = nullptr;
        QComboBox* field = nullptr;
        QCheckBox* negation = nullptr;
        QLineEdit* criterion = nullptr;
        QCheckBox* inputFile = nullptr;
        QLineEdit* file = nullptr;
        QPushButton* browse = nullptr;
        CTableau catalog;
        std::vector<dlg::CatalogField> fields;
        QString tableName, fieldName;
        int typeClass = 0;
    };

    void FromControls();
    void OnTableChange(int condition);
    void OnFieldChange(int condition);
    void OnInputFile(int condition, bool moveFocus);
    void OnRadio(int which);
    void ApplyConnection();
    void CopyResults();
    bool CheckCriterion(int condition);

    Condition m_cond[2];
    QRadioButton* m_pRadio[3] = {nullptr, nullptr, nullptr};
    bool m_bFilling = false;
};
