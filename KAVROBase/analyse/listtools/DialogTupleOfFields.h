// The field-choice dialog of "List selected fields": an ordered tuple of up to 50 fields,
// each a row of table, field, alphabetic field list, output form (coordinates, species
// names, dates) and index group (computed index fields), with the list options Preview,
// Distinct, Frequency, JUICE and Header. Every choice is remembered per calling view in
// the profile section m_strSection; views with predefined combinations also get Go, Load
// and Save (a field-selection file).
//
// Caller: construct; set m_pRecordset, m_pResult, m_strSection ("DialogSelectTupel" +
// the set's class name), m_strTitle, m_strInfo, m_bPreviewAllowed, m_bSpeciesTable;
// DoModal; after Ok read m_nFieldCount, the five option members and rows 0 ...
// m_nFieldCount - 1 of m_pResult:
//   -1 bracketed table ("[Species]")    0 field caption      1 column name ("[SpeciesName]";
//   empty for a computed field)          2 DAO type (long)     3 size (long)
//   4 attributes (long)                  5 zero length (flag)  6 default value
//   7 required (flag)                    8 display width (long)
//   10 label kind (long; 19 computed: no database column, never an SQL column)
//   14 "Table caption.Field caption" ("Species.Species name")
//   15 "checked"/"unchecked" output form  16 index group (empty when none)
// A row whose field the table's catalog does not hold (only possible when its table is
// unknown) gets an empty column name and label kind 19.
//
// Control numbers: 1 OK, 2 Cancel, 2108 Add field, 2109 Remove field, 57670 Help, 1485
// Preview, 8001 Distinct, 8002 Frequency, 8003 JUICE, 8004 Header, 7003 predefined list,
// 6000 Go, 6001 Load, 7002 Save; row k (0 ... 49): 1000 + k table list, 2000 + k field
// list, 3000 + k sort box, 4000 + k output-form button, 5000 + k index-group list.
// Geometry in client pixels: row k at y = 92 + 25 k; the window keeps its first height
// for up to three rows and grows 25 pixels per further row.
#pragma once

#include "platform/DialogBase.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class CTableau;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace dao {
class Recordset;
}

class CDialogTupleOfFields : public ui::DialogBase {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 50;
    static constexpr int kBaseWidth = 593;     // 395 x 150 dialog units
    static constexpr int kBaseHeight = 244;
    static const QString kFileHeader;          // "//List several fields of KAVROBase data"

    // One dialog row as the profile, the preset table and the file hold it.
    struct FieldRow {
        QString table;             // bracketed table name
        QString field;             // field caption
        bool sorted = false;       // alphabetic field list
        bool outputForm = false;   // output-form button checked
        QString indexGroup;        // chosen index group; empty when none
        bool operator==(const FieldRow&) const = default;
    };

    explicit CDialogTupleOfFields(QWidget* parent = nullptr);
    ~CDialogTupleOfFields() override;

    // --- set by the caller ---
    const dao::Recordset* m_pRecordset = nullptr;
    CTableau* m_pResult = nullptr;
    QString m_strSection;
    QString m_strTitle = QStringLiteral("List frequencies");
    QString m_strInfo;
    int m_bPreviewAllowed = 0;
    int m_bSpeciesTable = 0;

    // --- read by the caller after Ok ---
    int m_nFieldCount = 0;
    int m_nPreview = 0;
    int m_nDistinct = 0;
    int m_nFrequency = 0;
    int m_nJuice = 0;
    int m_nHeader = 0;

    // The rows and the chosen predefined entry as members: taken from the controls after
    // every change; a scripted run may set them and they reach the controls.
    std::vector<FieldRow> m_aRows;
    QString m_strPredefinedCase;

    // --- what a view offers, by the class name of its record set ---
    static QStringList TableCaptions(const QString& setClass);
    // The predefined combinations; empty for a view without any.
    static QStringList PredefinedCases(const QString& setClass);
    // The (bracketed table, field caption) rows of a combination; empty when unknown.
    static std::vector<std::pair<QString, QString>> RowsOfCase(const QString& setClass,
                                                               const QString& caseName);
    // The output-form texts (unchecked, checked) of a format field; empty for other fields.
    static std::pair<QString, QString> OutputFormTexts(const QString& caption);
    static bool IsIndexField(const QString& caption);

    // Writes the four text cells (row, 0 ... 3) of a preset table; returns row + 1.
    static int AddPresetRow(int row, const QString& table, const QString& field, const QString& sortFlag,
                            const QString& outputForm, CTableau& preset);

    // The field-selection file: false after the message. Read cuts to 50 rows (with a
    // message); rows are (table, field, sort, output form, index group) texts.
    static bool WriteSelectionFile(const QString& path, const QString& ownTable,
                                   const std::vector<FieldRow>& rows);
    static bool ReadSelectionFile(const QString& path, const QString& ownTable, CTableau& preset,
                                  int& rowCount);

    // Row k's five controls from a preset table's row k (cells 0 table, 1 field, 2 sort
    // flag, 3 output form, 4 index group) or, without one, from the profile.
    void CreateFieldRow(int k, const CTableau* preset);
    // The twelve group names when the caption is an index field's; else the list stays.
    static void FillIndexGroupList(QComboBox& list, const QString& caption);

    // Handlers (public so that a test can act as the user).
    void OnAddField();
    void OnRemoveField();
    void OnHelp();
    void OnApplyPredefinedCase();
    void OnLoadSelection();
    void OnSaveSelection();
    void OnTogglePreview();
    void OnToggleDistinct();
    void OnToggleFrequency();
    void OnToggleJuice();
    void OnToggleHeader();
    void OnTableChanged(int id);
    void OnFieldChanged(int id);
    void OnToggleSort(int id);
    void OnToggleOutputForm(int id);

    // Help topic of the dialog: by m_strTitle and the set's table.
    QString HelpTopic() const;
    // Vertical position of the predefined block.
    int BlockTop() const { return m_nBlockTop; }
    int ColumnRight() const;

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    struct RowControls {
        QComboBox* table = nullptr;
        QComboBox* field = nullptr;
        QCheckBox* sort = nullptr;
        QCheckBox* outputForm = nullptr;
        QComboBox* indexGroup = nullptr;
    };

    QString SetClass() const;
    QString OwnTable() const;                   // "[Species]"
    QString RowTable(int k) const;              // bracketed table of row k's list
    FieldRow RowOf(int k) const;
    std::vector<FieldRow> RowsFromControls() const;
    void Sync();                                // controls to the members
    void SetRows(const std::vector<FieldRow>& rows);
    // Removes every row and builds rows 0 ... count - 1 from the preset table.
    void ReplaceRows(const CTableau& preset, int count);
    void DeleteLastRow();
    void PlaceBlock();
    void FillFieldList(int k, const QString& table, bool sorted);
    void ShowOutputForm(int k, const QString& caption, bool checked);
    void FlipCheck(QCheckBox* box);
    QCheckBox* OptionBox(int id) const;

    std::vector<RowControls> m_rows;
    QLabel* m_pInfo = nullptr;
    QCheckBox* m_pPreview = nullptr;
    QCheckBox* m_pDistinct = nullptr;
    QCheckBox* m_pFrequency = nullptr;
    QCheckBox* m_pJuice = nullptr;
    QCheckBox* m_pHeader = nullptr;
    QLabel* m_pCasesLabel = nullptr;
    QComboBox* m_pCases = nullptr;
    QPushButton* m_pGo = nullptr;
    QPushButton* m_pLoad = nullptr;
    QPushButton* m_pSave = nullptr;
    std::unique_ptr<CTableau> m_pCatalog;
    int m_nBlockTop = 167;
    int m_nColumnWidth = 70;   // the buttons and check boxes on the right: 70 or their text's need
    bool m_bBlockShown = false;
    bool m_bInit = false;
};
