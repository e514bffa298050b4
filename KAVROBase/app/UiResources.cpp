// The menus, toolbar and keys of the views' resources; the main frame's (128) and the start
// panel's (455) are the workspace's.
#include "KAVROBaseApp.h"
#include "framework/UiTables.h"

#include "analyse/view/AnalyseView.h"
#include "defterms/DefTermsFormView.h"
#include "habitats/HabitatsUi.h"
#include "individuals/IndividualsFormView.h"
#include "lowerplants/SingleDateFormView.h"
#include "plots/PlotsFormView.h"
#include "releves/RelevesFormView.h"
#include "species/SpeciesFormView.h"
#include "photographs/PhotographsFormView.h"
#include "specimens/SpecimensFormView.h"
#include "speciesanalyses/SpeciesAnalyses.h"
#include "taxa/SynonymsFormView.h"
#include "taxa/TaxaFormView.h"
#include "taxa/WorkNamesFormView.h"

#include <algorithm>
#include <map>

namespace {

// The Window menu of the record views: the MDI area's window commands, the main frame's
// close-all and refresh, and the bar switches.
CMenuEntry WindowMenu()
{
    return CMenuEntry("&Window", std::vector<CMenuEntry>{
                                     {"&New window", 57648},
                                     {"&Cascade", 57650},
                                     {"Tile &horizontal", 57651},
                                     {"Tile &vertical", 57652},
                                     CMenuEntry::Separator(),
                                     {"Close &all windows", 32842},
                                     CMenuEntry::Separator(),
                                     {"&Toolbar", 59392, "Show or hide the toolbar\nToggle toolbar"},
                                     {"&Status bar", 59393, "Show or hide the status bar\nToggle status bar"},
                                     {"Refresh screen\tCtrl K", 33608},
                                 });
}

// A record view's tables replace the main frame's: its menu gets the Window menu (before
// Help) and its keys Ctrl+K, unless they have them.
void AddWindowCommands(CUiTables& ui)
{
    auto popup = [&ui](const char* text) {
        return std::find_if(ui.menu.begin(), ui.menu.end(),
                            [text](const CMenuEntry& e) { return e.IsPopup() && e.text == QLatin1String(text); });
    };
    if (popup("&Window") == ui.menu.end())
        ui.menu.insert(popup("&Help"), WindowMenu());
    const QKeySequence refresh(Qt::CTRL | Qt::Key_K);
    if (std::none_of(ui.accelerators.begin(), ui.accelerators.end(),
                     [&refresh](const CAccelerator& a) { return a.key == refresh; }))
        ui.accelerators.push_back({refresh, 33608});
}

std::shared_ptr<const CUiTables> Make(int id)
{
    auto ui = std::make_shared<CUiTables>();
    if (id == 191) {
        FillAnalyseUi(*ui);
    } else if (id == 133) {
        CPlotsFormView::FillUi(*ui);
    } else if (id == 194) {
        CDefTermsFormView::FillUi(*ui);
    } else if (id == 312) {
        CRelevesFormView::FillUi(*ui);
    } else if (id == 143) {
        CSpeciesFormView::FillUi(*ui, speciesanalyses::SpeciesFormHooks());
    } else if (id == 315) {
        habitatsui::FillFieldRecordUi(*ui, habitatsui::kHabitatsMenu);
    } else if (id == 316) {
        habitatsui::FillFieldRecordUi(*ui, habitatsui::kLandUsesMenu);
    } else if (id == 196) {
        CIndividualsFormView::FillUi(*ui);
    } else if (id == 147) {
        CTaxaFormView::FillUi(*ui);
    } else if (id == 308) {
        CSynonymsFormView::FillUi(*ui);
    } else if (id == 161) {
        CWorkNamesFormView::FillUi(*ui);
    } else if (id == 151) {
        CSpecimensFormView::FillUi(*ui);
    } else if (id == 199) {
        CPhotographsFormView::FillUi(*ui);
    } else if (id == 163 || id == 148) {
        CSingleDateFormView::FillUi(id == 163 ? singledate::kLowerPlants : singledate::kAnimals, *ui);
    }
    if (id != 191 && !ui->menu.empty())
        AddWindowCommands(*ui);
    // A view's toolbar is loaded into the frame's one toolbar.
    if (!ui->toolbar.empty())
        ui->replacesFrameToolbar = true;
    return ui;
}

} // namespace

std::shared_ptr<const CUiTables> CKAVROBaseApp::UiTables(int idResource)
{
    if (auto frames = CWorkspace::UiTables(idResource))
        return frames;
    static std::map<int, std::shared_ptr<const CUiTables>> cache;
    auto it = cache.find(idResource);
    if (it == cache.end())
        it = cache.emplace(idResource, Make(idResource)).first;
    return it->second;
}
