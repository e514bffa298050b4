// The SOTER data dialog: reading a terrain with its components, and laying them out.

#include "DialogSoterData.h"

#include "workspace/Workspace.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace exchange {

// Position matters: entry a describes rows[a] of a component, both when ReadSoterData fills it and
// when AddColumn shows it, and the order here is the order on screen. The second text is used
// twice, as a column name of [TerrainComponentData] and as the ATTRIBUTE under which [Codes]
// explains its values. A change in the number of entries has to be carried into the loops that run
// to 16.
const SoterAttribute kSoterComponentAttributes[16] = {
    {"Dominant slope gradient", "SCGR"},
    {"Estimated dominant length of slope (metres)", "SCDL"},
    {"The form of the dominant slope", "SCFM"},
    {"Characteristic meso-relief or local surface form", "MRSF"},
    {"Average height (or depth - negative) of the meso-relief in metres", "MRAH"},
    {"Estimated percentage coverage of the meso-relief elements within the terrain component", "MRPR"},
    {"(Un)consolidated surficial materials which underlie most of the terrain component", "LITH"},
    {"Texture of non-consolidated parent material", "TEXT"},
    {"The average depth to consolidated bedrock in metres", "BEDR"},
    {"Surface drainage of the terrain component", "SDRA"},
    {"Depth (metres) of the mean ground water level", "GWAT"},
    {"Frequency of the natural flooding of the terrain component in classes after FAO (1990)", "FLFR"},
    {"Duration of the flooding of the terrain component in classes after FAO (1990)", "FLDU"},
    {"1st month during which flooding of the terrain component normally starts", "FLS1"},
    {"2nd month during which flooding of the terrain component normally starts", "FLS2"},
    {"3rd month during which flooding of the terrain component normally starts", "FLS3"},
};

namespace {

using Type = AccessColumn::Type;

// Both kinds of character column count as text; the readers below use this to refuse a column of
// another type.
bool IsText(Type t)
{
    return t == Type::Text || t == Type::Memo;
}

// The codes of [Codes], looked up by attribute and code.
struct Codes {
    QVector<AccessColumn> columns;
    QVector<AccessRow> rows;
    bool read = false;

    // Scans the rows and takes the first whose attribute and code both match. A missing column, a
    // missing code and a null description all give "--", so the result can be shown without a
    // test.
    QString Description(const QString& attribute, const QString& code) const
    {
        const int a = AccessDatabase::ColumnIndex(columns, QStringLiteral("ATTRIBUTE"));
        const int c = AccessDatabase::ColumnIndex(columns, QStringLiteral("CODE"));
        const int d = AccessDatabase::ColumnIndex(columns, QStringLiteral("DESCRIPTION"));
        if (a < 0 || c < 0 || d < 0)
            return QStringLiteral("--");
        for (const AccessRow& r : rows)
            if (AccessDatabase::ValueMatches(r[a], attribute) && AccessDatabase::ValueMatches(r[c], code)) {
                if (r[d].isNull() || !IsText(columns[d].type))
                    return QStringLiteral("--");
                // The description is trimmed here, whereas TextOf returns its text with blanks
                // kept.
                return r[d].toString().trimmed();
            }
        return QStringLiteral("--");
    }
};

// Reads a text column. "--" stands for a missing column, a null and a column that isn't text
// alike, so callers can't tell these cases apart.
QString TextOf(const QVector<AccessColumn>& cols, const AccessRow& row, const char* name)
{
    const int i = AccessDatabase::ColumnIndex(cols, QString::fromLatin1(name));
    if (i < 0 || row[i].isNull() || !IsText(cols[i].type))
        return QStringLiteral("--");
    return row[i].toString();
}

// The counterpart of TextOf for numbers. Only a column of type Integer is accepted; another
// numeric type gives "--" as well.
QString ShortOf(const QVector<AccessColumn>& cols, const AccessRow& row, const char* name)
{
    const int i = AccessDatabase::ColumnIndex(cols, QString::fromLatin1(name));
    if (i < 0 || row[i].isNull() || cols[i].type != Type::Integer)
        return QStringLiteral("--");
    return QString::number(row[i].toInt());
}

// The dissection classes are explained here and not through [Codes]. The text must be exactly "1",
// "2" or "3"; "--" from an empty field stays "--".
QString DissectionText(const QString& diss)
{
    if (diss == QLatin1String("1"))
        return QStringLiteral("<10 km/qkm: slightly dissected");
    if (diss == QLatin1String("2"))
        return QStringLiteral("10-25 km/qkm: dissected");
    if (diss == QLatin1String("3"))
        return QStringLiteral(">=25 km/qkm: strongly dissected");
    return QStringLiteral("--");
}

// Dialog units of the resource's font to pixels.
int Dx(int dlu)
{
    // Multiplies before dividing, so only the final result is cut to whole pixels: 386 units give
    // 1158 / 2 = 579, while 3 / 2 taken first would be 1.
    return dlu * 3 / 2;
}
int Dy(int dlu)
{
    // Cut in the same way: 198 units give 2574 / 8 = 321.
    return dlu * 13 / 8;
}

const QColor kBackground(240, 255, 240);

// Changes only the Base colour in a copy of the edit's palette, so its other colours stay as they
// were.
void Paint(QLineEdit* e)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, kBackground);
    e->setPalette(p);
    e->setAutoFillBackground(true);
}

} // namespace

// "4" gives "April". Text that isn't exactly a number from 1 to 12, such as "0", "13" or "04",
// comes back unchanged.
QString SoterMonthName(const QString& number)
{
    static const char* kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                                    "August", "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m)
        if (number == QString::number(m))
            return QString::fromLatin1(kMonths[m - 1]);
    return number;
}

// Reads in dependent steps: the terrain row, the codes that explain it, the components under the
// same link, then the data of each component through its own link. A failed read puts the
// database's message in error and returns what was gathered up to then, so a caller can still show
// the partial content.
SoterDataContent ReadSoterData(AccessDatabase& db, const QString& terrainLink)
{
    SoterDataContent out;
    // Filled before the first read, so a link with no terrain row, or a failed read, shows dashes
    // and not blanks.
    out.terrain.fill(QStringLiteral("--"));
    out.meanings.fill(QStringLiteral("--"));
    QVector<AccessColumn> cols;
    QVector<AccessRow> rows;
    if (!db.ReadRowsWhere(QStringLiteral("Terrain"), QStringLiteral("LINK"), terrainLink, cols, rows)) {
        out.error = db.ErrorText();
        return out;
    }
    if (!rows.isEmpty()) {
        const AccessRow& r = rows.first();
        const char* names[10] = {"MNEL", "MXEL", "SLOP", "RELI", "LNDF", "RSLO", "HYPS", "DISS", "LITH", "WATE"};
        // Positions 4 to 8 (LNDF to LITH) are text codes and the others numbers. The reader must
        // suit the column: ShortOf on a text column would give "--".
        for (int i = 0; i < 10; ++i)
            out.terrain[i] = (i >= 4 && i <= 8) ? TextOf(cols, r, names[i]) : ShortOf(cols, r, names[i]);
    }
    Codes codes;
    if (!db.ReadTable(QStringLiteral("Codes"), codes.columns, codes.rows)) {
        out.error = db.ErrorText();
        return out;
    }
    // The meanings have their own numbering, 0 to 4, for terrain positions 4 to 8; the row table
    // in OnInitDialog relies on this pairing.
    out.meanings[0] = codes.Description(QStringLiteral("LNDF"), out.terrain[4]);
    out.meanings[1] = codes.Description(QStringLiteral("RSLO"), out.terrain[5]);
    out.meanings[2] = codes.Description(QStringLiteral("HYPS"), out.terrain[6]);
    out.meanings[3] = DissectionText(out.terrain[7]);
    out.meanings[4] = codes.Description(QStringLiteral("LITH"), out.terrain[8]);

    QVector<AccessColumn> ccols;
    QVector<AccessRow> crows;
    if (!db.ReadRowsWhere(QStringLiteral("TerrainComponent"), QStringLiteral("LINK"), terrainLink, ccols, crows)) {
        out.error = db.ErrorText();
        return out;
    }
    // The dialog has room for two components side by side, so further rows are ignored.
    for (int k = 0; k < crows.size() && k < 2; ++k) {
        SoterComponent c;
        c.link = TextOf(ccols, crows[k], "LINK2");
        c.number = ShortOf(ccols, crows[k], "TCID");
        c.proportion = ShortOf(ccols, crows[k], "PROP");
        out.components.push_back(c);
    }
    // Only a component with a link is shown, and the second only beside the first.
    if (!out.components.empty() && out.components[0].link == QLatin1String("--"))
        out.components.clear();
    // Runs after the test of the first component, which empties the whole list when that one has
    // no link; the size test keeps this line from reading past the end.
    if (out.components.size() == 2 && out.components[1].link == QLatin1String("--"))
        out.components.pop_back();
    for (SoterComponent& c : out.components) {
        QVector<AccessColumn> dcols;
        QVector<AccessRow> drows;
        // The component's own link is the key here, not the terrain link used above.
        if (!db.ReadRowsWhere(QStringLiteral("TerrainComponentData"), QStringLiteral("LINK2"), c.link, dcols, drows)) {
            out.error = db.ErrorText();
            return out;
        }
        // hasData is not set for this component, and AddColumn then stops after the number and
        // proportion.
        if (drows.isEmpty())
            continue;
        c.hasData = true;
        const AccessRow& d = drows.first();
        for (int a = 0; a < 16; ++a) {
            const QString column = QString::fromLatin1(kSoterComponentAttributes[a].column);
            SoterValue& v = c.rows[a];
            const int i = AccessDatabase::ColumnIndex(dcols, column);
            // Leaves the value and meaning untouched; the row still appears, with its label.
            if (i < 0 || d[i].isNull())
                continue;
            const Type t = dcols[i].type;
            if (t == Type::Integer || t == Type::Byte) {
                v.value = QString::number(d[i].toInt());
                // The flooding months are the Byte columns whose names begin with FLS: a stored 4
                // gives the value "4" and the meaning "April".
                if (t == Type::Byte && column.startsWith(QLatin1String("FLS")))
                    v.meaning = SoterMonthName(v.value);
            } else if (t == Type::Single) {
                // Two decimals: 1.5 is shown as "1.50".
                v.value = QString::asprintf("%0.2f", double(d[i].toFloat()));
            } else if (IsText(t)) {
                v.value = d[i].toString();
                // A code without an entry gets the meaning "--", which isn't empty, so AddColumn
                // still puts a label beside it.
                v.meaning = codes.Description(column, v.value);
                v.codeMeaning = true;
            }
        }
    }
    return out;
}

CDialogSOTER_Data::CDialogSOTER_Data(QWidget* parent) : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Soil and Terrain - SOTER data"));
}

CDialogSOTER_Data::~CDialogSOTER_Data() = default;

// Searches only the ten fixed edits, which exist once OnInitDialog has run; before that the result
// is null. The edits made by AddColumn carry numbers of their own, from 0 up, and aren't searched.
QLineEdit* CDialogSOTER_Data::FixedEdit(int id) const
{
    for (QLineEdit* e : m_fixedEdits)
        if (e->property("controlId").toInt() == id)
            return e;
    return nullptr;
}

// Reads the content, builds the ten terrain rows, then adds a column per component and sizes the
// window to fit. The database pointer and terrain link have to be set before this runs.
void CDialogSOTER_Data::OnInitDialog()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    setFont(font);
    resize(Dx(386), Dy(198));

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setGeometry(Dx(274), Dy(16), Dx(50), Dy(14));
    connect(close, &QPushButton::clicked, this, &CDialogSOTER_Data::reject);

    struct Row {
        const char* label;
        int id;
        const char* unit;   // null: the meaning static
        int meaning;        // index into the meanings
    };
    // Rows in their order; terrain[] holds the values in the same order.
    const Row rows[10] = {
        {"Minimum elevation", 1968, "[m] above sea level", -1},
        {"Maximum elevation", 1970, "[m] above sea level", -1},
        {"Slope gradient", 1969, "[%]", -1},
        {"Relief intensity", 1971, "[m/km]", -1},
        {"Major landform", 1967, nullptr, 0},
        {"Regional slope", 1972, nullptr, 1},
        {"Hyposometry", 1973, nullptr, 2},
        {"Dissection", 1974, nullptr, 3},
        {"General lithology", 1975, nullptr, 4},
        {"Permanent water surface", 1976, "[%]", -1},
    };
    m_content = m_pSoterDatabase && m_pSoterDatabase->IsOpen()
                    ? ReadSoterData(*m_pSoterDatabase, m_strTerrainLink) : SoterDataContent();
    // Nothing was read in this case, so the dashes that ReadSoterData would have filled in are set
    // here.
    if (!m_pSoterDatabase || !m_pSoterDatabase->IsOpen()) {
        m_content.terrain.fill(QStringLiteral("--"));
        m_content.meanings.fill(QStringLiteral("--"));
    }
    for (int i = 0; i < 10; ++i) {
        // Converts the full offset for each row, so rounding doesn't add up. Row 9 lies at 154
        // units, which is 250 pixels; nine steps of a rounded 24 from row 0 at 30 would end at
        // 246.
        const int y = Dy(19 + 15 * i);
        auto* label = new QLabel(QString::fromLatin1(rows[i].label), this);
        label->setGeometry(Dx(10), y, Dx(84), Dy(13));
        auto* edit = new QLineEdit(m_content.terrain[i], this);
        edit->setProperty("controlId", rows[i].id);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignCenter);
        edit->setGeometry(Dx(94), y, Dx(23), Dy(13));
        Paint(edit);
        m_fixedEdits.push_back(edit);
        // The last column holds either a fixed unit or the meaning of the code. Rows without a
        // unit must have a valid meaning index, since the -1 of the others would be out of range.
        auto* unit = new QLabel(rows[i].unit ? QString::fromLatin1(rows[i].unit) : m_content.meanings[rows[i].meaning], this);
        unit->setGeometry(Dx(120), y, Dx(386 - 120 - 10), Dy(13));
        m_fixedMeanings.push_back(unit);
    }

    // The columns lie at 430 (values of component 1) and 570 (component 2) unless a label
    // or a meaning of component 1 would run under the next column: then they move right.
    const QFontMetrics metrics(CreatedFont());
    int labelRight = 430;
    // 10 is the left margin and 8 the gap before the values: a label 500 pixels wide moves the
    // column from 430 to 518.
    for (const SoterAttribute& a : kSoterComponentAttributes)
        labelRight = std::max(labelRight, 10 + metrics.horizontalAdvance(QString::fromLatin1(a.label)) + 8);
    // 298 is the bottom of the first row AddColumn places (260 + 20 + 18), so with no component
    // the height comes to 298 + 50 = 348.
    int nextId = 0, width1 = 0, width2 = 0, lastBottom = 298;
    const int left1 = labelRight;
    if (!m_content.components.empty())
        AddColumn(m_content.components[0], 0, labelRight, left1, nextId, width1, lastBottom);
    // Needs the width found while the first column was built, so that column has to come first.
    // With left1 at 430 and no meanings the result is 570; a meaning width of 120 gives 430 + 40 +
    // 5 + 120 + 10 = 605.
    const int left2 = std::max(left1 + 140, left1 + 40 + 5 + width1 + 10);
    if (m_content.components.size() > 1) {
        int bottom2 = 0;
        AddColumn(m_content.components[1], 1, labelRight, left2, nextId, width2, bottom2);
    }
    move(20, 20);
    const int height = lastBottom + 50;
    int width = this->width();
    if (m_content.components.size() > 1)
        width = left2 + 40 + width2 + 20;
    else if (!m_content.components.empty())
        width = left1 + 40 + width1 + 20;
    // The window grows with its content but doesn't fall below the size set at the start, 579 by
    // 321.
    resize(std::max(width, Dx(386)), std::max(height, Dy(198)));
    // The message waits until the layout is finished, so an error still leaves a complete window
    // with what could be read.
    if (!m_content.error.isEmpty())
        ui::Message(m_content.error);
}

// Falls back on the dialog's font when there is no workspace.
QFont CDialogSOTER_Data::CreatedFont() const
{
    return CWorkspace::Get() ? CWorkspace::Get()->Font(1) : font();
}

// Adds one component as a column, top to bottom. nextId runs on from one call to the next, so
// numbers don't repeat: a first column with data uses 0 to 17 and the second starts at 18. width
// is raised to the widest code meaning and lastBottom set to the bottom of the last row, for the
// caller's placing and sizing.
void CDialogSOTER_Data::AddColumn(const SoterComponent& c, int index, int labelRight, int valueLeft, int& nextId,
                                  int& width, int& lastBottom)
{
    const QFont font = CreatedFont();
    // Both rectangles start one row above the first line, because down() is called before a row is
    // filled, not after.
    QRect label(10, 260, labelRight - 10, 18), value(valueLeft, 260, 40, 18);
    auto addEdit = [&](const QString& text) {
        auto* e = new QLineEdit(text, this);
        e->setProperty("controlId", nextId++);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignCenter);
        e->setFont(font);
        e->setGeometry(value);
        Paint(e);
        e->show();
        m_createdEdits.push_back(e);
    };
    auto addLabel = [&](const QString& text, int id) {
        // Both columns share the labels on the left, so only the first one creates them.
        if (index != 0)
            return;
        auto* l = new QLabel(text, this);
        l->setProperty("controlId", id);
        l->setFont(font);
        l->setGeometry(label);
        // Qt keeps a child hidden when it is added to a window already on screen, unless it is
        // shown explicitly.
        l->show();
        m_createdLabels.push_back(l);
    };
    // Moves both rectangles together, which keeps a label level with its value. The lambdas above
    // hold them by reference and so use the new position.
    auto down = [&] {
        value.translate(0, 20);
        label.translate(0, 20);
        lastBottom = value.bottom() + 1;
    };
    down();
    addLabel(QStringLiteral("Terrain component number"), 65535);
    addEdit(c.number);
    down();
    addLabel(QStringLiteral("Proportion [%]"), 65535);
    addEdit(c.proportion);
    if (!c.hasData)
        return;
    for (int a = 0; a < 16; ++a) {
        down();
        // Taken before addEdit raises nextId, so the label, the code meaning and the edit of one
        // row share a number.
        const int id = nextId;
        addLabel(QString::fromLatin1(kSoterComponentAttributes[a].label), id);
        const SoterValue& v = c.rows[a];
        if (!v.meaning.isEmpty()) {
            // Estimates six pixels per character and keeps the maximum so far: a meaning of 20
            // characters asks for 120.
            if (v.codeMeaning)
                width = std::max<int>(width, 6 * int(v.meaning.size()));
            auto* d = new QLabel(v.meaning, this);
            d->setProperty("controlId", v.codeMeaning ? id : 65535);
            d->setFont(font);
            // right() is the last pixel inside the rectangle, hence the 1; the 5 is the gap. For a
            // value at 430 the meaning starts at 475.
            d->setGeometry(value.right() + 1 + 5, value.top(), std::max(width, 1), value.height());
            d->show();
            m_createdDescriptions.push_back(d);
        }
        // Done for blank values too, so the rows of both columns stay level and the numbering
        // doesn't depend on the data.
        addEdit(v.value);
    }
}

} // namespace exchange
