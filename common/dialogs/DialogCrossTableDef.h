// Defines a cross table: a database table and a field for the rows, the columns and the
// cells, a header text, the placeholder of empty cells, the decimal separator and the
// switches Year only, Translate cover values, Frequencies and Preview. The stored choices
// of section "CrossTableDef_" + table are read when the dialog opens; the caller writes
// them after OK.
//
// Control numbers: 1 OK, 2 Cancel, 9 Help, 2130 the explanation, 2190 the header, 2247
// the placeholder, 2245 Point, 2246 Comma, 2120/2140/2150 the tables and 2160/2170/2180
// the fields of row, column and cell, 2241 Year only, 2240 Translate cover values,
// 2248 Frequencies, 2200 Preview.
#pragma once

#include "platform/DialogBase.h"

#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CDialogCrossTableDef : public ui::DialogBase {
    Q_OBJECT
public:
    enum Part : int { kRow = 0, kColumn = 1, kCell = 2 };

    explicit CDialogCrossTableDef(QWidget* parent = nullptr);
    ~CDialogCrossTableDef() override;

    // The table of a view kind (1 "Plots", 2 "Releves", 3 "Species", 4 "Individuals",
    // 5 "Habitats", 6 "LandUses", 7 "Specimens", 9 "Taxa", 11 "Photographs",
    // 36 "LowerPlants"); empty for any other kind.
    static QString TableOfViewKind(int viewKind);
    // The six placeholder entries and the texts they stand for.
    static QStringList PlaceholderEntries();
    static QString PlaceholderText(int index);

    void SetViewKind(int viewKind) { m_nViewKind = viewKind; }

    int m_nViewKind = 0;
    QString m_strTableName;             // out: the view's table
    QString m_strInfo;
    QString m_strHeader;
    std::array<QString, 3> m_strTable;          // row, column, cell table names
    std::array<QString, 3> m_strFieldCaption;   // chosen captions
    std::array<QString, 3> m_strFieldName;      // their bracketed column names
    std::array<int, 3> m_nFieldIndex{{0, 0, 0}};
    std::array<QStringList, 3> m_listFieldNames;  // per field list, in caption order
    int m_bPreview = 0;
    int m_bFrequencies = 0;
    int m_bYearOnly = 0;
    int m_bTranslateCover = 0;
    int m_nPoint = 0;                   // 0 for the chosen separator, -1 for the other
    int m_nComma = -1;
    QString m_strPlaceholderCaption;
    int m_nPlaceholderIndex = 0;
    QString m_strPlaceholder;

    // Events of the controls.
    void OnTableChanged(int part);
    void OnFieldChanged(int part);
    void OnPlaceholderChanged();
    void OnPoint();
    void OnComma();

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void LoadFieldList(int part);
    void TakeField(int part);
    void ShowOptions();
    void ReadSwitches();

    QLabel* m_pInfo = nullptr;
    QLineEdit* m_pHeader = nullptr;
    QComboBox* m_pPlaceholder = nullptr;
    QRadioButton* m_pPoint = nullptr;
    QRadioButton* m_pComma = nullptr;
    std::array<QComboBox*, 3> m_pTables{};
    std::array<QComboBox*, 3> m_pFields{};
    QCheckBox* m_pYearOnly = nullptr;
    QCheckBox* m_pTranslate = nullptr;
    QCheckBox* m_pFrequencies = nullptr;
    QCheckBox* m_pPreview = nullptr;
    QPushButton* m_pHelp = nullptr;
    bool m_bFilling = false;
    bool m_bRefused = false;
};
