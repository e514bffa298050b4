// The form view of the three multilingual element tables (landscape, small-scale and
// slope elements): English (the key), German and French term, synonyms, description,
// numerical order, and for landscape and small-scale elements the relevant parameters;
// landscape elements also their topic and old geomorphology term.
#pragma once

#include "DefTermsFormBase.h"

class CDefTermsExtFormView : public CDefTermsFormBase {
    Q_OBJECT
public:
    enum : int {
        IDC_FRENCH = 1861, IDC_SYNONYMS = 1863, IDC_DESCRIPTION = 1867, IDC_GEOMORPHOLOGY = 1870,
        IDC_TOPIC = 1670, IDC_HEIGHT = 1798, IDC_WIDTH = 1799, IDC_DEPTH = 1800, IDC_DIAMETER = 1801,
    };

    CDefTermsExtFormView();
    ~CDefTermsExtFormView() override;

protected:
    std::vector<CtrlRow> FieldRows() override;
    void SetUpFields() override;
    void LoadFields(const dao::Recordset& set) override;
    void StoreFields(dao::Recordset& set) override;
    QString NewKeySeed() const override { return QStringLiteral("new_00"); }
    QString CopyKeySeed() const override;
    void CopyFields(const dao::Recordset& source, dao::Recordset& target) override;
    void TellDuplicate() override;
    QString KindErrorText() const override { return QStringLiteral("Error 730731: Invalid case!"); }
    void OnFieldEdited(int id) override;
    bool AcceptsSender(const CView* sender) const override;

private:
    bool HasSizes() const { return Kind() == 20 || Kind() == 21; }

    QString m_strGerman, m_strFrench, m_strSynonyms, m_strDescription, m_strGeomorphology, m_strTopic;
    QString m_strLabelGerman, m_strLabelFrench, m_strLabelSynonyms;
    bool m_bHeight = false, m_bWidth = false, m_bDepth = false, m_bDiameter = false;
};
