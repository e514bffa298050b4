// Up to 15 columns of an export file, each a table, a field of it and a width (in the
// Canoco section the field's number format), and the file's header line. Everything is
// kept in the caller's profile section: tables and the header as they change, field
// captions, widths and Preview at OK.
//
// Control numbers: 1 OK, 2 Cancel, 1485 Preview, 1772 header; row r: the table list
// (1508, 1509, 1520, 1519, 1518, 1510 ... 1517, 1521, 1522), the field list 1522 + r
// and the width 1537 + r.
#pragma once

#include "ExportOptionsDialog.h"

#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

class CDialogColumnDef : public CExportOptionsDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 15;

    explicit CDialogColumnDef(QWidget* parent = nullptr);
    ~CDialogColumnDef() override;

    QString m_strSection;
    std::array<QString, 5> m_strOfferedTables;
    bool m_bPreviewAllowed = false;
    std::array<QString, kRows> m_strTable, m_strField, m_strWidth, m_strFieldName;
    int m_bPreview = 0;
    QString m_strHeader;

    // What the user does (rows from 1): a table or a field chosen from a list, the header
    // typed.
    void ChooseTable(int row, const QString& table);
    void ChooseField(int row, const QString& caption);
    void TypeHeader(const QString& text);
    QComboBox* TableList(int row) const { return m_pTable[size_t(row - 1)]; }
    QComboBox* FieldList(int row) const { return m_pField[size_t(row - 1)]; }
    QLineEdit* WidthEdit(int row) const { return m_pWidth[size_t(row - 1)]; }
    QCheckBox* PreviewBox() const { return m_pPreview; }

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    void Build() override;
    void FromControls();
    void FillTableList(QComboBox* list, bool withIrrelevant);
    void FillFieldList(int row);
    QString LookUpFieldWidth(int row);
    void OnTableChange(int row);
    void OnFieldChange(int row);
    QString Key(const char* stem, int row) const;

    std::array<QComboBox*, kRows> m_pTable{};
    std::array<QComboBox*, kRows> m_pField{};
    std::array<QLineEdit*, kRows> m_pWidth{};
    QLineEdit* m_pHeader = nullptr;
    QCheckBox* m_pPreview = nullptr;
    bool m_bFilling = false;
};
