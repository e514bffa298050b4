#include "DialogColumnDef.h"

#include "ExportColumnCatalogs.h"
#include "ExportDialogLayout.h"

#include "workspace/Workspace.h"
#include "platform/Profile.h"
#include "tableau/Tableau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kTableIds[CDialogColumnDef::kRows] = {1508, 1509, 1520, 1519, 1518, 1510, 1511, 1512,
                                                    1513, 1514, 1515, 1516, 1517, 1521, 1522};
const QString kIrrelevant = QStringLiteral("irrelevant");

int RowY(int row) { return row == 15 ? 222 : 41 + 13 * (row - 1); }

// Selects the first entry that begins with the text (entry 0 when none does).
void SelectStartingWith(QComboBox* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(text)) {
            list->setCurrentIndex(i);
            return;
        }
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

} // namespace

CDialogColumnDef::CDialogColumnDef(QWidget* parent)
    : CExportOptionsDialog(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
}

CDialogColumnDef::~CDialogColumnDef() = default;

QString CDialogColumnDef::Key(const char* stem, int row) const
{
    return exchange::dlu::RowKey(stem, row);
}

void CDialogColumnDef::Build()
{
    using exchange::dlu::Make;
    setFixedSize(exchange::dlu::Rect(0, 0, 297, 254).size());
    Make<QLabel>(this, 0, 8, 11, 40, 8)->setText(QStringLiteral("Header"));
    m_pHeader = Make<QLineEdit>(this, 1772, 8, 19, 206, 12);
    connect(m_pHeader, &QLineEdit::textEdited, this, [this](const QString& t) { TypeHeader(t); });
    const char* heads[4] = {"column", "database table", "field", "width"};
    const int headX[4] = {8, 33, 112, 193};
    for (int i = 0; i < 4; ++i)
        Make<QLabel>(this, 0, headX[i], 33, i == 3 ? 30 : headX[i + 1] - headX[i] - 1, 8)
            ->setText(QString::fromLatin1(heads[i]));   // each head ends before the next
    for (int r = 1; r <= kRows; ++r) {
        const size_t i = size_t(r - 1);
        auto* number = Make<QLabel>(this, 0, 10, RowY(r) + 2, 14, 8);
        number->setText(QString::number(r));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pTable[i] = Make<QComboBox>(this, kTableIds[i], 33, RowY(r), 78, 12);
        connect(m_pTable[i], qOverload<int>(&QComboBox::activated), this, [this, r](int) {
            if (!m_bFilling)
                OnTableChange(r);
        });
        m_pField[i] = Make<QComboBox>(this, 1522 + r, 111, RowY(r), 80, 12);
        connect(m_pField[i], qOverload<int>(&QComboBox::activated), this, [this, r](int) {
            if (!m_bFilling)
                OnFieldChange(r);
        });
        m_pWidth[i] = Make<QLineEdit>(this, 1537 + r, 192, RowY(r), 22, 12);
        m_pWidth[i]->setAlignment(Qt::AlignRight);
    }
    auto* ok = Make<QPushButton>(this, 1, 240, 7, 50, 14);
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = Make<QPushButton>(this, 2, 240, 24, 50, 14);
    cancel->setText(QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_pPreview = Make<QCheckBox>(this, 1485, 240, 69, 50, 10);
    m_pPreview->setText(QStringLiteral("Preview"));
}

void CDialogColumnDef::FillTableList(QComboBox* list, bool withIrrelevant)
{
    list->clear();
    for (const QString& t : m_strOfferedTables)
        if (!t.isEmpty())
            list->addItem(t);
    if (withIrrelevant)
        list->addItem(kIrrelevant);
}

void CDialogColumnDef::FillFieldList(int row)
{
    const size_t i = size_t(row - 1);
    CTableau catalog;
    m_bFilling = true;
    const int last = exchange::FillColumnFieldList(m_pField[i], m_pWidth[i], m_strTable[i], m_strSection, false, catalog);
    int select = 0;
    for (int r = 0; r <= last; ++r) {
        if (catalog.GetCellText(r, 0) == m_strField[i]) {
            select = r;
            m_strFieldName[i] = catalog.GetCellText(r, 1);
            break;
        }
    }
    m_bFilling = false;
    ToControls();
    m_pField[i]->setCurrentIndex(select);
}

QString CDialogColumnDef::LookUpFieldWidth(int row)
{
    const size_t i = size_t(row - 1);
    CTableau catalog;
    const int last = exchange::ExportFieldCatalog(m_strTable[i], m_strSection, false, catalog);
    if (last < 0)
        return QString();
    for (int r = 0; r <= last; ++r) {
        if (catalog.GetCellText(r, 0) != m_strField[i])
            continue;
        if (m_strSection == exchange::kCanocoSection) {
            m_strFieldName[i] = catalog.GetCellText(r, 1);
            return catalog.GetCellText(r, 9);
        }
        return catalog.GetCellText(r, 8);
    }
    return QStringLiteral("Error");
}

void CDialogColumnDef::OnInitDialog()
{
    BuildOnce();
    Profile profile;
    m_strHeader = profile.GetString(m_strSection, QStringLiteral("Header"), QStringLiteral("File description"));
    for (int r = 1; r <= kRows; ++r) {
        const size_t i = size_t(r - 1);
        m_strTable[i] = profile.GetString(m_strSection, Key("DB", r), r == 1 ? m_strOfferedTables[0] : kIrrelevant);
        m_strField[i] = profile.GetString(m_strSection, Key("Fields", r), kIrrelevant);
        m_strWidth[i] = profile.GetString(m_strSection, Key("Width", r), QStringLiteral("40"));
    }
    m_bPreview = profile.GetInt(m_strSection, QStringLiteral("Preview"), 1);
    m_bFilling = true;
    for (int r = 1; r <= kRows; ++r)
        FillTableList(m_pTable[size_t(r - 1)], r > 1);
    m_bFilling = false;
    for (int r = 1; r <= kRows; ++r)
        FillFieldList(r);
    m_pPreview->setEnabled(m_bPreviewAllowed);
}

void CDialogColumnDef::ToControls()
{
    if (!Built())
        return;
    const bool filling = m_bFilling;
    m_bFilling = true;
    m_pHeader->setText(m_strHeader);
    for (int r = 1; r <= kRows; ++r) {
        const size_t i = size_t(r - 1);
        SelectStartingWith(m_pTable[i], m_strTable[i]);
        SelectStartingWith(m_pField[i], m_strField[i]);
        m_pWidth[i]->setText(m_strWidth[i]);
    }
    m_pPreview->setChecked(m_bPreview != 0);
    m_bFilling = filling;
}

void CDialogColumnDef::FromControls()
{
    m_strHeader = m_pHeader->text();
    for (int r = 1; r <= kRows; ++r) {
        const size_t i = size_t(r - 1);
        m_strTable[i] = m_pTable[i]->currentText();
        m_strField[i] = m_pField[i]->currentText();
        const QString name = m_pField[i]->currentData().toString();
        if (!name.isEmpty())
            m_strFieldName[i] = name;
        m_strWidth[i] = m_pWidth[i]->text();
    }
    m_bPreview = m_pPreview->isChecked() ? 1 : 0;
}

void CDialogColumnDef::OnTableChange(int row)
{
    FromControls();
    FillFieldList(row);
    Profile().WriteString(m_strSection, Key("DB", row), m_strTable[size_t(row - 1)]);
}

void CDialogColumnDef::OnFieldChange(int row)
{
    FromControls();
    m_strWidth[size_t(row - 1)] = LookUpFieldWidth(row);
    Profile().WriteString(m_strSection, Key("Width", row), m_strWidth[size_t(row - 1)]);
    ToControls();
}

void CDialogColumnDef::ChooseTable(int row, const QString& table)
{
    QComboBox* list = TableList(row);
    const int at = list->findText(table);
    if (at < 0)
        return;
    list->setCurrentIndex(at);
    OnTableChange(row);
}

void CDialogColumnDef::ChooseField(int row, const QString& caption)
{
    QComboBox* list = FieldList(row);
    const int at = list->findText(caption);
    if (at < 0 || !list->isEnabled())
        return;
    list->setCurrentIndex(at);
    OnFieldChange(row);
}

void CDialogColumnDef::TypeHeader(const QString& text)
{
    if (m_pHeader->text() != text)
        m_pHeader->setText(text);
    FromControls();
    Profile().WriteString(m_strSection, QStringLiteral("Header"), m_strHeader);
}

bool CDialogColumnDef::OnOK()
{
    FromControls();
    Profile profile;
    for (int r = 1; r <= kRows; ++r) {
        profile.WriteString(m_strSection, Key("Fields", r), m_strField[size_t(r - 1)]);
        profile.WriteString(m_strSection, Key("Width", r), m_strWidth[size_t(r - 1)]);
    }
    profile.WriteInt(m_strSection, QStringLiteral("Preview"), m_bPreview);
    return true;
}
