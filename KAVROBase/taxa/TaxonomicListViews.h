// The list views of [Taxa], [Synonyms] and [WorkNames]: one row per record of the
// document's set, which the table's form view shares. Drawing, moving and the shared list
// commands are the list engine's; a view adds its columns, its opening position, its hint
// rules, its caption and what a double click opens, from one row per table.
#pragma once

#include "listview/ListHints.h"
#include "listview/RecordListView.h"

struct TaxonomicListRow {
    const char* listClass;
    const char* formClass;
    const char* caption;          // of the frame while the list is active
    const char* noRecordMessage;  // an empty table when the list opens
    int doubleClickCommand;       // the main frame's command that opens the form
    bool deleteDisabled;
    bool newDatabaseAlways;
    // The sets whose [SpeciesName] gives the opening position, in order of test.
    std::vector<dao::Recordset* (*)(CKAVROBaseDoc&)> sources;
    const char* positionField;    // the list's column that the source's name is found in
    const char* sort;             // the order of a set the list opens itself
};

class CTaxonomicListView : public CRecordListView {
    Q_OBJECT
public:
    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;

protected:
    CTaxonomicListView(const TaxonomicListRow& row, const std::vector<listhints::Rule>& rules);

private:
    const TaxonomicListRow& m_row;
    const std::vector<listhints::Rule>& m_rules;
};

class CTaxaListView : public CTaxonomicListView {
    Q_OBJECT
public:
    CTaxaListView();
    static const std::vector<listhints::Rule>& HintRules();

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override;
};

class CSynonymsListView : public CTaxonomicListView {
    Q_OBJECT
public:
    CSynonymsListView();
    static const std::vector<listhints::Rule>& HintRules();

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override;
};

class CWorkNamesListView : public CTaxonomicListView {
    Q_OBJECT
public:
    CWorkNamesListView();
    static const std::vector<listhints::Rule>& HintRules();
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;

protected:
    dao::Recordset* ListRecordset(CKAVROBaseDoc& doc) override;
};
