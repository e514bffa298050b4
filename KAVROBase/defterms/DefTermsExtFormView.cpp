#include "DefTermsExtFormView.h"

#include "dialogs/DialogInfo.h"
#include "platform/Host.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const char* const kSizes[4] = {"Height", "Width", "Depth", "Diameter"};

} // namespace

CDefTermsExtFormView::CDefTermsExtFormView()
{
    BuildForm();
    if (!m_kind)
        return;
    EnableWhenClean({ID_SET_FIELD_ENTRIES, ID_COPY_CONTENTS, ID_CONSECUTIVE});
}

CDefTermsExtFormView::~CDefTermsExtFormView() = default;

std::vector<CtrlRow> CDefTermsExtFormView::FieldRows()
{
    using namespace ctl;
    std::vector<CtrlRow> rows = {
        Static(1869, QStringLiteral("German term"), &m_strLabelGerman),
        Edit(IDC_GERMAN, QString(), &m_strGerman, {}, kCtrlWide),
        Static(1862, QStringLiteral("French term"), &m_strLabelFrench),
        Edit(IDC_FRENCH, QString(), &m_strFrench, {}, kCtrlWide),
        Static(1864, QStringLiteral("Synonym"), &m_strLabelSynonyms),
        Edit(IDC_SYNONYMS, QString(), &m_strSynonyms, {}, kCtrlWide),
        Static(1865, QStringLiteral("Short description")),
        Memo(IDC_DESCRIPTION, QString(), &m_strDescription, {}, kCtrlWide),
    };
    if (Kind() == 20) {
        rows.push_back(Edit(IDC_GEOMORPHOLOGY, QStringLiteral("Old term:"), &m_strGeomorphology, {}, kCtrlReadOnly));
        rows.push_back(Combo(IDC_TOPIC, QStringLiteral("Topic"), &m_strTopic));
    }
    if (HasSizes()) {
        rows.push_back(Group(QStringLiteral("Relevant parameters"), 1676));
        rows.push_back(Check(IDC_HEIGHT, QStringLiteral("Height"), &m_bHeight));
        rows.push_back(Check(IDC_WIDTH, QStringLiteral("Width"), &m_bWidth, kCtrlSameRow));
        rows.push_back(Check(IDC_DEPTH, QStringLiteral("Depth"), &m_bDepth, kCtrlSameRow));
        rows.push_back(Check(IDC_DIAMETER, QStringLiteral("Diameter"), &m_bDiameter, kCtrlSameRow));
        rows.push_back(EndGroup());
    }
    rows.push_back(Edit(IDC_NUMERIC_ORDER, QStringLiteral("Numerical order"), &m_dNumericOrder,
                        DoubleRange(-1.0e12, 1.0e12)));
    return rows;
}

void CDefTermsExtFormView::SetUpFields()
{
    const QString tail = QStringLiteral(" characters)");
    LimitEdit(IDC_KEY, "EnglishTerm", m_strKeyLabel, QStringLiteral("English term (up to "), tail);
    LimitEdit(IDC_GERMAN, "GermanTerm", m_strLabelGerman, QStringLiteral("German term (up to "), tail);
    LimitEdit(IDC_FRENCH, "FrenchTerm", m_strLabelFrench, QStringLiteral("French term (up to "), tail);
    LimitEdit(IDC_SYNONYMS, "Synonyms", m_strLabelSynonyms, QStringLiteral("Synonym (up to "), tail);
    if (auto* topic = qobject_cast<QComboBox*>(GetDlgItem(IDC_TOPIC))) {
        CStammDatenFunktionen::FillComboLandscapeElementGroups(topic, false);
        // The topic takes typed text, but only a choice from its list marks the record.
        if (topic->lineEdit())
            QObject::disconnect(topic->lineEdit(), &QLineEdit::textEdited, Page(), nullptr);
    }
}

void CDefTermsExtFormView::LoadFields(const dao::Recordset& set)
{
    auto text = [&](const char* c) { return set.GetFieldValue(QString::fromLatin1(c)).ToText(); };
    m_strGerman = text("GermanTerm");
    m_strFrench = text("FrenchTerm");
    m_strSynonyms = text("Synonyms");
    m_strDescription = text("ShortDescription");
    m_strGeomorphology = Kind() == 20 ? text("Geomorphology") : QString();
    m_strTopic = Kind() == 20 ? text("Topic") : QString();
    bool* flags[4] = {&m_bHeight, &m_bWidth, &m_bDepth, &m_bDiameter};
    for (int i = 0; i < 4; ++i)
        *flags[i] = HasSizes() && set.GetFieldValue(QString::fromLatin1(kSizes[i])).ToBool();
    m_dNumericOrder = set.GetFieldValue(QStringLiteral("NumericOrder")).ToDouble();
    if (m_dNumericOrder < -1000000.0)
        m_dNumericOrder = 0.0;
}

void CDefTermsExtFormView::StoreFields(dao::Recordset& set)
{
    set.SetFieldValue(QStringLiteral("GermanTerm"), m_strGerman.trimmed());
    set.SetFieldValue(QStringLiteral("FrenchTerm"), m_strFrench.trimmed());
    set.SetFieldValue(QStringLiteral("Synonyms"), m_strSynonyms.trimmed());
    set.SetFieldValue(QStringLiteral("ShortDescription"), m_strDescription.trimmed());
    if (Kind() == 20)
        set.SetFieldValue(QStringLiteral("Topic"), m_strTopic);
    if (HasSizes()) {
        const bool flags[4] = {m_bHeight, m_bWidth, m_bDepth, m_bDiameter};
        for (int i = 0; i < 4; ++i)
            set.SetFieldValue(QString::fromLatin1(kSizes[i]), flags[i]);
    }
    set.SetFieldValue(QStringLiteral("NumericOrder"), m_dNumericOrder);
}

QString CDefTermsExtFormView::CopyKeySeed() const
{
    return m_pSet->GetFieldValue(QStringLiteral("EnglishTerm")).ToText();
}

void CDefTermsExtFormView::CopyFields(const dao::Recordset& source, dao::Recordset& target)
{
    QStringList columns = {"GermanTerm", "FrenchTerm", "Synonyms", "ShortDescription", "Selection", "NumericOrder",
                           "SelectionTemp", "SelectionTemp_2"};
    if (HasSizes())
        for (const char* s : kSizes)
            columns << QString::fromLatin1(s);
    for (const QString& c : columns)
        target.SetFieldValue(c, source.GetFieldValue(c));
    if (Kind() == 20)
        target.SetFieldValue(QStringLiteral("Geomorphology"), QString());
}

void CDefTermsExtFormView::TellDuplicate()
{
    ui::Message(QStringLiteral("The changes you requested would\ncreate duplicate values of a ")
                + QString::fromLatin1(m_kind->noun) + QStringLiteral("\nChange the data in the field and try again."));
}

void CDefTermsExtFormView::OnFieldEdited(int id)
{
    SetModified(true, id == IDC_KEY);
}

bool CDefTermsExtFormView::AcceptsSender(const CView* sender) const
{
    return sender->inherits("CDefTermsExtListView") || sender->inherits("CDefTermsExtFormView");
}
