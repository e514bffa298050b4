// A list of output columns of any length, each a table, a field of it and a width, rows
// added and removed with buttons. Unlike the fixed column dialog it keeps each row's
// table and field as positions in the lists ("Table" NN, "Field" NN, "Width" NN,
// "FieldsCount", "Preview" at OK; "Header" as it changes) in the caller's section.
// Position 0 of every table list is "irrelevant". A stored position beyond the end of
// its list selects the list's last entry.
//
// Control numbers: 1 OK, 2 Cancel, 9 Help, 1485 Preview, 1772 header, 2108 Add field,
// 2109 Remove field; row r: 1000 + r table, 2000 + r field, 3000 + r width.
#pragma once

#include "ExportOptionsDialog.h"

#include <QString>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class CDialogDynamicColumnDef : public CExportOptionsDialog {
    Q_OBJECT
public:
    explicit CDialogDynamicColumnDef(QWidget* parent = nullptr);
    ~CDialogDynamicColumnDef() override;

    int m_bPreview = 0;
    bool m_bPreviewAllowed = false;
    int m_nRows = 0;
    std::vector<int> m_arrTableIndex, m_arrFieldIndex;
    QString m_strHeader;
    QString m_strSection;
    std::array<QString, 11> m_strOfferedTables;
    QString m_strHelpTopic;
    std::vector<QString> m_arrTable, m_arrField, m_arrWidth;

    // What the user does (rows from 1).
    void OnAddField();
    void OnRemoveField();
    void ChooseTable(int row, int position);
    void ChooseField(int row, int position);
    void TypeWidth(int row, const QString& text);
    void TypeHeader(const QString& text);
    QComboBox* TableList(int row) const { return m_arrTableCombo.at(size_t(row - 1)); }
    QComboBox* FieldList(int row) const { return m_arrFieldCombo.at(size_t(row - 1)); }
    QLineEdit* WidthEdit(int row) const { return m_arrWidthEdit.at(size_t(row - 1)); }
    QPushButton* HelpButton() const { return m_pHelp; }

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void Build() override;
    void AddRow(int row);
    void FillTableList(QComboBox* list);
    void FillFieldList(int row, const QString& caption);
    QString LookUpFieldWidth(const QString& table, const QString& caption) const;
    void OnTableChange(int row);
    void OnFieldChange(int row);
    QString Key(const char* stem, int row) const;

    std::vector<QLineEdit*> m_arrWidthEdit;
    std::vector<QComboBox*> m_arrFieldCombo, m_arrTableCombo;
    QLineEdit* m_pHeader = nullptr;
    QCheckBox* m_pPreview = nullptr;
    QPushButton* m_pHelp = nullptr;
    bool m_bFilling = false;
};
