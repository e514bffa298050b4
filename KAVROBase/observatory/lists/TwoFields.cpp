// Two fields of the plots against each other, as a scatter diagram: for the plots of the
// plots view's filter, and for the plots of the species records of chosen species names
// (text fields coded by the order of their first appearance).

#include "plots/ObservatoryLists.h"
#include "ListsInt.h"

#include "analyse/statistics/CellMap.h"
#include "plots/PlotsFormView.h"

#include "workspace/Workspace.h"
#include "dao/Recordset.h"
#include "dialogs/CrossQueryDialog.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/WorkNamesSet.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

namespace observatory::lists {

namespace {

QString Bare(QString field)
{
    if (field.startsWith(u'[') && field.endsWith(u']'))
        field = field.mid(1, field.size() - 2);
    return field;
}

// The text of a value of the plots-versus-two-fields table; false for a type it has none for.
bool ValueText(const dao::Value& v, QString& text)
{
    switch (v.GetKind()) {
    case dao::Value::Kind::Empty:
    case dao::Value::Kind::Null: text.clear(); return true;
    case dao::Value::Kind::Text: text = v.ToText(); return true;
    case dao::Value::Kind::Short:
    case dao::Value::Kind::Long: text = QString::asprintf("%d", int(v.ToLong())); return true;
    case dao::Value::Kind::Double: text = QString::asprintf("%2.7f", v.ToDouble()); return true;
    default: return false;
    }
}

} // namespace

void CollectTwoFieldCells(CPlotsSet& set, const QString& captionX, const QString& fieldX, const QString& captionY,
                          const QString& fieldY, CellMap& cells)
{
    cells.Add(-1, 0, captionX);
    cells.Add(-1, 1, captionY);
    cells.Add(-1, 2, QStringLiteral("PlotNumber"));
    int row = 0;
    for (; !set.IsEOF(); set.MoveNext(), ++row) {
        QString text;
        if (!ValueText(set.GetFieldValue(Bare(fieldX)), text)) {
            ui::Message(QStringLiteral("Error 7136: cVarValue nicht ok"));
            return;
        }
        cells.Add(row, 0, text);
        if (!ValueText(set.GetFieldValue(Bare(fieldY)), text)) {
            ui::Message(QStringLiteral("Error 7137: cVarValue nicht ok"));
            return;
        }
        cells.Add(row, 1, text);
        cells.Add(row, 2, set.m_PlotNumber);
    }
}

void OnPlotsVersusTwoFields(CPlotsFormView& view)
{
    const QString section = QStringLiteral("PlotVersusTwoFields");
    CTableau catalog;
    const int rows = CDBStructureFunctions::FieldCatalogPlots(catalog, 4) + 1;
    Profile profile;
    CDialogTwoComboBoxes dlg;
    dlg.m_strCaption = QStringLiteral("Plots versus two fields");
    dlg.m_strInfo = QStringLiteral("The function shows a diagram with a field of view [Plots] as abscissa and another field of "
                                   "view [Plots] as ordinate. A filter criterion will be considered.");
    dlg.m_strLabelOne = QStringLiteral("Choose the field for the abscissa (x-axis)");
    dlg.m_strLabelTwo = QStringLiteral("Choose the field for the ordinate (y-axis)");
    dlg.m_pItemsOne = dlg.m_pItemsTwo = &catalog;
    dlg.m_nItemsOne = dlg.m_nItemsTwo = rows;
    dlg.m_nSelectionOne = profile.GetInt(section, QStringLiteral("FieldOne"), 0);
    dlg.m_nSelectionTwo = profile.GetInt(section, QStringLiteral("FieldTwo"), 0);
    dlg.m_bShowSortOne = dlg.m_bShowSortTwo = 1;
    dlg.m_bSortOne = ProfileFlag(profile, section, QStringLiteral("SortDirectionOne"), QStringLiteral("true"));
    dlg.m_bSortTwo = ProfileFlag(profile, section, QStringLiteral("SortDirectionTwo"), QStringLiteral("true"));
    dlg.m_bShowPreview = 1;
    dlg.m_bPreview = ProfileFlag(profile, section, QStringLiteral("Preview"), QStringLiteral("true"));
    dlg.m_strHelpTopic = QStringLiteral("PlotsVersusTwoFields.htm");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    profile.WriteInt(section, QStringLiteral("FieldOne"), dlg.m_nSelectionOne);
    profile.WriteInt(section, QStringLiteral("FieldTwo"), dlg.m_nSelectionTwo);
    profile.WriteString(section, QStringLiteral("SortDirectionOne"), TrueFalse(dlg.m_bSortOne));
    profile.WriteString(section, QStringLiteral("SortDirectionTwo"), TrueFalse(dlg.m_bSortTwo));
    const bool preview = dlg.m_bPreview != 0;
    profile.WriteString(section, QStringLiteral("Preview"), TrueFalse(preview));
    QString fileName;
    if (!AskFileUnlessPreview(preview, section, QStringLiteral("PlotsVersusTwoFields.txt"), fileName))
        return;
    const auto fieldOf = [&](const QString& caption) {
        const int row = catalog.FindRowWithText(caption, 0, rows - 1);
        return row < 0 ? QString() : catalog.GetCellText(row, 1);
    };
    const QString fieldX = fieldOf(dlg.m_strSelectedOne);
    const QString fieldY = fieldOf(dlg.m_strSelectedTwo);
    if (fieldX.isEmpty() || fieldY.isEmpty())
        return;
    CellMap cells;
    {
        CPlotsSet plots;
        plots.m_strFilter = view.PlotsSet() ? view.PlotsSet()->m_strFilter : QString();
        plots.Open();
        CollectTwoFieldCells(plots, dlg.m_strSelectedOne, fieldX, dlg.m_strSelectedTwo, fieldY, cells);
        plots.Close();
    }
    CTableau& table = ResultTable(view);
    CZelle hint;
    CPlotsFormView::FillTableauFromCellMap(table, hint, cells, 124, {100, 200, 300}, false);
    ShowOrWrite(hint, preview, fileName, &view, view.GetDocument(), false);
}

void SpeciesNameVersusTwoFields(CPlotsFormView& view)
{
    const QString section = QStringLiteral("DialogCrossQuery");
    CTableau& table = ResultTable(view);
    table.RemoveAllCells();
    CTableau names;
    int nameCount = 0;
    if (!WorkNamesPickList(names, nameCount))
        return;
    CTableau catalog;
    const int fieldCount = CDBStructureFunctions::FieldCatalogPlots(catalog, 1) + 1;
    Profile profile;
    CCrossQueryDialog dlg;
    dlg.m_pSpecies = &names;
    dlg.m_nSpecies = nameCount;
    dlg.m_pFields = &catalog;
    dlg.m_nFields = fieldCount;
    dlg.m_nHelpContext = 394245;
    dlg.m_nAbscissa = profile.GetInt(section, QStringLiteral("ComboBoxFieldOne"), 0);
    dlg.m_nOrdinate = profile.GetInt(section, QStringLiteral("ComboBoxFieldTwo"), 0);
    dlg.m_nSpeciesIndex = profile.GetInt(section, QStringLiteral("ComboBoxSpeciesName"), 0);
    dlg.m_bInputFromFile = ProfileFlag(profile, section, QStringLiteral("CheckInputFileOne"), QStringLiteral("false"));
    dlg.m_strFileName = profile.GetString(section, QStringLiteral("EditFileOne"), QString());
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    profile.WriteInt(section, QStringLiteral("ComboBoxFieldOne"), dlg.m_nAbscissa);
    profile.WriteInt(section, QStringLiteral("ComboBoxFieldTwo"), dlg.m_nOrdinate);
    profile.WriteInt(section, QStringLiteral("ComboBoxSpeciesName"), dlg.m_nSpeciesIndex);
    profile.WriteString(section, QStringLiteral("CheckInputFileOne"), TrueFalse(dlg.m_bInputFromFile));
    profile.WriteString(section, QStringLiteral("EditFileOne"), dlg.m_strFileName);
    if (dlg.m_nAbscissa < 0 || dlg.m_nAbscissa >= fieldCount || dlg.m_nOrdinate < 0 || dlg.m_nOrdinate >= fieldCount)
        return;
    const QString captionX = catalog.GetCellText(dlg.m_nAbscissa, 0);
    const QString fieldX = Bare(catalog.GetCellText(dlg.m_nAbscissa, 1));
    const QString captionY = catalog.GetCellText(dlg.m_nOrdinate, 0);
    const QString fieldY = Bare(catalog.GetCellText(dlg.m_nOrdinate, 1));

    // The species items: the file's ranges and names, or the chosen name.
    CTableau items;
    int itemCount = 0;
    if (dlg.m_bInputFromFile) {
        const ListFileResult read = ReadListFile(dlg.m_strFileName, 79, [&](const QString& line) {
            QString rest = line;
            while (!rest.isEmpty())
                CCommonFunctions::ParseNextRange(rest, itemCount, items);
        });
        if (read == ListFileResult::Missing) {
            ui::Message(QStringLiteral("Error: ") + dlg.m_strFileName + QStringLiteral("-File do not exist!"));
            return;
        }
        if (read == ListFileResult::LineTooLong)
            return;
        if (itemCount == 0) {
            items.SetCellText(1, 0, QString());
            items.SetCellText(1, 1, QString());
            itemCount = 1;
        }
    } else {
        const QString name = dlg.m_nSpeciesIndex >= 0 && dlg.m_nSpeciesIndex < nameCount
                                 ? names.GetCellText(dlg.m_nSpeciesIndex, 0)
                                 : QString();
        items.SetCellText(1, 0, name);
        items.SetCellText(1, 1, name);
        itemCount = 1;
    }
    QString condition, label;
    for (int i = 1; i <= itemCount; ++i) {
        const QString from = items.GetCellText(i, 0);
        const QString to = items.GetCellText(i, 1);
        QString term = from == to ? QStringLiteral("[SpeciesName]=") + dao::QuoteText(from)
                                  : QStringLiteral("([SpeciesName]>=%1 AND [SpeciesName]<=%2)")
                                        .arg(dao::QuoteText(from), dao::QuoteText(to));
        condition += (i == 1 ? QString() : QStringLiteral(" OR ")) + term;
        if (i == 1)
            label = from;
        else if (i == 2)
            label += QStringLiteral(", ") + from;
        else if (i == 3)
            label += QStringLiteral(" et al");
    }

    CPlotsSet plots;
    if (view.PlotsSet()) {
        plots.m_strFilter = view.PlotsSet()->m_strFilter;
        plots.m_strSort = view.PlotsSet()->m_strSort;
    }
    plots.Open();
    const auto kindOf = [&](const QString& field) {
        const short type = plots.GetFieldInfo(field).type;
        return type == dao::dbText || type == dao::dbDouble || type == dao::dbInteger ? type : short(0);
    };
    const short typeX = kindOf(fieldX);
    if (typeX == 0) {
        ui::Message(QStringLiteral("Error 3218: Type unknown"));
        return;
    }
    const short typeY = kindOf(fieldY);
    if (typeY == 0) {
        ui::Message(QStringLiteral("Error 6214: Type unknown"));
        return;
    }
    CSpeciesSet species;
    species.m_strFilter = condition;
    species.Open();
    if (species.IsEOF()) {
        ui::Message(QStringLiteral("No record in [Species] found!"));
        return;
    }
    table.SetCellText(-1, 0, captionX);
    table.SetCellText(-1, 1, captionY);
    table.SetCellText(-1, 2, label);
    QStringList codesX, codesY;
    // A text is coded by its place in the order of first appearance; Null is "empty".
    const auto valueText = [&](const QString& field, short type, QStringList& codes) {
        const dao::Value v = plots.GetFieldValue(field);
        if (type == dao::dbText) {
            if (v.IsEmptyOrNull())
                return v.IsNull() ? QStringLiteral("empty") : QString();
            const QString text = v.ToText();
            if (text.isEmpty())
                return QString();
            qsizetype code = codes.indexOf(text);
            if (code < 0) {
                codes << text;
                code = codes.size() - 1;
            }
            return QString::number(code);
        }
        if (v.IsEmptyOrNull())
            return QString();
        return type == dao::dbDouble ? QString::asprintf("%g", v.ToDouble()) : QString::asprintf("%d", int(v.ToLong()));
    };
    int row = 0;
    for (; !species.IsEOF(); species.MoveNext()) {
        if (!plots.FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(species.m_PlotNumber)))
            continue;
        table.SetCellText(row, 0, valueText(fieldX, typeX, codesX));
        table.SetCellText(row, 1, valueText(fieldY, typeY, codesY));
        ++row;
    }
    for (int k = 0; k < codesX.size(); ++k)
        table.SetCellText(k, 2, codesX[k]);
    for (int k = 0; k < codesY.size(); ++k)
        table.SetCellText(k, 3, codesY[k]);
    species.Close();
    plots.Close();
    CZelle hint;
    hint.m_pTableau = &table;
    hint.m_nRows = row;
    hint.m_nColumns = 4;
    hint.m_nCode = 124;
    hint.m_nLayoutOne = int(codesX.size());
    hint.m_nLayoutTwo = int(codesY.size());
    hint.m_strResultTitle = label;
    hint.m_strXCaption = captionX;
    hint.m_strYCaption = captionY;
    CPlotsFormView::ShowInAnalysesView(hint, &view, view.GetDocument());
}

} // namespace observatory::lists
