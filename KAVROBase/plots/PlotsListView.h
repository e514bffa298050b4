// The list of the plots of the current filter, one row per plot, on the document's plots
// set that the plots form shares. The list-view engine draws and drives it; this class
// adds its columns, its opening (stored filter and sort, the plot of the other views as
// start), the hints of the plot-linked views, the deletion with its confirmation word and
// the plots commands of its menu.
#pragma once

#include "listview/RecordListView.h"

class CPlotsListView : public CRecordListView {
    Q_OBJECT
public:
    CPlotsListView();

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;

    // Ctrl+Q: the first plots form of the document becomes the active view of its frame.
    void ActivatePlotsFormView();
    // Ctrl+Del: the current plot, after the confirmation word when records refer to it.
    void OnDeleteRecord();
    // Ctrl+F8: a number of random plots of the filter selected, "Done".
    void OnRandomSelection();

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override;
    bool NewAndCopyEnabled() const override { return true; }

private:
    void RegisterPlotsCommands();
    void Refill(bool full);
};
