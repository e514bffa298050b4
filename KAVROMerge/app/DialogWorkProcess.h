// The progress window of a table merge: the table's name, its number of records, a bar
// and the estimate of the remaining time. Modeless, without buttons and without a close
// box; Esc only hides it, the merge goes on.
#pragma once

#include "merge/TableMerge.h"

#include <QDialog>

class QLabel;
class QProgressBar;

class CDialogWorkProcess : public QDialog, public merge::Progress {
    Q_OBJECT
public:
    enum : int { IDC_PROGRESS = 1503, IDC_RECORD_COUNT = 1504, IDC_TABLE_NAME = 1505, IDC_REMAINING = 1506 };

    CDialogWorkProcess();
    ~CDialogWorkProcess() override;

    // merge::Progress
    void Open() override;
    void SetBar(int percent) override;
    void SetTexts(const QString& table, const QString& records, const QString& remaining) override;
    void Close() override;

    QString m_strRecordCount;
    QString m_strTableName;
    QString m_strRemainingTime;

public slots:
    void reject() override;

private:
    void Build();

    QProgressBar* m_ctlProgress = nullptr;
    QLabel* m_recordCount = nullptr;
    QLabel* m_tableName = nullptr;
    QLabel* m_remaining = nullptr;
};
