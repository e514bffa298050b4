#include "FieldRecordCommands.h"

#include "RecordNavigation.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogOneSpinField.h"
#include "framework/CmdTarget.h"
#include "framework/View.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"
#include "views/NumericOrder.h"

namespace fieldrec {

namespace {

using R = kit::Rule;
constexpr R A = R::A, B = R::B, F = R::Forward, K = R::Backward, W = R::Always, N = R::None,
            J = R::AOnlyWhenModified, T = R::TableClear, TJ = R::TableClearOnly;

const QString kError = QStringLiteral("ErrorCaseError");

using HF = kit::HintField;

// The kit's command columns are not used by these rows (the table below registers), so
// their kit index is only a placeholder.
const ViewRow kRows[kViewCount] = {
    {kHabitats,
     {kit::kSpecies, "CHabitatsFormView", "CHabitatsListView", "Habitats", "[Habitats]",
      &CDBStructureFunctions::FieldCatalogHabitats, "Error 687353: Something wrong.",
      "Error 152275: Impossible case", /*cautionTest*/ true, /*noFilterAfterSelect*/ true,
      /*selectByBoolField*/ false, CH_FILTER, CH_EDIT_ONE, /*pageFromSpeciesList*/ false,
      /*moveAfterRandom*/ false, /*noFilterByBoolField*/ true, /*extendedProfileOnFail*/ false,
      {
          {HF::PlotNumber, HF::Date},
          {HF::Id, HF::PlotNumber, HF::Date},
          {HF::PlotNumber, HF::Date},
          {HF::Id, HF::PlotNumber, HF::Date, HF::Filter},
          {HF::Id, HF::PlotNumber, HF::Date},
      },
      {
          {"[Plots]", {"[PlotNumber]"}},
          {"[Releves]", {"[PlotNumber]", "[Date]"}},
          {"[Species]", {"[PlotNumber]", "[Date]"}},
          {"[LandUses]", {"[PlotNumber]", "[Date]"}},
      }},
     "SortCHabitatsSet", "ArrangeNumOrderHabitats", "Error 47711: No record",
     "Error 3461: Good luck, that's impossible", /*pageFromList*/ true},
    {kLandUses,
     {kit::kSpecies, "CLandUsesFormView", "CLandUsesListView", "LandUses", "[LandUses]",
      &CDBStructureFunctions::FieldCatalogLandUses, "Error 687354: Something wrong.",
      "Error 153275: Impossible case", true, true, false, CH_FILTER, CH_EDIT_ONE, false, false, true, false,
      {
          {HF::PlotNumber, HF::Date},
          {HF::Id, HF::PlotNumber, HF::Date},
          {HF::Id, HF::PlotNumber},
          {HF::Id, HF::PlotNumber, HF::Date, HF::Filter},
          {HF::Id, HF::PlotNumber, HF::Date},
      },
      {
          {"[Plots]", {"[PlotNumber]"}},
          {"[Releves]", {"[PlotNumber]", "[Date]"}},
          {"[Species]", {"[PlotNumber]", "[Date]"}},
          {"[Habitats]", {"[PlotNumber]", "[Date]"}},
      }},
     "SortCLandUsesSet", "ArrangeNumOrderLandUses", "Error 577113: No record",
     "Error 3462: Good luck, that's impossible", false},
    {kIndividuals,
     {kit::kSpecies, "CIndividualsFormView", "CIndividualsListView", "Individuals", "[Individuals]",
      &CDBStructureFunctions::FieldCatalogIndividuals, "Error 687352: Something wrong.",
      "Error 142274: Case not mentioned hitherto", true, true, false, CH_FILTER, CH_EDIT_ONE, false, false, true,
      false,
      {
          {HF::PlotNumber, HF::Date, HF::SpeciesName},
          {HF::Id, HF::PlotNumber, HF::Date, HF::SpeciesName},
          {HF::Id, HF::PlotNumber, HF::Date},
          {HF::Id, HF::PlotNumber, HF::Date, HF::Filter},
          {HF::Id, HF::PlotNumber, HF::Date, HF::SpeciesName},
      },
      {
          {"[Plots]", {"[PlotNumber]"}},
          {"[Taxa]", {"[SpeciesName]"}},
          {"[Photographs]", {"[SpeciesName]"}},
          {"[Releves]", {"[PlotNumber]", "[Date]"}},
          {"[Habitats]", {"[PlotNumber]", "[Date]"}},
          {"[LandUses]", {"[PlotNumber]", "[Date]"}},
          {"[Species]", {"[PlotNumber]", "[Date]", "[SpeciesName]"}},
      }},
     "SortCIndividualsSet", "ArrangeNumOrderSpecies", "Error 488331: No record",
     "Error 3463: Good luck, that's impossible", false},
};

} // namespace

const std::vector<CommandRow>& CommandTable()
{
    //                                           habitats land uses individuals
    static const std::vector<CommandRow> table = {
        {59648, Op::First, {K, K, K}},
        {59651, Op::Prev, {K, K, K}},
        {59650, Op::Next, {F, F, F}},
        {59649, Op::Last, {F, F, F}},
        {32824, Op::Down, {W, W, W}},
        {32825, Op::Up, {W, W, W}},
        {32826, Op::PageDown, {W, W, F}},
        {32827, Op::PageUp, {W, W, K}},
        {32828, Op::First, {N, N, K}},
        {32829, Op::Last, {N, N, F}},
        {33038, Op::Jump, {TJ, J, J}},
        {33039, Op::JumpRepeat, {T, J, J}},
        {32962, Op::Search, {A, A, A}},
        {32963, Op::SearchNext, {A, A, A}},
        {33509, Op::SearchPrev, {A, A, A}},
        {33148, Op::Toggle, {A, A, A}},
        {32960, Op::SelectAll, {A, A, A}},
        {32961, Op::DeselectAll, {A, A, A}},
        {33165, Op::Random, {A, A, A}},
        {32910, Op::Sort, {A, A, A}},
        {32953, Op::SetEntries, {A, A, A}},
        {33228, Op::CopyContents, {A, A, A}},
        {33614, Op::Calculate, {A, A, A}},
        {33594, Op::Consecutive, {A, A, A}},
        {33089, Op::Trim, {A, A, A}},
        {33501, Op::Replace, {A, A, A}},
        {33040, Op::ListSelected, {A, A, A}},
        {33465, Op::ListLength, {T, A, A}},
        {33119, Op::ListMissing, {A, A, A}},
        {33308, Op::Close, {A, A, A}},
        {33051, Op::SwitchToList, {W, W, W}},
        {32885, Op::NoFilter, {A, A, A}},
        {33238, Op::StandardFilter, {A, A, A}},
        {32912, Op::ExtendedFilter, {A, A, A}},
        {33230, Op::RecoverFilter, {A, A, A}},
        {32913, Op::FileForFilter, {A, A, A}},
        {33091, Op::Arrange, {A, A, W}},
        {33090, Op::ArrangeStored, {N, N, W}},
        {33017, Op::DeleteAll, {A, A, A}},
        // The views' own commands and the frame's file commands: states only.
        {32807, Op::ViewOwn, {B, B, B}},
        {32812, Op::ViewOwn, {B, B, B}},
        {32810, Op::ViewOwn, {A, A, A}},
        {32808, Op::ViewOwn, {A, A, A}},
        {34001, Op::ViewOwn, {N, N, A}},
        {32809, Op::ViewOwn, {A, A, A}},
        {32816, Op::ViewOwn, {W, W, W}},
        {32823, Op::ViewOwn, {W, W, W}},
        {33251, Op::ViewOwn, {A, A, A}},
        {33135, Op::ViewOwn, {T, N, A}},
        {33172, Op::ViewOwn, {W, N, N}},
        {33753, Op::ViewOwn, {A, N, N}},
        {33751, Op::ViewOwn, {A, N, N}},
        {33204, Op::ViewOwn, {A, A, A}},
        {33087, Op::ViewOwn, {A, A, A}},
        {33243, Op::ViewOwn, {A, A, A}},
        {57665, Op::ViewOwn, {A, A, A}},
    };
    return table;
}

const ViewRow& RowOf(ViewIndex index)
{
    return kRows[index];
}

CFieldRecordCommands::CFieldRecordCommands(IFieldForm& form, ViewIndex index)
    : m_form(form), m_row(kRows[index]), m_kit(form, kRows[index].kit)
{
}

void CFieldRecordCommands::Register(CCmdTarget& target)
{
    for (const CommandRow& c : CommandTable()) {
        const kit::Rule rule = c.rules[m_row.index];
        if (c.op != Op::ViewOwn && rule != kit::Rule::None) {
            const Op op = c.op;
            target.OnCommand(c.id, [this, op] {
                try {
                    Run(op);
                } catch (const dao::Error& e) {
                    ui::Message(e.Description());
                }
            });
        }
        target.OnUpdateCommand(c.id, [this, rule](CCmdUI& ui) {
            try {
                m_kit.RuleHolds(rule, ui);
            } catch (const dao::Error&) {
                ui.Enable(false);
            }
        });
    }
}

// The commands up to FileForFilter are the kit's, in the kit's order.
static_assert(int(Op::First) == int(kit::Op::First) && int(Op::FileForFilter) == int(kit::Op::FileForFilter)
              && int(Op::ExtendedFilter) == int(kit::Op::ExtendedFilter) && int(Op::PageDown) == int(kit::Op::PageDown));

void CFieldRecordCommands::Run(Op op)
{
    const int page = m_row.pageFromList ? m_form.KitPageRows() : 20;
    switch (op) {
    case Op::PageDown: m_kit.MoveBy(page); break;
    case Op::PageUp: m_kit.MoveBy(-page); break;
    case Op::ExtendedFilter: ExtendedFilter(); break;
    case Op::Arrange: ArrangeNumerically(); break;
    case Op::ArrangeStored: ArrangeWithStoredValues(); break;
    case Op::DeleteAll: DeleteAllShown(); break;
    case Op::ViewOwn: break;
    default: m_kit.Run(static_cast<kit::Op>(op)); break;
    }
}

void CFieldRecordCommands::WriteNoFilterProfile()
{
    const QString stem = QString::fromLatin1(m_row.kit.stem);
    Profile profile;
    profile.WriteString("FilterCriterion", "Filter" + stem + "KindOf", "FilterNo" + stem);
    profile.WriteString("FilterCriterion", "FilterNo" + stem, QString());
}

// --- numerical arrangement ---

void CFieldRecordCommands::ArrangeNumerically()
{
    dao::Recordset* set = m_form.KitSet();
    if (!set || !set->IsOpen())
        return;
    const bool individuals = m_row.index == kIndividuals;
    CDialogOneSpinField dialog;
    dialog.m_strCaption = QStringLiteral("Arrange plots in numerical order");
    dialog.m_strInfo = individuals
                           ? kit::PlotNumberArrangementText()
                           : QStringLiteral("The function will interpret the plotnumber in the following way\n"
                                            "- the first characters will be cut (how many you can determine)\n"
                                            "- the rest of the text will be converted from text into numeric format\n"
                                            "  (zero if this is not possible) if necessary with decimal digits.\n"
                                            "- the result will be put in the field [NumericOrder]\n"
                                            "For example: A12345.1 -> offset+1234.1\n"
                                            "The current filter expression will be considered.\n"
                                            "Therefore you can establish number circles.\n");
    dialog.m_strLabelOne = QStringLiteral("character(s) will be cut");
    dialog.m_strLabelTwo = QStringLiteral("offset");
    // The individuals view shows the plot of the plots view, the others their record's.
    dao::Recordset* sample = set;
    if (individuals && m_form.KitDocument())
        sample = &m_form.KitDocument()->m_PlotsSet;
    dialog.m_strSample = !sample->IsOpen() || sample->IsBOF() || sample->IsEOF()
                             ? QString()
                             : sample->GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
    if (individuals)
        dialog.m_strHelpStem = QStringLiteral("ArrangeNumOrderPlotNumber");
    dialog.m_strSection = QString::fromLatin1(m_row.arrangeSection);
    if (dialog.DoModal() != ui::Answer::Ok)
        return;
    if (ArrangeWith(dialog.m_nFieldOne, dialog.m_nFieldTwo))
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information,
                    individuals ? QStringLiteral("Arrange numerical order") : QString());
}

void CFieldRecordCommands::ArrangeWithStoredValues()
{
    const QString section = QString::fromLatin1(m_row.arrangeSection);
    Profile profile;
    if (ArrangeWith(profile.GetInt(section, "FieldOne", 0), profile.GetInt(section, "FieldTwo", 0)))
        if (m_form.KitView())
            m_form.KitView()->update();
}

bool CFieldRecordCommands::ArrangeWith(int cut, int offset)
{
    dao::Recordset* set = m_form.KitSet();
    if (!set || !set->IsOpen())
        return false;
    {
        ui::WaitCursor wait;
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        std::unique_ptr<dao::Recordset> walk = schema::CreateRecordset(set->ClassName(), &db);
        walk->m_strFilter = set->m_strFilter;
        walk->Open();
        if (walk->IsEOF()) {
            ui::Message(QString::fromLatin1(m_row.noRecordError));
            return false;
        }
        db.BeginTrans();
        try {
            for (; !walk->IsEOF(); walk->MoveNext()) {
                const QString plot = walk->GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
                const QString text = cut < plot.size() ? plot.mid(cut) : plot;
                walk->Edit();
                walk->SetFieldValue(QStringLiteral("[NumericOrder]"),
                                    dao::Value(CRechenFunktionen::ParseNumberSkippingPrefix(text) + double(offset)));
                walk->Update();
            }
            db.CommitTrans();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(e.Description());
            return false;
        }
    }
    Profile profile;
    kit::StoreNumericSort(profile, QString::fromLatin1(m_row.sortSection), QString::fromLatin1(m_row.kit.table));
    m_kit.ApplySort(m_row.index == kIndividuals ? QStringLiteral("[NumericOrder],[Date]") : QStringLiteral("[NumericOrder]"));
    return true;
}

// --- deleting all shown records ---

void CFieldRecordCommands::DeleteAllShown()
{
    dao::Recordset* set = m_form.KitSet();
    if (!set || !set->IsOpen())
        return;
    QString result = CCommonFunctions::DeleteAllShownRecords(*set, &m_form.KitBookmark());
    if (result == QLatin1String("Cancel"))
        return;
    if (result.isEmpty()) {
        m_form.FieldAddDefaultRecord();
        if (set->IsBOF() && set->IsEOF()) {
            ui::Message(QString::fromLatin1(m_row.emptyTableError));
        } else {
            set->MoveLast();
            result = QString::number(set->GetRecordCount());
            set->MoveFirst();
            m_form.KitBookmark() = set->GetBookmark();
        }
    }
    m_form.KitRecordCount() = result;
    m_form.KitShowRecord();
    WriteNoFilterProfile();
    m_form.KitSetFilterLine(CStammDatenFunktionen::FilterDescription(set, 1));
    CZelle hint;
    m_kit.FillHint(kit::kMoveGroup, hint);
    m_kit.Broadcast(CH_DEL, hint);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

// --- extended filter ---

void CFieldRecordCommands::ClearMarksFor(const QString& table, const QString& criterion, const QString& flag)
{
    if (criterion == kError || table.isEmpty()
        || table.compare(QString::fromLatin1(m_row.kit.table), Qt::CaseInsensitive) == 0)
        return;
    bool known = false;
    for (const kit::LinkRow& l : m_row.kit.links)
        known = known || table.compare(QString::fromLatin1(l.table), Qt::CaseInsensitive) == 0;
    if (!known)
        return;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    {
        // A condition that finds nothing leaves the marks, and so the current filter, alone.
        dao::Recordset found(&db);
        found.Open(dao::dbOpenSnapshot, "SELECT 1 FROM " + table + " WHERE " + criterion);
        if (found.IsBOF() && found.IsEOF())
            return;
    }
    db.Execute("UPDATE " + QString::fromLatin1(m_row.kit.table) + " SET [" + flag + "]=FALSE", dao::dbFailOnError);
}

QString CFieldRecordCommands::BuildExtendedFilter(const QString& tableOne, const QString& criterionOne,
                                                  const QString& tableTwo, const QString& criterionTwo,
                                                  const QString& connection)
{
    ClearMarksFor(tableTwo, criterionTwo, QStringLiteral("SelectionTemp_2"));
    ClearMarksFor(tableOne, criterionOne, QStringLiteral("SelectionTemp"));
    return m_kit.BuildExtendedFilter(tableOne, criterionOne, tableTwo, criterionTwo, connection);
}

void CFieldRecordCommands::ExtendedFilter()
{
    m_kit.RunExtendedFilter(
        [this](const QString& t1, const QString& c1, const QString& t2, const QString& c2, const QString& connection) {
            return BuildExtendedFilter(t1, c1, t2, c2, connection);
        },
        [this](dao::Recordset& shown, const QString& expression) { ApplyExtendedFilter(&shown, expression); });
}

void CFieldRecordCommands::ApplyExtendedFilter(dao::Recordset* set, const QString& expression)
{
    if (!CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, expression, set, m_form.KitView(),
                                                      &m_form.KitRecordCount(), &m_form.KitBookmark()))
        return;
    const QString stem = QString::fromLatin1(m_row.kit.stem);
    Profile profile;
    profile.WriteString("FilterCriterion", "Filter" + stem + "KindOf", "FilterExtended" + stem);
    profile.WriteString("FilterCriterion", "FilterExtended" + stem, expression);
    m_form.KitSetFilterLine(CStammDatenFunktionen::FilterDescription(set, 1));
    m_form.KitShowRecord();
}

} // namespace fieldrec
