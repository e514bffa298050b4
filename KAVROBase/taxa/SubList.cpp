#include "SubList.h"

#include "workspace/Workspace.h"

#include "dao/Error.h"
#include "framework/FormView.h"
#include "platform/Host.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace taxa {

namespace {
const QString kUnknown = QStringLiteral("unknown");

// The code of the main key's first entry in code order; "unknown" when it has none.
QString FirstCode(const SubListSpec& spec, const QString& mainKey)
{
    std::unique_ptr<dao::Recordset> sub = spec.makeSubSet();
    sub->m_strFilter = QString::fromLatin1(spec.keyColumn) + u'=' + dao::QuoteText(mainKey);
    sub->m_strSort = QString::fromLatin1(spec.codeColumn);
    sub->Open();
    const QString code = sub->IsEOF() ? kUnknown : sub->GetFieldValue(QString::fromLatin1(spec.codeColumn)).ToText();
    sub->Close();
    return code;
}
}

std::vector<CtrlRow> CSubList::ControlRows(const SubListSpec& spec, const QString& name)
{
    using namespace ctl;
    std::vector<CtrlRow> rows;
    if (spec.pages)
        rows.push_back(Edit(spec.pages, "Page", {}, MaxChars(49), kCtrlSameRow));
    rows.insert(rows.end(), {
        Static(spec.previous, name + QStringLiteral(" prev"), nullptr, kCtrlWide),
        Edit(spec.text, "Text", {}, {}, kCtrlReadOnly | kCtrlWide),
        Static(spec.next, name + QStringLiteral(" next"), nullptr, kCtrlWide),
        Button(spec.spinBack, "Up"),
        Button(spec.spinNext, "Down"),
        Button(spec.save, "Save", kCtrlDisabled),
        Button(spec.del, "Del"),
    });
    return rows;
}

CSubList::CSubList(CFormView& view, const SubListSpec& spec, std::function<void()> flagChanged)
    : m_view(view), m_spec(spec), m_flagChanged(std::move(flagChanged))
{
}

QComboBox* CSubList::CodeList() const
{
    return qobject_cast<QComboBox*>(m_view.GetDlgItem(m_spec.codeList));
}

bool CSubList::Owns(int id) const
{
    return id == m_spec.codeList || id == m_spec.save || id == m_spec.del || id == m_spec.spinNext
           || id == m_spec.spinBack || (HasPages() && id == m_spec.pages);
}

void CSubList::Handle(int id)
{
    if (id == m_spec.codeList)
        OnSelectCode();
    else if (HasPages() && id == m_spec.pages)
        OnPagesEdited();
    else if (id == m_spec.spinNext)
        Step(1);
    else if (id == m_spec.spinBack)
        Step(-1);
    else if (id == m_spec.save)
        Save();
    else if (id == m_spec.del)
        Delete();
}

QString CSubList::Criterion(const QString& code) const
{
    return QString::fromLatin1(m_spec.keyColumn) + u'=' + dao::QuoteText(m_mainKey) + QStringLiteral(" AND ")
           + QString::fromLatin1(m_spec.codeColumn) + u'=' + dao::QuoteText(code);
}

void CSubList::FillCodes()
{
    QComboBox* list = CodeList();
    std::unique_ptr<dao::Recordset> codes = m_spec.makeCodeSet();
    codes->m_strSort = QString::fromLatin1(m_spec.codeColumn);
    codes->Open();
    if (list)
        CStammDatenFunktionen::FillComboWithTerms(list, codes.get());
    codes->Close();
}

void CSubList::SetButtons(bool saveEnabled)
{
    m_view.Page()->EnableControl(m_spec.save, saveEnabled);
    m_view.Page()->EnableControl(m_spec.del, !saveEnabled);
}

bool CSubList::SaveEnabled() const
{
    QWidget* w = m_view.GetDlgItem(m_spec.save);
    return w && w->isEnabled();
}

void CSubList::SetPending(bool on)
{
    m_pending = on;
    if (m_flagChanged)
        m_flagChanged();
}

void CSubList::WriteTexts()
{
    auto set = [this](int id, const QString& text) {
        QWidget* w = m_view.GetDlgItem(id);
        const QSignalBlocker block(w);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(text);
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(text);
    };
    set(m_spec.text, m_text);
    set(m_spec.previous, m_previous);
    set(m_spec.next, m_next);
    if (HasPages())
        set(m_spec.pages, m_pages);
}

void CSubList::Redisplay(int direction, bool withList)
{
    std::unique_ptr<dao::Recordset> sub = m_spec.makeSubSet();
    std::unique_ptr<dao::Recordset> codes = m_spec.makeCodeSet();
    QComboBox* list = withList ? CodeList() : nullptr;
    const QSignalBlocker block(list);
    if (CStammDatenFunktionen::ShowSubRecord(direction, m_mainKey, QString(), m_code, m_text, m_previous, m_next,
                                             HasPages() ? &m_pages : nullptr, list, *sub, *codes))
        WriteTexts();
}

void CSubList::Show(const QString& mainKey)
{
    m_mainKey = mainKey;
    m_text = kUnknown;
    m_pages.clear();
    m_previous.clear();
    m_next.clear();
    m_code = FirstCode(m_spec, mainKey);
    m_pending = false;
    WriteTexts();
    Redisplay(0, true);
    SetButtons(false);
}

void CSubList::OnSelectCode()
{
    QComboBox* list = CodeList();
    if (!list)
        return;
    const QString selected = list->currentText();
    {
        std::unique_ptr<dao::Recordset> codes = m_spec.makeCodeSet();
        codes->m_strFilter = QString::fromLatin1(m_spec.codeColumn) + u'=' + dao::QuoteText(selected);
        codes->Open();
        const bool known = !codes->IsEOF();
        if (known)
            m_text = codes->GetFieldValue(1).ToText();
        // The text column follows the code column in both code tables.
        for (int i = 0; known && i < codes->GetFieldCount(); ++i) {
            const QString name = codes->GetFieldInfo(i).name;
            if (name.endsWith(QLatin1String("Text")))
                m_text = codes->GetFieldValue(i).ToText();
        }
        codes->Close();
        if (!known)
            return;
    }
    m_code = selected;
    bool found = false;
    {
        std::unique_ptr<dao::Recordset> sub = m_spec.makeSubSet();
        sub->m_strFilter = Criterion(m_code);
        sub->Open();
        found = !sub->IsEOF();
        if (HasPages())
            m_pages = found ? sub->GetFieldValue(QStringLiteral("[Pages]")).ToText() : QString();
        sub->Close();
    }
    const bool pending = !found && m_code != kUnknown;
    SetButtons(pending);
    if (!found && m_code == kUnknown)
        m_view.Page()->EnableControl(m_spec.del, false);
    SetPending(pending);
    WriteTexts();
    Redisplay(0, false);
}

void CSubList::OnPagesEdited()
{
    auto* edit = qobject_cast<QLineEdit*>(m_view.GetDlgItem(m_spec.pages));
    QComboBox* list = CodeList();
    if (!edit || edit->text() == m_pages || (list && list->currentText() == kUnknown))
        return;
    m_pages = edit->text();
    SetButtons(true);
    SetPending(true);
}

void CSubList::Step(int direction)
{
    // The main key is the one its edit shows now, which may be a name not yet saved.
    if (auto* key = qobject_cast<QLineEdit*>(m_view.GetDlgItem(m_spec.mainKeyEdit)))
        m_mainKey = key->text();
    if (m_pending) {
        ui::Message(QStringLiteral("The save button is enabled. In this case the citation may not be changed."));
        return;
    }
    if (direction != 1 && direction != -1)
        return;
    Redisplay(direction, true);
}

QString CSubList::PagesTyped() const
{
    auto* edit = qobject_cast<QLineEdit*>(m_view.GetDlgItem(m_spec.pages));
    return edit ? edit->text() : m_pages;
}

bool CSubList::Save()
{
    if (m_code == kUnknown) {
        ui::Message(QStringLiteral("'unknown' cannot be added"));
        return false;
    }
    try {
        std::unique_ptr<dao::Recordset> sub = m_spec.makeSubSet();
        sub->m_strFilter = Criterion(m_code);
        sub->Open();
        const bool present = !sub->IsEOF();
        if (!present) {
            sub->AddNew();
            sub->SetFieldValue(QString::fromLatin1(m_spec.keyColumn), dao::Value(m_mainKey));
            sub->SetFieldValue(QString::fromLatin1(m_spec.codeColumn), dao::Value(m_code));
            if (HasPages())
                sub->SetFieldValue(QStringLiteral("[Pages]"), dao::Value(PagesTyped()));
            sub->Update();
        } else if (HasPages()) {
            sub->Edit();
            sub->SetFieldValue(QStringLiteral("[Pages]"), dao::Value(m_pages));
            sub->Update();
        }
        sub->Close();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }
    SetButtons(false);
    SetPending(false);
    Redisplay(0, true);
    return true;
}

void CSubList::Delete()
{
    if (m_code.isEmpty())
        return;
    const QString question = QStringLiteral("Are you sure, you want to delete the record:\n") + m_code + u'\n' + m_text;
    if (ui::Message(question, ui::Buttons::OkCancel, ui::Icon::Warning, QString::fromLatin1(m_spec.deleteCaption))
        != ui::Answer::Ok)
        return;
    try {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.Execute("DELETE FROM " + QString::fromLatin1(m_spec.subTable) + " WHERE " + Criterion(m_code),
                   dao::dbFailOnError);
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 422937: Delete failed\n") + e.Description());
        return;
    }
    m_code = FirstCode(m_spec, m_mainKey);
    m_text = kUnknown;
    m_pages.clear();
    m_previous.clear();
    m_next.clear();
    SetPending(false);
    WriteTexts();
    Redisplay(0, true);
}

void CSubList::Discard()
{
    m_pending = false;
}

} // namespace taxa
