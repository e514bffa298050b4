#include "DialogTVExport.h"

#include "ExportDialogLayout.h"

#include "workspace/Workspace.h"
#include "dao/Database.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CDialogTVExport::CDialogTVExport(QWidget* parent)
    : CExportOptionsDialog(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
}

CDialogTVExport::~CDialogTVExport() = default;

void CDialogTVExport::Build()
{
    using exchange::dlu::Make;
    setFixedSize(exchange::dlu::Rect(0, 0, 351, 193).size());
    auto button = [this](int id, const char* text, int x, int y, int w) {
        auto* b = Make<QPushButton>(this, id, x, y, w, 14);
        b->setText(QString::fromLatin1(text));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* ok = button(1, "OK", 294, 7, 50);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(button(2, "Cancel", 294, 24, 50), &QPushButton::clicked, this, &QDialog::reject);
    button(9, "Help", 294, 41, 50);
    m_pInfo = Make<QLabel>(this, 1098, 7, 7, 273, 114);
    m_pInfo->setWordWrap(true);
    m_pInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Make<QLabel>(this, 0, 13, 125, 150, 8)->setText(QStringLiteral("Name of the species file"));
    m_pSpecies = Make<QLineEdit>(this, 2099, 13, 137, 296, 14);
    connect(button(2104, "...", 313, 137, 19), &QPushButton::clicked, this, [this] { OnBrowseSpecies(); });
    Make<QLabel>(this, 0, 14, 156, 150, 8)->setText(QStringLiteral("Name of the releves file"));
    m_pReleves = Make<QLineEdit>(this, 2102, 14, 166, 296, 14);
    connect(button(2097, "...", 313, 166, 19), &QPushButton::clicked, this, [this] { OnBrowseReleves(); });
}

void CDialogTVExport::OnInitDialog()
{
    BuildOnce();
    Profile profile;
    const QString folder = CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath());
    m_strSpeciesFile = profile.GetString(QStringLiteral("Species"), QStringLiteral("TVSpeciesExportFileName"));
    if (m_strSpeciesFile.isEmpty())
        m_strSpeciesFile = folder + QStringLiteral("species_tvexport.csv");
    m_strRelevesFile = profile.GetString(QStringLiteral("Species"), QStringLiteral("TVRelevesExportFileName"));
    if (m_strRelevesFile.isEmpty())
        m_strRelevesFile = folder + QStringLiteral("releves_tvexport.csv");
    m_strInfo = QStringLiteral(
        "Export data to Turboveg for Windows\n\n"
        "Here you get the possibility to create two files that are needed to transfer data from KAVROBase to "
        "Turboveg.\n\n"
        "All the species seen in the current filter will be put in one file. "
        "The second file contains the information about the related releves. "
        "The data format is accordant to the requirements of Turboveg. "
        "On one hand, this is the technical format (csv comma separated), "
        "on the other hand this means the fields which are mandatory for Turboveg for Windows 1.6.\n\n"
        " -  Press [OK] to continue,\n -  Press [Cancel] to cancel.");
    ToControls();
}

void CDialogTVExport::ToControls()
{
    if (!Built())
        return;
    m_pInfo->setText(m_strInfo);
    m_pSpecies->setText(m_strSpeciesFile);
    m_pReleves->setText(m_strRelevesFile);
}

QString CDialogTVExport::Browse(const QString& current)
{
    ui::FileRequest request;
    request.save = true;
    request.fileName = current;
    request.defaultSuffix = QStringLiteral("csv");
    request.confirmOverwrite = true;
    // A name that does not exist yet is created only when the user says so; No goes back
    // to the save dialog with that name.
    for (;;) {
        request.folder = QFileInfo(request.fileName).absolutePath();
        const QString chosen = ui::host().ChooseFile(request);
        if (chosen.isEmpty() || QFileInfo::exists(chosen))
            return chosen;
        if (ui::Message(QDir::toNativeSeparators(chosen)
                            + QStringLiteral("\nThis file does not exist.\nDo you want to create it?"),
                        ui::Buttons::YesNo, ui::Icon::Warning)
            == ui::Answer::Yes)
            return chosen;
        request.fileName = chosen;
    }
}

void CDialogTVExport::OnBrowseSpecies()
{
    const QString chosen = Browse(m_strSpeciesFile);
    if (chosen.isEmpty())
        return;
    m_strSpeciesFile = chosen;
    ToControls();
}

void CDialogTVExport::OnBrowseReleves()
{
    const QString chosen = Browse(m_strRelevesFile);
    if (chosen.isEmpty())
        return;
    m_strRelevesFile = chosen;
    ToControls();
}

bool CDialogTVExport::OnOK()
{
    m_strSpeciesFile = m_pSpecies->text();
    m_strRelevesFile = m_pReleves->text();
    return true;
}
