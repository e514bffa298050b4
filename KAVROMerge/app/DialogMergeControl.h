// The decision about one question record of control merging: the record of the source
// beside its record in the target, field by field, with a choice per field where the two
// texts differ (S the source's value, T the target's, M both texts joined), eight decision
// buttons and Cancel. Rows that do not fit on the screen scroll. The per-field choices
// stay in the object after it ends.
#pragma once

#include "platform/DialogBase.h"

#include <QString>
#include <vector>

class CTableau;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

class CDialogMergeControl : public ui::DialogBase {
    Q_OBJECT
public:
    enum : int {
        IDC_KEY_TUPLE = 1396,
        IDC_TABLE = 1397,
        IDC_COUNT = 1555,
        IDC_CURRENT = 1766,
        IDC_TAKE_SOURCE = 1186,
        IDC_TAKE_TARGET = 2230,
        IDC_TAKE_SELECTED = 2228,
        IDC_NO_DECISION = 1196,
        IDC_ALWAYS_SOURCE = 2249,
        IDC_ALWAYS_TARGET = 2238,
        IDC_ALWAYS_SELECTED = 2229,
        IDC_ALWAYS_NO_DECISION = 2239,
        IDC_HEAD_FIELD = 2233,
        IDC_HEAD_SOURCE = 2234,
        IDC_HEAD_TARGET = 2235,
        IDC_HEAD_S = 2236,
        IDC_HEAD_T = 2237,
        IDC_HEAD_M = 2240,
        IDC_SOURCE_CHOICE = 5500,   // + row
        IDC_TARGET_CHOICE = 6000,
        IDC_BOTH_CHOICE = 6500,
        IDC_ROW_NAME = 4000,
        IDC_ROW_SOURCE = 4500,
        IDC_ROW_TARGET = 5000,
    };
    static constexpr int kMaxRows = 500;
    static constexpr int kRowHeight = 15;

    // The scroll actions of the row scroll bar.
    enum class Scroll { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom };

    explicit CDialogMergeControl(QWidget* parent = nullptr);
    ~CDialogMergeControl() override;

    // Inputs, set before each showing.
    QString m_strKeyTuple;
    QString m_strTable;
    QString m_strCount;
    QString m_strCurrent;
    const CTableau* m_pTableau = nullptr;
    int m_nRows = 0;
    // The screen height the rows are fitted to; 0: the screen's own.
    int m_nScreenHeight = 0;

    // Set by the showing.
    int m_nVisibleRows = 0;
    // Output: per row 1 source, 2 target, 3 both texts joined.
    std::vector<int> m_aChoice;

    // Row choices and scrolling, as the controls call them.
    void OnSourceChoice(int row);
    void OnTargetChoice(int row);
    void OnBothChoice(int row);
    void OnVScroll(Scroll code, int position = 0);

    int TopRow() const { return m_nTop; }
    QScrollBar* RowScrollBar() const { return m_scroll; }
    // Whether the row offers its choices, and which one is checked.
    bool OffersChoice(int row) const;
    bool OffersJoin(int row) const;

protected:
    void OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Build();
    void AddRow(int row);
    void ShowRows(int first, int last);
    void PlaceRow(int row, int k, bool shown);
    void SetChoice(int row, int choice);
    void EndWithDecision(int code);

    struct Row {
        QRadioButton* source = nullptr;
        QRadioButton* target = nullptr;
        QRadioButton* both = nullptr;
        QLabel* name = nullptr;
        QLabel* sourceText = nullptr;
        QLabel* targetText = nullptr;
    };
    std::vector<Row> m_rows;
    std::vector<QString> m_astrName, m_astrSource, m_astrTarget;
    QLabel* m_table = nullptr;
    QLabel* m_current = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_keyTuple = nullptr;
    QPushButton* m_btnNoDecision = nullptr;
    QScrollBar* m_scroll = nullptr;
    int m_nTop = 0;
    int m_baseHeight = 0;
    // The field column: as wide as the longest field name, taken from the two value columns.
    int m_nameWidth = kNameWidth;
    static constexpr int kNameWidth = 130;
};
