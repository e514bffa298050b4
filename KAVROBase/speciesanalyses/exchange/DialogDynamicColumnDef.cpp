#include "DialogDynamicColumnDef.h"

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
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

const QString kIrrelevant = QStringLiteral("irrelevant");

} // namespace

CDialogDynamicColumnDef::CDialogDynamicColumnDef(QWidget* parent)
    : CExportOptionsDialog(parent)
{
}

CDialogDynamicColumnDef::~CDialogDynamicColumnDef() = default;

QString CDialogDynamicColumnDef::Key(const char* stem, int row) const
{
    return exchange::dlu::RowKey(stem, row);
}

void CDialogDynamicColumnDef::Build()
{
    using exchange::dlu::Make;
    setFixedSize(exchange::dlu::Rect(0, 0, 297, 118).size());
    Make<QLabel>(this, 0, 8, 11, 40, 8)->setText(QStringLiteral("Header"));
    m_pHeader = Make<QLineEdit>(this, 1772, 8, 19, 223, 12);
    connect(m_pHeader, &QLineEdit::textEdited, this, [this](const QString& t) { TypeHeader(t); });
    Make<QLabel>(this, 0, 9, 37, 80, 8)->setText(QStringLiteral("Database table"));
    Make<QLabel>(this, 0, 104, 37, 80, 8)->setText(QStringLiteral("Field"));
    Make<QLabel>(this, 0, 204, 37, 30, 8)->setText(QStringLiteral("Width"));
    auto button = [this](int id, const char* text, int y) {
        auto* b = Make<QPushButton>(this, id, 240, y, 50, 14);
        b->setText(QString::fromLatin1(text));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* ok = button(1, "OK", 7);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(button(2, "Cancel", 23), &QPushButton::clicked, this, &QDialog::reject);
    connect(button(2108, "Add field", 39), &QPushButton::clicked, this, [this] { OnAddField(); });
    connect(button(2109, "Remove field", 55), &QPushButton::clicked, this, [this] { OnRemoveField(); });
    m_pHelp = button(9, "Help", 71);
    m_pPreview = Make<QCheckBox>(this, 1485, 240, 90, 50, 10);
    m_pPreview->setText(QStringLiteral("Preview"));
}

void CDialogDynamicColumnDef::FillTableList(QComboBox* list)
{
    list->clear();
    list->addItem(kIrrelevant);
    for (const QString& t : m_strOfferedTables)
        if (!t.isEmpty())
            list->addItem(t);
}

QString CDialogDynamicColumnDef::LookUpFieldWidth(const QString& table, const QString& caption) const
{
    CTableau catalog;
    const int last = exchange::ExportFieldCatalog(table, m_strSection, true, catalog);
    if (last < 0)
        return QString();
    for (int r = 0; r <= last; ++r)
        if (catalog.GetCellText(r, 0) == caption)
            return catalog.GetCellText(r, 8);
    return QStringLiteral("Error");
}

void CDialogDynamicColumnDef::FillFieldList(int row, const QString& caption)
{
    const size_t i = size_t(row - 1);
    CTableau catalog;
    m_bFilling = true;
    const int last =
        exchange::FillColumnFieldList(m_arrFieldCombo[i], m_arrWidthEdit[i], m_arrTable[i], m_strSection, true, catalog);
    // Entry 0 is never chosen by its caption: the first later entry that bears it, else 0.
    int select = 0;
    for (int r = 1; r <= last && select == 0; ++r)
        if (catalog.GetCellText(r, 0) == caption)
            select = r;
    m_arrFieldCombo[i]->setCurrentIndex(select);
    m_bFilling = false;
}

void CDialogDynamicColumnDef::AddRow(int row)
{
    const int y = 25 * row;
    m_arrTable.resize(size_t(row));
    m_arrField.resize(size_t(row));
    m_arrWidth.resize(size_t(row));
    m_arrTableIndex.resize(size_t(row), 0);
    m_arrFieldIndex.resize(size_t(row), 0);
    auto* table = new QComboBox(this);
    SetControlId(table, 1000 + row);
    table->setGeometry(10, y + 50, 140, 25);
    auto* field = new QComboBox(this);
    SetControlId(field, 2000 + row);
    field->setGeometry(153, y + 50, 150, 25);
    auto* widthEdit = new QLineEdit(this);
    SetControlId(widthEdit, 3000 + row);
    widthEdit->setGeometry(306, y + 50, 40, 20);
    widthEdit->setAlignment(Qt::AlignRight);
    widthEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), widthEdit));
    for (QWidget* w : {static_cast<QWidget*>(table), static_cast<QWidget*>(field), static_cast<QWidget*>(widthEdit)}) {
        w->setFont(speciesanalyses::place::DialogFont());
        w->show();
    }
    m_arrTableCombo.push_back(table);
    m_arrFieldCombo.push_back(field);
    m_arrWidthEdit.push_back(widthEdit);
    connect(table, qOverload<int>(&QComboBox::activated), this, [this, row](int) {
        if (!m_bFilling)
            OnTableChange(row);
    });
    connect(field, qOverload<int>(&QComboBox::activated), this, [this, row](int) {
        if (!m_bFilling)
            OnFieldChange(row);
    });
    connect(widthEdit, &QLineEdit::editingFinished, this, [this, row] { TypeWidth(row, WidthEdit(row)->text()); });
    m_bFilling = true;
    FillTableList(table);
    table->setCurrentIndex(std::min(1, table->count() - 1));
    m_bFilling = false;
    OnTableChange(row);
    field->setCurrentIndex(0);
    OnFieldChange(row);
    setFixedSize(this->width(), height() + 25);
}

void CDialogDynamicColumnDef::OnInitDialog()
{
    BuildOnce();
    setWindowTitle(QStringLiteral("List selected fields"));
    Profile profile;
    m_strHeader = profile.GetString(m_strSection, QStringLiteral("Header"), QStringLiteral("File description"));
    m_pHeader->setText(m_strHeader);
    m_nRows = std::max(1, profile.GetInt(m_strSection, QStringLiteral("FieldsCount"), 1));
    for (int r = 1; r <= m_nRows; ++r) {
        AddRow(r);
        const size_t i = size_t(r - 1);
        QComboBox* table = TableList(r);
        table->setCurrentIndex(std::clamp(profile.GetInt(m_strSection, Key("Table", r), 1), 0, table->count() - 1));
        OnTableChange(r);
        QComboBox* field = FieldList(r);
        field->setCurrentIndex(std::clamp(profile.GetInt(m_strSection, Key("Field", r), 0), 0, field->count() - 1));
        OnFieldChange(r);
        const QString width = profile.GetString(m_strSection, Key("Width", r));
        if (!width.isEmpty())
            m_arrWidth[i] = width;
        WidthEdit(r)->setText(m_arrWidth[i]);
    }
    m_pPreview->setEnabled(m_bPreviewAllowed);
    m_bPreview = profile.GetInt(m_strSection, QStringLiteral("Preview"), 1);
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    ToControls();
}

void CDialogDynamicColumnDef::ToControls()
{
    if (!Built())
        return;
    m_pHeader->setText(m_strHeader);
    m_pPreview->setChecked(m_bPreview != 0);
    for (int r = 1; r <= m_nRows && r <= int(m_arrWidthEdit.size()); ++r)
        WidthEdit(r)->setText(m_arrWidth[size_t(r - 1)]);
}

void CDialogDynamicColumnDef::OnTableChange(int row)
{
    const size_t i = size_t(row - 1);
    QComboBox* list = TableList(row);
    m_arrTableIndex[i] = list->currentIndex();
    m_arrTable[i] = list->currentText();
    FillFieldList(row, kIrrelevant);
}

void CDialogDynamicColumnDef::OnFieldChange(int row)
{
    const size_t i = size_t(row - 1);
    QComboBox* list = FieldList(row);
    m_arrFieldIndex[i] = list->currentIndex();
    m_arrField[i] = list->currentText();
    m_arrWidth[i] = LookUpFieldWidth(m_arrTable[i], m_arrField[i]);
    WidthEdit(row)->setText(m_arrWidth[i]);
}

void CDialogDynamicColumnDef::ChooseTable(int row, int position)
{
    TableList(row)->setCurrentIndex(position);
    OnTableChange(row);
}

void CDialogDynamicColumnDef::ChooseField(int row, int position)
{
    FieldList(row)->setCurrentIndex(position);
    OnFieldChange(row);
}

void CDialogDynamicColumnDef::TypeWidth(int row, const QString& text)
{
    if (WidthEdit(row)->text() != text)
        WidthEdit(row)->setText(text);
    m_arrWidth[size_t(row - 1)] = text;
}

void CDialogDynamicColumnDef::TypeHeader(const QString& text)
{
    if (m_pHeader->text() != text)
        m_pHeader->setText(text);
    m_strHeader = text;
    Profile().WriteString(m_strSection, QStringLiteral("Header"), m_strHeader);
}

void CDialogDynamicColumnDef::OnAddField()
{
    ++m_nRows;
    AddRow(m_nRows);
}

void CDialogDynamicColumnDef::OnRemoveField()
{
    if (m_nRows < 2)
        return;
    delete m_arrTableCombo.back();
    delete m_arrFieldCombo.back();
    delete m_arrWidthEdit.back();
    m_arrTableCombo.pop_back();
    m_arrFieldCombo.pop_back();
    m_arrWidthEdit.pop_back();
    for (auto* v : {&m_arrTable, &m_arrField, &m_arrWidth})
        v->pop_back();
    m_arrTableIndex.pop_back();
    m_arrFieldIndex.pop_back();
    --m_nRows;
    setFixedSize(width(), height() - 25);
}

bool CDialogDynamicColumnDef::OnOK()
{
    m_strHeader = m_pHeader->text();
    m_bPreview = m_pPreview->isChecked() ? 1 : 0;
    for (int r = 1; r <= m_nRows; ++r)
        m_arrWidth[size_t(r - 1)] = WidthEdit(r)->text();
    Profile profile;
    profile.WriteInt(m_strSection, QStringLiteral("FieldsCount"), m_nRows);
    for (int r = 1; r <= m_nRows; ++r) {
        const size_t i = size_t(r - 1);
        profile.WriteInt(m_strSection, Key("Table", r), m_arrTableIndex[i]);
        profile.WriteInt(m_strSection, Key("Field", r), m_arrFieldIndex[i]);
        profile.WriteString(m_strSection, Key("Width", r), m_arrWidth[i]);
    }
    profile.WriteInt(m_strSection, QStringLiteral("Preview"), m_bPreview);
    return true;
}
