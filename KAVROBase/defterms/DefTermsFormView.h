// The form view of the eighteen plain tables of defined terms. One instance serves one
// kind for its life; the form is laid out from the kind's row (its columns and labels),
// beside the kind's list view in the split frame.
#pragma once

#include "DefTermsFormBase.h"

class QComboBox;
struct CUiTables;

class CDefTermsFormView : public CDefTermsFormBase {
    Q_OBJECT
public:
    enum : int {
        IDC_SECOND = 1839, IDC_THIRD = 1840, IDC_FOURTH = 1841, IDC_LIST = 1769, IDC_MEMO = 2085,
        IDC_COLOUR = 1759, IDC_REPLACE = 1180,
    };

    CDefTermsFormView();
    ~CDefTermsFormView() override;

    QComboBox* List() const;
    int32_t Colour() const { return m_nColour; }

    // The two conditions of the extended filter as one filter over the view's table: a
    // condition on a parent table marks the records of its children.
    QString CombineExtendedConditions(int kind, const QString& table1, const QString& criterion1,
                                      const QString& table2, const QString& criterion2,
                                      const QString& connector);
    QString FilterThroughParentTables(int kind, const QString& table, const QString& criterion,
                                      const QString& flag);

    // Commands of the plain view.
    void OnInsertPreparedRecords();
    void OnSimulateRecords();
    void OnInsertRecordsFromOtherView();
    void OnReplaceSubstitute();
    void OnHelp(bool contextHelp);

    // The menu and keys of resource 194.
    static void FillUi(CUiTables& ui);

protected:
    std::vector<CtrlRow> FieldRows() override;
    void SetUpFields() override;
    void LoadFields(const dao::Recordset& set) override;
    void StoreFields(dao::Recordset& set) override;
    QString NewKeySeed() const override { return QStringLiteral("new00"); }
    QString CopyKeySeed() const override;
    void CopyFields(const dao::Recordset& source, dao::Recordset& target) override;
    void TellDuplicate() override;
    QString KindErrorText() const override { return QStringLiteral("Error 730701: Something to do!"); }
    QString CombineConditions(const QString& t1, const QString& c1, const QString& t2,
                              const QString& c2, const QString& connector) override;
    void OnFieldEdited(int id) override;
    bool AcceptsSender(const CView* sender) const override;
    void OnParentChanged(const char* setClass) override;
    void OnButtonClicked(int id) override;
    void OnModifiedChanged() override;

private:
    void RegisterPlainCommands();
    void FillList();
    void ShowColour();
    // Refresh after a bulk fill: requery, count, first record, CH_COPY.
    void RefreshAfterFill(bool toFirst);
    int InsertPrepared(const defterms::Kind& k);

    QString m_strSecond, m_strThird, m_strFourth, m_strList, m_strMemo;
    QString m_strLabelSecond, m_strLabelThird, m_strLabelFourth, m_strLabelList, m_strLabelMemo;
    int32_t m_nColour = 0;
};
