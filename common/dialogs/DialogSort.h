// The sort dialog: up to 50 rows of table, field and direction, kept per record-set class
// in the profile section "Sort" + class name. Six views also offer predefined cases and can
// save their rows to a sort-criterion file and load them back.
//
// Sort-criterion file: 8-bit text, CR LF line ends. Line 1 "//Sort criterion of KAVROBase
// data", line 2 the view's own table in brackets, then one row a line: table;field
// caption;checked|unchecked;ascend|descend. A field that holds ';' or '"' is written in
// double quotes (a quote inside doubled) and read back without them.
//
// Control numbers: 1 OK, 2 Cancel, 2108 "Add field", 2109 "Remove field", 57670 Help,
// 5000 "Go", 5001 "Load", 5002 "Save", 5003 the predefined cases; row i (0 ... 49): 1000 + i
// the table list, i the field list and the direction list, 2000 + i the alphabetic box.
#pragma once

#include "dialogs/CriteriaInt.h"
#include "platform/DialogBase.h"
#include "tableau/Tableau.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace dao {
class Recordset;
}

class CDialogSort : public ui::DialogBase {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 50;
    static const QString kFileHeader;   // "//Sort criterion of KAVROBase data"

    // One row: bracketed table, field caption, alphabetic list, direction.
    struct SortRow {
        QString table;
        QString field;
        bool alphabetic = false;
        QString direction = QStringLiteral("ascend");
        bool operator==(const SortRow&) const = default;
    };

    explicit CDialogSort(QWidget* parent = nullptr);
    ~CDialogSort() override;

    CTableau* m_pSortTable = nullptr;     // receives the rows on OK; the caller's
    QString m_strSetClass;                 // "CSpeciesSet": forms the profile section
    const dao::Recordset* m_pSet = nullptr; // its class decides the lists and cases
    int m_nRows = 0;                       // rows, read by the caller after OK
    QString m_strSection;                  // "Sort" + class

    // The rows and the chosen case as members: from the controls on OK; a scripted run
    // sets them and they reach the controls.
    std::vector<SortRow> m_aRows;
    QString m_strPredefinedCase;

    // The record-set class the lists follow: the set's, else m_strSetClass.
    QString SetClass() const;
    // Predefined cases offered for a class; "ID" alone for the others.
    static QStringList PredefinedCases(const QString& setClass);
    // The rows of a case; empty for a case the class does not know.
    static std::vector<SortRow> RowsOfCase(const QString& setClass, const QString& caseText);
    // Table captions the rows offer in a view of the class.
    static QStringList TableCaptions(const QString& setClass);

    // The file: false after the message (write: the reason; read: the numbered messages).
    static bool WriteSortCriterionFile(const QString& path, const QString& ownTable,
                                       const std::vector<SortRow>& rows);
    static bool ReadSortCriterionFile(const QString& path, const QString& ownTable,
                                      std::vector<SortRow>& rows);

    // The field and the direction list of row i (both carry the number i, row 0's none that
    // can be looked up); null beyond the rows.
    QComboBox* FieldListOfRow(int i) const;
    QComboBox* DirectionListOfRow(int i) const;

    void OnAddField();
    void OnRemoveField();
    void OnGo();
    void OnSave();
    void OnLoad();
    void OnHelp();

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    struct RowControls {
        QComboBox* table = nullptr;
        QComboBox* field = nullptr;
        QCheckBox* alphabetic = nullptr;
        QComboBox* direction = nullptr;
        std::vector<dlg::CatalogField> fields;
    };

    QString OwnTable() const;      // "[Species]"
    SortRow ProfileRow(int i) const;
    void CreateRow(const SortRow& row);
    void DeleteLastRow();
    void SetRows(const std::vector<SortRow>& rows);
    void OrderTabs();
    void LoadFields(int i, const QString& table);
    void FillFieldList(int i, bool sorted, const QString& select);
    void OnTableChange(int i);
    void OnAlphabetic(int i);
    std::vector<SortRow> RowsFromControls() const;
    QString RowTable(int i) const;

    std::vector<RowControls> m_rows;
    QGridLayout* m_pRowsGrid = nullptr;
    QWidget* m_pBlock = nullptr;
    QComboBox* m_pCases = nullptr;
    std::array<QPushButton*, 5> m_buttons{};   // OK, Cancel, Add field, Remove field, Help
    bool m_bBlockShown = false;
};
