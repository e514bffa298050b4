/*
 * Builds a dialog that asks for a source database and a first plot number and hands both back as
 * strings. The caller sets the public strings first; OnInitDialog then copies them into the edits,
 * and OnOK copies the edits back. Browse also copies the edits into the strings, before its file
 * prompt, so the strings can differ from what the caller set even when the dialog is cancelled.
 */
#include "DialogImportFromCollections.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>

// Creates and places the controls only; texts that depend on the public strings wait for
// OnInitDialog, since the caller can set those strings only after construction. The widgets are
// children of the dialog, which deletes them.
CDialogImportFromCollections::CDialogImportFromCollections(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Select or create file"));
    m_pInfoFile = dlg::MakeStatic(this, IDC_INFO_FILE);
    m_pInfoPlot = dlg::MakeStatic(this, IDC_INFO_PLOT);
    m_pPath = new QLineEdit(this);
    // The control number, as text, serves as the object name, so a control can be found by its
    // number.
    m_pPath->setObjectName(QString::number(IDC_PATH));
    m_pFirstPlot = new QLineEdit(this);
    m_pFirstPlot->setObjectName(QString::number(IDC_FIRST_PLOT));
    m_pBrowse = dlg::MakeButton(this, IDC_BROWSE, QStringLiteral("Browse"));
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    m_pHelp = dlg::MakeButton(this, IDC_HELP, QStringLiteral("Help"));
    for (QLabel* l : {m_pInfoFile, m_pInfoPlot})
        l->setWordWrap(true);

    connect(ok, &QPushButton::clicked, this, &CDialogImportFromCollections::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogImportFromCollections::reject);
    connect(m_pBrowse, &QPushButton::clicked, this, &CDialogImportFromCollections::OnBrowse);
    connect(m_pHelp, &QPushButton::clicked, this, &CDialogImportFromCollections::OnHelp);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pInfoFile, 0, 0, 1, 2);
    grid->addWidget(m_pPath, 1, 0);
    grid->addWidget(m_pBrowse, 1, 1);
    grid->addWidget(m_pInfoPlot, 2, 0, 1, 2);
    grid->addWidget(m_pFirstPlot, 3, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_pHelp);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    setMinimumWidth(480);
}

CDialogImportFromCollections::~CDialogImportFromCollections() = default;

void CDialogImportFromCollections::OnInitDialog()
{
    m_pInfoFile->setText(QStringLiteral("This function transfers data from a KAVROCollections database into the according ") +
                         QStringLiteral("fields of KAVROBase database.\n\n") +
                         QStringLiteral("Please select a KAVROCollections database:"));
    m_pInfoPlot->setText(
        QStringLiteral("For saving data in the table 'Species', data in the 'Plots' are needed . This is essential for the ") +
        QStringLiteral("referential integrity of the database, even if in fact physically plots don't exist. The program ") +
        QStringLiteral("will create 'virtually' plot numbers by sample of the first plot number of your choice.\n\n") +
        QStringLiteral("Please choose the first plot number."));
    // With no help topic there is nothing for the button to open, so it is hidden.
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    // Replaces the title set in the constructor with the caller's caption.
    setWindowTitle(m_strCaption);
    ToControls();
    // Comes last, because the height of the word-wrapped texts is known only once they are set.
    adjustSize();
}

void CDialogImportFromCollections::ToControls()
{
    m_pPath->setText(m_strPathAndName);
    m_pFirstPlot->setText(m_strFirstPlotNumber);
}

void CDialogImportFromCollections::FromControls()
{
    m_strPathAndName = m_pPath->text();
    m_strFirstPlotNumber = m_pFirstPlot->text();
}

void CDialogImportFromCollections::OnBrowse()
{
    // Keeps what was typed so far in the strings, even if the file prompt is then cancelled.
    FromControls();
    ui::FileRequest request;
    request.fileName = QStringLiteral("*.*");
    request.confirmOverwrite = true;
    const QString path = ui::host().ChooseFile(request);
    if (path.isEmpty())
        return;
    m_strPathAndName = path;
    m_pPath->setText(path);
}

void CDialogImportFromCollections::OnHelp()
{
    dlg::ShowHelpTopic(m_strHelpTopic);
}

// Makes no test of its own: empty or mistyped entries reach the caller as they are.
bool CDialogImportFromCollections::OnOK()
{
    FromControls();
    return true;
}
