/*
 * Shows how far a table merge has come, driven from outside through the merge::Progress methods.
 * Open builds the widgets on first use, resets them and shows the window; SetBar and SetTexts then
 * update it until Close hides it. A non-null m_ctlProgress is the sign that all widgets exist, so
 * the updates test it before they touch any.
 */
#include "DialogWorkProcess.h"

#include "framework/DataExchange.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

// Qt::CustomizeWindowHint drops the default title bar buttons, so only the hints named here apply.
CDialogWorkProcess::CDialogWorkProcess()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Merge"));
    setModal(false);
}

CDialogWorkProcess::~CDialogWorkProcess() = default;

void CDialogWorkProcess::Build()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Database table"), this), 0, 0, 1, 3);
    m_tableName = new QLabel(this);
    SetControlId(m_tableName, IDC_TABLE_NAME);
    grid->addWidget(m_tableName, 1, 0, 1, 2);
    m_remaining = new QLabel(this);
    m_remaining->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetControlId(m_remaining, IDC_REMAINING);
    grid->addWidget(m_remaining, 1, 2);
    m_ctlProgress = new QProgressBar(this);
    m_ctlProgress->setRange(0, 100);
    m_ctlProgress->setTextVisible(false);
    SetControlId(m_ctlProgress, IDC_PROGRESS);
    grid->addWidget(m_ctlProgress, 2, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("0"), this), 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("records"), this), 4, 1, Qt::AlignHCenter);
    m_recordCount = new QLabel(this);
    m_recordCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetControlId(m_recordCount, IDC_RECORD_COUNT);
    grid->addWidget(m_recordCount, 3, 2);
    grid->setColumnStretch(1, 1);
}

void CDialogWorkProcess::Open()
{
    if (!m_ctlProgress)
        Build();
    m_strRecordCount.clear();
    m_strTableName.clear();
    m_strRemainingTime.clear();
    m_tableName->clear();
    m_recordCount->clear();
    m_remaining->clear();
    m_ctlProgress->setValue(0);
    // 311 x 63 dialog units, with room for the frame, at (100, 100) on the screen.
    setGeometry(100, 100, 466 + 50, 102 + 70);
    // Changing a window flag hides a widget that is already on the screen, so show() has to come
    // after it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
    raise();
}

void CDialogWorkProcess::SetBar(int percent)
{
    if (m_ctlProgress)
        m_ctlProgress->setValue(percent);
}

// The strings are kept even before Build has run, but Open clears them, so texts set before it do
// not appear.
void CDialogWorkProcess::SetTexts(const QString& table, const QString& records, const QString& remaining)
{
    m_strTableName = table;
    m_strRecordCount = records;
    m_strRemainingTime = remaining;
    if (!m_ctlProgress)
        return;
    m_tableName->setText(table);
    m_recordCount->setText(records);
    m_remaining->setText(remaining);
}

void CDialogWorkProcess::Close()
{
    hide();
}

// Does not call the base class, so Esc sets no dialog result; the widgets live on and further
// updates still reach them.
void CDialogWorkProcess::reject()
{
    hide();
}
