#include "FormView.h"

#include "DataExchange.h"
#include "Document.h"

#include "dao/Database.h"

#include <QFileInfo>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

CFormView::CFormView(QWidget* parent) : CView(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_scroll);
    setFocusPolicy(Qt::NoFocus);
}

void CFormView::CreateForm(std::vector<CtrlRow> rows)
{
    Q_ASSERT(!m_page);
    m_page = new CFormPage(std::move(rows));
    m_scroll->setWidget(m_page);
    connect(m_page, &CFormPage::edited, this, [this](int id) { OnControlEdited(id); });
    connect(m_page, &CFormPage::buttonClicked, this, [this](int id) { OnButtonClicked(id); });
}

void CFormView::SetHeader(QWidget* header)
{
    header->setParent(this);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, header);
}

bool CFormView::UpdateData(bool saveAndValidate)
{
    if (!m_page)
        return true;
    return m_page->UpdateData(saveAndValidate, [this](CDataExchange* pDX) { DoDataExchange(pDX); });
}

void CFormView::DoDataExchange(CDataExchange*) {}

void CFormView::SetModified(bool modified)
{
    m_bLocalModified = modified;
    if (m_pGuard)
        m_pGuard->SetModified(modified);
}

bool CFormView::IsModified() const
{
    return m_pGuard ? m_pGuard->IsModified() : m_bLocalModified;
}

void CFormView::OnControlEdited(int)
{
    SetModified(true);
}

void CFormView::OnButtonClicked(int) {}

bool CFormView::IsReadOnly() const
{
    const QString path = dao::CurrentDatabasePath();
    if (path != m_checkedPath) {
        m_checkedPath = path;
        m_readOnly = path != QLatin1String(dao::kNoDatabase) && QFileInfo::exists(path) && !dao::MayWrite(path);
    }
    return m_readOnly;
}

bool CFormView::RefusesCommand(int id) const
{
    // Save, new, copy, delete and the two copies of the header.
    static const int kWrites[] = {32807, 32810, 32808, 32809, 34001, 33169};
    return std::find(std::begin(kWrites), std::end(kWrites), id) != std::end(kWrites) && IsReadOnly();
}

void CFormView::showEvent(QShowEvent* event)
{
    if (m_page)
        m_page->SetReadOnly(IsReadOnly());
    CView::showEvent(event);
}
