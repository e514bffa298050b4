// Asks how a corrected species name is carried into the species records: only the source
// record, all records of the same field name, or records chosen from a list. The button
// pressed is the result (ResultCode): 1185, 1192 or 1454; Cancel ends with cancel.
#pragma once

#include "platform/DialogBase.h"

class CDialogSubstitution : public ui::DialogBase {
    Q_OBJECT
public:
    static constexpr int kIdOnlySource = 1185;
    static constexpr int kIdAllRecords = 1192;
    static constexpr int kIdListAndSelect = 1454;

    explicit CDialogSubstitution(QWidget* parent = nullptr);
    ~CDialogSubstitution() override;
};
