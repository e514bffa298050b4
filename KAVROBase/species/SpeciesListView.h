// The list view of [Species]: one row per species record of the document's species set,
// which the species form view shares. Drawing, moving and the shared list commands are the
// list engine's; the view adds its columns, its opening position, its hint rules and the
// replacement of species names handed over by a specimens view.
#pragma once

#include "listview/ListHints.h"
#include "listview/RecordListView.h"

#include <QString>

class CSpeciesListView : public CRecordListView {
    Q_OBJECT
public:
    enum : int { ID_REPLACE_SPECIES_NAME = 32925, ID_CLOSE = 33308, ID_TO_FORM = 33051 };

    CSpeciesListView();

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;

    // The hint rules of the species list.
    static const std::vector<listhints::Rule>& HintRules();
    void ReplaceSpeciesName();
    bool ReplaceEnabled() const;

    const QString& NewSpeciesName() const { return m_strNewSpeciesName; }
    const QString& ExpectedFieldName() const { return m_strExpectedFieldName; }

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override;

private:
    QString m_strNewSpeciesName;
    QString m_strExpectedFieldName;
};
