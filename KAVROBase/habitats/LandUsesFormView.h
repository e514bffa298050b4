// The form view of [LandUses]: the livestock present on a plot at a date and the
// intensity of six visible land-use effects. An effect text that its list lacks is shown
// and kept as stored.
#pragma once

#include "views/FieldFormView.h"

struct CUiTables;

class CLandUsesFormView : public CFieldFormView {
    Q_OBJECT
public:
    // The effect lists, in the order Down and Up look for an open one.
    static constexpr int kEffectLists[6] = {1376, 1379, 1381, 1383, 1386, 1388};

    CLandUsesFormView();

    // Fills a [LandUses] record being added: mode 3 new for plot number and date, 2 a copy
    // of the source; [Notes] and [NumericOrder] are left alone.
    static void InitLandUseRecord(int mode, const QString& plotNumber, const QString& date,
                                  dao::Recordset& target, dao::Recordset* source);
    static void RegisterRecordMakers();
    // The menu, toolbar and keys of resource 316.
    static void FillUi(CUiTables& ui);

    bool KitStepOpenList(int step) override;
    bool KitListOpen() const override;

protected:
    std::vector<CtrlRow> ControlTable() override;
    dao::Recordset& DocumentSet(CKAVROBaseDoc& doc) override;
    std::vector<dao::Recordset*> StartingKeySets(CKAVROBaseDoc& doc) override;
    QString ShownText(const FieldColumn& c, const dao::Value& stored) override;
    void WriteDefaults(dao::Recordset& set) override;
    void FillLists() override;
};
