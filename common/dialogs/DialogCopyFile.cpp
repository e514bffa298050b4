// The decision dialog for a file that exists at the target of a copy.
#include "dialogs/DialogCopyFile.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// Turns a fixed table of decisions into a column of buttons beside the message, each ending the
// dialog with its own control number as the result. The decision buttons share one kind of
// handler, while Cancel goes through reject and Help leaves the dialog open. The message text is
// put in later: OnInitDialog calls ToControls, which passes m_strFileName to MessageText.
CDialogCopyFile::CDialogCopyFile(QWidget* parent)
    : ui::DialogBase(parent)
{
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo);
    m_pInfo->setMinimumSize(390, 230);

    // The order of the rows is the order of the buttons from top to bottom. A new decision needs a
    // code in the header and a row here; the loop does the rest.
    struct Decision {
        int id;
        const char* text;
        bool isDefault;
    };
    static const Decision decisions[] = {
        {kOverwrite, "Overwrite", true},         {kOverwriteAll, "Overwrite all", false},
        {kDuplicate, "Duplicate", false},        {kDuplicateAll, "Duplicate all", false},
        {kSkip, "Skip", false},                  {kSkipAll, "Skip all", false},
    };
    auto* buttons = new QVBoxLayout;
    for (const Decision& d : decisions) {
        QPushButton* b = dlg::MakeButton(this, d.id, QString::fromLatin1(d.text), d.isDefault);
        // The click comes after the loop has ended, so the handler carries its own copy of the
        // code instead of referring to d.
        const int code = d.id;
        connect(b, &QPushButton::clicked, this, [this, code] { EndDialog(code); });
        buttons->addWidget(b);
    }
    QPushButton* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &CDialogCopyFile::reject);
    buttons->addWidget(cancel);
    QPushButton* help = dlg::MakeButton(this, dlg::kIdHelp, QStringLiteral("Help"));
    connect(help, &QPushButton::clicked, this,
            [] { dlg::ShowHelpTopic(QStringLiteral("CopyFileDlg.htm")); });
    buttons->addWidget(help);
    buttons->addStretch(1);

    auto* row = new QHBoxLayout(this);
    row->addWidget(m_pInfo, 1);
    row->addLayout(buttons);
}

CDialogCopyFile::~CDialogCopyFile() = default;

// Static and free of widget state, so the text can be built without a dialog. The name stands on a
// line of its own and is inserted unchanged.
QString CDialogCopyFile::MessageText(const QString& fileName)
{
    return QStringLiteral("The file name\n") + fileName + QStringLiteral("\n")
        + QStringLiteral("exists already.\n\n")
        + QStringLiteral("There are several options to handle the situation. You can overwrite or "
                         "duplicate the specific file.\n")
        + QStringLiteral("[Overwrite] means that the existing file will be substituted by the new "
                         "file. No backup will be made. ")
        + QStringLiteral("[Duplicate] means that the existing file will be not touched and the new "
                         "file will be saved with the file name and a suffix _1 (or _n if _(n-1) "
                         "already exists). ")
        + QStringLiteral("If you would like not to overwrite or duplicate the file then skip the "
                         "action.\n\n")
        + QStringLiteral("If the same action should be done for all other cases then choose the "
                         "[..all]-option.\n\n")
        + QStringLiteral("[Cancel] stops the loop.");
}

void CDialogCopyFile::OnInitDialog()
{
    setWindowTitle(QStringLiteral("Dialog copy file"));
    // The message is built from m_strFileName at this moment, so the name has to be set before the
    // dialog is initialised.
    ToControls();
}

void CDialogCopyFile::ToControls()
{
    m_pInfo->setText(MessageText(m_strFileName));
}
