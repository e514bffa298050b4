// The plain defined-terms form: its rows by kind, showing and storing a record, new and
// copied records, the pick list of the families, genera and orders, the colour, the
// substitutes' replacement, help and the command states that depend on the kind.
#include "DefTermsFormView.h"

#include "DefTermsColourDialog.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "workspace/RecordCodes.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "framework/DataExchange.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "reference/CodeLists.h"
#include "reference/Taxonomy.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace defterms;

namespace {

QString Col(const char* c)
{
    return QString::fromLatin1(c);
}

QString Text(const dao::Recordset& set, const char* column)
{
    return set.GetFieldValue(Col(column)).ToText();
}

} // namespace

CDefTermsFormView::CDefTermsFormView()
{
    BuildForm();
    RegisterPlainCommands();
}

CDefTermsFormView::~CDefTermsFormView() = default;

QComboBox* CDefTermsFormView::List() const
{
    return qobject_cast<QComboBox*>(GetDlgItem(IDC_LIST));
}

std::vector<CtrlRow> CDefTermsFormView::FieldRows()
{
    using namespace ctl;
    const defterms::Kind& k = *m_kind;
    std::vector<CtrlRow> rows;
    const struct {
        FieldSpec spec;
        int labelId, id;
        QString* label;
        QString* member;
    } edits[] = {{k.second, 1869, IDC_SECOND, &m_strLabelSecond, &m_strSecond},
                 {k.third, 1872, IDC_THIRD, &m_strLabelThird, &m_strThird},
                 {k.fourth, 1873, IDC_FOURTH, &m_strLabelFourth, &m_strFourth}};
    for (const auto& e : edits) {
        if (!e.spec.column)
            continue;
        rows.push_back(Static(e.labelId, QStringLiteral("Info"), e.label));
        rows.push_back(Edit(e.id, QString(), e.member, {}, kCtrlWide));
    }
    if (k.numericOrder)
        rows.push_back(Edit(IDC_NUMERIC_ORDER, QStringLiteral("Numerical order"), &m_dNumericOrder,
                            DoubleRange(-1.0e12, 1.0e12)));
    if (k.list.label) {
        m_strLabelList = Col(k.list.label);
        rows.push_back(Static(1870, QStringLiteral("Info 6"), &m_strLabelList));
        rows.push_back(DropList(IDC_LIST, QString(), &m_strList));
    }
    if (k.colour)
        rows.push_back(Button(IDC_COLOUR, QStringLiteral("          ")));
    if (k.memo.label || k.memo.column) {
        m_strLabelMemo = k.memo.label ? Col(k.memo.label) : QString();
        if (k.memo.label)
            rows.push_back(Static(1871, QStringLiteral("Info 7"), &m_strLabelMemo));
        rows.push_back(Memo(IDC_MEMO, QString(), &m_strMemo, {}, (k.memo.column ? 0u : unsigned(kCtrlReadOnly)) | kCtrlWide));
    }
    if (k.replaceButton)
        rows.push_back(Button(IDC_REPLACE, QStringLiteral("Replace")));
    return rows;
}

void CDefTermsFormView::SetUpFields()
{
    const defterms::Kind& k = *m_kind;
    const QString upTo = QStringLiteral("up to ");
    LimitEdit(IDC_KEY, k.keyColumn, m_strKeyLabel, Col(k.keyLabel) + upTo);
    if (k.second.column)
        LimitEdit(IDC_SECOND, k.second.column, m_strLabelSecond, Col(k.second.label) + upTo);
    if (k.third.column)
        LimitEdit(IDC_THIRD, k.third.column, m_strLabelThird, Col(k.third.label) + upTo);
    if (k.fourth.column)
        LimitEdit(IDC_FOURTH, k.fourth.column, m_strLabelFourth, Col(k.fourth.label) + upTo);
    // The landscapes tab from the fourth edit through the description to the numerical order.
    if (k.numericOrder) {
        QWidget* previous = GetDlgItem(IDC_FOURTH);
        for (int id : {int(IDC_MEMO), int(IDC_NUMERIC_ORDER), int(IDC_SELECTION)})
            if (QWidget* next = GetDlgItem(id); previous && next) {
                QWidget::setTabOrder(previous, next);
                previous = next;
            }
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(GetDlgItem(IDC_MEMO)); memo && k.kind == 32) {
        QPalette p = memo->palette();
        p.setColor(QPalette::Base, QColor(0xF0, 0xFF, 0xF0));
        memo->setPalette(p);
        memo->setFixedHeight(memo->fontMetrics().height() + 12);
    }
    FillList();
}

void CDefTermsFormView::FillList()
{
    QComboBox* list = List();
    if (!list)
        return;
    if (m_kind->kind == 32) {
        QStringList classes = reference::CodeListTermList(reference::CodeList::PlantClass);
        if (!classes.contains(QStringLiteral("unknown")))
            classes << QStringLiteral("unknown");
        CStammDatenFunktionen::FillComboWithList(list, classes);
        return;
    }
    if (!m_kind->parentClass)
        return;
    if (m_kind->kind == 31) {
        auto orders = schema::CreateRecordset("COrdersSet");
        CCommonFunctions::AddRecordIfKeyMissing(*orders, "[Order]", "[Class]", "unknown", "unknown");
        orders->Close();
    }
    auto parent = schema::CreateRecordset(m_kind->parentClass);
    CCommonFunctions::AddRecordIfKeyMissing(*parent, u'[' + Col(m_kind->parentColumn) + u']',
                                            u'[' + Col(m_kind->parentSecond) + u']', "unknown", "unknown");
    if (!parent->IsOpen())
        parent->Open();
    const QString shown = list->currentText();
    CStammDatenFunktionen::FillComboWithTerms(list, parent.get());
    parent->Close();
    list->setCurrentIndex(list->findText(shown));
}

void CDefTermsFormView::LoadFields(const dao::Recordset& set)
{
    const defterms::Kind& k = *m_kind;
    m_strSecond = k.second.column ? Text(set, k.second.column) : QString();
    m_strThird = k.third.column ? Text(set, k.third.column) : QString();
    m_strFourth = k.fourth.column ? Text(set, k.fourth.column) : QString();
    m_strList = k.list.column ? Text(set, k.list.column) : QString();
    if (k.memo.column)
        m_strMemo = Text(set, k.memo.column);
    else if (k.kind == 32)
        m_strMemo = reference::PhylumOfClass(m_strList);
    if (k.numericOrder) {
        m_dNumericOrder = set.GetFieldValue(QStringLiteral("NumericOrder")).ToDouble();
        if (m_dNumericOrder < -1000000.0)
            m_dNumericOrder = 0.0;
    }
    if (k.colour) {
        m_nColour = set.GetFieldValue(QStringLiteral("ColourRGB")).ToLong();
        ShowColour();
    }
    // A stored term the pick list does not offer is shown all the same.
    if (QComboBox* list = List(); list && !m_strList.isEmpty() && list->findText(m_strList) < 0)
        list->addItem(m_strList);
}

void CDefTermsFormView::ShowColour()
{
    if (auto* b = qobject_cast<QPushButton*>(GetDlgItem(IDC_COLOUR))) {
        const QColor c(m_nColour & 0xFF, (m_nColour >> 8) & 0xFF, (m_nColour >> 16) & 0xFF);
        b->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
    }
}

void CDefTermsFormView::StoreFields(dao::Recordset& set)
{
    const defterms::Kind& k = *m_kind;
    m_strSecond = m_strSecond.trimmed();
    if (k.second.column)
        set.SetFieldValue(Col(k.second.column), m_strSecond);
    if (k.third.column)
        set.SetFieldValue(Col(k.third.column), m_strThird);
    if (k.fourth.column)
        set.SetFieldValue(Col(k.fourth.column), m_strFourth);
    if (k.list.column)
        set.SetFieldValue(Col(k.list.column), m_strList);
    if (k.memo.column)
        set.SetFieldValue(Col(k.memo.column), m_strMemo);
    if (k.numericOrder)
        set.SetFieldValue(QStringLiteral("NumericOrder"), m_dNumericOrder);
    if (k.colour)
        set.SetFieldValue(QStringLiteral("ColourRGB"), int(m_nColour));
}

QString CDefTermsFormView::CopyKeySeed() const
{
    return Text(*m_pSet, m_kind->keyColumn) + QStringLiteral("00");
}

void CDefTermsFormView::CopyFields(const dao::Recordset& source, dao::Recordset& target)
{
    const defterms::Kind& k = *m_kind;
    if (k.kind == 35)
        return;   // neither the colour nor the notes
    for (const FieldSpec* f : {&k.second, &k.third, &k.fourth, &k.list, &k.memo})
        if (f->column)
            target.SetFieldValue(Col(f->column), source.GetFieldValue(Col(f->column)));
    if (k.kind == 33)   // the name of a copied observatory is its new identifier
        target.SetFieldValue(QStringLiteral("ObservatoryName"), target.GetFieldValue(Col(k.keyColumn)));
    if (k.numericOrder) {
        target.SetFieldValue(QStringLiteral("NumericOrder"), source.GetFieldValue(QStringLiteral("NumericOrder")));
        target.SetFieldValue(QStringLiteral("Selection"), source.GetFieldValue(QStringLiteral("Selection")));
    }
}

void CDefTermsFormView::TellDuplicate()
{
    const QString text = QStringLiteral("The changes you requested would create duplicate values of ")
                         + Col(m_kind->noun) + QStringLiteral(".\nChange the data in the field and try again.");
    if (!*m_kind->saveHelp) {
        ui::Message(text);
        return;
    }
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Save record");
    dlg.m_strInfo = text;
    dlg.m_nIcon = CDialogInfo::kIconInformation;
    dlg.m_strHelpTopic = Col(m_kind->saveHelp);
    dlg.m_bShowCancel = false;
    dlg.DoModal();
}

void CDefTermsFormView::OnFieldEdited(int id)
{
    if (id == IDC_LIST) {
        if (m_kind->kind == 32)
            if (auto* memo = qobject_cast<QPlainTextEdit*>(GetDlgItem(IDC_MEMO)); memo && List())
                memo->setPlainText(reference::PhylumOfClass(List()->currentText()));
        SetModified(true, true);
        return;
    }
    CDefTermsFormBase::OnFieldEdited(id);
}

void CDefTermsFormView::OnButtonClicked(int id)
{
    if (id == IDC_REPLACE) {
        if (!m_bModified)
            Guarded([this] { OnReplaceSubstitute(); });
    } else if (id == IDC_COLOUR) {
        CDefTermsColourDialog dlg(this);
        dlg.m_nColour = m_nColour;
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        m_nColour = dlg.m_nColour;
        ShowColour();
        SetModified(true, m_bKeyChanged);
    }
}

bool CDefTermsFormView::AcceptsSender(const CView* sender) const
{
    return sender->inherits("CDefTermsFormView") || sender->inherits("CDefTermsListView");
}

void CDefTermsFormView::OnParentChanged(const char* setClass)
{
    if (!m_kind->parentClass || qstrcmp(setClass, m_kind->parentClass) != 0 || m_bModified)
        return;
    Guarded([this] {
        FillList();
        ShowRecord();
    });
}

void CDefTermsFormView::OnReplaceSubstitute()
{
    if (m_kind->kind != 27 || !m_pSet || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    QString wrong = Text(*m_pSet, "Substitute");
    QString right = Text(*m_pSet, "Original");
    auto names = schema::CreateRecordset("CWorkNamesSet");
    names->Open();
    if (!names->FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(right))) {
        names->AddNew();
        names->SetFieldValue(QStringLiteral("SpeciesName"), right);
        names->Update();
    }
    if (CRecordCodes::ReplaceCodeInAllRecords(27, wrong, right, true)) {
        if (names->FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(wrong)))
            names->Delete();
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
    } else {
        ui::Message(QStringLiteral("The species name couldn't be replaced!"));
    }
    names->Close();
    CZelle hint;
    SendHint(CH_KEY, 0, hint);
}

void CDefTermsFormView::OnHelp(bool contextHelp)
{
    CWorkspace* app = CWorkspace::Get();
    QString page = Col(m_kind->helpPage);
    if (m_kind->kind == 19) {
        ui::Message(contextHelp ? QStringLiteral("Error 649853: Something to do!")
                                : QStringLiteral("Error 649854: Something to do!"));
        page = QStringLiteral("Introduction.htm");
    } else if (contextHelp) {
        // The page of the focused control where the kind has one.
        struct Focus {
            int kind, id;
            const char* page;
        };
        static const Focus pages[] = {
            {14, IDC_KEY, "RespPerssRespPers.htm"}, {14, IDC_SELECTION, "SelectionRespPerss.htm"},
            {15, IDC_KEY, "FieldBookFieldBooks.htm"}, {15, IDC_SELECTION, "SelectionFieldBooks.htm"},
            {16, IDC_KEY, "CountryCountries.htm"}, {16, IDC_SELECTION, "SelectionStandard.htm"},
            {17, IDC_KEY, "AdminstrationUnitAdminUnits.htm"}, {17, IDC_SELECTION, "SelectionStandard.htm"},
            {18, IDC_KEY, "TypeOfPlotTypesOfPlots.htm"}, {18, IDC_SELECTION, "SelectionStandard.htm"},
            {32, IDC_KEY, "OrderOrders.htm"}, {32, IDC_LIST, "ClassOrders.htm"},
            {32, IDC_MEMO, "PhylumOrders.htm"}, {32, IDC_SELECTION, "SelectionOrders.htm"},
            {33, IDC_KEY, "ObservatoryIDObservatories.htm"}, {33, IDC_SECOND, "ObservatoryNameObservatories.htm"},
            {33, IDC_MEMO, "NotesObservatories.htm"}, {33, IDC_SELECTION, "SelectionStandard.htm"},
            {35, IDC_KEY, "ColourTerm.htm"}, {35, IDC_MEMO, "ColoursNotes.htm"},
            {35, IDC_COLOUR, "ColourRGB.htm"}, {35, IDC_SELECTION, "ColoursStandardFields.htm"},
        };
        const int focus = QApplication::focusWidget() ? ControlId(QApplication::focusWidget()) : 0;
        const bool ownPages = m_kind->kind <= 18 || m_kind->kind >= 32;
        if (!ownPages || m_kind->kind == 34)
            page = QStringLiteral("Introduction.htm");
        for (const Focus& f : pages)
            if (f.kind == m_kind->kind && f.id == focus)
                page = Col(f.page);
    }
    if (app)
        app->ShowHelpTopic(page);
}

void CDefTermsFormView::RegisterPlainCommands()
{
    if (!m_kind)
        return;
    auto cmd = [this](int id, std::function<void()> f) {
        OnCommand(id, [this, f = std::move(f)] {
            if (m_pSet && m_pSet->IsOpen())
                Guarded(f);
        });
    };
    cmd(ID_PREPARED, [this] { OnInsertPreparedRecords(); });
    cmd(ID_SIMULATE, [this] { OnSimulateRecords(); });
    cmd(ID_FROM_OTHER_VIEW, [this] { OnInsertRecordsFromOtherView(); });
    cmd(ID_RECOVER_FILTER, [this] {
        QString description, expression;
        CStammDatenFunktionen::RecoverExtendedFilter(this, m_pSet, FilterExtendedEntry(*m_kind), &m_strCount,
                                                     &m_bookmark, &description, &expression);
        // Only a filter the set took is stored.
        if (!expression.isEmpty() && expression != QLatin1String("ErrorCaseError")
            && m_pSet->m_strFilter == expression)
            StoreFilterState(FilterExtendedEntry(*m_kind), expression);
        RefreshFilterLines();
        if (!description.isEmpty())
            m_strFilterText = description;
        ShowRecord();
    });
    OnCommand(ID_HELP, [this] { OnHelp(false); });
    OnCommand(ID_CONTEXT_HELP, [this] { OnHelp(true); });
    EnableWhenClean({ID_RECOVER_FILTER, ID_REPLACE_TERM, ID_NO_FILTER, ID_SORT, ID_STANDARD_FILTER,
                     ID_EXTENDED_FILTER, ID_FILE_FOR_FILTER});

    const int kind = m_kind->kind;
    auto onlyFor = [this](int id, std::initializer_list<int> kinds, bool byFlag) {
        const std::vector<int> list(kinds);
        OnUpdateCommand(id, [this, list, byFlag](CCmdUI& ui) {
            const bool kindOk = std::find(list.begin(), list.end(), m_kind->kind) != list.end();
            const bool clean = byFlag ? !(m_pDoc && m_pDoc->Flag(m_kind->flag)) : !m_bModified;
            ui.Enable(kindOk && clean && m_pSet && m_pSet->IsOpen());
        });
    };
    onlyFor(ID_SET_FIELD_ENTRIES, {19, 23, 24, 26, 27, 31, 32, 33}, false);
    onlyFor(ID_COPY_CONTENTS, {19, 23, 31}, false);
    onlyFor(ID_CONSECUTIVE, {19}, false);
    onlyFor(ID_FROM_OTHER_VIEW, {24, 25, 26, 27, 29, 30, 31, 34, 35}, false);
    onlyFor(ID_PREPARED, {16, 17, 18, 19, 23, 29, 30, 31, 32, 33, 35}, true);
    onlyFor(ID_SIMULATE, {14, 15}, true);
    (void)kind;
}

void CDefTermsFormView::OnModifiedChanged()
{
    // The substitutes' Replace acts on the stored record only.
    if (QWidget* b = GetDlgItem(IDC_REPLACE))
        b->setEnabled(!m_bModified);
}

QString CDefTermsFormView::CombineConditions(const QString& t1, const QString& c1, const QString& t2,
                                             const QString& c2, const QString& connector)
{
    return CombineExtendedConditions(m_kind->kind, t1, c1, t2, c2, connector);
}
