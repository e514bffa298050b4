/*
 * Runs a dialog for choosing a cross table of species items against relevés, and shows a sample of
 * the table that the current choice would give. Members filled beforehand go into the controls
 * through OnInitDialog and ToControls, and OnOK reads them back. User changes to the two lists or
 * to checkboxes 1 to 4 lead to UpdatePreview, which looks the list texts up in two constant tables
 * and rebuilds the info texts, captions and summary. It then has LayOutSample fill m_sample and
 * sizes the window, and DrawSample paints from m_sample, so the layout has to come before the
 * drawing. On opening, and when a list text is unknown, a schematic picture takes the sample's
 * place.
 */
#include "DialogCTSpeciesReleves.h"

#include "CrossTableSample.h"
#include "analyse/commands/DialogPlacement.h"

#include "dialogs/Help.h"
#include "functions/CommonFunctions.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

using namespace speciesanalyses::place;

// One row per level. The text field is the lookup key, compared with the text of the first list;
// the other fields feed the info label, the captions, the summary and the sample layout.
struct LevelRow {
    const char* text;
    const char* info;
    const char* noun;
    // Whether checkbox 3 (authors) and checkbox 4 (accepted species) are visible at this level.
    // UpdatePreview also uses them to mask the two options.
    bool boxThree, boxFour;
    const char* summary;
    speciesanalyses::SampleLevel sample;
    int nameSpace, nameSpaceWithAuthors;   // height of the heads, or width of the names column
};

// The first string must equal the list entry character for character, or the level counts as
// unknown. The strings are read with fromLatin1, so keep them to plain ASCII; "relevés" with its
// accent is therefore added from QStringLiteral elsewhere. The last two numbers are used without
// and with authors: species names get 150 or 300 pixels. Where the authors box is hidden, the
// first number is the one used.
const LevelRow kLevels[] = {
    {"Families level",
     "The species will be displayed at family level, i.e. all species with a counterpart in [Taxa] "
     "will be considered and all species records will be united to the respective family.",
     "families", false, false, "families | ", speciesanalyses::SampleLevel::Families, 100, 100},
    {"Genera level",
     "The species will be displayed at genus level, i.e. all species with a counterpart in [Taxa] "
     "will be considered and all species records will be united to the respective genus.",
     "genera", false, false, "genera | ", speciesanalyses::SampleLevel::Genera, 100, 100},
    {"Species level",
     "The species will be displayed at species level, i.e. all species with a counterpart in [Taxa] "
     "will be considered and all intraspecific records will be united to the respective species.",
     "species", true, true, "species | ", speciesanalyses::SampleLevel::Species, 150, 300},
    {"Intraspecific level",
     "The species will be displayed at subspecies level, i.e. all species with a counterpart in [Taxa] "
     "will be considered and all subspecies and varieties of the same species will be separate items.",
     "ssp./var.", true, false, "intraspecific | ", speciesanalyses::SampleLevel::Intraspecific, 200, 300},
    {"Worknames level",
     "The species will be displayed at work names level, i.e. each record in [Species] will be a separate item.",
     "work names", false, false, "work names | ", speciesanalyses::SampleLevel::WorkNames, 180, 180},
    {"Duration level",
     "The species will be displayed at a level of the life cycle duration, i.e. all species with a counterpart in [Taxa] "
     "will be considered and grouped by the life cycle duration annual or perennial.",
     "duration", false, false, "Duration | ", speciesanalyses::SampleLevel::Duration, 80, 80},
    {"Life form level",
     "The species will be displayed at a level of the life form, i.e. all species with a counterpart in [Taxa] "
     "will be considered and grouped by the different life forms.",
     "life form", false, false, "Life form  | ", speciesanalyses::SampleLevel::LifeForm, 80, 80},
};

struct ContentRow {
    const char* text;
    const char* info;
    const char* summary;
};

// The position of a row is its meaning: the index is cast to SampleContent and passed to
// WindowSize, and index 4 is treated as the pair of cover and abundance. Reordering or inserting
// rows therefore changes the sample and the window size.
const ContentRow kContents[] = {
    {"Presence/absence", "Each cell will contain a 1 for presence and will be blank for absence.", "presence | "},
    {"Frequency values", "Each cell will contain the frequency for presence and will be blank for absence.", "frequency | "},
    {"Abundance values", "Each cell will contain the sum of abundance values if present and will be blank if absent.",
     "abundance | "},
    {"Cover values", "Each cell will contain the sum of cover values if present and will be blank if absent.", "cover | "},
    {"Cover&abundance",
     "Each cell in the crossing area of a row and column will contain the sum of cover values as well as the sum of "
     "abundance values if present and will be blank if absent.",
     "cover&abundance | "},
};

// The schematic picture: relevés across, the level items down, the five cell contents.
QPixmap SchematicPicture()
{
    QPixmap pixmap(478, 163);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setFont(DialogFont());
    p.drawRect(120, 30, 340, 120);
    p.drawText(QRect(120, 4, 340, 24), Qt::AlignCenter, QStringLiteral("relevés (plot number - date or date - plot number)"));
    p.drawText(QRect(4, 30, 112, 120), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("family, genus, species, intraspecific item, work name, life cycle duration, life form"));
    p.drawText(QRect(130, 40, 320, 100), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("presence, frequency, abundance, cover, cover and abundance"));
    return pixmap;
}

} // namespace

CDialogCTSpeciesReleves::CDialogCTSpeciesReleves(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Cross table species versus releves"));
    setFont(DialogFont());
    setFixedSize(X(706), Y(438));
    m_pInfoGeneral = AtDlu<QLabel>(this, 1862, 8, 3, 145, 57);
    m_pLabelOne = AtDlu<QLabel>(this, 1459, 8, 69, 145, 8);
    m_pListOneBox = AtDlu<QComboBox>(this, 1041, 8, 79, 145, 14);
    m_pInfoOne = AtDlu<QLabel>(this, 1098, 8, 96, 145, 45);
    m_pLabelTwo = AtDlu<QLabel>(this, 1461, 8, 140, 145, 8);
    m_pListTwoBox = AtDlu<QComboBox>(this, 1044, 8, 150, 145, 14);
    m_pInfoTwo = AtDlu<QLabel>(this, 1869, 8, 168, 145, 38);
    // The info texts are longer than one line and change with the choice, so they wrap and start
    // at the top of their fixed areas.
    for (QLabel* l : {m_pInfoGeneral, m_pInfoOne, m_pInfoTwo}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    m_pChecks[0] = AtDlu<QCheckBox>(this, 1485, 8, 208, 50, 10);
    // Boxes 1 to 4 sit 10 units apart, at 218, 228, 238 and 248. Box 0 gets no handler here:
    // ToControls sets it and OnOK reads it.
    for (int i = 1; i <= 4; ++i) {
        m_pChecks[i] = AtDlu<QCheckBox>(this, 2216 + i, 8, 208 + 10 * i, 155, 10);
        // The signal clicked comes from the user and not from setChecked, so filling the controls
        // does not flip the members. The handler negates the member instead of reading the box,
        // which works because ToControls has brought both to the same state. The index is captured
        // by value, as the loop variable is gone when the handler runs.
        connect(m_pChecks[i], &QCheckBox::clicked, this, [this, i] {
            int* members[] = {nullptr, &m_bCheckOne, &m_bCheckTwo, &m_bCheckThree, &m_bCheckFour};
            *members[i] = !*members[i];
            UpdatePreview(true);
        });
    }
    auto* ok = AtDlu<QPushButton>(this, 1, 8, 263, 50, 14);
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = AtDlu<QPushButton>(this, 2, 8, 280, 50, 14);
    cancel->setText(QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = AtDlu<QPushButton>(this, 9, 8, 298, 50, 14);
    help->setText(QStringLiteral("Help"));
    connect(help, &QPushButton::clicked, this, [] { dlg::ShowHelpTopic(QStringLiteral("CrossTableSpeciesRelevesDialog.htm")); });
    m_pPicture = AtDlu<QLabel>(this, 1744, 157, 4, 227, 225);
    m_pPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The sample label lies over the area right of the controls, where the picture is too. It
    // starts hidden, and DrawSample sets its real geometry from the window size at that time.
    m_pSample = At<QLabel>(this, 0, 250, 5, X(706) - 5, Y(438) - 5);
    m_pSample->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pSample->hide();
    // activated is sent for a user's choice, also when the same entry is picked again, but not for
    // setCurrentIndex. Filling the boxes by code therefore does not switch from the picture to the
    // sample.
    connect(m_pListOneBox, qOverload<int>(&QComboBox::activated), this, [this] { UpdatePreview(true); });
    connect(m_pListTwoBox, qOverload<int>(&QComboBox::activated), this, [this] { UpdatePreview(true); });
}

CDialogCTSpeciesReleves::~CDialogCTSpeciesReleves() = default;

// Title, preview caption, lists and their counts must be set before this runs. A null list leaves
// its box empty; the empty text then matches no table row, and UpdatePreview shows its error text
// and the picture.
void CDialogCTSpeciesReleves::OnInitDialog()
{
    setWindowTitle(m_strTitle);
    m_pChecks[0]->setText(m_strCaptionPreview);
    m_pListOneBox->clear();
    m_pListTwoBox->clear();
    for (int i = 0; m_pListOne && i < m_nListOne; ++i)
        m_pListOneBox->addItem(m_pListOne->GetCellText(i, 0));
    for (int i = 0; m_pListTwo && i < m_nListTwo; ++i)
        m_pListTwoBox->addItem(m_pListTwo->GetCellText(i, 0));
    // The boxes have to be filled first, since setCurrentIndex can select only an entry that
    // already exists.
    ToControls();
    UpdatePreview(false);
}

void CDialogCTSpeciesReleves::ToControls()
{
    // While this flag is set UpdatePreview returns at once, so no preview is built from
    // half-filled controls. It is cleared before the call at the end, which would otherwise do
    // nothing.
    m_bFilling = true;
    m_pListOneBox->setCurrentIndex(m_nFieldOne);
    m_pListTwoBox->setCurrentIndex(m_nFieldTwo);
    m_pChecks[0]->setChecked(m_bPreview != 0);
    m_pChecks[1]->setChecked(m_bCheckOne != 0);
    m_pChecks[2]->setChecked(m_bCheckTwo != 0);
    m_pChecks[3]->setChecked(m_bCheckThree != 0);
    m_pChecks[4]->setChecked(m_bCheckFour != 0);
    m_pLabelOne->setText(m_strLabelOne);
    m_pLabelTwo->setText(m_strLabelTwo);
    m_bFilling = false;
    UpdatePreview(false);
}

// Takes the state of the controls into the members, the text of the second list included, and
// returns true in every case.
bool CDialogCTSpeciesReleves::OnOK()
{
    m_nFieldOne = m_pListOneBox->currentIndex();
    m_nFieldTwo = m_pListTwoBox->currentIndex();
    m_strFieldTwo = m_pListTwoBox->currentText();
    m_bPreview = m_pChecks[0]->isChecked() ? 1 : 0;
    m_bCheckOne = m_pChecks[1]->isChecked() ? 1 : 0;
    m_bCheckTwo = m_pChecks[2]->isChecked() ? 1 : 0;
    m_bCheckThree = m_pChecks[3]->isChecked() ? 1 : 0;
    m_bCheckFour = m_pChecks[4]->isChecked() ? 1 : 0;
    // Rebuilds m_strSummary and the captions from the values just stored. With false as argument
    // it also puts the picture back in place of the sample.
    UpdatePreview(false);
    return true;
}

// Rebuilds everything that depends on the two lists and boxes 1 to 4. The list texts come from the
// controls, the checkbox states from the members, so a handler must update its member before
// calling this. The argument tells whether the user caused the call: true ends with the sample,
// false with the picture.
void CDialogCTSpeciesReleves::UpdatePreview(bool fromControl)
{
    if (m_bFilling)
        return;
    const QString level = m_pListOneBox->currentText();
    const QString content = m_pListTwoBox->currentText();
    // The loops take the rows by reference because lr and cr must point into the constant tables
    // after the loop; cr is later turned into an index by subtraction. A null pointer means that
    // the text was not found.
    const LevelRow* lr = nullptr;
    for (const LevelRow& r : kLevels)
        if (level == QString::fromLatin1(r.text))
            lr = &r;
    const ContentRow* cr = nullptr;
    for (const ContentRow& r : kContents)
        if (content == QString::fromLatin1(r.text))
            cr = &r;
    m_strInfoOne = lr ? QString::fromLatin1(lr->info) : QStringLiteral("Error 616788: level not consider!");
    const QString noun = lr ? QString::fromLatin1(lr->noun) : QString();
    m_pChecks[3]->setVisible(lr && lr->boxThree);
    m_pChecks[4]->setVisible(lr && lr->boxFour);
    // The summary grows in a fixed order: level, content, orientation, relevé order. Species level
    // with presence and boxes 2 and 1 set gives "species | presence | species vs. relevés | plot
    // number - date". An unknown level starts it with "? | ", and an unknown content adds nothing.
    m_strSummary = lr ? QString::fromLatin1(lr->summary) : QStringLiteral("? | ");
    m_strInfoTwo = cr ? QString::fromLatin1(cr->info) : QStringLiteral("Error 616789: level not consider!");
    if (cr)
        m_strSummary += QString::fromLatin1(cr->summary);
    m_strInfoGeneral = QStringLiteral(
        "A cross table will be created with one axis for the species at some level (family, genera, species, "
        "intraspecific, work names) and one axis for the relevés, indicated with plot number, date and relevés number.\n"
        "A filter will be considered.");
    // Box 2 puts the items in rows. The relevés are then the columns, so the caption of box 1 must
    // begin with "Columns" here and with "Rows" in the other branch. These branches assign
    // m_strCaptionOne and the next ones append to it, so their order matters.
    if (m_bCheckTwo) {
        m_strCaptionTwo = QStringLiteral("Rows contain ") + noun + QStringLiteral(", columns relevés");
        m_strCaptionOne = QStringLiteral("Columns");
        m_strSummary += noun + QStringLiteral(" vs. relevés | ");
    } else {
        m_strCaptionTwo = QStringLiteral("Rows contain relevés, columns ") + noun;
        m_strCaptionOne = QStringLiteral("Rows");
        m_strSummary += QStringLiteral("relevés vs. ") + noun + QStringLiteral(" | ");
    }
    if (m_bCheckOne) {
        m_strCaptionOne += QStringLiteral(" ordered by plot number and date");
        m_strSummary += QStringLiteral("plot number - date");
    } else {
        m_strCaptionOne += QStringLiteral(" ordered by date and plot number");
        m_strSummary += QStringLiteral("date - plot number");
    }
    m_strCaptionThree = m_bCheckThree ? QStringLiteral("Scientic species name with authors")
                                      : QStringLiteral("Scientic species name without authors");
    m_strCaptionFour = m_bCheckFour ? QStringLiteral("Only accepted species")
                                    : QStringLiteral("Accepted species as well as pseudo-species");
    // The labels are set before the test for unknown rows, so that the error texts reach the
    // screen as well.
    m_pInfoGeneral->setText(m_strInfoGeneral);
    m_pInfoOne->setText(m_strInfoOne);
    m_pInfoTwo->setText(m_strInfoTwo);
    m_pChecks[1]->setText(m_strCaptionOne);
    m_pChecks[2]->setText(m_strCaptionTwo);
    m_pChecks[3]->setText(m_strCaptionThree);
    m_pChecks[4]->setText(m_strCaptionFour);

    // Without both rows there is nothing to lay out. m_sample keeps its former cells, but its
    // label is hidden and the picture takes over.
    if (!lr || !cr) {
        m_bSampleShown = false;
        m_pSample->hide();
        ShowPicture();
        return;
    }
    const int contentIndex = int(cr - kContents);
    // The members for boxes 3 and 4 keep their values when a level hides the boxes. Combining them
    // with boxThree and boxFour stops a tick made at species level from acting on, say, the
    // families sample.
    const speciesanalyses::SampleOptions options{m_bCheckOne != 0, lr->boxThree && m_bCheckThree != 0,
                                                 lr->boxFour && m_bCheckFour != 0};
    const QStringList lines = speciesanalyses::CrossTableSampleLines(
        lr->sample, static_cast<speciesanalyses::SampleContent>(contentIndex), options);
    // The window takes the combination's size also while it opens, with the picture.
    const int nameSpace = options.withAuthors ? lr->nameSpaceWithAuthors : lr->nameSpace;
    // Needs m_strSummary and m_bCheckTwo in their final state, since the layout stores the summary
    // as title and takes the orientation from the member.
    const QRect sample = LayOutSample(lines, lr->sample, contentIndex == 4, nameSpace);
    // The size from the table is a lower limit. With a width of 650 and a sample ending at x =
    // 700, the window becomes 710 wide, which leaves a margin of 10.
    const QSize size = WindowSize(lr->sample, contentIndex, m_bCheckOne != 0, m_bCheckTwo != 0, options.withAuthors);
    // The sample fits: a combination's size is widened where its table would be cut.
    setFixedSize(std::max(size.width(), sample.right() + 10), std::max(size.height(), sample.bottom() + 10));
    m_bSampleShown = fromControl;
    if (!m_bSampleShown) {
        m_pSample->hide();
        ShowPicture();
        return;
    }
    m_pPicture->hide();
    // Comes after the window has its new size, because the label and its pixmap are measured from
    // width() and height().
    DrawSample();
}

// Shows the picture and enlarges the window if needed, but does not shrink it. The sample label is
// left as it is, so callers hide it first.
void CDialogCTSpeciesReleves::ShowPicture()
{
    // A picture control takes the size of its bitmap; the window never cuts it.
    const QPixmap picture = SchematicPicture();
    m_pPicture->setPixmap(picture);
    m_pPicture->resize(picture.size());
    // Read after the resize, so that the corner belongs to the bitmap's size and not to the
    // label's earlier one.
    const QPoint end = m_pPicture->geometry().bottomRight();
    if (end.x() + 10 > width() || end.y() + 10 > height())
        setFixedSize(std::max(width(), end.x() + 10), std::max(height(), end.y() + 10));
    m_pPicture->show();
}

// Gives the sample lines for two list texts without using the dialog's controls or members. An
// unknown level or content yields an empty list. The author and accepted flags are passed on as
// given, whereas UpdatePreview first clears them for levels that hide the boxes.
QStringList CDialogCTSpeciesReleves::SampleLines(const QString& level, const QString& content, bool plotNumberFirst,
                                                 bool withAuthors, bool onlyAccepted)
{
    const LevelRow* lr = nullptr;
    for (const LevelRow& r : kLevels)
        if (level == QString::fromLatin1(r.text))
            lr = &r;
    int contentIndex = -1;
    for (int i = 0; i < int(std::size(kContents)); ++i)
        if (content == QString::fromLatin1(kContents[i].text))
            contentIndex = i;
    if (!lr || contentIndex < 0)
        return {};
    return speciesanalyses::CrossTableSampleLines(lr->sample, static_cast<speciesanalyses::SampleContent>(contentIndex),
                                                  {plotNumberFirst, withAuthors, onlyAccepted});
}

// Looks up the window size for a combination. The level's numeric value picks the row of kSizes,
// so it must lie between 0 and 6 and the rows must follow the order of the enumerators.
QSize CDialogCTSpeciesReleves::WindowSize(speciesanalyses::SampleLevel level, int content, bool plotNumberFirst,
                                          bool itemsInRows, bool withAuthors)
{
    using speciesanalyses::SampleLevel;
    // Per level and content group (presence; frequency, abundance, cover; cover and
    // abundance): items in rows with authors, items in rows without, relevés in rows.
    struct Size3 {
        // Widths and heights, both indexed by the column computed below: 0 for items in rows with
        // authors, 1 for the same without, 2 for relevés in rows.
        int w[3], h[3];
    };
    static const Size3 kSizes[7][3] = {
        {{{650, 650, 650}, {600, 600, 600}}, {{650, 650, 650}, {600, 600, 600}}, {{650, 650, 900}, {600, 600, 600}}},
        {{{650, 650, 900}, {600, 600, 600}}, {{650, 650, 920}, {600, 600, 600}}, {{650, 650, 1500}, {720, 720, 600}}},
        {{{800, 650, 950}, {600, 600, 600}}, {{800, 690, 950}, {600, 600, 600}}, {{800, 680, 1540}, {750, 750, 600}}},
        {{{800, 650, 950}, {600, 600, 600}}, {{800, 700, 950}, {600, 600, 600}}, {{800, 700, 1540}, {750, 750, 600}}},
        {{{680, 680, 980}, {600, 600, 600}}, {{750, 750, 1000}, {600, 600, 600}}, {{750, 750, 1660}, {820, 820, 600}}},
        {{{700, 700, 700}, {600, 600, 600}}, {{700, 700, 700}, {600, 600, 600}}, {{700, 700, 700}, {600, 600, 600}}},
        {{{700, 700, 700}, {600, 600, 600}}, {{700, 700, 700}, {600, 600, 600}}, {{700, 700, 800}, {600, 600, 600}}},
    };
    // The one case in which the order of plot number and date changes the size; it is answered
    // before the table is consulted.
    if (level == SampleLevel::Families && content == 0)
        return QSize(plotNumberFirst ? 750 : 650, 600);
    // Content 3 with items in rows and no authors gives group 1 and column 1; the third row of
    // kSizes then yields 690 by 600. With relevés in rows the authors flag has no influence on the
    // column.
    const int group = content == 0 ? 0 : content == 4 ? 2 : 1;
    const int column = !itemsInRows ? 2 : withAuthors ? 0 : 1;
    const Size3& s = kSizes[int(level)][group];
    return QSize(s.w[column], s.h[column]);
}

// Turns the sample lines into texts and rectangles in m_sample, in dialog co-ordinates, and
// returns the area they take up, title included. The list must hold at least one line, because the
// first is read as the header. The number of rows and columns and the direction of the heads stay
// in members for DrawSample.
QRect CDialogCTSpeciesReleves::LayOutSample(const QStringList& lines, speciesanalyses::SampleLevel level, bool pair,
                                            int nameSpace)
{
    using speciesanalyses::SampleLevel;
    // The cells of the lines; a line's fields beyond the header's are not shown.
    m_sample.RemoveAllCells();
    int headerColumns = 0;
    // NextCsvField takes the first field off the string it is given, so the header is counted on a
    // copy. Counting ends when the rest is empty, which is why an empty last field is missed and
    // added below for the pair.
    for (QString h = lines.first(); !h.isEmpty(); CCommonFunctions::NextCsvField(h))
        ++headerColumns;
    // The header's last field of cover and abundance is the sum's empty second head.
    if (pair)
        ++headerColumns;
    std::vector<QStringList> cells;
    // The line is copied on purpose, as reading its fields uses it up. A line with fewer fields
    // than the header gives a short row; value() later returns an empty text for the missing
    // cells.
    for (QString line : lines) {
        QStringList row;
        for (int c = 0; c < headerColumns && !line.isEmpty(); ++c)
            row << CCommonFunctions::NextCsvField(line);
        cells.push_back(row);
    }
    const int lineCount = int(lines.size());
    const bool lifeCycle = level == SampleLevel::Duration || level == SampleLevel::LifeForm;
    int right = 0, bottom = 0;
    m_sampleUpwards = !m_bCheckTwo;
    if (m_sampleUpwards) {
        // Relevés in rows from x = 320, the heads turned upwards.
        m_sampleRows = lineCount;
        m_sampleColumns = headerColumns;
        int x = 320;
        for (int c = 0; c < m_sampleColumns; ++c) {
            // The first column is 20 wide and the others 30, except that the last one is widened
            // for the two life cycle levels. The later assignment wins, so a lone column would get
            // the wide value.
            int w = c == 0 ? 20 : 30;
            if (c == m_sampleColumns - 1 && level == SampleLevel::Duration)
                w = 190;
            else if (c == m_sampleColumns - 1 && level == SampleLevel::LifeForm)
                w = 100;
            for (int r = 0; r < m_sampleRows; ++r) {
                // Row 0 is as high as the turned names need, the rest are 16 high. With a
                // nameSpace of 100 the heads reach from 21 to 121, row 1 starts at 121 and row 2
                // at 137.
                const int top = r == 0 ? 21 : 21 + nameSpace + 16 * (r - 1);
                m_sample.SetCellText(r, c, cells[size_t(r)].value(c));
                m_sample.SetCellRect(r, c, CRectL{x, top, x + w, top + (r == 0 ? nameSpace : 16)});
            }
            x += w;
        }
        right = x;
        bottom = 21 + nameSpace + 16 * (m_sampleRows - 1);
    } else {
        // Items in rows: the lines become columns from x = 250, every row 16 high.
        m_sampleRows = headerColumns;
        m_sampleColumns = lineCount;
        int x = 250;
        for (int c = 0; c < m_sampleColumns; ++c) {
            // Column 0 holds the names and is nameSpace wide. At species level without authors it
            // runs from 250 to 400, columns 1 to 4 take 30 each up to 520, and further ones 40
            // each.
            const int w = c == 0 ? nameSpace : c <= 4 ? (lifeCycle ? 40 : 30) : 40;
            for (int r = 0; r < m_sampleRows; ++r) {
                // The indices are swapped against the other branch: the sample's column selects
                // the line and its row selects the field.
                m_sample.SetCellText(r, c, cells[size_t(c)].value(r));
                m_sample.SetCellRect(r, c, CRectL{x, 21 + 16 * r, x + w, 37 + 16 * r});
            }
            x += w;
        }
        right = x;
        bottom = 21 + 16 * m_sampleRows;
    }
    // The title is kept as row -1, outside the rows counted in m_sampleRows, so the drawing loop
    // does not meet it and DrawSample draws it by a call of its own. It starts at 250 in both
    // layouts, although the relevé table begins at 320.
    m_sample.SetCellText(-1, 0, m_strSummary);
    m_sample.SetCellRect(-1, 0, CRectL{250, 5, right, 21});
    // Built from two corner points, so right() and bottom() return exactly these values, and
    // UpdatePreview can add its margin to them.
    return QRect(QPoint(250, 5), QPoint(right, bottom));
}

// Paints the cells that LayOutSample left in m_sample onto a new pixmap and shows it in the label.
void CDialogCTSpeciesReleves::DrawSample()
{
    // Drawn edge to edge on the dialog face, the title strip above; the label covers the
    // area right of the controls, so the cells keep their dialog co-ordinates. A text runs
    // on past its cell until a later cell's fill covers it.
    m_pSample->setGeometry(246, 0, width() - 246, height());
    QPixmap pixmap(m_pSample->size());
    pixmap.fill(palette().color(QPalette::Button));
    QPainter p(&pixmap);
    // Shifts the painter by the label's left edge, so a cell at dialog x = 250 lands at x = 4 of
    // the pixmap. The number must equal the one used in setGeometry.
    p.translate(-246, 0);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    QFont turned = font;
    turned.setPixelSize(11);
    auto cell = [&](int r, int c) {
        const CRectL rc = m_sample.GetCellRect(r, c);
        const QRect box(int(rc.left), int(rc.top), int(rc.right - rc.left), int(rc.bottom - rc.top));
        p.fillRect(box, Qt::white);
        p.setPen(Qt::black);
        const QString text = m_sample.GetCellText(r, c);
        if (r == 0 && m_sampleUpwards) {
            p.setFont(turned);
            p.save();
            // The origin moves to the cell's bottom left corner and the axes turn by a quarter, so
            // text runs upwards. That is why the text rectangle has height and width exchanged.
            // The save and restore around it keep the turn from affecting later cells.
            p.translate(box.left() + 1, box.bottom());
            p.rotate(-90);
            p.drawText(QRect(0, 0, box.height(), box.width()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                       text);
            p.restore();
        } else {
            p.setFont(font);
            p.drawText(box.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
        }
    };
    cell(-1, 0);
    // Going left to right within a row matters: the white fill of the next cell cuts off text that
    // runs over from the one before it.
    for (int r = 0; r < m_sampleRows; ++r)
        for (int c = 0; c < m_sampleColumns; ++c)
            cell(r, c);
    m_pSample->setPixmap(pixmap);
    m_pSample->show();
}
