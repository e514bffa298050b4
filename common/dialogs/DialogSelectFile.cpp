// The file-selection dialog.
#include "dialogs/DialogSelectFile.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"
#include "platform/Profile.h"

#include <QFile>
#include <QGridLayout>

// Asks for a file path, typed or picked with Browse, and by default accepts only a file that can
// be opened for reading. The path field holds the current state: Browse writes its result there,
// and OK reads it from there. ChooseCsvInput wraps the dialog for csv input and remembers the
// accepted path in the profile between uses.
CDialogSelectFile::CDialogSelectFile(QWidget* parent)
    : dlg::PathDialog(parent, QStringLiteral("Select file"), QStringLiteral("Please choose a file."))
{
    m_pFileName = dlg::MakePathEdit(this, dlg::kIdEditOne);
    m_pFileName->setFocusPolicy(Qt::ClickFocus);        // no tab stop
    connect(m_pBrowse, &QPushButton::clicked, this, &CDialogSelectFile::OnBrowse);
    MakeGrid(true)->addWidget(m_pFileName, 1, 0, 1, 2);
}

CDialogSelectFile::~CDialogSelectFile() = default;

void CDialogSelectFile::OnInitDialog()
{
    InitFrame();
    ToControls();
    // Comes after the texts are set, so that the size fits them.
    adjustSize();
}

void CDialogSelectFile::ToControls()
{
    m_pInfo->setText(m_strInfo);
    m_pFileName->setPlainText(m_strFileName);
}

void CDialogSelectFile::OnBrowse()
{
    ui::FileRequest request;
    request.save = !m_bMustExist;       // a file that is yet to be written can be named
    request.fileName = m_strBrowseName;
    request.filter = ui::QtFilter(m_strBrowseFilter);
    request.confirmOverwrite = true;
    const QString path = ui::host().ChooseFile(request);
    // An empty path means nothing was chosen; the field and the member keep their contents.
    if (path.isEmpty())
        return;
    m_strFileName = path;
    m_pFileName->setPlainText(path);
}

bool CDialogSelectFile::OnOK()
{
    // Stored before the test, so the member holds the typed path even when OK is refused.
    m_strFileName = m_pFileName->toPlainText();
    if (!m_bMustExist)
        return true;
    QFile file(m_strFileName);
    if (m_strFileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        ui::Message(QStringLiteral("File doesn't exist. Please choose another path or filename."));
        return false;
    }
    file.close();
    return true;
}

QString CDialogSelectFile::ChooseCsvInput(const QString& section, const QString& proposed)
{
    Profile profile;
    CDialogSelectFile choose;
    choose.m_strFileName = profile.GetString(section, QStringLiteral("SaveFileName"), proposed);
    choose.m_strCaption = QStringLiteral("Select a file for input");
    choose.m_strInfo = QStringLiteral("Please type in or select a csv-file name in which the data is stored. "
                                      "The separator is the semicolon ';'");
    if (choose.DoModal() != ui::Answer::Ok)
        return QString();
    // Reached only after OK, so a cancelled path never replaces the stored one.
    profile.WriteString(section, QStringLiteral("SaveFileName"), choose.m_strFileName);
    return choose.m_strFileName;
}
