#include "LinkedRecords.h"

#include "KeyRecords.h"
#include "functions/TextFunktionen.h"
#include "FormViewHeaderBar.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "workspace/FrameServices.h"

#include "dao/Error.h"
#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/FormView.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"
#include "tableau/Zelle.h"

#include <QMetaObject>
#include <algorithm>
#include <array>
#include <memory>

namespace {

struct TargetRow {
    int code;
    const char* viewClass;
    const char* stem;            // Filter<stem>KindOf, FilterNo<stem>
    int criterionError;          // message number of a failed criterion; 0: none
};

constexpr std::array<TargetRow, 8> kTargets{{
    {linked::kPlots, "CPlotsFormView", "Plots", 0},
    {linked::kReleves, "CRelevesFormView", "Releves", 382770},
    {linked::kSpecies, "CSpeciesFormView", "Species", 382771},
    {linked::kIndividuals, "CIndividualsFormView", "Individuals", 382772},
    {linked::kHabitats, "CHabitatsFormView", "Habitats", 382768},
    {linked::kLandUses, "CLandUsesFormView", "LandUses", 382769},
    {linked::kLowerPlants, "CLowerPlantsFormView", "LowerPlants", 382773},
    {linked::kAnimals, "CAnimalsFormView", "Animals", 382774},
}};

const TargetRow* RowOfCode(int code)
{
    for (const TargetRow& r : kTargets)
        if (r.code == code)
            return &r;
    return nullptr;
}

std::array<linked::RecordInitializer, 9>& Initializers()
{
    static std::array<linked::RecordInitializer, 9> inits;
    return inits;
}

linked::ReleveNumberMaker& ReleveMaker()
{
    static linked::ReleveNumberMaker maker;
    return maker;
}

const QString kSection = QStringLiteral("FilterCriterion");
const QString kMark = QStringLiteral("[SelectionTemp]=true");

QString DefaultReleveNumber(dao::Recordset& releves, const QString& plot, const QString& date)
{
    auto search = schema::CreateRecordset(releves.ClassName());
    search->Open();
    QString number = plot + u'.' + date;
    while (search->FindFirst(QStringLiteral("[ReleveNumber]=") + dao::QuoteText(number)))
        number = IncrementTrailingNumber(number, 0);
    search->Close();
    return number;
}

// The key of a record by plot number, date and one more text field.
QString PlotDateValueCriterion(const QString& plot, const QString& date, const QString& value,
                               const QString& field)
{
    const QString base = CCommonFunctions::PlotNumberDateCriterion(plot, date, QStringLiteral("[Date]"));
    if (base == CCommonFunctions::kErrorCase)
        return base;
    if (value.isEmpty())
        return base + QStringLiteral(" AND (") + field + QStringLiteral(" IS NULL OR ") + field
               + QStringLiteral("='')");
    return base + QStringLiteral(" AND (") + field + QStringLiteral("='")
           + CRechenFunktionen::DecodeXmlForSql(value) + QStringLiteral("')");
}

// True when the filter already holds the mark of a widening, however it is written.
bool HasOwnMark(const QString& filter)
{
    QString compact = filter;
    compact.remove(u' ');
    return compact.contains(kMark, Qt::CaseInsensitive);
}

void InitNewRecord(dao::Recordset& set, int code, const QString& plot, const QString& date)
{
    if (code == linked::kReleves) {
        const linked::ReleveNumberMaker& maker = ReleveMaker();
        const QString number = maker ? maker(set, plot, date) : DefaultReleveNumber(set, plot, date);
        set.SetFieldValue(QStringLiteral("[PlotNumber]"), plot);
        set.SetFieldValue(QStringLiteral("[Date]"), date);
        set.SetFieldValue(QStringLiteral("[ReleveNumber]"), number);
        return;
    }
    if (const linked::RecordInitializer& init = Initializers()[static_cast<size_t>(code)]) {
        init(set, plot, date);
        return;
    }
    set.SetFieldValue(QStringLiteral("[PlotNumber]"), plot);
    set.SetFieldValue(QStringLiteral("[Date]"), date);
}

} // namespace

namespace linked {

void SetRecordInitializer(int code, RecordInitializer init)
{
    if (code >= kPlots && code <= kAnimals)
        Initializers()[static_cast<size_t>(code)] = std::move(init);
}

void SetReleveNumberMaker(ReleveNumberMaker maker) { ReleveMaker() = std::move(maker); }

QString BareClassName(const char* className)
{
    const QString name = QString::fromLatin1(className);
    const qsizetype colon = name.lastIndexOf(QLatin1String("::"));
    return colon < 0 ? name : name.mid(colon + 2);
}

int TargetCodeOfViewClass(const QString& className)
{
    const QString bare = BareClassName(className.toLatin1().constData());
    for (const TargetRow& r : kTargets)
        if (bare == QLatin1String(r.viewClass))
            return r.code;
    return 0;
}

int SourceCodeOfView(const QObject* view)
{
    for (const QMetaObject* m = view ? view->metaObject() : nullptr; m; m = m->superClass())
        if (const int code = TargetCodeOfViewClass(QString::fromLatin1(m->className())))
            return code;
    return 0;
}

} // namespace linked

bool MarkTargetRecordsForLink(dao::Recordset& set, int code, const QString& criterion,
                              bool inputMode, const QString& plotNumber, const QString& date,
                              const QString& speciesName, const QString& kindEntry,
                              const QString& noFilterEntry, bool& created)
{
    created = false;
    try {
        if (set.FindFirst(criterion))
            return true;
        if (set.IsBOF() && set.IsEOF()) {
            Profile profile;
            profile.WriteString(kSection, kindEntry, noFilterEntry);
            profile.WriteString(kSection, noFilterEntry, QString());
            set.m_strFilter.clear();
            set.Requery();
            if (set.IsBOF() && set.IsEOF() && !inputMode) {
                ui::Message(QStringLiteral("The called view contains no record.\n"
                                           "If you want to insert records\n"
                                           "please activate the input mode and try it again."));
                return false;
            }
        }
        if (!inputMode) {
            if (!(set.IsBOF() && set.IsEOF()))
                set.MoveFirst();
            return true;
        }

        std::unique_ptr<dao::Recordset> second = schema::CreateRecordset(set.ClassName());
        if (!second || code < linked::kPlots || code > linked::kAnimals) {
            ui::Message(QStringLiteral("Error 273652: The target view doesn't work yet!\n"));
            return false;
        }
        second->Open();
        bool inFilter = false;
        if (!second->FindFirst(criterion)) {
            if (code == linked::kPlots) {
                ui::Message(QStringLiteral(
                    "Error 273653: The target view must have at least one record with the plot "
                    "number in question!\n"
                    "It should be impossible to call this case. The database must be corrupt.\n"
                    "Please, use KAVROCheck and/or contact the hotline."));
                return false;
            }
            if ((code == linked::kReleves || code == linked::kSpecies)
                && kit::RefuseUndated(date, QStringLiteral("The record shown has no date, so no record of its "
                                                           "relev\u00e9 can be made.\nPlease enter its date first."))) {
                second->Close();
                return false;
            }
            second->AddNew();
            InitNewRecord(*second, code, plotNumber, date);
            if (!speciesName.isEmpty()
                && (code == linked::kIndividuals || code == linked::kLowerPlants
                    || code == linked::kAnimals))
                second->SetFieldValue(QStringLiteral("[SpeciesName]"), speciesName);
            second->Update();
            created = true;
            second->m_strFilter = set.m_strFilter;
            second->Requery();
            inFilter = second->FindFirst(criterion);
        }
        if (!inFilter && !set.m_strFilter.isEmpty()) {
            // The record lies outside the target's filter: the filter is widened by the
            // temporary mark, and the record is marked. Marks of others stay as they are.
            second->m_strFilter.clear();
            second->Requery();
            if (!HasOwnMark(set.m_strFilter))
                set.m_strFilter = u'(' + set.m_strFilter + QStringLiteral(") OR ") + kMark;
            if (!second->FindFirst(criterion)) {
                ui::Message(QStringLiteral("Error 555232: record not found"));
                second->Close();
                return false;
            }
            second->Edit();
            second->SetFieldValue(QStringLiteral("[SelectionTemp]"), true);
            second->Update();
        }
        second->Close();
        set.Requery();
        if (!set.FindFirst(criterion) && !(set.IsBOF() && set.IsEOF()))
            set.MoveFirst();
        return true;
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }
}

void OpenLinkedRecordsView(CView* source, const QString& plotNumber, const QString& date,
                           const QString& speciesName, dao::Recordset& target,
                           bool speciesInHint, CDocTemplate& targetTemplate,
                           const QString& targetViewClass, bool inputMode)
{
    CDocument* doc = source ? source->GetDocument() : nullptr;
    if (!doc)
        return;
    const int sourceCode = linked::SourceCodeOfView(source);
    if (sourceCode != linked::kLowerPlants && sourceCode != linked::kAnimals)
        if (auto* form = dynamic_cast<CFormView*>(source))
            form->UpdateData(true);

    const int code = linked::TargetCodeOfViewClass(targetViewClass);
    const TargetRow* row = RowOfCode(code);
    if (!row) {
        ui::Message(QStringLiteral("Error 232789: Case not considered yet!"));
        return;
    }
    const QString stem = QString::fromLatin1(row->stem);
    const QString kindEntry = QStringLiteral("Filter") + stem + QStringLiteral("KindOf");
    const QString noFilterEntry = QStringLiteral("FilterNo") + stem;

    // Typed edits in the target table's form view keep its set where it is.
    if (const CTableGuard* guard = doc->Guard(&target); guard && !guard->Allow(false))
        return;

    try {
        if (!target.IsOpen()) {
            Profile profile;
            const QString entry = profile.GetString(kSection, kindEntry, noFilterEntry);
            target.m_strFilter = profile.GetString(kSection, entry, QString());
            target.m_strSort = profile.GetString(QStringLiteral("SortCriterion"),
                                                 QStringLiteral("Sort") + QString::fromLatin1(target.ClassName()),
                                                 QStringLiteral("[ID]"));
            target.Open();
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    if (!sourceCode) {
        ui::Message(QStringLiteral("Error 024789: A call from this view is not yet considered in the source!"));
        return;
    }

    QString criterion;
    switch (code) {
    case linked::kPlots:
        criterion = QStringLiteral("[PlotNumber]=") + dao::QuoteText(plotNumber);
        break;
    case linked::kReleves:
    case linked::kHabitats:
    case linked::kLandUses:
        criterion = CCommonFunctions::PlotNumberDateCriterion(plotNumber, date, QStringLiteral("[Date]"));
        break;
    default:
        criterion = speciesName.isEmpty()
                        ? CCommonFunctions::PlotNumberDateCriterion(plotNumber, date, QStringLiteral("[Date]"))
                        : PlotDateValueCriterion(plotNumber, date, speciesName, QStringLiteral("[SpeciesName]"));
        break;
    }
    if (criterion == CCommonFunctions::kErrorCase) {
        ui::Message(QStringLiteral("Error ") + QString::number(row->criterionError)
                    + QStringLiteral(": The action failed to create a search criterion."));
        return;
    }

    bool created = false;
    if (!MarkTargetRecordsForLink(target, code, criterion, inputMode, plotNumber, date, speciesName,
                                  kindEntry, noFilterEntry, created))
        return;

    CZelle hint;
    hint.m_strPlotNumber = plotNumber;
    hint.m_strDate = date;
    hint.m_strSpeciesName = speciesInHint ? speciesName : QString();
    if (!(target.IsBOF() || target.IsEOF()))
        hint.m_varBookmark = target.GetBookmark();
    hint.m_bSecondMark = created;

    CWorkspace* app = CWorkspace::Get();
    CFrameServices* main = app ? app->MainFrame() : nullptr;
    if (!main)
        return;
    main->SetSplitMark(true);
    if (!main->OpenOrActivateView(targetTemplate, false))
        return;
    doc->UpdateAllViews(source, CH_CALL, &hint);
}

bool OpenHeaderLink(CView* source, CKAVROBaseDoc& doc, int id, int ownButton, const QString& plotNumber,
                    const QString& date, const QString& speciesName, std::initializer_list<int> speciesButtons,
                    bool inputMode)
{
    using H = FormViewHeaderBar;
    struct Link {
        int button;
        Tpl slot;
        SplitTable split;
        dao::Recordset* set;
        const char* viewClass;
    };
    const Link links[] = {
        {H::IDC_LINK_PLOTS, Tpl::PlotsForm, SplitTable::Plots, &doc.m_PlotsSet, "CPlotsFormView"},
        {H::IDC_LINK_RELEVES, Tpl::RelevesForm, SplitTable::Releves, &doc.m_RelevesSet, "CRelevesFormView"},
        {H::IDC_LINK_SPECIES, Tpl::SpeciesForm, SplitTable::Species, &doc.m_SpeciesSet, "CSpeciesFormView"},
        {H::IDC_LINK_INDIVIDUALS, Tpl::IndividualsForm, SplitTable::Individuals, &doc.m_IndividualsSet,
         "CIndividualsFormView"},
        {H::IDC_LINK_HABITATS, Tpl::HabitatsForm, SplitTable::Habitats, &doc.m_HabitatsSet, "CHabitatsFormView"},
        {H::IDC_LINK_LAND_USES, Tpl::LandUsesForm, SplitTable::LandUses, &doc.m_LandUsesSet, "CLandUsesFormView"},
        {H::IDC_LINK_LOWER_PLANTS, Tpl::LowerPlantsForm, SplitTable::LowerPlants, &doc.m_LowerPlantsSet,
         "CLowerPlantsFormView"},
        {H::IDC_LINK_ANIMALS, Tpl::AnimalsForm, SplitTable::Animals, &doc.m_AnimalsSet, "CAnimalsFormView"},
    };
    CWorkspace* app = CWorkspace::Get();
    for (const Link& l : links) {
        if (l.button != id)
            continue;
        if (id == ownButton || !app)
            return true;
        CDocTemplate* templ = app->Template(l.slot);
        if (!templ)
            return true;
        const bool species = std::find(speciesButtons.begin(), speciesButtons.end(), id) != speciesButtons.end();
        app->SetSplitFlag(l.split, true);
        OpenLinkedRecordsView(source, plotNumber, date, species ? speciesName : QString(), *l.set, species, *templ,
                              QString::fromLatin1(l.viewClass), inputMode);
        return true;
    }
    return false;
}
