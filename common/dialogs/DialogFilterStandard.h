// The standard filter: rows of field, criterion and NOT, joined all by AND or all by OR,
// turned into one WHERE condition (without the word WHERE). The rows are kept per table
// in the profile section "FilterStandard" + table name.
//
// A criterion is a value list: items separated by ';', a range written from:to. Text
// values enter the condition as literals with every single quote doubled; numeric values
// only when they read as numbers. OK refuses a criterion that gives no condition (after
// the message) and the dialog stays open.
//
// Control numbers: 1 OK, 2 Cancel, 1736 "AND", 2223 "OR", 2109 "Remove", 2224 "Show SQL",
// 57670 Help, 1098 the information text; row n (from 1): 1999 + n "Field", 2099 + n the
// field list, 2199 + n "Criterion", 2299 + n "NOT", 2399 + n the criterion; 1 the SQL box.
#pragma once

#include "dialogs/CriteriaInt.h"
#include "platform/DialogBase.h"
#include "tableau/Tableau.h"

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

class CDialogFilterStandard : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogFilterStandard(QWidget* parent = nullptr);
    ~CDialogFilterStandard() override;

    QString m_strTable;         // "[Plots]", set by the caller
    QString m_strExpression;    // the condition built on OK
    QString m_strInformation;   // text of 1098

    // The rows as members: count, connection (1 AND, 2 OR) and per row the index of the
    // chosen field, the NOT flag and the criterion. Filled from the profile at opening,
    // from the controls on OK; a scripted run sets them and they reach the controls.
    int m_nRows = 0;
    int m_nConnection = 1;
    std::vector<int> m_aField;
    std::vector<bool> m_aNot;
    QStringList m_aCriterion;

    // The fields offered: the table's catalog without obsolete, internal and computed ones.
    const std::vector<dlg::CatalogField>& Fields() const { return m_fields; }

    // The condition of the rows as they stand; kErrorCase after the builder's message.
    QString BuildExpression();
    // Whether the last build failed on a row of a number field (a value that is no number).
    bool FailedOnANumber() const;

    void OnAnd();
    void OnOr();
    void OnRemove();
    void OnShowSql();
    void OnHelp();

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Row {
        QWidget* box = nullptr;      // holds the row's five controls
        QComboBox* field = nullptr;
        QCheckBox* negation = nullptr;
        QLineEdit* criterion = nullptr;
    };

    QString Section() const;
    void AddRow();
    void DropLastRow();
    void SetRowCount(int n);
    void FromControls();
    void AddConnectionRow(int connection);
    void RemoveSqlBox();
    void UpdateConnectionButtons();

    CTableau m_catalog;
    int m_nLastRow = -1;
    std::vector<dlg::CatalogField> m_fields;
    bool m_bKnownTable = false;
    int m_nFailedRow = -1;           // row whose criterion gave no condition

    std::vector<Row> m_rows;
    QLabel* m_pInfo = nullptr;
    QPushButton* m_pAnd = nullptr;
    QPushButton* m_pOr = nullptr;
    QVBoxLayout* m_pRowsLayout = nullptr;
    QPlainTextEdit* m_pSql = nullptr;
    QVBoxLayout* m_pMain = nullptr;
};
