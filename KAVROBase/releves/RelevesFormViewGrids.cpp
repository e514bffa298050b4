// The four grids of the relevé form: their columns and row indexes, the fills from the
// database with sums, colours and rectangles, their places and the scroll size, and
// their drawing. Every row is 18 pixels high; cover values are "%0.2f" texts, a cover of
// 0 or below (or a sum of magnitude 1e-7 or less) the empty text.
#include "RelevesFormView.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"

#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

constexpr CTableau::Colour kSilver = 0xC0C0C0;
constexpr CTableau::Colour kLightYellow = 0xB4FFFF;
constexpr CTableau::Colour kWhite = 0xFFFFFF;
constexpr CTableau::Colour kLavender = 0xFFF0F0;
constexpr int kH = CRelevesFormView::kRowHeight;

const char* const kStructureClasses[] = {
    "Total Cover", "Woody species", "dwarf shrubs", "shrubs", "trees", "Herbaceous",
    "Herbaceous annual", "Herbaceous perennial", "Graminoid", "Graminoid annual",
    "Graminoid perennial", "Geophytes", "Climbers", "Epiphytes", "Succulents", "stem succ.",
    "root succ.", "Free text"};

QString Cover(double value)
{
    return value > 0 ? num::Format("%0.2f", value) : QString();
}

QString Sum(double value)
{
    return std::fabs(value) <= 1e-7 ? QString() : num::Format("%0.2f", value);
}

QColor ColourOf(CTableau::Colour c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

int Lookup(const std::map<int, int>& m, int key)
{
    auto it = m.find(key);
    return it == m.end() ? 0 : it->second;
}

struct ColumnDef {
    const char* key;
    int width;
};

void DefineColumns(const std::vector<ColumnDef>& defs, std::map<QString, int>& byKey, std::map<int, QString>& keyOf,
                   std::map<int, int>& width, std::map<int, int>* head, std::map<int, int>* body, int& count)
{
    count = int(defs.size());
    for (int c = 0; c < count; ++c) {
        const QString key = QString::fromLatin1(defs[c].key);
        byKey[key] = c;
        keyOf[c] = key;
        width[c] = defs[c].width;
        if (head)
            (*head)[c] = c == 0 ? 0 : 1;
        if (body)
            (*body)[c] = c == 0 ? 0 : 2;
    }
}

Qt::Alignment AlignOf(int code)
{
    return (code == 1 ? Qt::AlignHCenter : code == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// The application's first font (14 pixels with its leading, 5 wide) as its glyphs
// stand: 11-pixel Liberation Sans, so that the captions fit their fixed column widths.
QFont GridFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    return f;
}

} // namespace

// --- columns and rows ---

void CRelevesFormView::DefineStructureRows()
{
    m_StructureRowOfClass.clear();
    m_VegetationClassOfRow.clear();
    for (int i = 0; i < 18; ++i) {
        const QString cls = QString::fromLatin1(kStructureClasses[i]);
        m_StructureRowOfClass[cls] = i + 3;
        m_VegetationClassOfRow[i + 3] = cls;
    }
    m_nStructureRows = 21;
}

void CRelevesFormView::DefineStructureColumns()
{
    DefineColumns({{"Bezeichnung", 300}, {"Birdview", 60}, {"Total", 60}, {"00000050", 45}, {"00500100", 45},
                   {"01000200", 45}, {"02000500", 45}, {"05001000", 45}, {"10002000", 45}, {"20009999", 45},
                   {"MaxHght", 65}, {"MainHght", 65}},
                  m_StructureColumnOfCode, m_LayerCodeOfColumn, m_StructureColumnWidth, nullptr, nullptr,
                  m_nStructureColumns);
}

void CRelevesFormView::SetSpeciesColumnKeys()
{
    DefineColumns({{"Species name", 300}, {"Birdview", 60}, {"Sum", 60}, {"00000005", 45}, {"00050015", 45},
                   {"00150050", 45}, {"00500100", 45}, {"01000200", 45}, {"02000500", 45}, {"05001000", 45},
                   {"10002000", 45}, {"20009999", 45}, {"Abundance", 60}, {"Collnumber", 80}},
                  m_SpeciesColumnOfKey, m_SpeciesKeyOfColumn, m_SpeciesColumnWidth, &m_SpeciesHeadAlign,
                  &m_SpeciesBodyAlign, m_nSpeciesColumns);
}

void CRelevesFormView::DefineLowerPlantsColumns()
{
    DefineColumns({{"Species name", 300}, {"Birdview", 60}, {"Abundance", 60}, {"Collnumber", 80}},
                  m_LowerPlantColumnOfKey, m_LowerPlantKeyOfColumn, m_LowerPlantColumnWidth, &m_LowerPlantHeadAlign,
                  &m_LowerPlantBodyAlign, m_nLowerPlantColumns);
}

void CRelevesFormView::DefineAnimalsColumns()
{
    DefineColumns({{"Species name", 300}, {"Abundance", 60}, {"Collnumber", 80}}, m_AnimalColumnOfKey,
                  m_AnimalKeyOfColumn, m_AnimalColumnWidth, &m_AnimalHeadAlign, &m_AnimalBodyAlign,
                  m_nAnimalColumns);
}

void CRelevesFormView::OrderInventory(const QString& sort)
{
    m_SpeciesRowOfName.clear();
    m_SpeciesNameOfRow.clear();
    m_FieldNameOfRow.clear();
    m_SpeciesIdOfRow.clear();
    const QString criterion = CCommonFunctions::PlotNumberDateCriterion(m_strPlotNumber, m_strDate, QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase || !m_pSpeciesSet)
        return;
    m_pSpeciesSet->m_strFilter = criterion;
    m_pSpeciesSet->m_strSort = sort;
    m_pSpeciesSet->Requery();
    int row = 1;
    for (; !m_pSpeciesSet->IsEOF(); m_pSpeciesSet->MoveNext()) {
        const QString name = m_pSpeciesSet->m_SpeciesName;
        if (m_SpeciesRowOfName.count(name))
            continue;
        m_SpeciesRowOfName[name] = row;
        m_SpeciesNameOfRow[row] = name;
        m_FieldNameOfRow[row] = m_pSpeciesSet->m_FieldName;
        ++row;
    }
    m_SpeciesRowOfName[QStringLiteral("Addition of items")] = row;
    m_SpeciesNameOfRow[row] = QStringLiteral("Addition of items");
    m_nSpeciesRows = row + 1;
}

namespace {

// One row per species name of the set's records, then "Addition of items".
template <class Set>
int IndexRows(Set& set, const QString& criterion, const QString& sort, std::map<QString, int>& rowOf,
              std::map<int, QString>& nameOf)
{
    set.m_strFilter = criterion;
    set.m_strSort = sort;
    set.Requery();
    int row = 1;
    for (; !set.IsEOF(); set.MoveNext()) {
        if (rowOf.count(set.m_SpeciesName))
            continue;
        rowOf[set.m_SpeciesName] = row;
        nameOf[row] = set.m_SpeciesName;
        ++row;
    }
    rowOf[QStringLiteral("Addition of items")] = row;
    nameOf[row] = QStringLiteral("Addition of items");
    return row;
}

} // namespace

void CRelevesFormView::IndexLowerPlantsRows(const QString& sort)
{
    m_LowerPlantRowOfName.clear();
    m_LowerPlantNameOfRow.clear();
    const QString criterion = CCommonFunctions::PlotNumberDateCriterion(m_strPlotNumber, m_strDate, QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase || !m_pLowerPlantsSet)
        return;
    m_nLowerPlantRows = IndexRows(*m_pLowerPlantsSet, criterion, sort, m_LowerPlantRowOfName, m_LowerPlantNameOfRow) + 1;
}

void CRelevesFormView::IndexAnimalsRows(const QString& sort)
{
    m_AnimalRowOfName.clear();
    m_AnimalNameOfRow.clear();
    const QString criterion = CCommonFunctions::PlotNumberDateCriterion(m_strPlotNumber, m_strDate, QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase || !m_pAnimalsSet)
        return;
    m_nAnimalRows = IndexRows(*m_pAnimalsSet, criterion, sort, m_AnimalRowOfName, m_AnimalNameOfRow);
}

// Fills the grids the show flags ask for, from the shown relevé.
void CRelevesFormView::FillShownGrids()
{
    if (m_bShowReleveStructure)
        FillStructureGrid(0);
    if (m_bShowReleveInventar) {
        ClearSpeciesGrid();
        OrderInventory(m_strInventorySort);
        SetSpeciesColumnKeys();
        FillSpeciesGrid();
    }
    if (m_bShowReleveLowerPlants) {
        ClearLowerPlantsGrid();
        IndexLowerPlantsRows(QStringLiteral("[SpeciesName]"));
        DefineLowerPlantsColumns();
        FillLowerPlantsGrid();
    }
    if (m_bShowReleveAnimals) {
        ClearAnimalsGrid();
        IndexAnimalsRows(QStringLiteral("[SpeciesName]"));
        DefineAnimalsColumns();
        FillAnimalsGrid();
    }
}

int32_t CRelevesFormView::SpeciesIdOfRow(int row) const
{
    auto it = m_SpeciesIdOfRow.find(row);
    return it == m_SpeciesIdOfRow.end() ? 0 : it->second;
}

QString CRelevesFormView::SpeciesNameOfRow(int row) const
{
    auto it = m_SpeciesNameOfRow.find(row);
    return it == m_SpeciesNameOfRow.end() ? QString() : it->second;
}

// --- fills ---

void CRelevesFormView::FillStructureGrid(int)
{
    ui::WaitCursor wait;
    for (int r = 3; r < m_nStructureRows; ++r)
        for (int c = 1; c < m_nStructureColumns; ++c) {
            m_StructureGrid.SetCellText(r, c, QStringLiteral(" "));
            m_StructureGrid.SetCellFlag(r, c, false);
        }
    if (m_pStructureSet && m_pStructureSet->IsOpen()) {
        m_pStructureSet->m_strFilter = QStringLiteral("[ReleveNumber]=") + dao::QuoteText(m_strReleveNumber);
        m_pStructureSet->Requery();
        for (; !m_pStructureSet->IsEOF(); m_pStructureSet->MoveNext()) {
            auto rowIt = m_StructureRowOfClass.find(m_pStructureSet->m_VegetationClass);
            const int row = rowIt == m_StructureRowOfClass.end() ? 0 : rowIt->second;
            if (row <= 2)
                continue;
            auto colIt = m_StructureColumnOfCode.find(m_pStructureSet->m_LayerCode);
            const int column = colIt == m_StructureColumnOfCode.end() ? 0 : colIt->second;
            QString text = m_pStructureSet->m_Value;
            if (row != kFreeTextRow && text != QLatin1String("-"))
                text = num::Format("%0.2f", num::LeadingDouble(text));
            m_StructureGrid.SetCellText(row, column, text);
        }
    }
    const int total = m_StructureColumnOfCode[QStringLiteral("Total")];
    for (int r = 3; r < m_nStructureRows; ++r)
        m_StructureGrid.SetCellText(r, total, StructureRowTotal(r));

    m_nStructureHeight = m_nStructureRows * kH;
    m_nStructureWidth = 0;
    for (int c = 0; c < (m_bShowReleveStrucLayers ? m_nStructureColumns : 2); ++c)
        m_nStructureWidth += m_StructureColumnWidth[c];
    const int x0 = m_ptStructureOrigin.x();
    const int y0 = m_ptStructureOrigin.y();
    m_StructureGrid.SetCellRect(0, 0, {x0, y0, x0 + m_nStructureWidth, y0 + kH});
    m_StructureGrid.SetCellColour(0, 0, kSilver);
    for (int r = 1; r < m_nStructureRows; ++r) {
        int x = x0;
        const int y = y0 + r * kH;
        for (int c = 0; c < m_nStructureColumns; ++c) {
            const int w = m_StructureColumnWidth[c];
            m_StructureGrid.SetCellRect(r, c, {x, y, x + w, y + kH});
            CTableau::Colour colour = kSilver;
            if (r >= 3)
                colour = c == 1 ? kLightYellow : c <= 2 ? kSilver : kWhite;
            m_StructureGrid.SetCellColour(r, c, colour);
            x += w;
        }
    }
    for (int c = 1; c < m_nStructureColumns; ++c)
        m_StructureGrid.SetCellColour(kFreeTextRow, c, kLavender);
    if (m_pStructureSet && m_pStructureSet->IsOpen() && !m_pStructureSet->IsBOF())
        m_pStructureSet->MoveFirst();
    HideCellEditor();
    InvalidateStructureCells();
    PlaceLowerGrids();
}

QString CRelevesFormView::StructureRowTotal(int row) const
{
    if (row == kFreeTextRow)
        return QString();
    double sum = 0;
    for (int c = 3; c <= m_nStructureColumns - 3; ++c)
        sum += num::LeadingDouble(m_StructureGrid.GetCellText(row, c));
    return num::Format("%0.2f", sum);
}

QString CRelevesFormView::InventoryRowSum(int row, const CTableau& table, int firstColumn, int endColumn)
{
    double sum = 0;
    for (int c = firstColumn; c < endColumn; ++c)
        sum += num::LeadingDouble(table.GetCellText(row, c));
    return Sum(sum);
}

QString CRelevesFormView::InventoryColumnSum(int column, const CTableau& table, int firstRow, int endRow)
{
    double sum = 0;
    for (int r = firstRow; r < endRow; ++r)
        sum += num::LeadingDouble(table.GetCellText(r, column));
    return Sum(sum);
}

void CRelevesFormView::FillSpeciesGrid()
{
    ui::WaitCursor wait;
    const char* heads[] = {" Vascular plant species name", "Cover total", "Cover sum", "0-5cm", "5-15cm",
                           "15-50cm", "0.5-1m", "1-2m", "2-5m", "5-10m", "10-20m", ">20m", "Abundance",
                           "Coll.-No."};
    for (int c = 0; c < 14; ++c)
        m_SpeciesGrid.SetCellText(0, c, QString::fromLatin1(heads[c]));
    for (int r = 1; r < m_nSpeciesRows; ++r) {
        for (int c = 0; c < m_nSpeciesColumns; ++c)
            m_SpeciesGrid.SetCellText(r, c, QStringLiteral(" "));
        m_SpeciesGrid.SetCellFlag(r, 0, false);
    }
    m_SpeciesIdOfRow.clear();
    m_nSpeciesTotal = m_nSpeciesIdentified = m_nSpeciesNotIdentified = 0;
    double birdview = 0, abundance = 0;
    const QString criterion = CCommonFunctions::PlotNumberDateCriterion(m_strPlotNumber, m_strDate, QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase) {
        ui::Message(QStringLiteral("Error 229799: Invalid filter expression.\n") + QStringLiteral("No tableau with species will be shown."));
    } else if (m_pSpeciesSet) {
        m_pSpeciesSet->m_strFilter = criterion;
        m_pSpeciesSet->Requery();
        if (!m_pSpeciesSet->IsEOF()) {
            CTaxaSet taxa;
            taxa.m_strFilter = QStringLiteral("NOT ([AuthorEpithet]='Pseudo-Species' OR [AuthorEpithet]='')");
            taxa.Open();
            m_bHaveTaxa = !taxa.IsEOF();
            const double* layers[9] = {&m_pSpeciesSet->m_00000005, &m_pSpeciesSet->m_00050015,
                                       &m_pSpeciesSet->m_00150050, &m_pSpeciesSet->m_00500100,
                                       &m_pSpeciesSet->m_01000200, &m_pSpeciesSet->m_02000500,
                                       &m_pSpeciesSet->m_05001000, &m_pSpeciesSet->m_10002000,
                                       &m_pSpeciesSet->m_20009999};
            for (; !m_pSpeciesSet->IsEOF(); m_pSpeciesSet->MoveNext()) {
                auto it = m_SpeciesRowOfName.find(m_pSpeciesSet->m_SpeciesName);
                const int row = it == m_SpeciesRowOfName.end() ? 0 : it->second;
                if (row < 1)
                    continue;
                // The row shows this record; a save writes its values into this record only.
                m_SpeciesIdOfRow[row] = m_pSpeciesSet->m_ID;
                m_SpeciesGrid.SetCellText(row, 0, m_pSpeciesSet->m_SpeciesName);
                m_SpeciesGrid.SetCellText(row, 1, Cover(m_pSpeciesSet->m_Birdview));
                if (m_pSpeciesSet->m_Birdview > 0)
                    birdview += m_pSpeciesSet->m_Birdview;
                for (int l = 0; l < 9; ++l)
                    m_SpeciesGrid.SetCellText(row, 3 + l, Cover(*layers[l]));
                m_SpeciesGrid.SetCellText(row, 12, m_pSpeciesSet->m_Abundance);
                abundance += num::LeadingDouble(m_pSpeciesSet->m_Abundance);
                m_SpeciesGrid.SetCellText(row, 13, m_pSpeciesSet->m_CollectionNumber);
                if (m_bHaveTaxa)
                    m_SpeciesGrid.SetCellFlag(row, 14,
                                              taxa.FindFirst(QStringLiteral("[SpeciesName]=")
                                                             + dao::QuoteText(m_pSpeciesSet->m_SpeciesName)));
            }
            taxa.Close();
        }
    }
    const int sumRow = m_nSpeciesRows - 1;
    m_SpeciesGrid.SetCellText(sumRow, 0, QStringLiteral("Addition of items"));
    m_SpeciesGrid.SetCellText(sumRow, 1, Cover(birdview));
    m_SpeciesGrid.SetCellText(sumRow, 12, abundance > 0 ? num::Format("%0.0f", abundance) : QString());
    double sumOfSums = 0;
    for (int r = 1; r <= m_nSpeciesRows - 2; ++r) {
        const QString s = InventoryRowSum(r, m_SpeciesGrid, 3, m_nSpeciesColumns - 2);
        m_SpeciesGrid.SetCellText(r, 2, s);
        sumOfSums += num::LeadingDouble(s);
        ++m_nSpeciesTotal;
        if (m_bHaveTaxa && m_SpeciesGrid.GetCellFlag(r, 14))
            ++m_nSpeciesIdentified;
    }
    m_nSpeciesNotIdentified = m_nSpeciesTotal - m_nSpeciesIdentified;
    m_SpeciesGrid.SetCellText(sumRow, 2, Cover(sumOfSums));
    for (int c = 3; c <= 11; ++c)
        m_SpeciesGrid.SetCellText(sumRow, c, InventoryColumnSum(c, m_SpeciesGrid, 1, m_nSpeciesRows - 1));

    m_nSpeciesHeight = m_nSpeciesRows * kH;
    const bool layersShown = m_bShowReleveInventarLayers;
    for (int r = 0; r < m_nSpeciesRows; ++r) {
        int x = m_ptSpeciesOrigin.x();
        const int y = m_ptSpeciesOrigin.y() + r * kH;
        for (int c = 0; c < m_nSpeciesColumns; ++c) {
            const bool layer = c >= 2 && c <= 11;
            if (layer && !layersShown)
                continue;
            const int w = m_SpeciesColumnWidth[c];
            m_SpeciesGrid.SetCellRect(r, c, {x, y, x + w, y + kH});
            CTableau::Colour colour = kSilver;
            if (r > 0 && r < sumRow)
                colour = c == 0 || c == 2 ? kSilver : c == 1 ? kLightYellow : kWhite;
            else if (r == sumRow && c == 1)
                colour = kLavender;
            m_SpeciesGrid.SetCellColour(r, c, colour);
            x += w;
        }
    }
    HideCellEditor();
    m_strSpeciesIdentified = QString::number(m_nSpeciesIdentified);
    m_strSpeciesNotIdentified = QString::number(m_nSpeciesNotIdentified);
    m_strSpeciesTotal = QString::number(m_nSpeciesTotal);
    for (auto [id, text] : {std::pair{IDC_SPECIES_IDENTIFIED, &m_strSpeciesIdentified},
                            std::pair{IDC_SPECIES_NOT_IDENTIFIED, &m_strSpeciesNotIdentified},
                            std::pair{IDC_SPECIES_TOTAL, &m_strSpeciesTotal}})
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            e->setText(*text);
    InvalidateSpeciesGrid();
    PlaceLowerGrids();
}

void CRelevesFormView::FillLowerPlantsGrid()
{
    ui::WaitCursor wait;
    const char* heads[] = {"Lower plant species name", "Cover total", "Abundance", "Coll.-No."};
    for (int c = 0; c < 4; ++c)
        m_LowerPlantGrid.SetCellText(0, c, QString::fromLatin1(heads[c]));
    for (int r = 1; r < m_nLowerPlantRows; ++r) {
        for (int c = 0; c < m_nLowerPlantColumns; ++c)
            m_LowerPlantGrid.SetCellText(r, c, QStringLiteral(" "));
        m_LowerPlantGrid.SetCellFlag(r, 0, false);
    }
    double cover = 0;
    const QString criterion = CCommonFunctions::PlotNumberDateCriterion(m_strPlotNumber, m_strDate, QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase) {
        ui::Message(QStringLiteral("Error 229799: Invalid filter expression.\n") + QStringLiteral("No tableau with species will be shown."));
    } else if (m_pLowerPlantsSet) {
        m_pLowerPlantsSet->m_strFilter = criterion;
        m_pLowerPlantsSet->Requery();
        for (; !m_pLowerPlantsSet->IsEOF(); m_pLowerPlantsSet->MoveNext()) {
            auto it = m_LowerPlantRowOfName.find(m_pLowerPlantsSet->m_SpeciesName);
            const int row = it == m_LowerPlantRowOfName.end() ? 0 : it->second;
            if (row < 1)
                continue;
            m_LowerPlantGrid.SetCellText(row, 0, m_pLowerPlantsSet->m_SpeciesName);
            m_LowerPlantGrid.SetCellText(row, 1, Cover(m_pLowerPlantsSet->m_CoverTotal));
            if (m_pLowerPlantsSet->m_CoverTotal > 0)
                cover += m_pLowerPlantsSet->m_CoverTotal;
            m_LowerPlantGrid.SetCellText(row, 2, m_pLowerPlantsSet->m_Abundance);
            m_LowerPlantGrid.SetCellText(row, 3, m_pLowerPlantsSet->m_CollectionNumber);
        }
    }
    const int sumRow = m_nLowerPlantRows - 1;
    m_LowerPlantGrid.SetCellText(sumRow, 0, QStringLiteral("Addition of items"));
    m_LowerPlantGrid.SetCellText(sumRow, 1, Cover(cover));
    m_nLowerPlantHeight = m_nLowerPlantRows * kH;
    for (int r = 0; r < m_nLowerPlantRows; ++r) {
        int x = m_ptLowerPlantOrigin.x();
        const int y = m_ptLowerPlantOrigin.y() + r * kH;
        for (int c = 0; c < m_nLowerPlantColumns; ++c) {
            const int w = m_LowerPlantColumnWidth[c];
            m_LowerPlantGrid.SetCellRect(r, c, {x, y, x + w, y + kH});
            CTableau::Colour colour = kSilver;
            if (r > 0 && r < sumRow)
                colour = c == 0 ? kSilver : c == 1 ? kLightYellow : kWhite;
            else if (r == sumRow && c == 1)
                colour = kLavender;
            m_LowerPlantGrid.SetCellColour(r, c, colour);
            x += w;
        }
    }
    HideCellEditor();
    InvalidateLowerPlantsGrid();
    // The animals below the lowest grid shown above them.
    PlaceLowerGrids();
    if (m_bShowReleveLowerPlants) {
        const CRectL last = m_LowerPlantGrid.GetCellRect(m_nLowerPlantRows - 1, m_nLowerPlantColumns - 1);
        m_ptAnimalOrigin = QPoint(m_ptLowerPlantOrigin.x(), last.bottom + kH);
    }
}

void CRelevesFormView::FillAnimalsGrid()
{
    ui::WaitCursor wait;
    const char* heads[] = {"Animal species name", "Abundance", "Coll.-No."};
    for (int c = 0; c < 3; ++c)
        m_AnimalGrid.SetCellText(0, c, QString::fromLatin1(heads[c]));
    for (int r = 1; r < m_nAnimalRows; ++r) {
        for (int c = 0; c < m_nAnimalColumns; ++c)
            m_AnimalGrid.SetCellText(r, c, QStringLiteral(" "));
        m_AnimalGrid.SetCellFlag(r, 0, false);
    }
    const QString criterion = CCommonFunctions::PlotNumberDateCriterion(m_strPlotNumber, m_strDate, QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase) {
        ui::Message(QStringLiteral("Error 329799: Invalid filter expression.\n") + QStringLiteral("No tableau with species will be shown."));
    } else if (m_pAnimalsSet) {
        m_pAnimalsSet->m_strFilter = criterion;
        m_pAnimalsSet->Requery();
        for (; !m_pAnimalsSet->IsEOF(); m_pAnimalsSet->MoveNext()) {
            auto it = m_AnimalRowOfName.find(m_pAnimalsSet->m_SpeciesName);
            const int row = it == m_AnimalRowOfName.end() ? 0 : it->second;
            if (row < 1 || row >= m_nAnimalRows)
                continue;
            m_AnimalGrid.SetCellText(row, 0, m_pAnimalsSet->m_SpeciesName);
            m_AnimalGrid.SetCellText(row, 1, m_pAnimalsSet->m_Abundance);
            m_AnimalGrid.SetCellText(row, 2, m_pAnimalsSet->m_CollectionNumber);
        }
    }
    m_nAnimalHeight = m_nAnimalRows * kH;
    for (int r = 0; r < m_nAnimalRows; ++r) {
        int x = m_ptAnimalOrigin.x();
        const int y = m_ptAnimalOrigin.y() + r * kH;
        for (int c = 0; c < m_nAnimalColumns; ++c) {
            const int w = m_AnimalColumnWidth[c];
            m_AnimalGrid.SetCellRect(r, c, {x, y, x + w, y + kH});
            m_AnimalGrid.SetCellColour(r, c, r == 0 || c == 0 ? kSilver : kWhite);
            x += w;
        }
    }
    HideCellEditor();
    InvalidateAnimalsGrid();
}

// --- places and scroll size ---

void CRelevesFormView::PlaceLowerGrids()
{
    QPoint at(0, m_nGridTop);
    if (m_bShowReleveStructure) {
        const CRectL last = m_StructureGrid.GetCellRect(m_nStructureRows - 1, m_nStructureColumns - 1);
        at = QPoint(m_ptStructureOrigin.x(), last.bottom + kH);
    }
    if (m_bShowReleveInventar) {
        const CRectL last = m_SpeciesGrid.GetCellRect(m_nSpeciesRows - 1, m_nSpeciesColumns - 1);
        at = QPoint(m_ptSpeciesOrigin.x(), last.bottom + kH);
    }
    m_ptLowerPlantOrigin = at;
    m_ptAnimalOrigin = at;
}

void CRelevesFormView::PlaceGrids(bool structure, bool structureLayers, bool inventory, bool inventoryLayers)
{
    m_ptStructureOrigin = QPoint(0, m_nGridTop);
    QPoint below(0, m_nGridTop);
    if (structure && inventory)
        below = structureLayers || inventoryLayers ? QPoint(0, m_nGridTop + 400) : QPoint(380, m_nGridTop);
    else if (!structure && inventory)
        below = QPoint(0, m_nGridTop2);
    m_ptSpeciesOrigin = below;
    m_ptLowerPlantOrigin = below;
    m_ptAnimalOrigin = below;
}

void CRelevesFormView::SetScrollSizeForGrids(bool s, bool sl, bool i, bool il, bool lp, bool a)
{
    const int t = m_nGridTop;
    const int extras = (lp ? m_nLowerPlantHeight + kH : 0) + (a ? m_nAnimalHeight + kH : 0);
    int h = t + extras;
    if (s && i)
        h = sl || il ? t + m_nStructureHeight + m_nSpeciesHeight + kH + extras
                     : t + std::max(m_nStructureHeight, m_nSpeciesHeight + extras);
    else if (s)
        h = t + m_nStructureHeight + extras;
    else if (i)
        h = t + m_nSpeciesHeight + extras;
    // At least 860 wide and 700 high, and as far as the grids reach, so that no column or
    // row is cut (the inventory below the structure starts 22 pixels below its end).
    int right = 860;
    int bottom = 0;
    auto reach = [&right, &bottom](bool shown, const CTableau& grid, int columns, int rows) {
        if (!shown)
            return;
        for (int c = 0; c < columns; ++c)
            right = std::max(right, grid.GetCellRect(1, c).right);
        bottom = std::max(bottom, grid.GetCellRect(rows - 1, 0).bottom + kH);
    };
    reach(s, m_StructureGrid, sl ? m_nStructureColumns : 2, m_nStructureRows);
    reach(i, m_SpeciesGrid, m_nSpeciesColumns, m_nSpeciesRows);
    reach(lp, m_LowerPlantGrid, m_nLowerPlantColumns, m_nLowerPlantRows);
    reach(a, m_AnimalGrid, m_nAnimalColumns, m_nAnimalRows);
    m_scrollSize = QSize(right, std::max({h, bottom, 700}));
    Page()->setMinimumSize(m_scrollSize);
}

// --- invalidating and clearing ---

QRect CRelevesFormView::Visible(const CRectL& r) const
{
    return r.ToQRect();
}

namespace {

CRectL GridArea(const CTableau& grid, int rows, int columns)
{
    CRectL r = grid.GetCellRect(0, 0).Union(grid.GetCellRect(rows - 1, columns - 1));
    r = {r.left - 20, r.top - 20, r.right + 20, r.bottom + 20};
    if (r.left < 21)
        r.left = 0;
    return r;
}

} // namespace

void CRelevesFormView::InvalidateSpeciesGrid()
{
    Page()->update(Visible(GridArea(m_SpeciesGrid, m_nSpeciesRows, m_nSpeciesColumns)));
}

void CRelevesFormView::InvalidateLowerPlantsGrid()
{
    Page()->update(Visible(GridArea(m_LowerPlantGrid, m_nLowerPlantRows, m_nLowerPlantColumns)));
}

void CRelevesFormView::InvalidateAnimalsGrid()
{
    Page()->update(Visible(GridArea(m_AnimalGrid, m_nAnimalRows, m_nAnimalColumns)));
}

void CRelevesFormView::InvalidateStructureCells()
{
    if (m_nStructureRows < 4)
        return;
    for (int r = 3; r < m_nStructureRows; ++r)
        for (int c = 1; c < m_nStructureColumns; ++c)
            Page()->update(Visible(m_StructureGrid.GetCellRect(r, c).Offset(-2, -2)));
}

void CRelevesFormView::ClearSpeciesGrid()
{
    InvalidateSpeciesGrid();
    m_SpeciesGrid.RemoveAllCells();
}

void CRelevesFormView::ClearLowerPlantsGrid()
{
    InvalidateLowerPlantsGrid();
    m_LowerPlantGrid.RemoveAllCells();
}

void CRelevesFormView::ClearAnimalsGrid()
{
    InvalidateAnimalsGrid();
    m_AnimalGrid.RemoveAllCells();
}

void CRelevesFormView::ClearCurrentCell()
{
    CTableau* grid = nullptr;
    if (m_StructureGrid.CurrentRow() != kNoCell)
        grid = &m_StructureGrid;
    else if (m_SpeciesGrid.CurrentRow() != kNoCell)
        grid = &m_SpeciesGrid;
    if (!grid)
        return;
    const CRectL r = grid->GetCellRect(grid->CurrentRow(), grid->CurrentColumn());
    grid->SetCurrentCell(kNoCell, kNoCell, 0, 0, nullptr);
    Page()->update(Visible({r.left - 2, r.top - 2, r.right + 2, r.bottom + 2}));
}

void CRelevesFormView::HideCellEditor()
{
    if (QWidget* editor = GetDlgItem(IDC_CELL_EDITOR)) {
        // The focus stays on the page, not on the next field of the form.
        if (editor->hasFocus() || focusWidget() == editor)
            Page()->setFocus();
        editor->hide();
        editor->setEnabled(false);
    }
}

void CRelevesFormView::EmptyStructureCovers()
{
    // Every value cell becomes one blank, as the fill leaves a cell without a value, and
    // is marked for the save whether its text changed or not.
    ui::WaitCursor wait;
    for (int r = 3; r < m_nStructureRows; ++r)
        for (int c = 1; c < m_nStructureColumns; ++c) {
            m_StructureGrid.SetCellText(r, c, QStringLiteral(" "));
            m_StructureGrid.SetCellFlag(r, c, true);
        }
    InvalidateStructureCells();
    SetModifiedFlags(m_bHeaderModified, true, m_bInventoryModified, m_bKeyModified);
}

void CRelevesFormView::EmptyInventoryCovers()
{
    // Every value cell, the sum row included, becomes one blank; only the rows whose
    // texts changed are marked for the save.
    ui::WaitCursor wait;
    const QString blank = QStringLiteral(" ");
    for (int r = 1; r < m_nSpeciesRows; ++r) {
        bool changed = false;
        for (int c = 1; c < m_nSpeciesColumns; ++c) {
            if (m_SpeciesGrid.GetCellText(r, c) != blank) {
                m_SpeciesGrid.SetCellText(r, c, blank);
                changed = true;
            }
        }
        if (changed)
            m_SpeciesGrid.SetCellFlag(r, 0, true);
    }
    InvalidateSpeciesGrid();
    SetModifiedFlags(m_bHeaderModified, m_bStructureModified, true, m_bKeyModified);
}

// --- show and hide ---

void CRelevesFormView::OnShowButton(int id)
{
    bool* flag = nullptr;
    const char* key = nullptr;
    switch (id) {
    case IDC_SHOW_STRUCTURE: flag = &m_bShowReleveStructure; key = "ShowReleveStructure"; break;
    case IDC_SHOW_STRUCTURE_LAYERS: flag = &m_bShowReleveStrucLayers; key = "ShowReleveStrucLayers"; break;
    case IDC_SHOW_INVENTORY: flag = &m_bShowReleveInventar; key = "ShowReleveInventar"; break;
    case IDC_SHOW_INVENTORY_LAYERS: flag = &m_bShowReleveInventarLayers; key = "ShowReleveInventarLayers"; break;
    case IDC_SHOW_LOWER_PLANTS: flag = &m_bShowReleveLowerPlants; key = "ShowReleveLowerPlants"; break;
    case IDC_SHOW_ANIMALS: flag = &m_bShowReleveAnimals; key = "ShowReleveAnimals"; break;
    default: return;
    }
    *flag = !*flag;
    Profile().WriteString("Releves", key, *flag ? "true" : "false");
    if (auto* b = qobject_cast<QPushButton*>(GetDlgItem(id)))
        b->setText(*flag ? QStringLiteral("hide") : QStringLiteral("show"));
    Page()->update();
    PlaceGrids(m_bShowReleveStructure, m_bShowReleveStrucLayers, m_bShowReleveInventar, m_bShowReleveInventarLayers);
    try {
        FillShownGrids();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    SetScrollSizeForGrids(m_bShowReleveStructure, m_bShowReleveStrucLayers, m_bShowReleveInventar,
                          m_bShowReleveInventarLayers, m_bShowReleveLowerPlants, m_bShowReleveAnimals);
}

// --- drawing ---

void CRelevesFormView::OnDraw(QPainter& painter)
{
    if (!m_bMayDraw)
        return;
    if (m_bPictureLoaded && !m_Picture.IsEmpty())
        m_Picture.Render(painter, m_rcPicture);
    if (m_bShowReleveStructure)
        DrawStructureGrid(painter);
    if (m_bShowReleveInventar)
        DrawSpeciesGrid(painter);
    if (m_bShowReleveLowerPlants)
        DrawLowerPlantGrid(painter);
    if (m_bShowReleveAnimals)
        DrawAnimalGrid(painter);
}

namespace {

void DrawCell(QPainter& p, const CTableau& grid, int r, int c, const QString& text, int align)
{
    const CRectL rc = grid.GetCellRect(r, c);
    if (rc.IsEmpty())
        return;
    const QRect q = rc.ToQRect();
    p.fillRect(q, ColourOf(grid.GetCellColour(r, c)));
    p.drawText(q, int(AlignOf(align)) | Qt::TextSingleLine, text);
}

void Line(QPainter& p, const QPen& pen, int x0, int y0, int x1, int y1)
{
    p.setPen(pen);
    p.drawLine(x0, y0, x1, y1);
}

void FocusFrame(QPainter& p, const CTableau& grid)
{
    if (grid.CurrentRow() == CRelevesFormView::kNoCell)
        return;
    const CRectL r = grid.GetCellRect(grid.CurrentRow(), grid.CurrentColumn());
    if (r.IsEmpty())
        return;
    QPen dotted(Qt::black, 1, Qt::DotLine);
    p.setPen(dotted);
    p.drawRect(r.ToQRect().adjusted(1, 1, -2, -2));
}

QPen ThinPen()
{
    return CWorkspace::Get() ? CWorkspace::Get()->ThinPen() : QPen(Qt::black, 1);
}

QPen ThickPen()
{
    return CWorkspace::Get() ? CWorkspace::Get()->ThickPen() : QPen(Qt::black, 2);
}

} // namespace

void CRelevesFormView::DrawStructureGrid(QPainter& p)
{
    const int R = m_nStructureRows;
    const int L = m_bShowReleveStrucLayers ? m_nStructureColumns : 2;
    p.setFont(GridFont());
    p.setPen(Qt::black);
    DrawCell(p, m_StructureGrid, 0, 0, u' ' + m_StructureGrid.GetCellText(0, 0), 0);
    DrawCell(p, m_StructureGrid, 1, 0, u' ' + m_StructureGrid.GetCellText(1, 0), 2);
    for (int c = 1; c < L; ++c)
        DrawCell(p, m_StructureGrid, 1, c, u' ' + m_StructureGrid.GetCellText(1, c), 1);
    DrawCell(p, m_StructureGrid, 2, 0, u' ' + m_StructureGrid.GetCellText(2, 0), 0);
    for (int c = 1; c < L; ++c)
        DrawCell(p, m_StructureGrid, 2, c, u' ' + m_StructureGrid.GetCellText(2, c), 1);
    for (int r = 3; r < R; ++r)
        DrawCell(p, m_StructureGrid, r, 0, u' ' + m_StructureGrid.GetCellText(r, 0), 0);
    for (int c = 1; c < L; ++c)
        for (int r = 3; r < R; ++r) {
            const QString text = r == R - 1 && c == 2 ? QString() : m_StructureGrid.GetCellText(r, c) + QStringLiteral("  ");
            DrawCell(p, m_StructureGrid, r, c, text, 2);
        }
    const CRectL first = m_StructureGrid.GetCellRect(0, 0);
    const int x0 = first.left, y0 = first.top;
    const int yh = m_StructureGrid.GetCellRect(1, 1).top;
    const int x1 = m_StructureGrid.GetCellRect(1, L - 1).right;
    const int y1 = m_StructureGrid.GetCellRect(R - 1, 0).bottom;
    const QPen thick = ThickPen(), thin = ThinPen();
    Line(p, thick, x0, y0, x1, y0);
    for (int r : {2, R - 1})
        Line(p, thick, x0, m_StructureGrid.GetCellRect(r, 0).bottom, x1, m_StructureGrid.GetCellRect(r, 0).bottom);
    Line(p, thick, x0, y0, x0, y1);
    Line(p, thick, x1, y0, x1, y1);
    for (int r = 0; r <= R - 2; ++r) {
        if (r == 2)
            continue;
        const int y = m_StructureGrid.GetCellRect(r, 0).bottom;
        Line(p, thin, x0, y, x1, y);
    }
    for (int c = 1; c < L; ++c) {
        const CRectL cell = m_StructureGrid.GetCellRect(1, c);
        if (cell.IsEmpty())
            continue;
        Line(p, c <= std::min(3, L) ? thick : thin, cell.left, yh, cell.left, y1);
    }
    FocusFrame(p, m_StructureGrid);
}

void CRelevesFormView::DrawListCells(QPainter& p, CTableau& grid, int rows, int firstColumn, int lastColumn,
                                     std::map<int, int>& headAlign, std::map<int, int>& bodyAlign)
{
    for (int c = firstColumn; c <= lastColumn; ++c) {
        const int head = Lookup(headAlign, c);
        const int body = Lookup(bodyAlign, c);
        for (int r = 0; r < rows; ++r) {
            const int k = r == 0 ? head : body;
            QString text = grid.GetCellText(r, c);
            if (k == 0)
                text.prepend(u' ');
            else if (k == 2)
                text.append(u' ');
            DrawCell(p, grid, r, c, text, k);
        }
    }
}

void CRelevesFormView::DrawListLines(QPainter& p, CTableau& grid, int R, int C, int kind)
{
    // kind 0 species, 1 lower plants, 2 animals.
    const CRectL first = grid.GetCellRect(0, 0);
    const int x0 = first.left, y0 = first.top;
    const int x1 = grid.GetCellRect(0, C - 1).right;
    const int y1 = grid.GetCellRect(R - 1, 0).bottom;
    const QPen thick = ThickPen(), thin = ThinPen();
    auto under = [&](int r, const QPen& pen) {
        if (r >= 0 && r < R)
            Line(p, pen, x0, grid.GetCellRect(r, 0).bottom, x1, grid.GetCellRect(r, 0).bottom);
    };
    auto at = [&](int c, const QPen& pen) {
        const CRectL cell = grid.GetCellRect(0, c);
        if (c >= 0 && c < C && !cell.IsEmpty())
            Line(p, pen, cell.left, y0, cell.left, y1);
    };
    Line(p, thick, x0, y0, x1, y0);
    under(0, thick);
    if (kind == 2) {
        under(R - 1, thick);
        for (int r = 1; r <= R - 2; ++r)
            under(r, thin);
    } else {
        under(R - 2, thick);
        under(R - 1, thick);
        for (int r = 1; r <= R - 3; ++r)
            under(r, thin);
    }
    Line(p, thick, x0, y0, x0, y1);
    Line(p, thick, x1, y0, x1, y1);
    if (kind == 0) {
        for (int c : {1, 2, 3, C - 2, C - 1})
            at(c, thick);
        if (m_bShowReleveInventarLayers)
            for (int c = 4; c <= C - 3; ++c)
                at(c, thin);
    } else {
        for (int c = 1; c <= 4; ++c)
            at(c, thick);
        if (kind == 1) {
            at(C - 2, thick);
            at(C - 1, thick);
        }
    }
}

void CRelevesFormView::DrawSpeciesGrid(QPainter& p)
{
    if (m_nSpeciesRows < 1)
        return;
    p.setFont(GridFont());
    p.setPen(Qt::black);
    DrawListCells(p, m_SpeciesGrid, m_nSpeciesRows, 0, 1, m_SpeciesHeadAlign, m_SpeciesBodyAlign);
    if (m_bShowReleveInventarLayers)
        DrawListCells(p, m_SpeciesGrid, m_nSpeciesRows, 2, m_nSpeciesColumns - 1, m_SpeciesHeadAlign, m_SpeciesBodyAlign);
    else
        DrawListCells(p, m_SpeciesGrid, m_nSpeciesRows, m_nSpeciesColumns - 2, m_nSpeciesColumns - 1,
                      m_SpeciesHeadAlign, m_SpeciesBodyAlign);
    DrawListLines(p, m_SpeciesGrid, m_nSpeciesRows, m_nSpeciesColumns, 0);
    FocusFrame(p, m_SpeciesGrid);
}

void CRelevesFormView::DrawLowerPlantGrid(QPainter& p)
{
    if (m_nLowerPlantRows < 1)
        return;
    p.setFont(GridFont());
    p.setPen(Qt::black);
    DrawListCells(p, m_LowerPlantGrid, m_nLowerPlantRows, 0, m_nLowerPlantColumns - 1, m_LowerPlantHeadAlign,
                  m_LowerPlantBodyAlign);
    DrawListLines(p, m_LowerPlantGrid, m_nLowerPlantRows, m_nLowerPlantColumns, 1);
}

void CRelevesFormView::DrawAnimalGrid(QPainter& p)
{
    if (m_nAnimalRows < 1)
        return;
    p.setFont(GridFont());
    p.setPen(Qt::black);
    DrawListCells(p, m_AnimalGrid, m_nAnimalRows, 0, m_nAnimalColumns - 1, m_AnimalHeadAlign, m_AnimalBodyAlign);
    DrawListLines(p, m_AnimalGrid, m_nAnimalRows, m_nAnimalColumns, 2);
}
