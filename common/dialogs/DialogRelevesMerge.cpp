// The dialog of merging two relevés.
#include "dialogs/DialogRelevesMerge.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dialogs/ControlsInt.h"
#include "schema/RelevesSet.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QStyle>

namespace {
constexpr int kIdNumberOne = 1639, kIdPlotOne = 1633, kIdDateOne = 1636;
constexpr int kIdSecond = 1770, kIdPlotTwo = 1634, kIdDateTwo = 1637;
constexpr int kIdResult = 1771, kIdPlotResult = 1635, kIdDateResult = 1638;
// First icon number of each row; the table index is added to it. Row 1, table 4 gives 1721 + 4 =
// 1725.
constexpr int kIdIcons[2] = {1715, 1721};
// Table names and column heads go by the same index, which is also the table argument of LinkIcon.
constexpr const char* kTables[5] = {"[Plots]", "[Habitats]", "[LandUses]", "[Species]", "[Individuals]"};
constexpr const char* kHeads[5] = {"Plots", "Habit.", "Land.", "Spec.", "Indiv."};

QString ReleveCriterion(const QString& number)
{
    return QStringLiteral("[ReleveNumber]=") + dao::QuoteText(number);
}

// Takes the number, plot number and date of the relevé with that number; false, leaving
// them alone, when there is none.
bool TakeReleve(const QString& number, QString& releveNumber, QString& plotNumber, QString& date)
{
    // The fields are copied before Close, while the recordset still stands on the found record.
    // The three outputs change together or not at all, so they always describe one relevé.
    CRelevesSet releves;
    releves.m_strFilter = ReleveCriterion(number);
    releves.Open();
    const bool found = !releves.IsEOF();
    if (found) {
        releveNumber = number;
        plotNumber = releves.m_PlotNumber;
        date = releves.m_Date;
    }
    releves.Close();
    return found;
}

// Tells whether a table has records for the plot number and date. An empty plot number counts as
// no link and spares the query. For an empty date the criterion accepts both NULL and an empty
// text, since a missing date may be stored either way and a comparison with = does not match NULL.
bool HasLinkedRecords(const char* table, const QString& plotNumber, const QString& date)
{
    if (plotNumber.isEmpty())
        return false;
    // Plot and date come from the relevé's record: quoted as they are stored.
    const QString criterion = QStringLiteral("[PlotNumber]=") + dao::QuoteText(plotNumber)
                              + (date.isEmpty() ? QStringLiteral(" AND ([Date] IS NULL OR [Date]='')")
                                                : QStringLiteral(" AND [Date]=") + dao::QuoteText(date));
    dao::Recordset set;
    set.m_strFilter = criterion;
    set.Open(dao::dbOpenDynaset, QLatin1String(table));
    // A recordset that is at its beginning and its end at once holds no records.
    const bool any = !(set.IsBOF() && set.IsEOF());
    set.Close();
    return any;
}

// Sorts as text, ignoring case, so "12" comes before "7". Texts that differ only in case keep the
// order they came in. The list is taken by value, and the caller's copy stays unsorted.
void AddSorted(QComboBox* list, QStringList texts)
{
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    list->addItems(texts);
}
} // namespace

CDialogRelevesMerge::CDialogRelevesMerge(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Merge releves"));
    m_pNumberOne = dlg::MakeStatic(this, kIdNumberOne);
    m_pPlotOne = dlg::MakeStatic(this, kIdPlotOne);
    m_pDateOne = dlg::MakeStatic(this, kIdDateOne);
    m_pSecond = new QComboBox(this);
    SetControlId(m_pSecond, kIdSecond);
    m_pPlotTwo = dlg::MakeStatic(this, kIdPlotTwo);
    m_pDateTwo = dlg::MakeStatic(this, kIdDateTwo);
    m_pResult = new QComboBox(this);
    SetControlId(m_pResult, kIdResult);
    m_pPlotResult = dlg::MakeStatic(this, kIdPlotResult);
    m_pDateResult = dlg::MakeStatic(this, kIdDateResult);
    for (QLabel* framed : {m_pPlotResult, m_pDateResult})
        framed->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_pOk = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    connect(m_pOk, &QPushButton::clicked, this, &CDialogRelevesMerge::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogRelevesMerge::reject);
    // Filling a list also changes its current index and emits this signal. m_bFilling keeps the
    // handlers from running on half-filled lists; code that clears or fills either list has to set
    // it first.
    connect(m_pSecond, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bFilling)
            OnSecondChange();
    });
    connect(m_pResult, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bFilling)
            OnResultChange();
    });

    auto* grid = new QGridLayout(this);
    grid->addWidget(dlg::MakeStatic(this, -1, QStringLiteral("Releve number")), 0, 1);
    grid->addWidget(dlg::MakeStatic(this, -1, QStringLiteral("Plot number")), 0, 2);
    grid->addWidget(dlg::MakeStatic(this, -1, QStringLiteral("Date")), 0, 3);
    grid->addWidget(dlg::MakeStatic(this, -1, QStringLiteral("Links")), 0, 4, 1, 5);
    for (int t = 0; t < 5; ++t)
        grid->addWidget(dlg::MakeStatic(this, -1, QLatin1String(kHeads[t])), 1, 4 + t);
    grid->addWidget(dlg::MakeStatic(this, -1, QStringLiteral("1st record")), 2, 0);
    grid->addWidget(m_pNumberOne, 2, 1);
    grid->addWidget(m_pPlotOne, 2, 2);
    grid->addWidget(m_pDateOne, 2, 3);
    grid->addWidget(dlg::MakeStatic(this, -1, QStringLiteral("2nd record")), 3, 0);
    grid->addWidget(m_pSecond, 3, 1);
    grid->addWidget(m_pPlotTwo, 3, 2);
    grid->addWidget(m_pDateTwo, 3, 3);
    for (int row = 0; row < 2; ++row)
        for (int t = 0; t < 5; ++t) {
            m_pIcon[row][t] = dlg::MakeStatic(this, kIdIcons[row] + t);
            // The state is kept as a property because LinkIcon reads it back from there. Until
            // SetLinkIcons runs, the icons report no records and have no picture.
            m_pIcon[row][t]->setProperty("icon", kIconNone);
            grid->addWidget(m_pIcon[row][t], 2 + row, 4 + t);
        }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    grid->addWidget(line, 4, 1, 1, 3);
    grid->addWidget(dlg::MakeStatic(this, -1, QStringLiteral("Result")), 5, 0);
    grid->addWidget(m_pResult, 5, 1);
    grid->addWidget(m_pPlotResult, 5, 2);
    grid->addWidget(m_pDateResult, 5, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pOk);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    grid->addLayout(buttons, 6, 1, 1, 3);
    m_pSecond->setMinimumWidth(140);
}

CDialogRelevesMerge::~CDialogRelevesMerge() = default;

int CDialogRelevesMerge::LinkIcon(int row, int table) const
{
    return m_pIcon[row][table]->property("icon").toInt();
}

// Runs one query per table. Property and picture are set from the same result, so what LinkIcon
// returns agrees with what is shown.
void CDialogRelevesMerge::SetLinkIcons(int row, const QString& plotNumber, const QString& date)
{
    const QStyle* style = QApplication::style();
    for (int t = 0; t < 5; ++t) {
        const bool linked = HasLinkedRecords(kTables[t], plotNumber, date);
        m_pIcon[row][t]->setProperty("icon", linked ? kIconLinked : kIconNone);
        m_pIcon[row][t]->setPixmap(
            style->standardIcon(linked ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton).pixmap(16, 16));
    }
}

// Copies members to labels only. The lists are left alone, so it can be called from their change
// handlers without setting them off again.
void CDialogRelevesMerge::ShowMembers()
{
    m_pNumberOne->setText(m_strReleveNumberOne);
    m_pPlotOne->setText(m_strPlotNumberOne);
    m_pDateOne->setText(m_strDateOne);
    m_pPlotTwo->setText(m_strPlotNumberTwo);
    m_pDateTwo->setText(m_strDateTwo);
    m_pPlotResult->setText(m_strPlotNumberResult);
    m_pDateResult->setText(m_strDateResult);
}

// Lists the relevés of the first record's plot and proposes the one with the lowest number in the
// database's sort order as the second. This may be the first record itself, as the filter does not
// leave it out; OK then stays disabled until another is picked. Without any match both the result
// list and OK are disabled.
void CDialogRelevesMerge::OnInitDialog()
{
    m_bFilling = true;
    m_pSecond->clear();
    m_pResult->clear();
    m_bFilling = false;
    CRelevesSet releves;
    releves.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumberOne);
    releves.m_strSort = QStringLiteral("[ReleveNumber]");
    releves.Open();
    if (!releves.IsEOF()) {
        // The values of the first record are taken before the loop, which moves the recordset to
        // its end.
        m_strReleveNumberTwo = releves.m_ReleveNumber;
        m_strPlotNumberTwo = m_strPlotNumberResult = releves.m_PlotNumber;
        m_strDateTwo = m_strDateResult = releves.m_Date;
        QStringList numbers;
        for (; !releves.IsEOF(); releves.MoveNext())
            numbers << releves.m_ReleveNumber;
        m_bFilling = true;
        AddSorted(m_pSecond, numbers);
        // AddSorted may order the list differently from the database, so the proposed number is
        // looked up by its text instead of assuming index 0.
        m_pSecond->setCurrentIndex(m_pSecond->findText(m_strReleveNumberTwo, Qt::MatchFixedString));
        m_bFilling = false;
        // Has to come after the second number is set, because it builds the result list from both
        // numbers and decides whether OK is enabled.
        FillResultList();
        SetLinkIcons(0, m_strPlotNumberOne, m_strDateOne);
        SetLinkIcons(1, m_strPlotNumberTwo, m_strDateTwo);
    } else {
        m_pResult->setEnabled(false);
        m_pOk->setEnabled(false);
    }
    releves.Close();
    ShowMembers();
}

// Offers the two numbers, or just one when they are equal; a relevé cannot be merged with itself,
// so OK is then disabled. The first in sort order is preselected: with "12" and "7" the result
// starts as "12", whichever record it belongs to.
void CDialogRelevesMerge::FillResultList()
{
    m_bFilling = true;
    m_pResult->clear();
    QStringList numbers{m_strReleveNumberOne};
    const bool differ = m_strReleveNumberTwo != m_strReleveNumberOne;
    if (differ)
        numbers << m_strReleveNumberTwo;
    AddSorted(m_pResult, numbers);
    m_pResult->setCurrentIndex(0);
    m_bFilling = false;
    m_pResult->setEnabled(differ);
    m_pOk->setEnabled(differ);
    // The signal was held back by m_bFilling while the list was filled, so the handler is called
    // directly to bring the result members in line with the selection.
    OnResultChange();
}

// A new second record makes the result list out of date, so it is rebuilt and an earlier choice of
// result is lost. Only row 1 of the icons is renewed, as the first record does not change. If the
// number is no longer found, the members keep the previous record.
void CDialogRelevesMerge::OnSecondChange()
{
    if (TakeReleve(m_pSecond->currentText(), m_strReleveNumberTwo, m_strPlotNumberTwo, m_strDateTwo)) {
        FillResultList();
        SetLinkIcons(1, m_strPlotNumberTwo, m_strDateTwo);
    }
    ShowMembers();
}

void CDialogRelevesMerge::OnResultChange()
{
    TakeReleve(m_pResult->currentText(), m_strReleveNumberResult, m_strPlotNumberResult, m_strDateResult);
    ShowMembers();
}

// Looks the text up without regard to case. Setting a different index emits the list's signal, and
// the change handler has run by the time this returns. It returns false if the text is missing or
// already selected; no handler runs then.
bool CDialogRelevesMerge::Select(QComboBox* list, const QString& text)
{
    const int index = list->findText(text, Qt::MatchFixedString);
    if (index < 0 || index == list->currentIndex())
        return false;
    list->setCurrentIndex(index);
    return true;
}

void CDialogRelevesMerge::ToControls()
{
    // The numbers a test's user picked: chosen in the lists as by a click.
    const QString result = m_strReleveNumberResult;
    Select(m_pSecond, m_strReleveNumberTwo);
    Select(m_pResult, result);
    ShowMembers();
}

// Nothing is read from the controls here: the change handlers have already put the chosen records
// into the members.
bool CDialogRelevesMerge::OnOK()
{
    // Two different relevés are needed; OK is disabled otherwise.
    return m_pOk->isEnabled();
}
