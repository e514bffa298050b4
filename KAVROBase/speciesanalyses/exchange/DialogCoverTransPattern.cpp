#include "DialogCoverTransPattern.h"

#include "ExportDialogLayout.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "dialogs/Help.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString OriginalText(double v) { return num::Format("%.3f", v); }
QString TranslatedText(double v) { return num::Format("%g", v); }

} // namespace

CDialogCoverTransPattern::CDialogCoverTransPattern(QWidget* parent)
    : CExportOptionsDialog(parent)
{
}

CDialogCoverTransPattern::~CDialogCoverTransPattern() = default;

void CDialogCoverTransPattern::Build()
{
    using exchange::dlu::Make;
    setFixedSize(exchange::dlu::Rect(0, 0, 248, 159).size());
    auto button = [this](int id, const char* text, int y) {
        auto* b = Make<QPushButton>(this, id, 194, y, 50, 14);
        b->setText(QString::fromLatin1(text));
        b->setAutoDefault(false);
        return b;
    };
    m_pOk = button(1, "OK", 8);
    m_pOk->setDefault(true);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(button(2, "Cancel", 24), &QPushButton::clicked, this, &QDialog::reject);
    m_pAdd = button(1691, "Add value", 40);
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAddValue(); });
    connect(button(1692, "Remove value", 56), &QPushButton::clicked, this, [this] { OnRemoveValue(); });
    connect(button(9, "Help", 71), &QPushButton::clicked, this,
            [] { dlg::ShowHelpTopic(QStringLiteral("SetCoverTranslationPattern.htm")); });
    m_pInfo = Make<QLabel>(this, 2130, 4, 5, 185, 109);
    m_pInfo->setWordWrap(true);
    m_pInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Make<QLabel>(this, 0, 42, 113, 40, 8)->setText(QStringLiteral("Values:"));
    Make<QLabel>(this, 0, 13, 123, 38, 8)->setText(QStringLiteral("Original"));
    Make<QLabel>(this, 0, 60, 123, 40, 8)->setText(QStringLiteral("Translated"));
}

void CDialogCoverTransPattern::Resize(int dw, int dh)
{
    setFixedSize(width() + dw, height() + dh);
}

void CDialogCoverTransPattern::OnInitDialog()
{
    BuildOnce();
    setWindowTitle(QStringLiteral("Set cover translation pattern"));
    m_strInfo = QStringLiteral(
        "Set translation pattern for export of cover values to 'Juice'.\n"
        "Enter an interval of cover values into the left edit field (Original values). For example:\n"
        "'0.000'   means  'from 0.0% to 0.1%',\n"
        "'0.100'   means  'from 0.1% to 0.5%',\n"
        "'0.500'   means  'from 0.5% to the next value', and so on.\n"
        "\n"
        "Enter a number as alias of the cover interval into the right edit field (Translated values). For example:\n"
        "'1' as alias of '0.010',\n"
        "'2' as alias of '0.100', and so on.\n"
        "\n"
        "Add or remove pairs of edit fields by according buttons.");
    ToControls();
    m_nPairs = 0;
    m_nRowsPerColumn = 20;
    m_nColumnWidth = 160;
    try {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath(), false, true);
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot,
                QStringLiteral("SELECT [CoverValueOriginal],[CoverValueToUse] FROM [CoverTranslation] "
                               "ORDER BY [CoverValueOriginal]"),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const dao::Value o = rs.GetFieldValue(0), t = rs.GetFieldValue(1);
            ++m_nPairs;
            m_arrOriginal.push_back(o.IsEmptyOrNull() ? 0.0 : o.ToDouble());
            m_arrTranslated.push_back(t.IsEmptyOrNull() ? 0.0 : t.ToDouble());
            m_arrOriginalText.push_back(OriginalText(m_arrOriginal.back()));
            m_arrTranslatedText.push_back(TranslatedText(m_arrTranslated.back()));
            PlaceNewestPair();
            m_arrOriginalEdit.back()->setText(m_arrOriginalText.back());
            m_arrTranslatedEdit.back()->setText(m_arrTranslatedText.back());
        }
        m_bLoaded = true;
    } catch (const dao::Error& e) {
        // Without the stored pattern nothing may replace it.
        ui::Message(QStringLiteral("Error 346021: The cover translation pattern cannot be read.\n") + e.Description());
        m_pAdd->setEnabled(false);
    }
    m_pOk->setEnabled(false);
}

void CDialogCoverTransPattern::ToControls()
{
    if (m_pInfo)
        m_pInfo->setText(m_strInfo);
}

void CDialogCoverTransPattern::PlaceNewestPair()
{
    if (m_nRow % m_nRowsPerColumn == 0) {
        ++m_nColumns;
        m_nRow = 1;
        if (m_nColumns > 2)
            Resize(m_nColumnWidth, 0);
    } else {
        ++m_nRow;
    }
    const int x = m_nColumnWidth * (m_nColumns - 1);
    if (m_nColumns >= 2 && m_nRow == 1) {
        auto label = [this](const char* text, int l, int r) {
            auto* w = new QLabel(QString::fromLatin1(text), this);
            w->setFont(speciesanalyses::place::DialogFont());
            w->setGeometry(l, 200, r - l, 15);
            w->show();
            return w;
        };
        m_arrOriginalLabel.push_back(label("Original", x + 20, x + 80));
        m_arrTranslatedLabel.push_back(label("Translated", x + 90, x + 150));
    }
    const int n = m_nPairs;
    auto edit = [this](int id, int l, int t) {
        auto* e = new QLineEdit(this);
        SetControlId(e, id);
        e->setFont(speciesanalyses::place::DialogFont());
        e->setAlignment(Qt::AlignRight);
        e->setGeometry(l, t, 60, 20);
        e->show();
        connect(e, &QLineEdit::textEdited, this, [this] { m_pOk->setEnabled(true); });
        return e;
    };
    QLineEdit* left = edit(1000 + n, x + 20, 200 + 21 * m_nRow);
    QLineEdit* right = edit(3000 + n, x + 90, 200 + 21 * m_nRow);
    connect(left, &QLineEdit::editingFinished, this, [this, n] { OnOriginalKillFocus(n); });
    connect(right, &QLineEdit::editingFinished, this, [this, n] { OnTranslatedKillFocus(n); });
    m_arrOriginalEdit.push_back(left);
    m_arrTranslatedEdit.push_back(right);
    if (m_nPairs <= m_nRowsPerColumn)
        Resize(0, 21);
    m_pOk->setEnabled(true);
}

void CDialogCoverTransPattern::OnAddValue()
{
    if (!m_pAdd->isEnabled())
        return;
    ++m_nPairs;
    m_arrOriginal.push_back(0.0);
    m_arrTranslated.push_back(0.0);
    m_arrOriginalText.emplace_back();
    m_arrTranslatedText.emplace_back();
    PlaceNewestPair();
}

void CDialogCoverTransPattern::OnRemoveValue()
{
    if (m_nPairs == 0)
        return;
    delete m_arrOriginalEdit.back();
    delete m_arrTranslatedEdit.back();
    m_arrOriginalEdit.pop_back();
    m_arrTranslatedEdit.pop_back();
    m_arrOriginal.pop_back();
    m_arrTranslated.pop_back();
    m_arrOriginalText.pop_back();
    m_arrTranslatedText.pop_back();
    --m_nPairs;
    --m_nRow;
    if (m_nRow == 0) {
        m_nRow = m_nRowsPerColumn;
        if (m_nColumns >= 2 && !m_arrOriginalLabel.empty()) {
            delete m_arrOriginalLabel.back();
            delete m_arrTranslatedLabel.back();
            m_arrOriginalLabel.pop_back();
            m_arrTranslatedLabel.pop_back();
        }
        update();
        --m_nColumns;
        if (m_nColumns >= 2)
            Resize(-m_nColumnWidth, 0);
        if (m_nPairs == 0)
            m_nRow = 0;
    }
    if (m_nPairs == 0 || (m_nColumns <= 1 && m_nRow < m_nRowsPerColumn))
        Resize(0, -21);
    m_pOk->setEnabled(true);
}

void CDialogCoverTransPattern::OnOriginalKillFocus(int pair)
{
    QLineEdit* e = OriginalEdit(pair);
    const double v = CRechenFunktionen::TextToDouble(e->text());
    m_arrOriginal[size_t(pair - 1)] = v;
    if (OriginalText(v) != e->text())
        e->setText(OriginalText(v));
}

void CDialogCoverTransPattern::OnTranslatedKillFocus(int pair)
{
    QLineEdit* e = TranslatedEdit(pair);
    const double v = CRechenFunktionen::TextToDouble(e->text());
    m_arrTranslated[size_t(pair - 1)] = v;
    if (TranslatedText(v) != e->text())
        e->setText(TranslatedText(v));
}

bool CDialogCoverTransPattern::OnOK()
{
    if (!m_bLoaded)
        return false;
    // An edited field counts even when its focus never left; a field as shown keeps its
    // exact value.
    for (int n = 1; n <= m_nPairs; ++n) {
        if (OriginalEdit(n)->text() != OriginalText(m_arrOriginal[size_t(n - 1)]))
            OnOriginalKillFocus(n);
        if (TranslatedEdit(n)->text() != TranslatedText(m_arrTranslated[size_t(n - 1)]))
            OnTranslatedKillFocus(n);
    }
    dao::Database db;
    try {
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        db.Execute(QStringLiteral("DELETE FROM [CoverTranslation]"));
        for (int n = 0; n < m_nPairs; ++n)
            db.Execute(num::Format("INSERT INTO [CoverTranslation] ([CoverValueOriginal],[CoverValueToUse]) "
                                   "VALUES (%.17g,%.17g)",
                                   m_arrOriginal[size_t(n)], m_arrTranslated[size_t(n)]));
        db.CommitTrans();
    } catch (const dao::Error& e) {
        if (db.IsOpen())
            db.Rollback();
        ui::Message(QStringLiteral("Error 346022: The cover translation pattern could not be saved; nothing was "
                                   "changed.\n")
                    + e.Description());
        return false;
    }
    return true;
}
