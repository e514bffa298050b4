// The design of a new observatory: identifier, size, anchor point and first plot number,
// then one row per level of sub-units, each offering the divisors of the size of the row
// above and the number of its sub-units that get a plot. Writes nothing to the database;
// keeps its last entries in the profile section "CreateObs".
#pragma once

#include "platform/DialogBase.h"

#include <QString>
#include <QStringList>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDialogCreateObservatory : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogCreateObservatory(QWidget* parent = nullptr);
    ~CDialogCreateObservatory() override;

    // Per row (one entry each): the chosen sizes and rank as shown, and the number of
    // sub-units of the row in one unit of the row above.
    QStringList m_RowWELengths, m_RowNSLengths, m_RowRanks;
    std::vector<int> m_RowPlotCounts;
    QString m_ObsID;
    int m_AnchorPoint = 0;
    int m_RowCount = 0;
    double m_WELength = 0.0, m_NSLength = 0.0;
    double m_Latitude = 0.0, m_Longitude = 0.0;
    QString m_FirstPlotNumber;
    QString m_Title, m_Intro;

    // The entries of a size list made from the size x of the row above: the divisors of
    // a whole x above 1, blank-padded to its digits; x itself ("%g") otherwise.
    static QStringList DivisorEntries(double x);

    // --- what the user does (the tests call them too) ---
    void AddRow();
    void RemoveRow();
    void SelectRowNS(int row, int index);
    void SelectRowWE(int row, int index);
    void SelectRowRank(int row, int index);
    void SelectObservatory(const QString& id);
    // The focus leaves an edit: 1012, 1011 the sizes, 1013, 1014 latitude and longitude.
    // False when a co-ordinate was refused.
    bool LeaveEdit(int id);
    QComboBox* RowList(int row, int kind) const;   // kind 0 NS, 1 WE, 2 rank
    QLineEdit* Edit(int id) const;

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QLabel* level = nullptr;
        QComboBox* shape = nullptr;
        QLabel* nsLabel = nullptr;
        QComboBox* ns = nullptr;
        QLabel* weLabel = nullptr;
        QComboBox* we = nullptr;
        QLabel* rankLabel = nullptr;
        QComboBox* rank = nullptr;
    };
    void BuildFixedControls();
    void FillRankList(int row);
    void ObservatorySizeChanged(bool northSouth);
    void RowSizeChanged(int row, bool northSouth);
    void Resize();
    static void FillSizeList(QComboBox* list, double x);
    static QString Key(const char* stem, int row);

    std::vector<Row> m_rows;
    QComboBox* m_pObservatories = nullptr;
    QComboBox* m_pAnchor = nullptr;
    QLineEdit* m_pNS = nullptr;
    QLineEdit* m_pWE = nullptr;
    QLineEdit* m_pLatitude = nullptr;
    QLineEdit* m_pLongitude = nullptr;
    QLineEdit* m_pFirstPlot = nullptr;
    QLabel* m_pIntro = nullptr;
    bool m_built = false;
};
