/*
 * Carries two paths between the program's settings, the two string members and the two line edits.
 * OnInitDialog loads the members from the settings, builds the controls on its first call and
 * fills them through ToControls. Each browse button ends in Browse, which changes member, edit and
 * setting together, while OnOK reads the edits back into the members for the caller. IsCurrent
 * guards each write to the settings.
 */
#include "DialogOpenTwoDatabases.h"

#include "framework/DataExchange.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/StructureVersion.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char* const kSection = "Databases";

// An empty path is answered with false before the version check, so the check runs only on a path
// that holds something.
bool IsCurrent(const QString& path)
{
    return !path.isEmpty()
           && CDBStructureFunctions::CheckDatabaseVersion(path, false) == QLatin1String(schema::kVersionCurrent);
}

} // namespace

CDialogOpenTwoDatabases::CDialogOpenTwoDatabases(QWidget* parent) : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
}

void CDialogOpenTwoDatabases::OnInitDialog()
{
    Profile profile;
    m_strDatabaseOne = profile.GetString(kSection, QStringLiteral("DatabaseOne"), QString());
    m_strDatabaseTwo = profile.GetString(kSection, QStringLiteral("DatabaseTwo"), QString());
    // m_source stays null until the controls exist, so a second initialisation reuses them instead
    // of adding another layout and another set of widgets.
    if (!m_source) {
        auto* grid = new QGridLayout(this);
        auto* text = new QLabel(QStringLiteral(
                                    "Please choose carefully the two databases you want to merge. Notice "
                                    "that the target database will be changed by the merging process. "
                                    "Therefore a backup will be stored automatically. The source database "
                                    "will be unchanged."),
                                this);
        text->setWordWrap(true);
        grid->addWidget(text, 0, 0, 1, 3);
        // Each entry holds the address of a member pointer, so one loop body creates both edits
        // and stores them in m_source and m_target.
        const struct {
            const char* label;
            int edit;
            int browse;
            QLineEdit** field;
        } rows[] = {{"source database", IDC_SOURCE, IDC_BROWSE_SOURCE, &m_source},
                    {"target database", IDC_TARGET, IDC_BROWSE_TARGET, &m_target}};
        // Row 0 holds the text, so the edits start at row 1; after the two passes r is 3, the row
        // that takes the OK and cancel buttons.
        int r = 1;
        for (const auto& row : rows) {
            grid->addWidget(new QLabel(QString::fromLatin1(row.label), this), r, 0);
            *row.field = new QLineEdit(this);
            SetControlId(*row.field, row.edit);
            grid->addWidget(*row.field, r, 1);
            auto* browse = new QPushButton(QStringLiteral("Browse"), this);
            // Push buttons in a Qt dialog are auto-default; without this a focused browse button
            // would take over the Enter key from OK.
            browse->setAutoDefault(false);
            SetControlId(browse, row.browse);
            connect(browse, &QPushButton::clicked, this,
                    row.browse == IDC_BROWSE_SOURCE ? &CDialogOpenTwoDatabases::OnBrowseSource
                                                    : &CDialogOpenTwoDatabases::OnBrowseTarget);
            grid->addWidget(browse, r, 2);
            ++r;
        }
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setDefault(true);
        SetControlId(ok, ui::kIdOk);
        connect(ok, &QPushButton::clicked, this, &CDialogOpenTwoDatabases::accept);
        auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
        SetControlId(cancel, ui::kIdCancel);
        connect(cancel, &QPushButton::clicked, this, &CDialogOpenTwoDatabases::reject);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        grid->addLayout(buttons, r, 0, 1, 3);
        grid->setColumnStretch(1, 1);
        setMinimumWidth(600);
    }
    ToControls();
}

void CDialogOpenTwoDatabases::ToControls()
{
    if (m_source)
        m_source->setText(m_strDatabaseOne);
    if (m_target)
        m_target->setText(m_strDatabaseTwo);
}

// The member and the key must belong together, since OnInitDialog reads the same key back into the
// same member. When the choice is cancelled or the file is not of the current structure, member,
// edits and settings stay as they were.
void CDialogOpenTwoDatabases::Browse(QString& member, const char* key)
{
    ui::FileRequest request;
    request.defaultSuffix = QStringLiteral("sqlite");
    request.fileName = QStringLiteral("*.sqlite");
    const QString path = ui::host().ChooseFile(request);
    if (path.isEmpty() || !IsCurrent(path))
        return;
    member = path;
    ToControls();
    Profile profile;
    profile.WriteString(kSection, QString::fromLatin1(key), path);
}

void CDialogOpenTwoDatabases::OnBrowseSource()
{
    Browse(m_strDatabaseOne, "DatabaseOne");
}

void CDialogOpenTwoDatabases::OnBrowseTarget()
{
    Browse(m_strDatabaseTwo, "DatabaseTwo");
}

// Returns true whatever the edits hold. A path that fails IsCurrent still reaches its member, but
// the write is skipped and the older setting stays, so the next OnInitDialog shows that older path
// again.
bool CDialogOpenTwoDatabases::OnOK()
{
    if (m_source)
        m_strDatabaseOne = m_source->text();
    if (m_target)
        m_strDatabaseTwo = m_target->text();
    Profile profile;
    if (IsCurrent(m_strDatabaseOne))
        profile.WriteString(kSection, QStringLiteral("DatabaseOne"), m_strDatabaseOne);
    if (IsCurrent(m_strDatabaseTwo))
        profile.WriteString(kSection, QStringLiteral("DatabaseTwo"), m_strDatabaseTwo);
    return true;
}
